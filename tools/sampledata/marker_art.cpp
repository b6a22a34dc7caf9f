// VERSA.PAC: the marker sprites of the map screens, one packed MarkerBank.
// The fleet list is drawn from x 91 with a row every 9 pixels: names at 99,
// state icons at 181, ports at 211, condition at 281 (sprite x 8, 90, 120, 190).
#include "marker_art.h"

#include <cmath>
#include <numbers>

#include "colours.h"
#include "containers.h"
#include "generator.h"

namespace sampledata {

using namespace colour;

namespace {

constexpr int LIST_W = 220, ROW_H = 9;

Canvas list_row() {
    Canvas r(LIST_W, ROW_H, PANEL);
    r.fill(0, 0, 2, ROW_H, BRASS);
    r.fill(LIST_W - 2, 0, 2, ROW_H, BRASS);
    // The dividers stand two columns before the sprite's state, port and condition columns at 90,
    // 120 and 190, so they must move together with those.
    for (int x : {88, 118, 188}) r.fill(x, 0, 1, ROW_H, PANEL_DARK);
    return r;
}

Canvas list_end(bool head) {
    Canvas r(LIST_W, ROW_H, PANEL_DARK);
    const int edge = head ? 0 : ROW_H - 3;
    r.fill(0, edge, LIST_W, 3, BRASS);
    // The dark line goes on the side of the brass bar that faces the rows: row 2 of the head's bar
    // (rows 0-2), row 6 of the foot's (rows 6-8).
    r.fill(0, head ? 2 : edge, LIST_W, 1, BRASS_DARK);
    r.fill(0, 0, 2, ROW_H, BRASS);
    r.fill(LIST_W - 2, 0, 2, ROW_H, BRASS);
    for (int x = 10; x < LIST_W - 8; x += 30) r.set(x, head ? 5 : 3, BRASS_LIGHT);  // rivets
    return r;
}

// Draws a ship 14 columns wide in rows 0 to 7, with x as its left edge. Both kinds share the hull,
// and the columns from x + 14 on stay free for the sign that state_icon puts beside it.
void mini_ship(Canvas& c, int x, bool steam) {
    if (steam) {
        c.fill(x + 5, 1, 3, 4, FLAG_RED);
        c.fill(x + 3, 3, 8, 2, SAIL);
    } else {
        c.fill(x + 6, 0, 1, 5, HULL_DARK);
        c.fill(x + 3, 1, 3, 3, SAIL);
        c.fill(x + 7, 1, 3, 3, SAIL);
    }
    c.fill(x, 5, 14, 1, HULL);
    c.fill(x + 1, 6, 12, 1, HULL);
    c.fill(x + 2, 7, 10, 1, HULL_DARK);
}

// The values are not sprite numbers: steam_ready is 4 here but sprite 12 in the bank. The order in
// marker_sprites decides.
enum class State { sail_ready, at_sea, repair, building, steam_ready, no_crew, gathering };

Canvas state_icon(State s) {
    Canvas c(24, ROW_H, 0);
    switch (s) {
        case State::sail_ready:
        case State::steam_ready:
            mini_ship(c, 0, s == State::steam_ready);
            c.disc(19, 4, 2, BAR_GREEN);
            break;
        case State::at_sea:
            mini_ship(c, 2, false);
            // Pairs of columns alternate between rows 8 and 7. The waves come after the ship, so
            // their crests cut into the bottom row of its hull.
            for (int x = 0; x < 24; ++x) c.set(x, 8 - (x / 2) % 2, SEA_STILL_LIGHT);
            break;
        case State::repair:
            mini_ship(c, 0, false);
            c.fill(18, 1, 2, 6, METAL);  // a hammer
            c.fill(16, 1, 6, 2, METAL_LIGHT);
            break;
        case State::building:
            for (int x = 1; x < 14; x += 3) c.fill(x, 3, 1, 4, TIMBER_LIGHT);  // ribs on the keel
            c.fill(0, 7, 14, 1, TIMBER);
            c.disc(19, 4, 2, BRASS_LIGHT);
            break;
        case State::no_crew:
            mini_ship(c, 0, false);
            c.line(16, 1, 21, 6, LIGHT_RED);
            c.line(21, 1, 16, 6, LIGHT_RED);
            break;
        case State::gathering:
            mini_ship(c, 0, false);
            c.fill(16, 1, 5, 1, BRASS_LIGHT);  // an hourglass
            c.fill(17, 2, 3, 1, BAR_AMBER);
            c.set(18, 3, BAR_AMBER);
            c.fill(17, 4, 3, 1, BAR_AMBER);
            c.fill(16, 5, 5, 1, BRASS_LIGHT);
            break;
    }
    return c;
}

// The marker on each node of a planned route: a pennant, four frames.
Canvas route_marker(int frame) {
    Canvas m(12, 9, 0);
    m.fill(0, 0, 1, 9, OUTLINE);
    m.fill(1, 0, 1, 9, WHITE);
    for (int x = 2; x < 12; ++x) {
        // The wave repeats every 5 columns and each frame moves it by half of that, so successive
        // frames bend opposite ways: column 6 drops a row in frame 0 and rises one in frame 1. The
        // swing grows with x, leaving the cloth still at the pole, and rounds to at most one row,
        // so it stays inside the sprite.
        const int lift =
            int(std::lround(std::sin((x + 2.5 * frame) * std::numbers::pi / 2.5) * x / 10.0));
        m.fill(x, 1 + lift, 1, 4, BUOY_YELLOW);
        m.set(x, 5 + lift, BUOY_DARK);
    }
    return m;
}

Canvas waypoint_mark() {
    Canvas m(9, 9, 0);
    // Largest disc first; each smaller one leaves a ring of the one before.
    m.disc(4, 4, 4, OUTLINE);
    m.disc(4, 4, 3, WHITE);
    m.disc(4, 4, 1, SEA_STILL_DARK);
    return m;
}

}  // namespace

std::vector<Canvas> marker_sprites() {
    // The push order gives the sprites their numbers, so a new one belongs at the end; inserting
    // one would renumber all that follow.
    std::vector<Canvas> s;
    s.push_back(list_end(true));
    s.push_back(list_end(false));
    s.push_back(list_row());
    s.push_back(state_icon(State::sail_ready));
    s.push_back(state_icon(State::at_sea));
    s.push_back(state_icon(State::repair));
    s.push_back(state_icon(State::building));
    for (int f = 0; f < 4; ++f) s.push_back(route_marker(f));
    s.push_back(waypoint_mark());
    s.push_back(state_icon(State::steam_ready));
    s.push_back(state_icon(State::no_crew));
    s.push_back(state_icon(State::gathering));
    return s;
}

void write_marker_file(DataDir& dir) {
    const std::vector<Canvas> sprites = marker_sprites();
    // The sprites become one bank, the bank is packed as a single block, and length_block wraps
    // the packed result.
    dir.add("VERSA.PAC", length_block(pack_block(marker_bank(sprites), Packing::delta)),
            MARKER_FILE_LIMIT);
}

}  // namespace sampledata
