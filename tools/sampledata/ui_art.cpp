/*
 * Paints small interface pieces from plain shapes in palette colours. The panels, the frame and
 * the ships draw onto the caller's canvas at a given corner, while the two button looks and the
 * flag build a canvas of their own and return it. Both button looks share the bevel and icon
 * helpers, so a change there shows in both. Later shapes cover earlier ones, so the order of the
 * calls decides what lies in front.
 */
#include "ui_art.h"

#include <cmath>
#include <numbers>

#include "colours.h"

namespace sampledata {

using namespace colour;

namespace {

// The face goes first because it covers the whole rectangle. The bottom and right edges come last
// and so own the two shared corners, top right and bottom left.
void bevelled_panel(Canvas& c, int x, int y, int w, int h, uint8_t face, uint8_t top_left,
                    uint8_t bottom_right) {
    c.fill(x, y, w, h, face);
    c.fill(x, y, w, 1, top_left);
    c.fill(x, y, 1, h, top_left);
    c.fill(x, y + h - 1, w, 1, bottom_right);
    c.fill(x + w - 1, y, 1, h, bottom_right);
}

}  // namespace

void raised_panel(Canvas& c, int x, int y, int w, int h, uint8_t face) {
    bevelled_panel(c, x, y, w, h, face, BUTTON_LIGHT, BUTTON_SHADOW);
}

// Same bevel as the raised panel with the two edge colours swapped, which makes the light seem to
// fall into a hollow.
void sunken_panel(Canvas& c, int x, int y, int w, int h, uint8_t face) {
    bevelled_panel(c, x, y, w, h, face, BUTTON_SHADOW, BUTTON_LIGHT);
}

void brass_frame(Canvas& c, int x, int y, int w, int h) {
    c.frame(x, y, w, h, BRASS_DARK);
    // One pixel in on every side takes two off the width and height: for w = 20 the light ring
    // runs from x + 1 to x + 18.
    c.frame(x + 1, y + 1, w - 2, h - 2, BRASS_LIGHT);
}

void draw_sailing_ship(Canvas& c, int x, int y) {
    // Sails on two masts, a pennant, the hull.
    c.fill(x + 6, y + 1, 1, 12, HULL_DARK);
    c.fill(x + 13, y + 3, 1, 10, HULL_DARK);
    // The sails follow the masts so that the cloth hides the wood behind it.
    c.fill(x + 3, y + 3, 7, 4, SAIL);
    c.fill(x + 4, y + 8, 6, 3, SAIL);
    c.fill(x + 11, y + 5, 6, 3, SAIL);
    c.fill(x + 11, y + 9, 6, 3, SAIL);
    c.fill(x + 7, y + 1, 3, 1, FLAG_RED);
    const Point hull[] = {{x, y + 12}, {x + 20, y + 12}, {x + 17, y + 16}, {x + 3, y + 16}};
    c.polygon(hull, HULL);
    // Drawn after the polygon, since this dark rail lies on the hull's own top row.
    c.fill(x + 1, y + 12, 19, 1, HULL_DARK);
}

void draw_steamer(Canvas& c, int x, int y) {
    c.fill(x + 5, y + 8, 11, 4, SAIL);     // deck house
    c.fill(x + 9, y + 2, 3, 6, FLAG_RED);  // funnel
    c.fill(x + 9, y + 2, 3, 1, HULL_DARK);
    c.fill(x + 12, y, 3, 2, LIGHT_GREY);  // smoke
    // The smoke starts one row above y, so the ship needs a free row over its given corner.
    c.fill(x + 15, y - 1, 2, 2, PALE_GREY);
    const Point hull[] = {{x, y + 12}, {x + 20, y + 12}, {x + 17, y + 16}, {x + 3, y + 16}};
    c.polygon(hull, HULL_DARK);
    c.fill(x + 2, y + 13, 16, 1, HULL);
}

namespace {

// Icons of the map buttons, 14 x 14 at (x, y).
void draw_icon(Canvas& c, MapButton which, int x, int y) {
    switch (which) {
        case MapButton::bank:  // stacks of coins
            for (int s = 0; s < 3; ++s) {
                // Heights are 4, 7 and 10, and each stack ends on row y + 12. Stacks are 5 wide
                // but 4 apart, so each later one covers the last column of the one before.
                const int sx = x + 1 + 4 * s, height = 4 + 3 * s;
                c.fill(sx, y + 13 - height, 5, height, BRASS);
                for (int k = 13 - height; k < 13; k += 2) c.fill(sx, y + k, 5, 1, BRASS_DARK);
                // The dark coin edges begin on the top row, so the highlight has to come after
                // them.
                c.fill(sx, y + 13 - height, 5, 1, BRASS_LIGHT);
            }
            c.fill(x, y + 13, 14, 1, BRASS_DARK);
            break;
        case MapButton::records: {  // a cup
            const Point cup[] = {{x + 2, y + 1}, {x + 12, y + 1}, {x + 10, y + 7}, {x + 4, y + 7}};
            c.polygon(cup, BRASS);
            c.fill(x + 3, y + 1, 1, 3, BRASS_LIGHT);
            c.fill(x, y + 2, 2, 3, BRASS_DARK);
            c.fill(x + 12, y + 2, 2, 3, BRASS_DARK);
            c.fill(x + 6, y + 7, 2, 4, BRASS_DARK);
            c.fill(x + 3, y + 11, 8, 2, BRASS);
            c.fill(x + 3, y + 12, 8, 1, BRASS_DARK);
            break;
        }
        case MapButton::balance:  // an open book
            c.fill(x, y + 2, 14, 11, HULL_DARK);
            // The pages leave one pixel of the dark cover showing at the left, right and bottom.
            c.fill(x + 1, y + 2, 6, 10, PAPER);
            c.fill(x + 7, y + 2, 6, 10, PAPER_SHADE);
            for (int k = 4; k < 11; k += 2) {
                c.fill(x + 2, y + k, 4, 1, INK);
                c.fill(x + 8, y + k, 4, 1, INK);
            }
            c.fill(x + 6, y + 1, 2, 12, CLOTH_RED);
            break;
        case MapButton::options:  // a cog
            for (int k = 0; k < 8; ++k) {
                // Eight teeth, 45 degrees apart. The radius 5.5 rounds to 6 along the axes and to
                // 4 on the diagonals (5.5 * 0.707 = 3.9). The body is drawn afterwards and covers
                // their inner halves.
                const double a = k * std::numbers::pi / 4;
                c.disc(x + 7 + int(std::lround(5.5 * std::cos(a))),
                       y + 7 + int(std::lround(5.5 * std::sin(a))), 1, METAL);
            }
            c.disc(x + 7, y + 7, 5, METAL);
            c.disc(x + 7, y + 7, 4, METAL_LIGHT);
            c.disc(x + 7, y + 7, 1, HULL_DARK);
            break;
    }
}

}  // namespace

Canvas map_button(MapButton which) {
    Canvas b(MAP_BUTTON_W, MAP_BUTTON_H, WOOD);
    // Both shadow strips start two pixels in, so the wood still shows at the top right and bottom
    // left corners.
    b.fill(2, 21, 20, 2, BUTTON_SHADOW);  // drop shadow
    b.fill(20, 2, 2, 21, BUTTON_SHADOW);
    raised_panel(b, 0, 0, 20, 21, BUTTON_FACE);
    draw_icon(b, which, 3, 3);
    return b;
}

Canvas map_button_pressed(MapButton which) {
    // Pushed into its shadow: two pixels right and down, the edges turned.
    Canvas b(20, MAP_BUTTON_H, BUTTON_SHADOW);
    sunken_panel(b, 2, 2, 18, 21, BUTTON_SHADOW);
    // This fill reaches column 19 and covers most of the light right edge; the dark top and left
    // lines and the light bottom row remain.
    b.fill(3, 3, 17, 19, BUTTON_FACE);
    // The icon moves with the face: 3 + 2 = 5 both ways. Change it together with the offset in
    // map_button.
    draw_icon(b, which, 5, 5);
    return b;
}

Canvas office_flag(int frame) {
    Canvas f(16, 11, 0);
    f.fill(0, 0, 1, 11, HULL_DARK);  // pole
    f.set(0, 0, BRASS_LIGHT);
    // The cloth ripples: each column sits a little higher or lower by phase.
    for (int x = 1; x < 13; ++x) {
        // The swing grows with x / 12, so the cloth hardly moves at the pole. A positive lift
        // lowers the column: in frame 0, x = 8 gives 0.69, rounded to 1, and x = 11 gives -0.95,
        // rounded to -1. Tops therefore stay within rows 0 to 2. Each frame shifts the phase by
        // half a wave, turning crests into troughs.
        const int lift =
            int(std::lround(1.2 * std::sin((x + 3 * frame) * std::numbers::pi / 3.0) * x / 12.0));
        const int top = 1 + lift;
        f.fill(x, top, 1, 6, FLAG_RED);
        f.set(x, top + 6, FLAG_DARK);
        // The outer hem is dark over its full seven rows, painted over the red just drawn.
        if (x == 12) f.fill(x, top, 1, 7, FLAG_DARK);
    }
    return f;
}

}  // namespace sampledata
