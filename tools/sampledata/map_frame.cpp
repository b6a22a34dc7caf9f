// KONTI.PAC entry 0: the frame of the world map. Its places follow the map's
// buttons: four buttons from (214, 173), the section selector around
// (125-194, 161-192), the end-of-turn panel with the date wheels at
// (230, 4, 86 x 31), the fleet button (33, 82, 40 x 80) under the two
// decorations, the cash line ending at x 103 on row 176.
#include "colours.h"
#include "fonts.h"
#include "interface_art.h"
#include "map_art.h"
#include "ui_art.h"

namespace sampledata {

using namespace colour;

namespace {

struct SelectorButton {
    uint16_t section;
    int x, y, w, h;
};
constexpr SelectorButton kSelector[] = {
    {2, 125, 161, 30, 32}, {4, 155, 162, 16, 11}, {8, 156, 173, 16, 16}, {6, 172, 162, 23, 28}};

// A small picture of a section's land for its selector button.
void draw_mini_map(Canvas& c, const SelectorButton& b, const Canvas& mask) {
    c.fill(b.x, b.y, b.w, b.h, BUTTON_SHADOW);
    const int iw = b.w - 2, ih = b.h - 2;
    for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw; ++x) {
            const int mx = MAP_LEFT + (2 * x + 1) * (MAP_RIGHT - MAP_LEFT) / (2 * iw);
            const int my = MAP_TOP + (2 * y + 1) * (MAP_BOTTOM - MAP_TOP) / (2 * ih);
            c.set(b.x + 1 + x, b.y + 1 + y, mask.at(mx, my) ? GRASS : SEA_STILL);
        }
}

const Canvas& section_mask(uint16_t section) {
    static const std::array<Canvas, 4> masks = {
        land_mask(map_sections()[0]), land_mask(map_sections()[1]), land_mask(map_sections()[2]),
        land_mask(map_sections()[3])};
    return masks[size_t(section / 2 - 1)];
}

}  // namespace

Canvas map_frame() {
    Canvas c(320, 200, 0);
    const Font& font = default_font();

    // The border round the map window, with a brass edge.
    c.fill(0, 0, 320, MAP_TOP, WOOD);
    c.fill(0, MAP_BOTTOM, 320, 200 - MAP_BOTTOM, WOOD);
    c.fill(0, 0, MAP_LEFT, 200, WOOD);
    c.fill(MAP_RIGHT, 0, 320 - MAP_RIGHT, 200, WOOD);
    c.frame(MAP_LEFT - 1, MAP_TOP - 1, MAP_RIGHT - MAP_LEFT + 2, MAP_BOTTOM - MAP_TOP + 2, BRASS);
    c.frame(0, 0, 320, 200, WOOD_DARK);
    for (int x = 6; x < 314; x += 11) c.set(x, 197, WOOD_LIGHT);  // grain

    // End of turn and calendar: the wheels turn in the dark slot at row 12.
    raised_panel(c, 230, 4, 86, 31, PANEL);
    brass_frame(c, 230, 4, 86, 31);
    c.fill(236, 10, 72, 16, PANEL_DARK);
    for (const int x : WHEEL_X) {
        const bool month = x == WHEEL_X[2];
        c.fill(x - 1, 11, (month ? MONTH_WHEEL_W : DIGIT_WHEEL_W) + 2, WHEEL_H + 2, BUTTON_SHADOW);
        c.blit(wheel_picture(x == WHEEL_X[2], 0), x, 12);
    }
    c.text_centred(273, 26, "end turn", font, MESSAGE_TEXT, OUTLINE);

    // The fleet button; the decorations animate on it (A) and above it (B).
    raised_panel(c, 29, 78, 48, 86, PANEL);
    brass_frame(c, 29, 78, 48, 86);
    sunken_panel(c, 33, 82, 40, 59, PANEL_DARK);
    c.text_centred(53, 85, "fleet", font, MESSAGE_TEXT, OUTLINE);
    draw_sailing_ship(c, 36, 98);
    draw_steamer(c, 50, 116);
    draw_sailing_ship(c, 40, 122);
    c.blit(decoration_a_picture(0), DECORATION_A_X, DECORATION_A_Y);

    // The cash line's box.
    sunken_panel(c, 14, 171, 96, 17, PANEL_DARK);

    // Section selector: each button shows its section's land.
    raised_panel(c, 121, 158, 78, 38, WOOD_LIGHT);
    brass_frame(c, 121, 158, 78, 38);
    for (const SelectorButton& b : kSelector) draw_mini_map(c, b, section_mask(b.section));

    // Bank, best voyages, balance book, options.
    const MapButton buttons[] = {MapButton::bank, MapButton::records, MapButton::balance,
                                 MapButton::options};
    for (int k = 0; k < 4; ++k) c.blit(map_button(buttons[k]), MAP_BUTTON_X[k], MAP_BUTTON_Y);
    return c;
}

}  // namespace sampledata
