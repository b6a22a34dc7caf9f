/*
 * Copies numbered pictures from the loaded HAU area into video memory, one plane at a time.
 * find_hau_picture checks the number and the header bounds, and draw_hau_picture_to_page then
 * clips the picture and writes its four blocks. select_plane has to run before each block's
 * writes, because the bytes land in whichever plane the mask enables.
 */
#include "ui/planar.h"

#include <algorithm>

#include "core/display.h"
#include "game.h"

uint16_t draw_page_base(const Game& g) { return draw_page_offset(g.core.draw_page_segment); }

void select_plane(Game& g, int plane) {
    // The low byte selects register 2 and the high byte is its value, so plane 2 sends 0x0402.
    g.machine.out16(platform::PORT_SEQ_INDEX, uint16_t(((1u << plane) << 8) | 0x02));
}

bool find_hau_picture(const Game& g, uint16_t number, HauPicture& out) {
    const CoreVars& c = g.core;
    if (number >= c.hau_picture_count || number >= HAU_PICTURE_LIMIT) return false;
    const size_t length = std::min<size_t>(c.hau_length, c.hau_area.size());
    const size_t at = c.hau_picture_offsets[number];
    if (at + 4 > length) return false;
    out.width = uint16_t(c.hau_area[at] | c.hau_area[at + 1] << 8);
    out.height = uint16_t(c.hau_area[at + 2] | c.hau_area[at + 3] << 8);
    out.planes = c.hau_area.data() + at + 4;
    out.plane_bytes = length - at - 4;
    return true;
}

void draw_hau_picture_to_page(Game& g, uint16_t number, uint16_t x, uint16_t y) {
    HauPicture pic;
    if (!find_hau_picture(g, number, pic)) return;
    const size_t row_bytes = pic.width / 4u;
    // Without all four blocks present, the copy below would read past the loaded area.
    if (row_bytes * pic.height * 4 > pic.plane_bytes) return;
    const int rows = std::min<int>(pic.height, SCREEN_HEIGHT - std::min<int>(y, SCREEN_HEIGHT));
    const uint16_t base = draw_page_base(g);
    for (int k = 0; k < 4; ++k) {
        select_plane(g, (x + k) % 4);
        const uint8_t* block = pic.planes + size_t(k) * row_bytes * pic.height;
        // The plane's columns x + k, x + k + 4, ... up to the right edge.
        const unsigned first = x + k;
        if (first >= SCREEN_WIDTH) continue;
        // Rounds up: first = 315 leaves columns 315 and 319, so (5 + 3) / 4 = 2 bytes.
        const uint32_t bytes = uint32_t(std::min<size_t>(row_bytes, (SCREEN_WIDTH - first + 3) / 4));
        for (int r = 0; r < rows; ++r) {
            const unsigned at = (y + r) * PAGE_PLANE_ROW_BYTES + first / 4;
            g.machine.vram_write_run(uint16_t(base + at), block + r * row_bytes, bytes);
        }
    }
}
