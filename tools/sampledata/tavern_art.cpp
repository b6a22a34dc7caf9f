// WIR.PAC, the tavern with the landlord behind his bar and a sleeping cat on
// it, and WIANI.PAC, the frames of the room's eight slots.
#include "tavern_art.h"

#include <stdexcept>

#include "colours.h"
#include "containers.h"
#include "generator.h"
#include "office_pictures.h"
#include "ui/ui2_vars.h"

namespace sampledata {

using namespace colour;

namespace {

// Each slot's frame size; the places come from the game's slots.
struct SlotSize {
    uint16_t slot;
    int width, height;
};
constexpr SlotSize SLOT_SIZES[] = {{0x60A, 8, 12},  {0x622, 8, 8},   {0x63E, 24, 16}, {0x666, 16, 16},
                                   {0x69E, 24, 12}, {0x6BA, 8, 16},  {0x6D4, 16, 8},  {0x6F0, 24, 16}};

struct TavernFrame {
    uint16_t slot;
    int step;  // the frame's place among its slot's frames
    int x, y, width, height;
};

std::vector<TavernFrame> frame_layout() {
    std::vector<TavernFrame> out;
    for (const SlotSize& size : SLOT_SIZES) {
        const AnimationSlot* slot = nullptr;
        for (const NamedAnimationSlot& s : BUILTIN_ANIMATION_SLOTS)
            if (s.id == size.slot) slot = &s.slot;
        if (slot == nullptr) throw std::logic_error("tavern slot is not built in");
        const AnimationSequence& seq = slot->sequences[0];
        int step = 0;
        for (uint8_t f : seq.frame_list) {
            if (f & 0x80) break;
            if (f < out.size()) continue;
            if (f != out.size()) throw std::logic_error("tavern frames are not numbered in order");
            out.push_back({size.slot, step++, seq.screen_pos % 320, seq.screen_pos / 320, size.width, size.height});
        }
    }
    return out;
}

}  // namespace

Canvas tavern_room() {
    Canvas c(320, 200, 0);
    // Dark timber walls and beams, a plank floor, the window and the hearth.
    c.fill(0, 0, 320, 120, TIMBER_DARK);
    for (int x = 0; x < 320; x += 40) c.fill(x, 0, 6, 120, TIMBER);
    c.fill(0, 14, 320, 5, TIMBER);
    c.fill(0, 120, 320, 50, FLOOR);
    for (int y = 126; y < 170; y += 7) c.fill(0, y, 320, 1, FLOOR_DARK);
    c.fill(276, 24, 32, 24, GLASS);
    c.frame(276, 24, 32, 24, WOOD_DARK, 2);
    c.fill(250, 96, 44, 36, WALL_DARK);
    c.fill(256, 108, 32, 24, 0);
    c.fill(228, 56, 16, 24, PAPER_SHADE);  // a smoker's corner: his pipe's smoke rises here
    c.fill(16, 36, 16, 20, WOOD);           // the candle's shelf
    c.fill(56, 16, 16, 6, METAL);           // the lamp's hook

    // Tables of the guests.
    c.fill(30, 116, 40, 6, WOOD);
    c.fill(196, 112, 40, 6, WOOD);

    // The landlord (his mouth where the tavern's speaker is drawn) behind the bar.
    c.blit(furnishing(FurnishingKind::clerk, 1), 116, 91, true);
    c.fill(96, 113, 90, 40, WOOD);
    c.fill(92, 110, 98, 4, WOOD_DARK);
    // The cat on the bar, the figure that answers a click.
    c.ellipse(146, 108, 7, 4, HAIR);
    c.disc(152, 104, 3, HAIR);
    c.fill(0, 170, 320, 30, 0);
    return c;
}

std::vector<Canvas> tavern_frames() {
    const Canvas room = tavern_room();
    std::vector<Canvas> frames;
    for (const TavernFrame& at : frame_layout()) {
        Canvas c = room.crop(at.x, at.y, at.width, at.height);
        const int s = at.step;
        switch (at.slot) {
            case 0x60A: c.fill(3, 2 - s, 2, 4 + s, CANDLE); c.fill(2, 6, 4, 6, PAPER); break;
            case 0x622: c.disc(4, 4, 2 + s, s == 0 ? LAMP : LAMP_GLOW); break;
            case 0x63E: c.fill(4 + s * 2, 6 - s * 2, 16 - s * 4, 10 + s * 2, CLOTH_RED); c.fill(8, 10, 8, 6, CANDLE); break;
            case 0x666: c.fill(4, 4, 8, 12, CLOTH_BLUE); c.fill(10, s == 0 ? 8 : 2, 4, 4, BRASS); break;
            case 0x69E: c.fill(2 + s * 10, 2, 6, 8, PAPER); c.fill(14 - s * 10, 2, 6, 8, PAPER_SHADE); break;
            case 0x6BA: c.disc(4, 12 - s * 6, 2 + s, PALE_GREY); break;
            case 0x6D4: c.fill(0, 2, 10, 6, HAIR); c.line(10, 4, 15, s == 0 ? 0 : 7, HAIR); break;
            case 0x6F0: c.fill(0, 8, 24, 8, SEA_STILL); c.fill(2 + s * 10, 4, 8, 4, HULL); c.fill(5 + s * 10, 0, 2, 4, SAIL); break;
            default: break;
        }
        frames.push_back(c);
    }
    return frames;
}

void write_tavern_files(DataDir& dir) {
    dir.add("WIR.PAC", packed_file(screen_picture(tavern_room())));
    dir.add("WIANI.PAC", packed_file(animation_bank(tavern_frames())));
}

}  // namespace sampledata
