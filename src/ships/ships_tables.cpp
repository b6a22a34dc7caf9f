// The ship screens' hotspot tables and the ambient animations of the lobby
// and the repair yard. The frame numbers and places go with the sample
// WANIM.PAC and REANI.PAC, which are drawn to fit them.
#include "ships/ships_tables.h"

#include "ui/menu.h"

namespace {

constexpr uint8_t END = 0x80;

constexpr AnimationSequence seq(uint16_t x, uint16_t y, std::span<const uint8_t> frames,
                                uint16_t frame_delay) {
    return {screen_pos(x, y), frames, frame_delay};
}

// The lobby: the clerk's quill (slot 1) and the yard hand at the window (slot 2).
constexpr uint8_t QUILL_A[] = {8, 11, 8, 11, 11, 8, 11, 8, 11, 8, 10, 12, 12, 9, 12, 9, 12, 9,
                               12, 12, 9, 10, 12, 9, 12, 9, 10, 9, 10, 8, END, 1};
constexpr uint8_t QUILL_B[] = {8, 10, 9, 12, 9, 12, 10, 8, 8, 10, 12, 10, 8, 10, 10,
                               10, 8, 11, 8, 8, 11, 8, 11, 8, 11, 8, 10, 8, 11, 8, END, 2};
constexpr uint8_t QUILL_C[] = {8, 11, 11, 8, 11, 8, 8, 8, 11, 8, 11, 8, 11, 11, 10, 8,
                               11, 8, 11, 11, 8, 11, 10, 8, END, 1};
constexpr uint8_t HAND_A[] = {0, 4, 0, 1, 5, 1, 2, 6, 2, 3, 3, 2, 1, 0, END, 8};
constexpr uint8_t HAND_B[] = {0, 1, 5, 1, 2, 6, 3, 6, 3, 2, 1, 0, END, 4};
constexpr uint8_t HAND_C[] = {0, 0, 7, 7, 0, 0, 7, 7, 0, 0, 7, 7, 0, 0, 7, 7, 0, 0, 7, 7, 0, 0, END, 4};

// The repair yard: a saw, a hammer, the fire under the tar pot and a gull.
constexpr uint8_t SAW[] = {0, 1, 2, 0, 1, 2, END, 0};
constexpr uint8_t HAMMER_A[] = {3, 4, 5, 5, 4, 3, 4, 5, 4, 5, 4, 3, 4, 5, 4, 3, END, 3};
constexpr uint8_t HAMMER_B[] = {3, 4, 5, 4, 5, 4, 3, 3, END, 5};
constexpr uint8_t FIRE[] = {6, 7, 8, 7, 6, 6, END, 3};
constexpr uint8_t GULL[] = {9, 10, 11, 10, END, 0};

}  // namespace

const ShipsHotspots SHIPS_MENU_HOTSPOTS = {MENU_HOTSPOTS[0], MENU_HOTSPOTS[1], MENU_HOTSPOTS[2],
                                           MENU_HOTSPOTS[3], MENU_HOTSPOTS[4], HotspotEntry{}};

// Each page: its left and middle buttons, leave, the ship's picture (the next
// ship); the crew page then adds pace, option, wage down and up, and the face.
const StatusHotspots STATUS_PAGE_1_HOTSPOTS = {{
    {0x2001, 38, 176, 44, 13, 0, 0x50},
    {0x2002, 125, 178, 72, 13, 0, 0x51},
    {0x2003, 239, 176, 44, 13, 0, 0x52},
    {0x2004, 40, 53, 240, 55, 0, 0},
}};

const StatusHotspots STATUS_PAGE_2_HOTSPOTS = {{
    {0x2005, 38, 176, 44, 13, 0, 0x50},
    {0x2002, 125, 178, 72, 13, 0, 0x51},
    {0x2003, 239, 176, 44, 13, 0, 0x52},
    {0x2004, 40, 53, 240, 55, 0, 0},
}};

const StatusHotspots STATUS_PAGE_3_HOTSPOTS = {{
    {0x2001, 38, 176, 44, 13, 0, 0x50},
    {0x2005, 125, 178, 72, 13, 0, 0x51},
    {0x2003, 239, 176, 44, 13, 0, 0x52},
    {0x2004, 40, 53, 240, 55, 0, 0},
    {0x2006, 253, 117, 38, 14, 0, 0x53},
    {0x2007, 253, 144, 38, 14, 0, 0x53},
    {0x2008, 186, 133, 8, 8, 0, 0x54},
    {0x2009, 282, 133, 8, 8, 0, 0x55},
    {0x200A, 143, 118, 32, 40, 0, 0},
}};

const std::array<AnimationSlot, LOBBY_SLOTS> LOBBY_ANIMATION_SLOTS = {
    make_animation_slot(0, 0, {seq(201, 61, QUILL_A, 2), seq(201, 61, QUILL_B, 2),
                               seq(201, 61, QUILL_C, 2)}),
    make_animation_slot(0, 1, {seq(54, 99, HAND_A, 2), seq(54, 99, HAND_B, 3),
                               seq(54, 99, HAND_C, 3)}),
};

const std::array<AnimationSlot, REPAIR_YARD_SLOTS> REPAIR_YARD_ANIMATION_SLOTS = {
    make_animation_slot(0, 0, {seq(60, 151, SAW, 3)}),
    make_animation_slot(0, 0, {seq(27, 15, HAMMER_A, 3), seq(27, 15, HAMMER_B, 3)}),
    make_animation_slot(0, 0, {seq(220, 142, FIRE, 3)}),
    make_animation_slot(0, 0, {seq(137, 4, GULL, 3)}),
};
