// Routines whose screens are not built yet: they do nothing until then.
#include "map/map_screens.h"

void handle_route_planning_screen(Game&) {}
void handle_port_menu_screen(Game&) {}
void open_port_menu(Game&) {}
void show_port_info_screen(Game&) {}
void check_departure(Game&, uint16_t) {}
