// BAN.PAC, the banking hall with the banker behind his desk, and BANIM.PAC,
// the pen in its inkstand.
#include "bank_art.h"

#include "colours.h"
#include "containers.h"
#include "fonts.h"
#include "generator.h"
#include "office_pictures.h"

namespace sampledata {

using namespace colour;

namespace {

constexpr int PEN_FRAMES = 3;  // the slot plays frames 0 to 2

// The inkstand without the pen; the frames draw the pen over it.
void inkstand(Canvas& c) {
    c.fill(BANK_PEN_X - 4, BANK_PEN_Y + 12, 20, 3, TIMBER_DARK);
    c.fill(BANK_PEN_X + 2, BANK_PEN_Y + 9, 8, 3, INK);
}

}  // namespace

Canvas bank_room() {
    Canvas c(320, 200, 0);
    const Font& font = default_font();
    // Stone-coloured hall with pillars, a marble floor and the strongroom door.
    c.fill(0, 0, 320, 120, WALL_LIGHT);
    c.fill(0, 0, 320, 6, TIMBER_DARK);
    for (int x = 8; x < 320; x += 76) {
        c.fill(x, 10, 18, 110, WALL);
        c.fill(x - 2, 10, 22, 4, WALL_DARK);
        c.fill(x - 2, 116, 22, 4, WALL_DARK);
    }
    c.fill(0, 120, 320, 50, PALE_GREY);
    for (int y = 120; y < 170; y += 10)
        for (int x = (y / 10 % 2) * 20; x < 320; x += 40) c.fill(x, y, 20, 10, WALL_LIGHT);
    c.disc(262, 70, 30, METAL);
    c.disc(262, 70, 24, METAL_LIGHT);
    c.disc(262, 70, 6, BRASS);
    for (int k = 0; k < 4; ++k) c.line(262 - 18 + 12 * k, 70, 262, 70, BRASS_DARK);
    c.fill(30, 30, 70, 40, PAPER);
    c.frame(30, 30, 70, 40, BRASS, 2);
    c.text_centred(65, 38, "bank", font, MESSAGE_TEXT, OUTLINE);
    c.text_centred(65, 52, "loans", font, INK, PAPER_SHADE);

    // The banker (his mouth where the bank's speaker is drawn) behind the desk.
    c.blit(furnishing(FurnishingKind::clerk, 0), 155, 67, true);
    c.fill(112, 108, 120, 40, TIMBER);
    c.fill(108, 104, 128, 5, TIMBER_LIGHT);
    for (int x = 118; x < 226; x += 27) c.frame(x, 114, 22, 28, TIMBER_DARK);
    c.fill(126, 98, 24, 6, PAPER);
    inkstand(c);
    c.fill(0, 170, 320, 30, 0);
    return c;
}

std::vector<Canvas> bank_pen_frames() {
    const Canvas room = bank_room();
    std::vector<Canvas> frames;
    for (int f = 0; f < PEN_FRAMES; ++f) {
        Canvas c = room.crop(BANK_PEN_X, BANK_PEN_Y, BANK_PEN_SIZE, BANK_PEN_SIZE);
        // The quill leans further as it writes.
        c.line(6, 10, 2 + 4 * f, 0, PAPER);
        c.line(7, 10, 3 + 4 * f, 0, PAPER_SHADE);
        frames.push_back(c);
    }
    return frames;
}

void write_bank_files(DataDir& dir) {
    dir.add("BAN.PAC", packed_file(screen_picture(bank_room())));
    dir.add("BANIM.PAC", packed_file(animation_bank(bank_pen_frames())));
}

}  // namespace sampledata
