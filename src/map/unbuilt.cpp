// Routines whose screens are not built yet: they do nothing until then.
#include "map/map_screens.h"

void enter_map_screen(Game&) {}
void handle_map_screen(Game&) {}
void handle_route_planning_screen(Game&) {}
void handle_port_menu_screen(Game&) {}
void enter_fleet_list_screen(Game&) {}
void handle_fleet_list_screen(Game&) {}
