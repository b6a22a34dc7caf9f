// Routines whose screens are not built yet: they do nothing until then.
#include "sim/calendar.h"

void handle_calendar_screen(Game&) {}
void draw_calendar_wheels(Game&) {}
