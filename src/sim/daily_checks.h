// A player's daily checks: office goods, raids, bankruptcy and year end.
#pragma once

#include <cstdint>

struct Game;
struct PlayerRecord;

// From here to the year's end no world updates run.
constexpr uint16_t YEAR_END_TICKS = 65156;

void perish_office_goods(Game& g, PlayerRecord& player);
void raid_offices(Game& g, PlayerRecord& player);
void check_bankruptcy_and_year_end(Game& g, PlayerRecord& player);
