// Routines whose screens are not built yet: they do nothing until then.
#include "map/map_screens.h"
#include "map/overlays.h"

void enter_map_screen(Game&) {}
void handle_map_screen(Game&) {}
void handle_route_planning_screen(Game&) {}
void handle_port_menu_screen(Game&) {}
void enter_fleet_list_screen(Game&) {}
void handle_fleet_list_screen(Game&) {}
uint16_t find_map_view_of_port(Game&, uint16_t) { return 6; }
void animate_map_decoration_a(Game&) {}
void animate_map_decoration_b(Game&) {}
void draw_office_flags(Game&) {}
