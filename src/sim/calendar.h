// The turn-change screen and its date wheels.
#pragma once

#include <cstdint>

struct Game;

void handle_calendar_screen(Game& g);
void draw_calendar_wheels(Game& g);
