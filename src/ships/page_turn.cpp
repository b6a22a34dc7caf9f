// The catalogue's page turn: the composed page is uncovered band by band
// while a fold and the page's corner run over it, one step a frame.
#include <algorithm>
#include <cstring>

#include "core/display.h"
#include "game.h"
#include "ships/catalogue.h"
#include "ships/ship_screens.h"
#include "ui/dirty_rects.h"
#include "ui/page_draw.h"
#include "ui/pointer.h"

namespace {

constexpr int16_t BAND_X = 28;
constexpr uint16_t BAND_GROUPS = 67;  // 268 pixels
constexpr uint16_t CORNER_X = 276;

// First rows of the strips below the page.
constexpr uint16_t STRIP_FORWARD_SLOW = 180;  // 6 rows
constexpr uint16_t STRIP_FORWARD_FAST = 168;  // 10 rows
constexpr uint16_t STRIP_BACKWARD_SLOW = 172; // 12 rows
constexpr uint16_t STRIP_BACKWARD_FAST = 168; // 4 rows

const uint8_t* scratch(Game& g) { return g.core.unpack_scratch.data(); }

}  // namespace

// A rectangle of unpack_scratch (from `source`, 320 bytes a row) opaque onto
// the draw page at (x, y), `groups` x 4 pixels wide.
void copy_page_band_to_screen(Game& g, uint16_t x, uint16_t y, uint16_t groups, uint16_t rows,
                              uint32_t source) {
    const uint8_t* from = scratch(g) + source;
    const unsigned width = groups * 4u;
    if (source + size_t(rows ? rows - 1 : 0) * CATALOGUE_WIDTH + width > UNPACK_SCRATCH_SIZE) return;
    draw_pixels_to_page(g, x, y, width, rows, false,
                        [&](unsigned r, unsigned c) { return from[r * CATALOGUE_WIDTH + c]; });
}

// The same rectangle into the back buffer.
void copy_page_band_to_back_buffer(Game& g, uint16_t x, uint16_t y, uint16_t groups, uint16_t rows,
                                   uint32_t source) {
    const unsigned width = std::min<unsigned>(groups * 4u, x < SCREEN_WIDTH ? SCREEN_WIDTH - x : 0);
    if (source + size_t(rows ? rows - 1 : 0) * CATALOGUE_WIDTH + width > UNPACK_SCRATCH_SIZE) return;
    for (unsigned r = 0; r < rows && y + r < SCREEN_HEIGHT; ++r)
        std::memcpy(g.core.back_buffer.data() + (y + r) * SCREEN_WIDTH + x,
                    scratch(g) + source + r * CATALOGUE_WIDTH, width);
}

// The page corner into the draw page (colour 0 lets the page show through),
// listed for repair so that the next frame on this page erases it.
void draw_page_edge(Game& g) {
    const PageCorner& k = g.ships.corner;
    if (k.width <= 0 || k.height <= 0 || k.x < 0 || k.y < 0) return;
    const unsigned first = unsigned(std::clamp<int>(k.first_row, 0, PAGE_EDGE_HEIGHT));
    const unsigned rows = std::min<unsigned>(k.height, PAGE_EDGE_HEIGHT - first);
    const unsigned width = std::min<unsigned>(k.width, PAGE_EDGE_WIDTH);
    const uint8_t* from = scratch(g) + PAGE_EDGE_OFFSET + first * PAGE_EDGE_WIDTH;
    draw_pixels_to_page(g, k.x, k.y, width, rows, true,
                        [&](unsigned r, unsigned c) { return from[r * PAGE_EDGE_WIDTH + c]; });
    add_dirty_rect(draw_page_dirty_list(g), uint16_t(k.y * SCREEN_WIDTH + k.x), uint16_t(width),
                   uint16_t(rows));
}

