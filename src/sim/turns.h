// End of a player's turn and the day loop.
#pragma once

#include <cstdint>

#include "sim/daily_checks.h"  // YEAR_END_TICKS

struct Game;
struct PlayerRecord;

constexpr uint16_t DOCK_EVENT_TIME = 200;
constexpr uint16_t YEAR_TICKS = 65335;
constexpr uint16_t LEAP_YEAR_TICKS = 65514;
constexpr uint16_t DAY_LOOP_LIMIT = 20;
constexpr uint16_t MONTH_TICKS = 5370;
constexpr uint16_t ECONOMY_PERIOD = 364;
constexpr uint16_t GAME_OVER_FILM = 0x17E;

// The end-of-turn command: the next player's map, or the days and the turn
// change, or the end of the game.
void end_turn(Game& g);
// Runs days until one brings a player an event (or the 20th day), then orders
// the next turn cycle; false when the game ended instead.
bool run_day_loop(Game& g);
// An event at `time` of day in `port` for the player: the earliest of the day
// chooses his next map section and stops the loop after the day.
void register_player_event(Game& g, uint16_t time, uint16_t port, PlayerRecord& player);
// The season's bit for a time of year: 0x80 for the first eighth down to 0x01.
uint16_t season_bit_of(uint16_t year_ticks);
