// The warehouse's built-in slots and its five looks: a branch office, and the
// head office as it grows with the company.
#include "port/warehouse.h"

namespace {

// Holds the fixed data for the room's animations and looks. A frame list is played through an
// AnimationSequence, sequences are grouped into slots, and a look names its slots by their number
// in the slot table. warehouse_look picks the look, and the screen copies the slots it names
// before running them.
constexpr uint8_t END = 0xFF;

// Packs the two coordinates into one screen position; the frames are referred to, not copied, so
// the lists must be static.
constexpr AnimationSequence seq(uint16_t x, uint16_t y, std::span<const uint8_t> frames, uint16_t frame_delay) {
    return {screen_pos(x, y), frames, frame_delay};
}

// Frame lists: frames of LAG_ANI.PAC, the end mark and the pause byte.
constexpr uint8_t A1_1[] = {6, 7, 8, 9, 8, 9, 8, 9, 7, 6, END, 15};
constexpr uint8_t A1_2[] = {0, 1, 2, 3, 4, 5, 4, 5, 5, 4, 5, 4, 3, 2, 1, 0, END, 12};
constexpr uint8_t A1_3[] = {24, 25, 24, 25, 24, 25, 24, 25, END, 8};
constexpr uint8_t A2_1[] = {10, 11, 12, 10, 11, 10, 11, 10, 12, 10, 11, 12, 10, 12, END, 0};
constexpr uint8_t A3_UP[] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 23, END, 8};
// The exact reverse of A3_UP, so the two played in turn join on frame 23.
constexpr uint8_t A3_DOWN[] = {23, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, END, 4};
constexpr uint8_t B1_1[] = {34, 36, 37, 36, 37, 34, 36, 37, END, 2};
constexpr uint8_t B1_2[] = {34, 35, 35, 34, END, 1};
constexpr uint8_t B1_3[] = {34, 36, 38, 37, 38, 38, 36, 34, END, 2};
constexpr uint8_t B2_1[] = {26, 27, 28, END, 0};
constexpr uint8_t B3_1[] = {30, 31, 32, 33, END, 0};
constexpr uint8_t B4_1[] = {41, 42, 41, 42, 41, 42, 43, 41, 43, 41, 43, 41, END, 12};
constexpr uint8_t C1_1[] = {49, 50, 51, 49, 50, 51, END, 0};
constexpr uint8_t C2_1[] = {44, 45, 46, 47, 48, 44, 45, 46, 47, 48, END, 1};
// Shared by slots D1, E1 and E2, which differ in place. It stops at 53 on the way back, so a
// repeat starting at 52 shows no frame twice running.
constexpr uint8_t LANTERN[] = {52, 53, 54, 55, 54, 53, END, 0};
constexpr uint8_t D2_1[] = {56, 57, 58, 59, END, 0};
constexpr uint8_t D3_1[] = {60, 61, 60, 61, 60, 61, 60, 61, 60, 60, END, 8};

}  // namespace

// The order must match the SLOT_ numbers, because the looks index this table with them. A new slot
// needs its number at the same place.
const std::array<AnimationSlot, WAREHOUSE_SLOT_COUNT> WAREHOUSE_SLOTS = {{
    make_animation_slot(0, 0, {seq(110, 123, A1_1, 3), seq(112, 108, A1_2, 3), seq(90, 144, A1_3, 3)}),
    make_animation_slot(0, 0, {seq(292, 79, A2_1, 3)}),
    make_animation_slot(0, 0, {seq(120, 152, A3_UP, 2), seq(120, 152, A3_DOWN, 2), seq(120, 152, A3_UP, 1)}),
    make_animation_slot(0, 0, {seq(189, 91, B1_1, 3), seq(189, 91, B1_2, 3), seq(189, 91, B1_3, 3)}),
    make_animation_slot(0, 0, {seq(161, 0, B2_1, 3)}),
    make_animation_slot(0, 0, {seq(274, 0, B3_1, 3)}),
    make_animation_slot(0, 0, {seq(135, 104, B4_1, 3)}),
    make_animation_slot(0, 0, {seq(120, 0, C1_1, 3)}),
    make_animation_slot(0, 0, {seq(256, 84, C2_1, 3)}),
    make_animation_slot(0, 0, {seq(175, 18, LANTERN, 3)}),
    make_animation_slot(0, 0, {seq(0, 147, D2_1, 3)}),
    make_animation_slot(0, 0, {seq(174, 136, D3_1, 3)}),
    make_animation_slot(0, 0, {seq(295, 15, LANTERN, 3)}),
    make_animation_slot(5, 0, {seq(6, 15, LANTERN, 3)}),
}};

// speaker, slots, company line: centre x, row, colour pair.
const std::array<WarehouseLook, WAREHOUSE_LOOKS> warehouse_looks = {{
    {0x11, {SLOT_A1, SLOT_A2, SLOT_A3, NO_SLOT}, 0, 0, 0},
    {0x12, {SLOT_B1, SLOT_B2, SLOT_B3, SLOT_B4}, 0, 0, 0},
    {0x13, {SLOT_C1, SLOT_C2, NO_SLOT, NO_SLOT}, 0, 0, 0},
    {0x14, {SLOT_D1, SLOT_D2, SLOT_D3, NO_SLOT}, 269, 73, 0x1C09},
    {0x15, {SLOT_E1, SLOT_E2, NO_SLOT, NO_SLOT}, 147, 46, 0x030F},
}};

// Digits 0 to 3 pick their own entry; 4 and above share the last, so 7 gives look 4.
const WarehouseLook& warehouse_look(uint16_t digit) {
    return warehouse_looks[digit < WAREHOUSE_LOOKS ? digit : WAREHOUSE_LOOKS - 1];
}
