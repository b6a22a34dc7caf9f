// The steps of the balance book, used by its screen alone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "state/records.h"

struct Game;

// The place colours of the ranking's bars, best first.
extern const std::array<uint8_t, 12> ranking_bar_colours;

// The screen position at which `text` starts so that it ends at end_x in row
// y; the width is taken from the text centred on x 160, so a text of odd
// width ends one pixel further right.
uint16_t right_align_text(Game& g, uint16_t text, uint16_t end_x, uint16_t y);

void draw_balance_tabs(Game& g);
// Restores the page from the kept picture; every page but the ranking also
// lays the bar across it.
void clear_balance_page(Game& g, bool with_bar);
// Revalues the current player first.
void show_balance_sheet(Game& g);
void show_worth_chart(Game& g);
void show_company_ranking(Game& g);
// The next office of the current player from office_page_cursor on.
void show_office_page(Game& g);

struct RankingEntry {
    int32_t worth;
    uint16_t colours;
    std::array<uint8_t, NAME_LENGTH> company_name;
};
// The players in the game, then (when asked for) the best companies at this
// game year, in ranking order: largest worth first, earlier on ties. The
// game state and the best-companies table are only read.
std::vector<RankingEntry> build_ranking_list(Game& g);
// Pixels are worth / scale: the smallest of 100, 200, 400, ... above W / 200.
uint32_t ranking_scale(const std::vector<RankingEntry>& list);
// Rows are worth / scale, from the largest of the first 27 years.
uint32_t worth_chart_scale(const PlayerRecord& p);
