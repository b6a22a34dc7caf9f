// Routines whose screens are not built yet: they do nothing until then.
#include "port/port_screens.h"

void enter_warehouse_screen(Game&) {}
void handle_warehouse_screen(Game&) {}
