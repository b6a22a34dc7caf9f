// The unchained 320 x 200 VGA mode with two display pages, the copies from
// back_buffer into the draw page, the page flip with colour cycling and the
// base palette.
#pragma once

#include <cstddef>
#include <cstdint>

struct Game;

// Planar page layout: pixel (x, y) lies in plane x mod 4 at byte 80 y + x / 4.
constexpr uint16_t PAGE_PLANE_ROW_BYTES = 80;
constexpr uint16_t PAGE_PLANE_BYTES = 16000;
constexpr uint16_t PAGE1_OFFSET = 0x4000;
constexpr uint16_t STATUS_ROWS_FIRST = 170;  // rows 170..199: bottom menu and status line
constexpr uint8_t CYCLED_COLOUR_FIRST = 168;
constexpr uint8_t CYCLED_COLOUR_COUNT = 8;
constexpr uint16_t COLOUR_CYCLE_TICKS = 2;
constexpr size_t BASE_PALETTE_READ = 800;
constexpr size_t BASE_PALETTE_BYTES = 768;

void set_planar_video_mode(Game& g);
void restore_text_mode(Game& g);
void wait_vertical_retrace(Game& g);
// Shows the draw page at the next retrace, makes the other page the draw
// page, rotates colours 168..175 when due and swaps the dirty lists.
void flip_page(Game& g);
// back_buffer into the draw page: whole, or rows 170 to 199 only.
void copy_buffer_to_page(Game& g);
void copy_status_rows_to_page(Game& g);
// "COL.TAB" into all 256 DAC colours; keeps colours 168..175 for cycling.
void load_base_palette(Game& g);

// Video memory offset of the draw page (0 or 0x4000).
inline uint16_t draw_page_offset(uint16_t draw_page_segment) {
    return uint16_t((draw_page_segment - 0xA000u) * 16u);
}
