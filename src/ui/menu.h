// The bottom menu: three lines of text items with scroll arrows.
#pragma once

#include <cstdint>

struct Game;

void refresh_menu(Game& g, int16_t scroll);
