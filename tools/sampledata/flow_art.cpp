// The start menu's background, and the group that writes the logo, the intro
// and the start menu into the data directory.
#include "flow_art.h"

#include "colours.h"
#include "containers.h"
#include "fonts.h"
#include "generator.h"

namespace sampledata {

namespace {

// The sea at the foot of the page: the water colours that the game rotates.
void draw_sea(Canvas& c, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, uint8_t(colour::WATER + ((x / 6 + y * 3) % colour::WATER_COLOURS)));
}

void draw_ship(Canvas& c, int x, int waterline, int size) {
    const Point hull[] = {{x - 3 * size, waterline - size}, {x + 3 * size, waterline - size},
                          {x + 2 * size, waterline}, {x - 2 * size, waterline}};
    c.polygon(hull, colour::HULL);
    c.fill(x - 1, waterline - 6 * size, 2, 5 * size, colour::WOOD_DARK);
    const Point sail[] = {{x + 2, waterline - 6 * size}, {x + 2, waterline - 2 * size},
                          {x + 3 * size, waterline - 2 * size}};
    c.polygon(sail, colour::SAIL);
    const Point jib[] = {{x - 2, waterline - 5 * size}, {x - 2, waterline - 2 * size},
                         {x - 2 * size, waterline - 2 * size}};
    c.polygon(jib, colour::SAIL);
    c.fill(x - 1, waterline - 7 * size, 4, 2, colour::FLAG_RED);
}

}  // namespace

void big_text(Canvas& c, int cx, int y, std::string_view s, int scale, uint8_t body, uint8_t outline) {
    const Font& font = default_font();
    Canvas small(text_width(s, font) + 2, GLYPH_HEIGHT);
    small.text(0, 0, s, font, body, outline);
    const int left = cx - small.width() * scale / 2;
    for (int sy = 0; sy < small.height(); ++sy)
        for (int sx = 0; sx < small.width(); ++sx)
            if (const uint8_t p = small.at(sx, sy))
                c.fill(left + sx * scale, y + sy * scale, scale, scale, p);
}

// Sky, a title, a dark chart panel for the texts and the sea with ships
// below, in a wooden frame.
Bytes start_menu_picture() {
    Canvas c(320, 200, colour::BLACK);
    for (int y = 0; y < 160; ++y) c.fill(0, y, 320, 1, uint8_t(0xE0 + std::min(7, y / 20)));
    big_text(c, 160, 12, "sealanes", 4, colour::BRASS_LIGHT, colour::WOOD_DARK);
    c.fill(80, 50, 160, 2, colour::BRASS);
    draw_sea(c, 160, 200);
    draw_ship(c, 40, 182, 4);
    draw_ship(c, 270, 188, 3);
    draw_ship(c, 160, 176, 2);

    c.fill(PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT, colour::PANEL_DARK);
    c.frame(PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT, colour::BRASS, 2);
    c.frame(PANEL_LEFT + 3, PANEL_TOP + 3, PANEL_WIDTH - 6, PANEL_HEIGHT - 6, colour::BRASS_DARK);
    c.frame(0, 0, 320, 200, colour::WOOD, 4);
    c.frame(0, 0, 320, 200, colour::WOOD_DARK, 1);
    return screen_picture(c);
}

void write_flow_art(DataDir& dir) {
    dir.add("QLOGO.PAC", packed_file(logo_package()));
    dir.add("INTRO.PAC", intro_picture_bank());
    dir.add("START.PAC", packed_file(start_menu_picture()));
}

}  // namespace sampledata
