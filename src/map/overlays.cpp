// The map's overlays. Every picture is clipped to the 320 x 200 screen (a
// flag near the edge must not wrap onto the next row), and every one drawn
// onto the display page lists the same clipped rectangle for repair.
#include "map/overlays.h"

#include <algorithm>

#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "state/image.h"
#include "ui/dirty_rects.h"
#include "ui/page_draw.h"
#include "ui/planar.h"

namespace {

// Draws two kinds of picture over the map: HAU pictures, stored in four planes, and marker
// sprites, decoded from VERSA.PAC into bank_area. Both pass through draw_clipped, which writes to
// the display page or to the back buffer. Animated overlays go to the page and change phase when
// their tick counter in g.core has reached 0; lasting marks go to the back buffer. Flags, ship
// marks and route markers take their place from the current hotspot table, so nodes outside the
// shown section are left out. Sprites need decode_marker_bank to have run since bank_area was last
// used for other data.
constexpr uint16_t FLAG_PICTURE = 0x37;
constexpr uint16_t FLEET_MARK_PICTURE = 8;
constexpr uint16_t ROUTE_MARKER_SPRITE = 7;
constexpr uint16_t SEA_MARK_SPRITE = 11;
// Sprites 0 to 14; the highest number in use is the fleet list's icon 14.
constexpr uint16_t MARKER_SPRITES_NEEDED = 15;
constexpr uint16_t OVERLAY_TICKS = 3;
constexpr int DECORATION_A_X = 29, DECORATION_A_Y = 141;
constexpr int DECORATION_B_X = 46, DECORATION_B_Y = 68;
constexpr unsigned DECORATION_B_W = 12, DECORATION_B_H = 5;
// Hotspot ids of nodes 50 to 71, the ids being the node plus 0x13.
constexpr uint16_t SEA_MARK_FIRST = 0x45, SEA_MARK_LAST = 0x5A;

// The part of a width x rows picture at (x, y) that lies on the screen.
struct Visible {
    unsigned x, y, width, rows;
    unsigned first_column, first_row;  // of the picture
};
// A 16 x 10 picture at (-3, 195) yields 13 columns and 5 rows at (0, 195), starting from the
// picture's column 3. A picture wholly off the screen yields nothing.
std::optional<Visible> visible_part(int x, int y, unsigned width, unsigned rows) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min<int>(x + int(width), SCREEN_WIDTH);
    const int y1 = std::min<int>(y + int(rows), SCREEN_HEIGHT);
    if (x0 >= x1 || y0 >= y1) return std::nullopt;
    return Visible{unsigned(x0), unsigned(y0), unsigned(x1 - x0), unsigned(y1 - y0),
                   unsigned(x0 - x), unsigned(y0 - y)};
}

// Page leaves no trace in the repair list, so the caller must cover the place itself on each pass
// or list it. BackBuffer changes the picture that the page is restored from.
enum class Target { Page, PageWithRepair, BackBuffer };

// Draws pixel(row, column) of a width x rows picture, colour 0 transparent
// unless `opaque`.
template <class Pixel>
void draw_clipped(Game& g, Target target, int x, int y, unsigned width, unsigned rows,
                  Pixel pixel, bool opaque = false) {
    const auto v = visible_part(x, y, width, rows);
    if (!v) return;
    // Turns a position within the visible part into one within the whole picture, so pixel() never
    // has to know about the clipping.
    auto at = [&](unsigned r, unsigned c) { return pixel(r + v->first_row, c + v->first_column); };
    if (target == Target::BackBuffer) {
        for (unsigned r = 0; r < v->rows; ++r) {
            uint8_t* row = g.core.back_buffer.data() + (v->y + r) * SCREEN_WIDTH + v->x;
            for (unsigned c = 0; c < v->width; ++c) {
                const uint8_t value = at(r, c);
                if (opaque || value != 0) row[c] = value;
            }
        }
        return;
    }
    // After clipping the screen offset is at most 199 * 320 + 319 = 63999, which fits 16 bits.
    if (target == Target::PageWithRepair)
        add_dirty_rect(draw_page_dirty_list(g), uint16_t(v->y * SCREEN_WIDTH + v->x),
                       uint16_t(v->width), uint16_t(v->rows));
    draw_pixels_to_page(g, v->x, v->y, v->width, v->rows, !opaque, at);
}

