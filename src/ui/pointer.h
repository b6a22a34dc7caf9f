// Mouse or keyboard pointer, click tracking, cursor and dirty-rectangle repair.
#pragma once

#include <cstdint>

struct Game;

void init_mouse(Game& g);
void poll_pointer(Game& g);
void track_button_clicks(Game& g);
void draw_pointer_cursor(Game& g);
void restore_dirty_rects(Game& g);
