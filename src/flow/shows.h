// The pieces of the logo and the intro. Both run before the timer tick and
// the main loop exist and are paced by the vertical retrace alone.
#pragma once

#include <cstdint>

struct Game;

constexpr uint16_t FADE_STEPS = 81;
constexpr uint16_t FADE_STEP_FACTOR = 800;  // 81 steps from 0 towards 65,536
constexpr uint16_t FADE_COLOURS = 64;

// The page flip without colour cycling or repair lists: shows the draw page
// at the next retrace and makes the other page the draw page.
void flip_page_plain(Game& g);
// 81 steps of one flip each over the 64 colours from `first`; `palette` holds
// their 192 values (0 to 63).
void fade_palette_in(Game& g, const uint8_t* palette, uint8_t first);
void fade_palette_out(Game& g, const uint8_t* palette, uint8_t first);

// The logo's parts on the draw page for counter values A and B, and the
// band of rows 85 to 109 they leave behind when they move apart.
void draw_logo_rising_part(Game& g, uint16_t b);
void draw_logo_descending_part(Game& g, uint16_t a);
void clear_logo_band(Game& g);

// 1 while a mouse button is held or a key is waiting; takes nothing away.
uint16_t test_input_waiting(Game& g);
