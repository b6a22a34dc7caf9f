// KON.PAC, the office background, EINRI.PAC, the furnishing pictures,
// KONTZ.PAC, the closed office, and KOANI.PAC, the offices' animations.
#include "office_art.h"

#include "colours.h"
#include "containers.h"
#include "fonts.h"
#include "generator.h"
#include "office_pictures.h"

#include <stdexcept>

#include "ui/ui2_vars.h"

namespace sampledata {

using namespace colour;

constexpr size_t OFFICE_FILE_LIMIT = 18176;
constexpr size_t FURNISHING_FILE_LIMIT = 65280;

// Lists the frames in number order by walking the first sequence of each built-in slot named in
// sizes. The list is built on the first call and kept, so the returned reference stays valid.
const std::vector<OfficeFrame>& office_frame_layout() {
    // The frames' sizes; their numbers and places come from the game's slots.
    struct Size {
        uint16_t slot;
        int width, height;
    };
    // The order matters: each slot's new frames must continue the numbering where the slot before
    // stopped, or the check below throws.
    static constexpr Size sizes[] = {{0x31F, 8, 16}, {0x3BC, 24, 16}, {0x416, 16, 12},
                                     {0x48C, 24, 6},  {0x4A2, 8, 8},   {0x4C0, 16, 20}};
    static const std::vector<OfficeFrame> layout = [] {
        std::vector<OfficeFrame> out;
        for (const Size& size : sizes) {
            const AnimationSlot* slot = nullptr;
            // s has to be a reference: slot keeps the address of its member, which in a copy would
            // be gone after the loop step.
            for (const NamedAnimationSlot& s : BUILTIN_ANIMATION_SLOTS)
                if (s.id == size.slot) slot = &s.slot;
            if (slot == nullptr) throw std::logic_error("office slot is not built in");
            const AnimationSequence& seq = slot->sequences[0];
            const int first = int(out.size());
            for (uint8_t f : seq.frame_list) {
                // A value with the top bit set ends the sequence.
                if (f & 0x80) break;
                // A sequence may show a frame again, and only the first showing adds an entry.
                // From an empty list, 0, 1, 2, 1 gives three entries; a 4 after that throws,
                // because 3 was skipped.
                if (f < out.size()) continue;
                if (f != out.size()) throw std::logic_error("office frames are not numbered in order");
                // screen_pos counts pixels along a screen 320 wide: 16100 would be x 100, y 50.
                out.push_back({size.slot, first, seq.screen_pos % 320, seq.screen_pos / 320, size.width, size.height});
            }
        }
        return out;
    }();
    return layout;
}

Canvas office_background() {
    Canvas c(320, 200, 0);
    const Font& font = default_font();

    // Panelled wall, rail, wainscot, floor boards; the bottom rows stay 0
    // for the menu.
    c.fill(0, 0, 320, 100, WALL);
    c.fill(0, 0, 320, 4, TIMBER_DARK);
    for (int x = 0; x < 320; x += 32) {
        c.fill(x + 3, 8, 26, 84, WALL_LIGHT);
        // Filling the inside with the wall colour leaves a light border one pixel wide round each
        // panel.
        c.fill(x + 4, 9, 24, 82, WALL);
    }
    c.fill(0, 96, 320, 4, TIMBER);
    c.fill(0, 100, 320, 10, TIMBER_DARK);
    c.fill(0, 110, 320, 60, FLOOR);
    for (int y = 116; y < 170; y += 6) c.fill(0, y, 320, 1, FLOOR_DARK);
    // Odd rows start their joints at 20, half a board along, so the joints of neighbouring rows
    // don't line up.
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

Canvas closed_office() {
    // Starts from the open office and paints over it, so changes to the room show in both
    // pictures.
    Canvas c = office_background();
    const Font& font = default_font();
    // Shutters over the board and the counter, and a notice on the wall.
    for (int y = 28; y < 142; y += 8) c.fill(228, y, 88, 7, TIMBER_DARK);
    c.fill(112, 44, 96, 52, WALL_DARK);
    // Boards 10 wide every 12 columns; the gaps show the dark fill down to row 95 and the counter
    // below it.
    for (int x = 112; x < 208; x += 12) c.fill(x, 44, 10, 96, TIMBER);
    c.line(112, 44, 207, 139, TIMBER_DARK);
    c.line(207, 44, 112, 139, TIMBER_DARK);
    c.fill(20, 30, 80, 40, PAPER);
    c.frame(20, 30, 80, 40, PAPER_SHADE, 2);
    c.text_centred(60, 38, "closed", font, MESSAGE_TEXT, OUTLINE);
    c.text_centred(60, 52, "by order", font, INK, PAPER_SHADE);
    c.fill(0, 170, 320, 30, 0);
    return c;
}

Canvas office_animation_frame(int frame) {
    const OfficeFrame& at = office_frame_layout().at(size_t(frame));
    // The frame starts as the piece of background it will cover, so pixels the animation leaves
    // alone match the room around it. The at() above throws for a frame number outside the layout.
    Canvas c = office_background().crop(at.x, at.y, at.width, at.height);
    // Counts from 0 within the slot, whatever number its first frame has.
    const int step = frame - at.first;
    switch (at.slot) {
        case 0x31F:  // candle flame
            // The flame grows upwards: its top rises by one row per step while its foot stays on
            // row 9, just above the candle.
            c.fill(3, 6 - step, 3, 4 + step, CANDLE);
            c.fill(4, 8 - step, 1, 2, LAMP_GLOW);
            c.fill(3, 10, 3, 6, PAPER);
            break;
        case 0x3BC:  // a ship sails past the window
            c.fill(0, 0, at.width, at.height, GLASS);
            c.fill(0, 10, at.width, 6, SEA_STILL);
            // Seven columns per step: the hull starts at 2, 9 and 16, and in step 2 it ends on
            // column 23, the last of the 24.
            c.fill(2 + step * 7, 6, 8, 4, HULL);
            c.fill(5 + step * 7, 0, 3, 6, SAIL);
            break;
        case 0x416:  // the cat's tail
            c.fill(0, 6, 10, 6, HAIR);
            c.line(10, 8, 15, step == 0 ? 2 : 10, HAIR);
            break;
        case 0x48C:  // the ceiling fan
            c.fill(11, 0, 2, 3, METAL);
            // Both ends draw in by 4 per step, giving widths of 24, 16 and 8, which looks like a
            // blade turning.
            c.fill(step * 4, 3, 24 - step * 8, 2, WOOD_DARK);
            break;
        case 0x4A2:  // lamp flicker
            c.disc(3, 3, 2 + step, step == 0 ? LAMP : LAMP_GLOW);
            break;
        case 0x4C0:  // the parrot
            c.fill(4, 6, 8, 10, step == 2 ? CLOTH_BLUE : CLOTH_GREEN);
            c.fill(6, 2 + (step == 1 ? 1 : 0), 5, 5, CLOTH_RED);
            c.fill(11, 4, 2, 2, BRASS);
            c.fill(0, 16, 16, 2, WOOD);
            break;
        // A slot added to the layout without a case here shows plain background.
        default: break;
    }
    return c;
}

void write_office_files(DataDir& dir) {
    dir.add("KON.PAC", packed_file(screen_picture(office_background())), OFFICE_FILE_LIMIT);
    dir.add("EINRI.PAC", picture_bank(furnishing_pictures()), FURNISHING_FILE_LIMIT);
    dir.add("KONTZ.PAC", packed_file(screen_picture(closed_office())));
    std::vector<Canvas> frames;
    // Frames are added in layout order, so a frame's place in the bank is the number the slots'
    // sequences use.
    for (size_t f = 0; f < office_frame_layout().size(); ++f) frames.push_back(office_animation_frame(int(f)));
    dir.add("KOANI.PAC", packed_file(animation_bank(frames)));
}

}  // namespace sampledata
