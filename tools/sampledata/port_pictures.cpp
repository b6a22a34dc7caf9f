// The port information view's pictures: HAP/BILD_00.PAC, the frame with a
// panel for the text lines, and HAP/BILD_01.PAC to BILD_40.PAC, a small
// harbour scene of its own for each port. Each is one delta block of raw
// pixels; colour 0 is see-through.
#include <cstdio>

#include "canvas.h"
#include "colours.h"
#include "generator.h"

namespace sampledata {

namespace {

constexpr int FRAME_W = 184, FRAME_H = 99;
constexpr int PICTURE_W = 108, PICTURE_H = 75;
constexpr size_t PICTURE_LIMIT = 32016;  // what bank_area holds above its load offset
constexpr int PORT_COUNT = 40;

Canvas frame_picture() {
    Canvas c(FRAME_W, FRAME_H, 0);
    c.fill(0, 0, FRAME_W, FRAME_H, colour::WOOD_DARK);
    c.fill(3, 3, FRAME_W - 6, FRAME_H - 6, colour::WOOD);
    c.fill(7, 7, FRAME_W - 14, FRAME_H - 14, colour::MARKET_PANEL);
    c.frame(6, 6, FRAME_W - 12, FRAME_H - 12, colour::OUTLINE_BROWN);
    // Round the outer corners off, so the frame sits on the map like a board.
    for (int x : {0, FRAME_W - 1})
        for (int y : {0, FRAME_H - 1}) c.set(x, y, 0);
    return c;
}

// A little pseudo-random generator per port, so every scene is its own and
// every run draws the same.
struct Dice {
    unsigned state;
    int roll(int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % unsigned(n));
    }
};

Canvas port_picture(int port) {
    Dice dice{unsigned(port) * 7919u + 17u};
    Canvas c(PICTURE_W, PICTURE_H, 0);
    const int horizon = 30 + dice.roll(12);
    c.fill(0, 0, PICTURE_W, horizon, port % 3 == 0 ? colour::PALE_GREY : colour::LIGHT_CYAN);
    c.fill(0, horizon, PICTURE_W, PICTURE_H - horizon, colour::BLUE);
    for (int y = horizon + 4; y < PICTURE_H; y += 6)
        c.line(dice.roll(20), y, 30 + dice.roll(70), y, colour::DARK_BLUE);

    // The shore: a hill on one side, or both, with a quay along it.
    const bool left = port % 2 == 1;
    const int shore_w = 40 + dice.roll(30);
    const int shore_x = left ? 0 : PICTURE_W - shore_w;
    const Point hill[] = {{shore_x, PICTURE_H}, {shore_x, horizon - 6 - dice.roll(8)},
                          {shore_x + shore_w / 2, horizon - 14 - dice.roll(10)},
                          {shore_x + shore_w, horizon + 2}, {shore_x + shore_w, PICTURE_H}};
    c.polygon(hill, port % 4 == 0 ? colour::HILLS : colour::GRASS);
    c.fill(shore_x, PICTURE_H - 12, shore_w, 4, colour::WOOD_DARK);

    // Houses on the shore, as many as the port's number says, up to eight.
    const int houses = 2 + port % 7;
    for (int h = 0; h < houses; ++h) {
        const int w = 6 + dice.roll(5), hgt = 6 + dice.roll(8);
        const int x = shore_x + 3 + (h * (shore_w - 12)) / houses;
        const int y = PICTURE_H - 12 - hgt;
        c.fill(x, y, w, hgt, h % 2 ? colour::PORT_WHITE : colour::CREAM);
        const Point roof[] = {{x - 1, y}, {x + w / 2, y - 4}, {x + w, y}};
        c.polygon(roof, colour::PORT_RED);
        c.set(x + w / 2, y + hgt / 2, colour::DARK_GREY);
    }
    // A lighthouse at every fifth port, a church tower elsewhere.
    const int tower_x = left ? shore_w - 10 : shore_x + 4;
    if (port % 5 == 0) {
        c.fill(tower_x, horizon - 10, 4, PICTURE_H - 12 - (horizon - 10), colour::PORT_WHITE);
        c.fill(tower_x - 1, horizon - 13, 6, 3, colour::YELLOW);
    } else {
        c.fill(tower_x, horizon - 2, 5, PICTURE_H - 12 - (horizon - 2), colour::LIGHT_GREY);
        const Point spire[] = {{tower_x, horizon - 2}, {tower_x + 2, horizon - 9},
                               {tower_x + 5, horizon - 2}};
        c.polygon(spire, colour::DARK_GREY);
    }

    // A ship in the harbour: hull, mast and a sail.
    const int sx = left ? shore_w + 6 + dice.roll(20) : 8 + dice.roll(20);
    const int sy = horizon + 14 + dice.roll(10);
    const Point hull[] = {{sx, sy}, {sx + 22, sy}, {sx + 18, sy + 5}, {sx + 3, sy + 5}};
    c.polygon(hull, colour::BROWN);
    c.line(sx + 11, sy, sx + 11, sy - 16, colour::WOOD_DARK);
    c.fill(sx + 5, sy - 14, 12, 9, colour::WHITE);

    c.frame(0, 0, PICTURE_W, PICTURE_H, colour::WOOD_DARK, 2);
    return c;
}

void add_picture(DataDir& dir, int number, const Canvas& picture) {
    char name[20];
    std::snprintf(name, sizeof name, "HAP/BILD_%02d.PAC", number);
    dir.add(name, pack_block(picture.pixels(), Packing::delta), PICTURE_LIMIT);
}

}  // namespace

void write_port_pictures(DataDir& dir) {
    add_picture(dir, 0, frame_picture());
    for (int port = 1; port <= PORT_COUNT; ++port) add_picture(dir, port, port_picture(port));
}

}  // namespace sampledata
