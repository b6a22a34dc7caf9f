// Company valuation of the current player.
#pragma once

#include <cstdint>

struct Game;

// Sets net_worth, this year's worth_history entry and wealth_class.
void compute_net_worth(Game& g);
int32_t sum_cash(Game& g);
int32_t sum_assets(Game& g);
int32_t sum_stock_value(Game& g);