namespace {

// A band of `rows` rows drawn at row y of both the draw page and the back
// buffer: from a strip's first row, or from the page's own rows.
void draw_band(Game& g, int16_t y, uint16_t rows, uint32_t source_row) {
    const uint32_t source = source_row * CATALOGUE_WIDTH + (source_row < CATALOGUE_PAGE_ROWS ? BAND_X : 0);
    copy_page_band_to_screen(g, uint16_t(BAND_X), uint16_t(y), BAND_GROUPS, rows, source);
    copy_page_band_to_back_buffer(g, uint16_t(BAND_X), uint16_t(y), BAND_GROUPS, rows, source);
}

void draw_strip(Game& g, int16_t y, uint16_t rows, uint16_t strip_row) {
    const uint32_t source = uint32_t(strip_row) * CATALOGUE_WIDTH;
    copy_page_band_to_screen(g, uint16_t(BAND_X), uint16_t(y), BAND_GROUPS, rows, source);
    copy_page_band_to_back_buffer(g, uint16_t(BAND_X), uint16_t(y), BAND_GROUPS, rows, source);
}

// The corner with its top at F - 44, cut at the screen's top edge.
void place_corner_below(Game& g, int16_t fast_row) {
    PageCorner& k = g.ships.corner;
    k.height = PAGE_EDGE_HEIGHT;
    k.first_row = 0;
    k.y = int16_t(fast_row - 44);
    if (k.y < 0) {
        k.first_row = int16_t(44 - fast_row);
        k.height = int16_t(21 + fast_row);
        k.y = 0;
    }
}

void end_turn_of_page(Game& g) {
    std::memcpy(g.core.back_buffer.data(), scratch(g), CATALOGUE_PAGE_ROWS * CATALOGUE_WIDTH);
    g.core.full_redraw_frames = 2;
}

void show_frame(Game& g) {
    draw_pointer_cursor(g);
    flip_page(g);
}

// Forwards: the corner slides in from the right border, then the page is
// uncovered from the bottom up while the fold and the corner run up.
void turn_forward(Game& g) {
    ShipsVars& s = g.ships;
    int16_t& slow = s.turn_slow_row;
    int16_t& fast = s.turn_fast_row;
    slow = 130;
    fast = 128;
    s.corner = {320, 106, 0, 65, 0};
    for (;;) {
        restore_dirty_rects(g);
        if (s.corner.width < PAGE_EDGE_WIDTH) {
            s.corner.width += 4;
            s.corner.x -= 4;
            s.corner.y -= 2;
            draw_page_edge(g);
            show_frame(g);
            continue;
        }
        slow -= 2;
        if (slow < 0) break;
        draw_strip(g, slow, 6, STRIP_FORWARD_SLOW);
        draw_band(g, int16_t(slow + 6), 7, uint32_t(slow + 6));
        fast -= 3;
        if (fast >= 0)
            draw_strip(g, fast, 10, STRIP_FORWARD_FAST);
        else if (fast > -10)
            draw_strip(g, 0, uint16_t(10 + fast), uint16_t(STRIP_FORWARD_FAST - fast));
        s.corner.x = CORNER_X;
        s.corner.width = PAGE_EDGE_WIDTH;
        if (fast > -21) {
            place_corner_below(g, fast);
            draw_page_edge(g);
        }
        show_frame(g);
    }
    end_turn_of_page(g);
}

// Backwards: the page is uncovered from the top down while the corner comes
// down and leaves at the right border.
void turn_backward(Game& g) {
    ShipsVars& s = g.ships;
    int16_t& slow = s.turn_slow_row;
    int16_t& fast = s.turn_fast_row;
    fast = -62;
    slow = -2;
    s.corner.x = CORNER_X;
    s.corner.width = PAGE_EDGE_WIDTH;
    for (;;) {
        restore_dirty_rects(g);
        slow += 2;
        if (slow <= 130) draw_strip(g, slow <= 4 ? 0 : slow, 12, STRIP_BACKWARD_SLOW);
        fast += 3;
        if (fast >= 0) {
            if (fast > 128) break;
            draw_strip(g, fast, 4, STRIP_BACKWARD_FAST);
            const int16_t top = std::max<int16_t>(0, int16_t(fast - 7));
            draw_band(g, top, uint16_t(fast - top), uint32_t(top));
        }
        if (fast + 21 >= 0) {
            place_corner_below(g, fast);
            if (fast >= 106) {
                s.corner.y += 2;
                s.corner.width -= 4;
                s.corner.x += 4;
            }
            draw_page_edge(g);
        }
        show_frame(g);
    }
    end_turn_of_page(g);
}

}  // namespace

void turn_catalogue_page(Game& g, uint16_t picture) {
    compose_catalogue_page(g, picture);
    turn_forward(g);
}

void turn_catalogue_page_back(Game& g, uint16_t picture) {
    compose_catalogue_page(g, picture);
    turn_backward(g);
}
