// The best voyages, the final ranking with the best-companies table, and the
// balance book.
#pragma once

#include <array>
#include <cstdint>

#include "state/records.h"

struct Game;

void enter_balance_book_screen(Game& g);
void handle_balance_book_screen(Game& g);

// ---- best voyages -------------------------------------------------------------

// The records screen on the first of the seven records.
void enter_records_screen(Game& g);
void handle_records_screen(Game& g);
// Draws the page of `record` over the clean page kept in unpack_scratch.
void show_voyage_record(Game& g, const VoyageRecord& record);
// On every arrival: `ship` has just reached its location by its route, in
// voyage_ticks. When that beats the record of its route, the record and the
// ship's value change and the newspaper is shown; returns 0xFFFF then (the
// caller enters the map), else 0 with nothing touched.
uint16_t check_voyage_record(Game& g, ShipRecord& ship, PlayerRecord& owner);

// ---- final ranking --------------------------------------------------------------

// The place pages of the players still in the game, best first, then the
// best-companies table; each page waits for a click.
void show_final_ranking(Game& g);

struct RichestPlayer {
    PlayerRecord* player = nullptr;  // none when no one in the game is worth more than 0
    int32_t net_worth = 0;
};
// Takes the player in the game worth most (the first on ties) and sets his
// net_worth to 0, so that the next call takes the next one.
RichestPlayer take_richest_player(Game& g);
// Enters the current player's company worth `value` into the best-companies
// table and writes "QTEIL.PAC"; returns the place 1 to 8, or -1 when the
// value does not reach the table.
int16_t record_best_line(Game& g, int32_t value);

constexpr int RATING_ROWS = 5;
constexpr int RATING_LIMITS = 7;
extern const std::array<std::array<int32_t, RATING_LIMITS>, RATING_ROWS> rating_thresholds;
// The rating i (0 best, 7 below every limit) of a final value after a game
// of `years` (date_year - START_YEAR).
uint16_t find_rating(uint16_t years, int32_t value);
