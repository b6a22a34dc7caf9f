// STA.PAC: the ship status screen's picture bank. Entry 0 is the screen;
// the others are drawn over it at fixed places: 1-2 the ship (40, 53),
// 3-4 fouling, 5 hull damage, 6 the crew panel (27, 112), 7 the wage knob,
// 8-12 and 15-16 the crew's faces (143, 118), 13-14 the setting marks,
// 17-18 the purse (30, 120).
#include <vector>

#include "colours.h"
#include "containers.h"
#include "fonts.h"
#include "generator.h"
#include "ui_art.h"

namespace sampledata {

using namespace colour;

namespace {

constexpr size_t STATUS_BANK_LIMIT = 64016;  // bank_area
constexpr int SHIP_W = 240, SHIP_H = 55;
constexpr int FACE_W = 32, FACE_H = 40;

void button(Canvas& c, int x, int y, int w, int h, const char* label) {
    raised_panel(c, x, y, w, h, BUTTON_FACE);
    c.text_centred(x + w / 2, y + 3, label, default_font(), MESSAGE_TEXT, OUTLINE);
}

Canvas background() {
    Canvas c(320, 200, WOOD);
    c.frame(0, 0, 320, 200, WOOD_DARK);
    // Name plate, the place line, the ship's window and the page panel.
    raised_panel(c, 60, 4, 190, 17, CREAM);
    brass_frame(c, 60, 4, 190, 17);
    sunken_panel(c, 20, 35, 280, 15, PAGE);
    sunken_panel(c, 39, 52, 242, 57, PANEL_DARK);
    c.fill(40, 53, SHIP_W, 40, SEA_STILL_LIGHT);
    c.fill(40, 93, SHIP_W, 15, SEA_STILL);
    for (int x = 44; x < 280; x += 16) c.fill(x, 97 + (x / 16) % 3 * 3, 7, 1, SEA_STILL_DARK);
    sunken_panel(c, 5, 109, 310, 56, PAGE);
    // The left button turns to the ship's data and back, the middle one to
    // the crew and back; the right one leaves.
    button(c, 38, 176, 44, 13, "ship");
    button(c, 125, 178, 72, 13, "crew");
    button(c, 239, 176, 44, 13, "map");
    return c;
}

// The two ships, drawn in the window's own coordinates: the hull below the
// waterline (row 40) shows, as in a builder's drawing.
constexpr int WATERLINE = 40;
const std::vector<Point> SAIL_HULL = {{8, 27}, {164, 27}, {150, 54}, {22, 54}};
const std::vector<Point> STEAM_HULL = {{6, 30}, {152, 30}, {140, 54}, {18, 54}};
// Where the overlays go, in the window's coordinates.
constexpr Point SAIL_FOULING_AT = {52 - 40, 84 - 53}, STEAM_FOULING_AT = {51 - 40, 88 - 53};
constexpr int SAIL_FOULING_W = 136, STEAM_FOULING_W = 128, FOULING_H = 20;
constexpr int DAMAGE_W = 40, DAMAGE_H = 10;

const std::vector<Point>& hull_of(bool steam) { return steam ? STEAM_HULL : SAIL_HULL; }

Canvas hull_mask(bool steam) {
    Canvas m(SHIP_W, SHIP_H, 0);
    m.polygon(hull_of(steam), 1);
    return m;
}

Canvas ship(bool steam) {
    Canvas c(SHIP_W, SHIP_H, 0);
    c.polygon(hull_of(steam), HULL);
    const int deck = steam ? 30 : 27;
    c.fill(steam ? 10 : 12, deck + 3, 140, 2, HULL_DARK);  // the wale
    c.fill(steam ? 16 : 20, WATERLINE, 128, 1, HULL_DARK);
    c.polygon(std::vector<Point>{{steam ? 18 : 22, WATERLINE + 1}, {steam ? 144 : 156, WATERLINE + 1},
                                 {steam ? 140 : 150, 54}, {steam ? 18 : 22, 54}},
              FLAG_DARK);  // the painted bottom
    if (steam) {
        c.fill(44, 20, 64, 10, SAIL);  // deckhouse, funnel and a steadying mast
        for (int x = 50; x < 104; x += 8) c.fill(x, 23, 4, 3, SEA_STILL_DARK);
        c.fill(70, 3, 12, 17, FLAG_RED);
        c.fill(70, 3, 12, 3, BLACK);
        c.fill(124, 6, 2, 24, HULL_DARK);
        c.polygon(std::vector<Point>{{126, 8}, {142, 26}, {126, 26}}, SAIL);
    } else {
        for (int mast : {44, 86, 128}) {
            c.fill(mast, 2, 2, 25, HULL_DARK);
            c.polygon(std::vector<Point>{{mast - 14, 5}, {mast + 16, 5}, {mast + 12, 25}, {mast - 10, 25}}, SAIL);
            c.fill(mast - 14, 14, 30, 1, LIGHT_GREY);
        }
        c.fill(128, 0, 8, 3, FLAG_RED);
    }
    return c;
}

// Weed on the hull below the waterline, over a place of the window.
Canvas fouling(bool steam) {
    const Point at = steam ? STEAM_FOULING_AT : SAIL_FOULING_AT;
    Canvas c(steam ? STEAM_FOULING_W : SAIL_FOULING_W, FOULING_H, 0);
    const Canvas mask = hull_mask(steam);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int wx = at.x + x, wy = at.y + y;
            if (wy <= WATERLINE || mask.at(wx, wy) == 0) continue;
            if ((x % 5 < 2 && (x / 5 + wy) % 3 != 0) || (x + 2 * wy) % 7 == 0) c.set(x, y, FOREST);
        }
    return c;
}

// Holes and splits in the planking; it lies inside either hull at its place.
Canvas hull_damage() {
    Canvas c(DAMAGE_W, DAMAGE_H, 0);
    c.fill(4, 2, 9, 5, BLACK);
    c.fill(26, 3, 6, 4, BLACK);
    c.line(13, 4, 25, 1, BLACK);
    c.line(14, 6, 24, 8, BLACK);
    c.line(32, 5, 38, 2, BLACK);
    return c;
}

Canvas crew_panel() {
    Canvas c(266, 48, CREAM);
    c.frame(0, 0, 266, 48, BRASS);
    sunken_panel(c, 114, 4, FACE_W + 4, FACE_H + 2, PANEL_DARK);  // the face at (143, 118)
    c.fill(167, 24, 88, 6, PANEL_DARK);                           // the knob's track
    raised_panel(c, 159, 21, 8, 8, BUTTON_FACE);                  // wage down / up
    raised_panel(c, 255, 21, 8, 8, BUTTON_FACE);
    c.fill(161, 24, 4, 2, BLACK);
    c.fill(257, 24, 4, 2, BLACK);
    c.fill(259, 22, 1, 5, BLACK);
    // The fitness and experience bars (up to 50 pixels from x 61).
    for (int y : {25, 33}) sunken_panel(c, 33, y, 52, 7, PANEL_DARK);
    c.text(6, 24, "fit", default_font(), DARK_GREY, CREAM);
    c.text(6, 32, "exp", default_font(), DARK_GREY, CREAM);
    return c;
}

Canvas knob() {
    Canvas c(8, 6, BRASS);
    c.frame(0, 0, 8, 6, BRASS_DARK);
    return c;
}

// mood -2 (unhappy) to 2 (fully satisfied); no crew and a gathering crew have their own.
enum class Face { mood, nobody, gathering };
Canvas face(Face kind, int mood = 0) {
    Canvas c(FACE_W, FACE_H, PANEL_DARK);
    if (kind == Face::nobody) {
        c.fill(6, 10, 20, 3, HULL_DARK);  // an empty cap on its peg
        c.fill(9, 6, 14, 4, HULL_DARK);
        c.fill(15, 13, 2, 20, TIMBER);
        return c;
    }
    c.ellipse(16, 18, 11, 13, SKIN);
    c.fill(5, 4, 22, 5, NAVY);  // the cap
    c.fill(10, 14, 3, 3, BLACK);
    c.fill(19, 14, 3, 3, BLACK);
    if (kind == Face::gathering) {
        c.fill(10, 26, 12, 2, BLACK);  // waiting
        c.fill(24, 30, 6, 1, BRASS_LIGHT);
        c.fill(25, 31, 4, 3, BAR_AMBER);
        c.fill(24, 34, 6, 1, BRASS_LIGHT);
        return c;
    }
    for (int x = 0; x < 14; ++x) {
        const int bend = (x - 7) * (x - 7) * mood / 24;
        c.fill(9 + x, 27 - bend, 1, 2, DARK_RED);
    }
    return c;
}

// The pace and the option: a light mark that the game writes on, and the
// option's "off" state with its word struck through.
Canvas setting_mark(bool on) {
    Canvas c(38, 14, on ? CREAM : PAGE);
    c.frame(0, 0, 38, 14, BRASS);
    if (!on) {
        const int end = c.text(3, 2, "grog", default_font(), DARK_GREY, PAGE);
        c.fill(2, 7, end - 1, 1, DARK_RED);
    }
    return c;
}

Canvas purse(bool full) {
    Canvas c(40, 20, 0);
    c.ellipse(20, 12, 16, 8, TIMBER);
    c.fill(14, 2, 12, 4, TIMBER_DARK);
    if (full)
        for (int x : {6, 14, 22, 30}) c.disc(x + 2, 16, 3, GOLD);
    return c;
}

}  // namespace

std::vector<Canvas> status_pictures() {
    std::vector<Canvas> p;
    p.push_back(background());
    p.push_back(ship(false));
    p.push_back(ship(true));
    p.push_back(fouling(false));
    p.push_back(fouling(true));
    p.push_back(hull_damage());
    p.push_back(crew_panel());
    p.push_back(knob());
    for (int mood = -2; mood <= 2; ++mood) p.push_back(face(Face::mood, mood));
    p.push_back(setting_mark(true));
    p.push_back(setting_mark(false));
    p.push_back(face(Face::nobody));
    p.push_back(face(Face::gathering));
    p.push_back(purse(true));
    p.push_back(purse(false));
    return p;
}

void write_status_pictures(DataDir& dir) {
    dir.add("STA.PAC", picture_bank(status_pictures()), STATUS_BANK_LIMIT);
}

}  // namespace sampledata
