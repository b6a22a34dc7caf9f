// Mouse or keyboard pointer, click tracking, cursor and dirty-rectangle repair.
#pragma once

#include <cstdint>

struct Game;

void init_mouse(Game& g);
// Reads the pointer (mouse, or the keyboard pointer without a mouse) and lists
// the cursor's rectangle on the draw page.
void poll_pointer(Game& g);
void track_button_clicks(Game& g);
void draw_pointer_cursor(Game& g);
// Repairs the draw page's listed rectangles from back_buffer and empties the list.
void restore_dirty_rects(Game& g);

// 1 left button down, 0x100 only the right, 0 none (always 0 without a mouse).
// A button reported here has ended something (a film, the news, a page): it
// reads as up, here and in the pointer poll, until it is really released.
uint16_t read_mouse_buttons(Game& g);
// For anything else that ended on a held button: that button does not become
// a new press; the next click needs a release and a new press.
void ignore_held_buttons(Game& g);
