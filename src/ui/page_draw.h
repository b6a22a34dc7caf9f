// Copying a picture onto the planar draw page, one plane at a time.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/display.h"
#include "game.h"
#include "ui/planar.h"

// Draws width x rows pixels with the top-left at (x, y); pixel(row, column)
// gives each one. Column c goes to plane (x + c) mod 4, byte (x + c) / 4 of
// its row. With skip_zero, pixels of colour 0 are left as they are. What
// falls right of column 319 or below row 199 is left out.
template <class Pixel>
void draw_pixels_to_page(Game& g, unsigned x, unsigned y, unsigned width, unsigned rows,
                         bool skip_zero, Pixel pixel) {
    if (x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT) return;
    rows = std::min<unsigned>(rows, SCREEN_HEIGHT - y);
    width = std::min<unsigned>(width, SCREEN_WIDTH - x);
    const uint16_t base = draw_page_base(g);
    for (unsigned q = 0; q < 4 && q < width; ++q) {
        select_plane(g, int((x + q) % 4));
        for (unsigned r = 0; r < rows; ++r) {
            const unsigned row = base + (y + r) * PAGE_PLANE_ROW_BYTES;
            for (unsigned c = q; c < width; c += 4) {
                const uint8_t v = pixel(r, c);
                if (skip_zero && v == 0) continue;
                g.machine.vram_write(uint16_t(row + (x + c) / 4), v);
            }
        }
    }
}
