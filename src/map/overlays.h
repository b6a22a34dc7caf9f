// Overlays of the world map.
#pragma once

struct Game;

void animate_map_decoration_a(Game& g);
void animate_map_decoration_b(Game& g);
void draw_office_flags(Game& g);
