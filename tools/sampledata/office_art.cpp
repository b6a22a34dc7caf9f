// KON.PAC, the office background, and EINRI.PAC, the furnishing pictures.
#include "office_art.h"

#include "colours.h"
#include "containers.h"
#include "fonts.h"
#include "generator.h"
#include "office_pictures.h"

namespace sampledata {

using namespace colour;

constexpr size_t OFFICE_FILE_LIMIT = 18176;
constexpr size_t FURNISHING_FILE_LIMIT = 65280;

Canvas office_background() {
    Canvas c(320, 200, 0);
    const Font& font = default_font();

    // Panelled wall, rail, wainscot, floor boards; the bottom rows stay 0
    // for the menu.
    c.fill(0, 0, 320, 100, WALL);
    c.fill(0, 0, 320, 4, TIMBER_DARK);
    for (int x = 0; x < 320; x += 32) {
        c.fill(x + 3, 8, 26, 84, WALL_LIGHT);
        c.fill(x + 4, 9, 24, 82, WALL);
    }
    c.fill(0, 96, 320, 4, TIMBER);
    c.fill(0, 100, 320, 10, TIMBER_DARK);
    c.fill(0, 110, 320, 60, FLOOR);
    for (int y = 116; y < 170; y += 6) c.fill(0, y, 320, 1, FLOOR_DARK);
    for (int y = 110, row = 0; y < 170; y += 6, ++row)
        for (int x = (row % 2) * 20; x < 320; x += 40) c.fill(x, y, 1, 6, FLOOR_DARK);
    c.fill(0, 110, 320, 1, FLOOR_LIGHT);

    // The clerk behind the counter, there in every office.
    c.blit(furnishing(FurnishingKind::clerk, 0), 138, 44, true);
    c.fill(112, 96, 96, 44, TIMBER);
    c.fill(110, 94, 100, 4, TIMBER_LIGHT);
    for (int x = 116; x < 204; x += 22) c.frame(x, 102, 18, 32, TIMBER_DARK);

    // The market board: offers and demands are drawn on its two panels.
    c.fill(228, 28, 88, 114, TIMBER_DARK);
    c.fill(231, 31, 82, 108, CLOTH_GREEN);
    c.fill(235, 45, 76, 18, MARKET_PANEL);
    c.fill(235, 82, 76, 54, MARKET_PANEL);
    c.text_centred(272, 34, "offers", font, MESSAGE_TEXT, OUTLINE);
    c.text_centred(272, 71, "demands", font, MESSAGE_TEXT, OUTLINE);
    c.fill(0, 170, 320, 30, 0);
    return c;
}

void write_office_files(DataDir& dir) {
    dir.add("KON.PAC", packed_file(screen_picture(office_background())), OFFICE_FILE_LIMIT);
    dir.add("EINRI.PAC", picture_bank(furnishing_pictures()), FURNISHING_FILE_LIMIT);
}

}  // namespace sampledata
