// A player's daily checks: office goods, raids, bankruptcy and year end.
#pragma once

struct Game;
struct PlayerRecord;

void perish_office_goods(Game& g, PlayerRecord& player);
void raid_offices(Game& g, PlayerRecord& player);
void check_bankruptcy_and_year_end(Game& g, PlayerRecord& player);
