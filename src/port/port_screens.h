// The port business screens: office, bank, tavern and warehouse.
#pragma once

#include <cstdint>

struct Game;

void enter_office_screen(Game& g);
void handle_office_screen(Game& g);
void enter_bank_screen(Game& g);
void handle_bank_screen(Game& g);
void handle_tavern_screen(Game& g);
void handle_warehouse_screen(Game& g);
