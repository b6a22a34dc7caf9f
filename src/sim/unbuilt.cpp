// Routines whose screens are not built yet: they do nothing until then.
#include "sim/calendar.h"
#include "sim/turns.h"
#include "sim/world_updates.h"

void handle_calendar_screen(Game&) {}
void draw_calendar_wheels(Game&) {}
void end_turn(Game&) {}
void update_canal_link(Game&) {}