// A HAU picture, when its planes are all there.
void draw_hau_clipped(Game& g, Target target, uint16_t number, int x, int y,
                      unsigned max_width = SCREEN_WIDTH, unsigned max_rows = SCREEN_HEIGHT,
                      bool opaque = false) {
    HauPicture pic;
    if (!find_hau_picture(g, number, pic)) return;
    // Each plane holds every fourth column. A width that is no multiple of 4 loses its last
    // columns: 18 gives 4 bytes per row and plane, so 16 columns.
    const size_t row_bytes = pic.width / 4u;
    const size_t block = row_bytes * pic.height;
    // A picture whose data is too short for four planes is skipped, as reading it would run past
    // the end.
    if (block * 4 > pic.plane_bytes) return;
    const unsigned width = std::min<unsigned>(unsigned(row_bytes * 4), max_width);
    const unsigned rows = std::min<unsigned>(pic.height, max_rows);
    draw_clipped(g, target, x, y, width, rows,
                 [&](unsigned r, unsigned c) {
                     // Column 6 lies in plane 2, at byte 1 of its row.
                     return pic.planes[(c % 4) * block + r * row_bytes + c / 4];
                 },
                 opaque);
}

// The flags of the player's offices in the current phase.
void draw_flags(Game& g, Target target) {
    GameState& image = g.state.image;
    for (const OfficeRecord& office : current_player(g).offices) {
        const uint16_t port = office.office_port;
        // Port 0 marks an empty office slot. The check also keeps port_record below within the
        // ports.
        if (port == 0 || port > PORT_COUNT) continue;
        const HotspotEntry* square = find_current_square(g, uint16_t(port + NODE_HOTSPOT_BASE));
        if (square == nullptr) continue;
        const PortRecord& record = port_record(image, port);
        // Adding the port number puts neighbouring ports out of step: in phase 1, port 5 shows
        // picture 0x38 and port 6 picture 0x39.
        const uint16_t picture = uint16_t(FLAG_PICTURE + (port - 1 + g.map.flag_frame) % 4);
        draw_hau_clipped(g, target, picture, square->x + record.flag_dx, square->y + record.flag_dy);
    }
}

// The sprite's pixels lie row by row, one byte each. A sprite that the bank lacks is skipped.
void draw_sprite(Game& g, Target target, uint16_t n, int x, int y) {
    const auto sprite = marker_sprite(g, n);
    if (!sprite) return;
    draw_clipped(g, target, x, y, sprite->width, sprite->height,
                 [&](unsigned r, unsigned c) { return sprite->pixels[r * sprite->width + c]; });
}

// A decoration's frame word (twice its picture number) moves on when its
// tick counter has run out, from `first` up to before `end` and round again.
uint16_t advance_decoration(uint16_t& ticks, uint16_t& frame, uint16_t first, uint16_t end) {
    // The counter is only tested and refilled here, not counted down. With first 0x76 and end 0x82
    // the word runs 0x76, 0x78 and so on to 0x80, then back to 0x76: pictures 0x3B to 0x40.
    if (ticks == 0) {
        ticks = OVERLAY_TICKS;
        frame = uint16_t(frame + 2);
        if (frame >= end || frame < first) frame = first;
    }
    return frame;
}

}  // namespace

// Searches the table now in use, whichever screen set it, and returns a pointer into that table.
// Null means that the current table has no such square.
const HotspotEntry* find_current_square(const Game& g, uint16_t id) {
    const UiVars& ui = g.ui;
    for (uint16_t i = 0; i < ui.hotspot_table_size && ui.hotspot_table != nullptr; ++i) {
        const HotspotEntry& e = ui.hotspot_table[i];
        if (e.id == 0) break;
        if (uint16_t(e.id) == id) return &e;
    }
    return nullptr;
}

void draw_office_flags(Game& g) {
    // Only the phase waits for the ticks. The flags are drawn on every call, because the repair
    // list has them taken off the page again.
    if (g.core.flag_ticks == 0) {
        g.core.flag_ticks = OVERLAY_TICKS;
        g.map.flag_frame = uint16_t((g.map.flag_frame + 1) % 4);
    }
    draw_flags(g, Target::PageWithRepair);
}

// Uses the phase the animation last reached and does not advance it.
void draw_office_flags_static(Game& g) { draw_flags(g, Target::BackBuffer); }

void draw_fleet_marks(Game& g) {
    GameState& image = g.state.image;
    for (const ShipRecord& ship : current_player(g).ships) {
        const int16_t port = ship.location;
        // Location 0 passes this test, but its id 0x13 belongs to no square of the map lists, so
        // the ship is dropped before its port record is read.
        if (!ship_in_use(ship) || port < 0 || port > PORT_COUNT) continue;
        const HotspotEntry* square = find_current_square(g, uint16_t(port + NODE_HOTSPOT_BASE));
        if (square == nullptr) continue;
        const PortRecord& record = port_record(image, port);
        draw_hau_clipped(g, Target::BackBuffer, FLEET_MARK_PICTURE, square->x + record.ship_mark_dx,
                         square->y + record.ship_mark_dy);
    }
}

// Decoding the marker bank replaces whatever bank_area held, such as the map's frame.
void draw_sea_marks(Game& g) {
    decode_marker_bank(g);
    const UiVars& ui = g.ui;
    for (uint16_t i = 0; i < ui.hotspot_table_size && ui.hotspot_table != nullptr; ++i) {
        const HotspotEntry& e = ui.hotspot_table[i];
        if (e.id == 0) break;
        if (e.id >= SEA_MARK_FIRST && e.id <= SEA_MARK_LAST) draw_sea_mark(g, e);
    }
}

