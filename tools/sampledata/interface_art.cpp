/*
 * Draws the numbered pictures of the game's interface in code, from character grids, filled shapes
 * and panels. interface_pictures() calls the helpers one after another and appends their canvases,
 * so the order of its calls is the numbering that namespace hau names. The wheel pictures are
 * windows cut from a long strip, drawn once for the digits and once for the months. Helpers with a
 * frame or position argument use it directly as an index or offset, so callers have to keep to the
 * ranges given in the header.
 */
#include "interface_art.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>

#include "colours.h"
#include "fonts.h"
#include "ui_art.h"

namespace sampledata {

using namespace colour;

namespace {

// The arrow pointer: ink rows, '#' outline, 'o' fill.
// clang-format off
constexpr std::string_view kArrow[] = {
    "#",
    "##",
    "#o#",
    "#oo#",
    "#ooo#",
    "#oooo#",
    "#ooooo#",
    "#oooooo#",
    "#ooooooo#",
    "#oooooooo#",
    "#ooooo#####",
    "#oo#oo#",
    "#o# #oo#",
    "##  #oo#",
    "#    #oo#",
    "      #oo#",
    "       ##",
};
// clang-format on

Canvas pointer(uint8_t fill, int top) {
    // The 17 arrow rows end at row 16, or at row 18 when top is 2, so both pointers fit the 24
    // rows. Pixels that no '#' or 'o' covers keep colour 0.
    Canvas p(16, 24, 0);
    for (int y = 0; y < int(std::size(kArrow)); ++y)
        for (int x = 0; x < int(kArrow[y].size()); ++x) {
            const char ch = kArrow[y][size_t(x)];
            if (ch == '#') p.set(x, top + y, OUTLINE);
            if (ch == 'o') p.set(x, top + y, fill);
        }
    return p;
}

// A spare for a number no routine draws.
Canvas spare() {
    return Canvas(4, 1, 0);
}

Canvas fleet_mark() {
    Canvas m(12, 7, 0);
    m.fill(5, 0, 1, 5, HULL_DARK);
    m.fill(2, 1, 3, 3, SAIL);
    m.fill(6, 1, 3, 3, SAIL);
    const Point hull[] = {{0, 4}, {12, 4}, {10, 7}, {2, 7}};
    m.polygon(hull, FLAG_RED);
    m.fill(1, 4, 10, 1, FLAG_DARK);
    return m;
}

// 3 x 5 capitals for the month wheel.
struct Tiny {
    char ch;
    std::string_view rows[5];
};
// Just the letters that kMonths uses; another month spelling may need new entries here.
constexpr Tiny kTiny[] = {
    {'a', {".#.", "#.#", "###", "#.#", "#.#"}}, {'b', {"##.", "#.#", "##.", "#.#", "##."}},
    {'c', {".##", "#..", "#..", "#..", ".##"}}, {'d', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'e', {"###", "#..", "##.", "#..", "###"}}, {'f', {"###", "#..", "##.", "#..", "#.."}},
    {'g', {".##", "#..", "#.#", "#.#", ".##"}}, {'j', {"..#", "..#", "..#", "#.#", ".#."}},
    {'l', {"#..", "#..", "#..", "#..", "###"}}, {'m', {"#.#", "###", "###", "#.#", "#.#"}},
    {'n', {"##.", "#.#", "#.#", "#.#", "#.#"}}, {'o', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'p', {"##.", "#.#", "##.", "#..", "#.."}}, {'r', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'s', {".##", "#..", ".#.", "..#", "##."}}, {'t', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'u', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'v', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
};
constexpr std::string_view kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};

void tiny_text(Canvas& c, int x, int y, std::string_view s, uint8_t ink) {
    for (char ch : s) {
        for (const Tiny& t : kTiny)
            if (t.ch == ch)
                for (int r = 0; r < 5; ++r)
                    for (int k = 0; k < 3; ++k)
                        if (t.rows[r][size_t(k)] == '#') c.set(x + k, y + r, ink);
        // The step is taken even for a character without an entry, which leaves a gap. Three
        // letters start at 0, 4 and 8 and end at column 10, inside the month wheel's 12.
        x += 4;
    }
}

// The wheel's face as one long strip, each sign in a cell of WHEEL_H rows and
// the first sign again at the end, so that a half step shows the lower half
// of one sign and the upper half of the next.
Canvas wheel_strip(bool month) {
    const int w = month ? MONTH_WHEEL_W : DIGIT_WHEEL_W;
    const int signs = month ? 12 : 10;
    // One cell more than there are signs: 13 * 11 = 143 rows for the digits, 13 * 13 = 169 for the
    // months.
    Canvas strip(w, WHEEL_H * (signs + 1), PAPER);
    for (int k = 0; k <= signs; ++k) {
        const int top = WHEEL_H * k;
        if (month) {
            tiny_text(strip, 0, top + 4, kMonths[k % 12], INK);
        } else {
            const char digit[2] = {char('0' + k % 10), 0};
            strip.text(1, top + 1, digit, game_fonts()[0], INK, INK);
        }
    }
    return strip;
}

Canvas decoration_b(int frame) {
    // A gull: wings up, level, down, level, up.
    static constexpr std::string_view kWings[5][5] = {
        {"#..........#", ".#........#.", "..#.oo...#..", "...##..##...", "............"},
        {"............", "#.........##", ".###.oo.###.", "....#..#....", "............"},
        {"............", "............", "....#oo#....", "..##....##..", ".#........#."},
        {"............", "##........##", "..###oo###..", "............", "............"},
        {".#........#.", "..#......#..", "...#.oo.#...", "....#..#....", "............"},
    };
    Canvas g(12, 5, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 12; ++x) {
            const char ch = kWings[frame][y][size_t(x)];
            if (ch == '#') g.set(x, y, WHITE);
            if (ch == 'o') g.set(x, y, PALE_GREY);
        }
    return g;
}

void draw_arrow_triangle(Canvas& c, int cx, int top, bool up, uint8_t ink) {
    for (int r = 0; r < 5; ++r) {
        // Half widths run 0 to 4 for an upward tip and 4 to 0 for a downward one, so the rows are
        // 1, 3, 5, 7, 9 pixels wide or the reverse.
        const int half = up ? r : 4 - r;
        c.fill(cx - half, top + r, 2 * half + 1, 1, ink);
    }
}

Canvas menu_arrow(bool up, bool pressed) {
    Canvas a(16, 12, 0);
    if (pressed)
        sunken_panel(a, 0, 0, 16, 12, PANEL_DARK);
    else
        raised_panel(a, 0, 0, 16, 12, PANEL);
    // The pressed triangle sits one pixel further right and down, so it appears to move in with
    // the sunken face.
    draw_arrow_triangle(a, pressed ? 8 : 7, pressed ? 4 : 3, up, BRASS_LIGHT);
    return a;
}

enum class PortIcon { view, tavern, yard, warehouse };

Canvas port_menu_icon(PortIcon which, bool pressed) {
    Canvas c(20, 20, 0);
    if (pressed)
        sunken_panel(c, 0, 0, 20, 20, BUTTON_SHADOW);
    else
        raised_panel(c, 0, 0, 20, 20, BUTTON_FACE);
    const int o = pressed ? 1 : 0;  // the picture moves in with the button
    switch (which) {
        case PortIcon::view:  // a spyglass
            c.line(4 + o, 14 + o, 14 + o, 4 + o, BRASS_DARK);
            c.line(5 + o, 14 + o, 15 + o, 4 + o, BRASS);
            c.line(5 + o, 15 + o, 15 + o, 5 + o, BRASS_DARK);
            c.fill(13 + o, 3 + o, 4, 3, BRASS_LIGHT);
            c.fill(3 + o, 14 + o, 3, 3, HULL_DARK);
            break;
        case PortIcon::tavern:  // a mug of ale
            c.fill(5 + o, 5 + o, 8, 11, BRASS);
            c.fill(5 + o, 5 + o, 8, 3, WHITE);
            c.fill(6 + o, 9 + o, 1, 6, BRASS_LIGHT);
            c.frame(13 + o, 8 + o, 3, 6, BRASS_DARK);
            c.fill(5 + o, 15 + o, 8, 1, BRASS_DARK);
            break;
        case PortIcon::yard: {  // a hull on its stocks
            const Point hull[] = {
                {3 + o, 8 + o}, {17 + o, 8 + o}, {14 + o, 13 + o}, {6 + o, 13 + o}};
            c.polygon(hull, HULL);
            c.fill(3 + o, 8 + o, 14, 1, HULL_DARK);
            c.fill(5 + o, 13 + o, 1, 4, TIMBER_DARK);
            c.fill(14 + o, 13 + o, 1, 4, TIMBER_DARK);
            c.fill(3 + o, 16 + o, 14, 1, TIMBER);
            c.fill(10 + o, 3 + o, 1, 5, TIMBER_DARK);
            break;
        }
        case PortIcon::warehouse:  // crates
            // The third crate fills rows 4 to 9 and so stands on the two whose tops are at row 10,
            // straddling the seam between them at column 10.
            for (const auto& [x, y] : {std::pair{3, 10}, std::pair{10, 10}, std::pair{6, 4}}) {
                c.fill(x + o, y + o, 7, 6, TIMBER);
                c.frame(x + o, y + o, 7, 6, TIMBER_DARK);
                c.line(x + o, y + o, x + 6 + o, y + 5 + o, TIMBER_DARK);
            }
            break;
    }
    return c;
}

// The pressed look of a button of a picture drawn elsewhere: a sunken face.
Canvas pressed_face(int w, int h) {
    Canvas c(w, h, 0);
    sunken_panel(c, 0, 0, w, h, BUTTON_SHADOW);
    // This covers all of the sunken panel but its outermost ring; the brass frame then goes just
    // inside that ring.
    c.fill(1, 1, w - 2, h - 2, PANEL_DARK);
    c.frame(1, 1, w - 2, h - 2, BRASS_DARK);
    return c;
}

Canvas wage_pressed(bool up) {
    Canvas c(8, 8, 0);
    sunken_panel(c, 0, 0, 8, 8, PANEL_DARK);
    c.fill(2, 4, 5, 1, BRASS_LIGHT);
    if (up) c.fill(4, 2, 1, 5, BRASS_LIGHT);
    return c;
}

}  // namespace

Canvas wheel_picture(bool month, int position) {
    // Both strips are drawn on the first call and kept, so later calls just crop.
    static const Canvas digits = wheel_strip(false), months = wheel_strip(true);
    const Canvas& strip = month ? months : digits;
    // Even positions show a whole sign, odd ones start WHEEL_H / 2 = 6 rows lower. Position 5
    // gives 2 * 13 + 6 = 32: the last 7 rows of '2', then the first 6 of '3'. Position 19 starts
    // at row 123 and reaches into the repeated '0'.
    const int top = position / 2 * WHEEL_H + (position % 2) * (WHEEL_H / 2);
    Canvas w = strip.crop(0, top, strip.width(), WHEEL_H);
    // The drum curves away at the top and bottom.
    for (int x = 0; x < w.width(); ++x) {
        for (int y : {0, WHEEL_H - 1}) w.set(x, y, BUTTON_SHADOW);
        // Just the paper is darkened here, so ink that reaches these rows stays readable, while
        // the outermost rows above are overwritten whole.
        for (int y : {1, WHEEL_H - 2})
            if (w.at(x, y) == PAPER) w.set(x, y, PAPER_SHADE);
    }
    return w;
}

Canvas decoration_a_picture(int frame) {
    // A ship riding the swell on the fleet button.
    static constexpr int kBob[6] = {0, 1, 2, 2, 1, 0};
    Canvas d(48, 20, PANEL_DARK);
    d.fill(0, 13, 48, 7, SEA_STILL);
    // The ship goes in before the waves, so that the water drawn below covers whatever part of it
    // lies beneath the surface.
    draw_sailing_ship(d, 14, kBob[frame] - 1);
    for (int x = 0; x < 48; ++x) {
        // A wave is 16 columns long and a frame moves it by 8, half a wave, so crests and troughs
        // swap from frame to frame. The rounded sine is -1, 0 or 1: column 4 has its surface at
        // row 14 in frame 0 and at row 12 in frame 1.
        const int crest = 13 + int(std::lround(std::sin((x + 8 * frame) * std::numbers::pi / 8.0)));
        d.set(x, crest, SEA_STILL_LIGHT);
        d.fill(x, crest + 1, 1, 20 - crest - 1, SEA_STILL);
        d.set(x, 19, SEA_STILL_DARK);
    }
    return d;
}

std::vector<Canvas> interface_pictures() {
    std::vector<Canvas> p;
    p.push_back(pointer(WHITE, 0));
    p.push_back(spare());
    p.push_back(pointer(BRASS_LIGHT, 2));
    p.push_back(spare());
    for (MapButton b :
         {MapButton::bank, MapButton::records, MapButton::balance, MapButton::options})
        p.push_back(map_button_pressed(b));
    p.push_back(fleet_mark());
    p.push_back(spare());
    p.push_back(spare());
    for (int pos = 0; pos < 20; ++pos) p.push_back(wheel_picture(false, pos));
    for (int pos = 0; pos < 24; ++pos) p.push_back(wheel_picture(true, pos));
    for (int f = 0; f < 4; ++f) p.push_back(office_flag(f));
    for (int f = 0; f < 6; ++f) p.push_back(decoration_a_picture(f));
    for (int f = 0; f < 5; ++f) p.push_back(decoration_b(f));
    p.push_back(menu_arrow(true, true));
    p.push_back(menu_arrow(false, true));
    // The four raised icons come before the four pressed ones, so a pressed icon's number is its
    // raised one's plus 4 (48h and 4Ch for the view).
    for (bool pressed : {false, true})
        for (PortIcon i : {PortIcon::view, PortIcon::tavern, PortIcon::yard, PortIcon::warehouse})
            p.push_back(port_menu_icon(i, pressed));
    p.push_back(pressed_face(44, 13));
    p.push_back(pressed_face(72, 13));
    p.push_back(pressed_face(44, 13));
    p.push_back(pressed_face(36, 14));
    p.push_back(wage_pressed(false));
    p.push_back(wage_pressed(true));
    p.push_back(menu_arrow(true, false));
    p.push_back(menu_arrow(false, false));
    p.push_back(pressed_face(48, 12));
    p.push_back(pressed_face(72, 12));
    // The count must come to 5Ah = 90. It doesn't show two pictures swapped, so a change of order
    // has to be matched in namespace hau.
    if (p.size() != size_t(hau::COUNT)) throw std::logic_error("interface pictures miscounted");
    return p;
}

}  // namespace sampledata
