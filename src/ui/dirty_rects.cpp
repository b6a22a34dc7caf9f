/*
 * Undoes temporary drawing on the two display pages by copying the touched rectangles back from
 * back_buffer. Each page has its own list, filled from the front and ended by the first entry of
 * width 0. restore_dirty_rects repairs and empties the draw page's list, so it has to run before
 * the pass draws anything new on that page.
 */
#include "ui/dirty_rects.h"

#include <algorithm>

#include "core/display.h"
#include "game.h"
#include "ui/planar.h"
#include "ui/pointer.h"

namespace {

int list_index(const Game& g, bool draw_page) {
    const int draw = g.core.dirty_list_offset == 0 ? 0 : 1;
    return draw_page ? draw : 1 - draw;
}

// Copies one rectangle of back_buffer into the draw page, clipped to the
// picture; every planar byte column the rectangle touches is repaired.
void repair_rect(Game& g, const DirtyRect& r) {
    if (r.offset >= SCREEN_PIXELS) return;
    // Offset 970 is row 3, column 10.
    const unsigned x = r.offset % SCREEN_WIDTH, y = r.offset / SCREEN_WIDTH;
    const unsigned width = std::min<unsigned>(r.width, SCREEN_WIDTH - x);
    const unsigned rows = std::min<unsigned>(r.height & 0xFF, SCREEN_HEIGHT - y);
    // Rounds out to whole bytes of four pixels: x 10 with width 5 gives (2 + 5 + 3) / 4 = 2 bytes,
    // which cover columns 8 to 15.
    const unsigned bytes = (x % 4 + width + 3) / 4;
    const unsigned source = y * SCREEN_WIDTH + (x & ~3u);
    const unsigned target = draw_page_base(g) + y * PAGE_PLANE_ROW_BYTES + x / 4;
    const uint8_t* back = g.core.back_buffer.data();
    for (int p = 0; p < 4; ++p) {
        select_plane(g, p);
        for (unsigned row = 0; row < rows; ++row) {
            const uint8_t* from = back + source + row * SCREEN_WIDTH + p;
            const unsigned to = target + row * PAGE_PLANE_ROW_BYTES;
            // Plane p holds every fourth pixel, hence the start at p and the source step of 4.
            g.machine.vram_write_run(uint16_t(to), from, bytes, 4);
        }
    }
}

}  // namespace

DirtyList& draw_page_dirty_list(Game& g) { return g.ui.dirty_rect_lists[list_index(g, true)]; }
DirtyList& shown_page_dirty_list(Game& g) { return g.ui.dirty_rect_lists[list_index(g, false)]; }

void add_dirty_rect(DirtyList& list, uint16_t offset, uint16_t width, uint16_t height) {
    // Only the low byte of the height counts, here as in repair_rect. An entry of width 0 would
    // also pass for the end of the list.
    if (width == 0 || (height & 0xFF) == 0) return;
    for (DirtyRect& entry : list) {
        if (entry.width == 0) {
            entry = {offset, width, height};
            return;
        }
    }
    list.fill({});
    list[0] = {0, SCREEN_WIDTH, SCREEN_HEIGHT};
}

void add_dirty_rect_to_both_pages(Game& g, uint16_t offset, uint16_t width, uint16_t height) {
    add_dirty_rect(g.ui.dirty_rect_lists[0], offset, width, height);
    add_dirty_rect(g.ui.dirty_rect_lists[1], offset, width, height);
}

void clear_dirty_list(Game& g) { draw_page_dirty_list(g).fill({}); }

void restore_dirty_rects(Game& g) {
    for (DirtyRect& entry : draw_page_dirty_list(g)) {
        if (entry.width == 0) break;
        repair_rect(g, entry);
        entry = {};
    }
}
