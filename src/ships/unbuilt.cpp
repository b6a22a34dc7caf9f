// Routines whose screens are not built yet: they do nothing until then.
#include "ships/ship_screens.h"

void enter_ship_status_screen(Game&) {}
void enter_shipyard_screen(Game&) {}
void handle_shipyard_screen(Game&) {}
void handle_repair_yard_screen(Game&) {}
void handle_new_build_screen(Game&) {}
void handle_used_ships_screen(Game&) {}
void handle_ship_status_screen(Game&) {}
