// The world map and its overlays: port menu, fleet list, route planning.
#pragma once

#include <cstdint>

struct Game;

void enter_map_screen(Game& g);
void handle_map_screen(Game& g);
void handle_route_planning_screen(Game& g);
void handle_port_menu_screen(Game& g);
void enter_fleet_list_screen(Game& g);
void handle_fleet_list_screen(Game& g);
