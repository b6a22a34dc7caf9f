// Routines whose screens are not built yet: they do nothing until then.
#include "ships/ship_screens.h"
#include "ships/yard_handover.h"

void enter_ship_status_screen(Game&) {}
void handle_ship_status_screen(Game&) {}
void hand_ship_to_yard(Game&, ShipRecord&) {}