void draw_sea_mark(Game& g, const HotspotEntry& square) {
    draw_marker_sprite(g, SEA_MARK_SPRITE, square.x, square.y);
}

void draw_route_markers(Game& g) {
    if (g.core.film_ticks == 0) {
        g.core.film_ticks = 1;
        g.map.marker_frame = uint16_t((g.map.marker_frame + 1) % 4);
    }
    // The limit stops short of the list's 0xFF stop mark, so a route that fills all 18 entries
    // ends properly too.
    for (size_t i = 0; i < ROUTE_LIST_ENTRIES; ++i) {
        const uint8_t node = g.map.route_list[i].node;
        if (node == 0) break;
        const HotspotEntry* square = find_current_square(g, uint16_t(node + NODE_HOTSPOT_BASE));
        // A node outside the shown section is passed over without ending the route, which may come
        // back into view later.
        if (square != nullptr) draw_route_marker(g, *square);
    }
}

// The four phases are sprites 7 to 10; 11 is already the sea mark.
void draw_route_marker(Game& g, const HotspotEntry& square) {
    draw_sprite(g, Target::PageWithRepair, uint16_t(ROUTE_MARKER_SPRITE + g.map.marker_frame % 4),
                square.x, square.y);
}

void animate_map_decoration_a(Game& g) {
    const uint16_t frame = advance_decoration(g.core.decoration_a_ticks, g.map.decoration_a_frame, 0x76, 0x82);
    // It covers its whole place and is drawn every pass: no repair needed.
    draw_hau_clipped(g, Target::Page, uint16_t(frame / 2), DECORATION_A_X, DECORATION_A_Y,
                     SCREEN_WIDTH, SCREEN_HEIGHT, true);
}

void animate_map_decoration_b(Game& g) {
    const uint16_t frame = advance_decoration(g.core.decoration_b_ticks, g.map.decoration_b_frame, 0x82, 0x8C);
    // The picture has transparent pixels, so its whole 12 x 5 place is listed for repair;
    // otherwise the previous phase would show through. The limits on the draw below keep it inside
    // that rectangle.
    add_dirty_rect(draw_page_dirty_list(g), uint16_t(DECORATION_B_Y * SCREEN_WIDTH + DECORATION_B_X),
                   DECORATION_B_W, DECORATION_B_H);
    draw_hau_clipped(g, Target::Page, uint16_t(frame / 2), DECORATION_B_X, DECORATION_B_Y,
                     DECORATION_B_W, DECORATION_B_H);
}

// Can be called again whenever sprites are needed, since the packed data stays in marker_area
// while bank_area is shared with other pictures. Checking every needed sprite here reports a
// damaged file at once instead of leaving marks out later.
void decode_marker_bank(Game& g) {
    CoreVars& c = g.core;
    const auto block = length_block({c.marker_area.data(), std::min<size_t>(c.marker_length, c.marker_area.size())});
    if (!block) fail_data_file(g, "VERSA.PAC", "malformed");
    // bank_length must be set before the check below, as marker_sprite takes it as the limit of
    // the bank.
    c.bank_length = uint32_t(unpack_file_block(g, "VERSA.PAC", Decoding::delta, block->data(),
                                               block->size(), c.bank_area.data(), c.bank_area.size()));
    set_bank_file(g, "VERSA.PAC");
    for (uint16_t n = 0; n < MARKER_SPRITES_NEEDED; ++n)
        if (!marker_sprite(g, n)) fail_data_file(g, "VERSA.PAC", "lacks a marker sprite");
}

// The bank starts with a table of 16-bit offsets, each leading to a width word, a height word and
// the pixels. Sprite 2 has its offset at byte 4; if that is 40, the width is at 40, the height at
// 42 and the pixels start at 44. The returned pixels point into bank_area, so they hold only until
// something else is decoded there.
std::optional<MarkerSprite> marker_sprite(const Game& g, uint16_t n) {
    const std::span<const uint8_t> bank(g.core.bank_area.data(),
                                        std::min<size_t>(g.core.bank_length, g.core.bank_area.size()));
    const auto offset = read_word(bank, size_t(n) * 2);
    if (!offset) return std::nullopt;
    const auto width = read_word(bank, *offset);
    const auto height = read_word(bank, size_t(*offset) + 2);
    if (!width || !height) return std::nullopt;
    const size_t start = size_t(*offset) + 4, size = size_t(*width) * *height;
    if (start + size > bank.size()) return std::nullopt;
    return MarkerSprite{*width, *height, bank.subspan(start, size)};
}

void draw_marker_sprite(Game& g, uint16_t n, int x, int y) { draw_sprite(g, Target::BackBuffer, n, x, y); }
