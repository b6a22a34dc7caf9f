// The lobby's dialogs of money: the instalments on ships this yard builds
// and the sale of a ship to the yard.
#pragma once

#include <cstdint>

struct Game;

void start_instalments(Game& g);
void propose_instalment(Game& g);
void change_instalment(Game& g);
void pay_instalment(Game& g);

void start_ship_sale(Game& g);
void offer_sale(Game& g);
void accept_sale(Game& g);
