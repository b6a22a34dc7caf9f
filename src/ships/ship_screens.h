// The ship screens: shipyard, repair yard, catalogues and ship status.
#pragma once

#include <cstdint>

struct Game;

void enter_ship_status_screen(Game& g);
void enter_shipyard_screen(Game& g);
void handle_shipyard_screen(Game& g);
void handle_repair_yard_screen(Game& g);
void handle_new_build_screen(Game& g);
void handle_used_ships_screen(Game& g);
void handle_ship_status_screen(Game& g);
