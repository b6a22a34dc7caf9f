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
    raised_panel(c, 60, 4, 190, 17, PANEL);
    brass_frame(c, 60, 4, 190, 17);
    sunken_panel(c, 20, 35, 280, 15, PANEL_DARK);
    sunken_panel(c, 38, 51, 244, 59, PANEL_DARK);
    c.fill(40, 53, SHIP_W, 40, SEA_STILL_LIGHT);
    c.fill(40, 93, SHIP_W, 15, SEA_STILL);
    sunken_panel(c, 4, 108, 312, 58, PAGE);
    button(c, 38, 176, 44, 13, "page");
    button(c, 125, 178, 72, 13, "page");
    button(c, 239, 176, 44, 13, "map");
    return c;
}

Canvas ship(bool steam) {
    Canvas c(SHIP_W, SHIP_H, 0);
    c.polygon(std::vector<Point>{{50, 34}, {190, 34}, {176, 48}, {64, 48}}, HULL);
    c.fill(64, 44, 112, 4, HULL_DARK);
    if (steam) {
        c.fill(80, 22, 80, 12, SAIL);
        c.fill(112, 4, 12, 18, FLAG_RED);
        c.fill(112, 4, 12, 3, BLACK);
    } else {
        for (int mast : {80, 120, 160}) {
            c.fill(mast, 2, 2, 32, HULL_DARK);
            c.polygon(std::vector<Point>{{mast - 16, 6}, {mast + 18, 6}, {mast + 14, 30}, {mast - 12, 30}},
                      SAIL);
        }
        c.fill(158, 0, 8, 4, FLAG_RED);
    }
    return c;
}

Canvas fouling(int width) {
    Canvas c(width, 6, 0);
    for (int x = 0; x < width; x += 3) c.fill(x, (x / 3) % 3, 2, 6 - (x / 3) % 3, FOREST);
    return c;
}

Canvas hull_damage() {
    Canvas c(40, 10, 0);
    c.fill(4, 2, 10, 6, BLACK);
    c.line(16, 1, 30, 8, BLACK);
    c.line(22, 8, 36, 2, BLACK);
    return c;
}

Canvas crew_panel() {
    Canvas c(266, 48, PANEL_LIGHT);
    c.frame(0, 0, 266, 48, BRASS);
    sunken_panel(c, 114, 4, FACE_W + 4, FACE_H + 2, PANEL_DARK);  // the face at (143, 118)
    c.fill(167, 24, 88, 6, PANEL_DARK);                           // the knob's track
    raised_panel(c, 159, 21, 8, 8, BUTTON_FACE);                  // wage down / up
    raised_panel(c, 255, 21, 8, 8, BUTTON_FACE);
    c.fill(161, 24, 4, 2, BLACK);
    c.fill(257, 24, 4, 2, BLACK);
    c.fill(259, 22, 1, 5, BLACK);
    c.text(6, 26, "fit", default_font(), MESSAGE_TEXT, OUTLINE);
    c.text(6, 34, "exp", default_font(), MESSAGE_TEXT, OUTLINE);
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

Canvas setting_mark(bool on) {
    Canvas c(38, 14, on ? BAR_GREEN : PANEL_DARK);
    c.frame(0, 0, 38, 14, BRASS);
    if (!on) c.text_centred(19, 3, "off", default_font(), MESSAGE_TEXT, OUTLINE);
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
    p.push_back(fouling(136));
    p.push_back(fouling(128));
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
