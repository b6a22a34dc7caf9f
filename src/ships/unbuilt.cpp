// Routines whose screens are not built yet: they do nothing until then.
#include "ships/ship_screens.h"

void enter_ship_status_screen(Game&) {}
void handle_ship_status_screen(Game&) {}
