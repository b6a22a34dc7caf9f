// The world map's hotspot lists: the ten buttons, then the 9 x 9 squares of
// the ports and sea waypoints each section shows (id = node + 0x13).
#include "map/map_vars.h"

namespace {

// Lays out the clickable areas of the four map sections as constant tables. Each list starts with
// the same ten buttons, whose ids are the ones handle_map_screen switches on, and goes on with the
// squares of its nodes. Entries left over are id 0, which ends a search. The same squares also
// place the flags, ship marks and route markers, so moving one moves its overlays too.
constexpr HotspotEntry button(int16_t id, uint16_t x, uint16_t y, uint16_t w, uint16_t h,
                              uint16_t look) {
    return {id, x, y, w, h, 0, look};
}
// Node 12 gets id 0x1F and node 50 id 0x45. The position is the square's top left corner.
constexpr HotspotEntry square(uint16_t node, uint16_t x, uint16_t y) {
    return {int16_t(node + NODE_HOTSPOT_BASE), x, y, 9, 9, 0, 0};
}

// clang-format off
#define MAP_BUTTONS                                                              \
    button(1, 214, 173, 22, 23, 4), button(2, 241, 173, 22, 23, 5),              \
    button(3, 268, 173, 22, 23, 6), button(4, 295, 173, 22, 23, 7),              \
    button(5, 125, 161, 30, 32, 0), button(6, 155, 162, 16, 11, 0),              \
    button(7, 156, 173, 16, 16, 0), button(8, 172, 162, 23, 28, 0),              \
    button(9, 230, 4, 86, 31, 0),   button(0x0A, 33, 82, 40, 80, 0)

// The fullest list: 10 buttons and 20 squares take 30 of the 31 entries, leaving one for the id-0
// end. One more square needs a larger MAP_HOTSPOT_LIST_ENTRIES.
constexpr MapHotspotList SECTION_2 = {{
    MAP_BUTTONS,
    square(12, 51, 18), square(13, 50, 37), square(14, 138, 27), square(15, 125, 40),
    square(16, 99, 43), square(17, 129, 63), square(18, 124, 78), square(19, 172, 88),
    square(20, 126, 110), square(21, 198, 134), square(40, 147, 133), square(23, 281, 73),
    square(24, 296, 74),
    square(53, 163, 143), square(54, 203, 25), square(62, 168, 41), square(64, 154, 65),
    square(57, 222, 115), square(58, 23, 31), square(56, 245, 55),
}};
constexpr MapHotspotList SECTION_4 = {{
    MAP_BUTTONS,
    square(1, 126, 35), square(2, 139, 43), square(3, 163, 41), square(4, 153, 47),
    square(5, 141, 56), square(6, 188, 73), square(7, 141, 93), square(8, 246, 73),
    square(9, 109, 97), square(10, 174, 115), square(11, 274, 143),
    square(50, 112, 61), square(51, 120, 120), square(55, 278, 154),
}};
constexpr MapHotspotList SECTION_6 = {{
    MAP_BUTTONS,
    square(22, 178, 131), square(30, 171, 23), square(31, 164, 38), square(32, 121, 46),
    square(33, 53, 36), square(34, 64, 44), square(35, 77, 70), square(36, 145, 77),
    square(37, 190, 78), square(38, 233, 130), square(39, 220, 137),
    square(61, 167, 136), square(59, 199, 30), square(65, 98, 115),
}};
// Shares eleven of its nodes with the other sections, at other positions; only 25 to 29 and 60 are
// its own.
constexpr MapHotspotList SECTION_8 = {{
    MAP_BUTTONS,
    square(11, 151, 21), square(34, 238, 44), square(32, 280, 42), square(35, 247, 63),
    square(36, 297, 70), square(23, 85, 63), square(24, 101, 64), square(25, 119, 90),
    square(26, 127, 138), square(27, 182, 52), square(28, 167, 80), square(29, 163, 107),
    square(55, 157, 29), square(56, 47, 45), square(60, 200, 63), square(65, 262, 117),
    square(57, 15, 95),
}};
#undef MAP_BUTTONS
// clang-format on

}  // namespace

// The order must stay 2, 4, 6, 8, since a list is found at index section / 2 - 1.
const MapHotspotLists BUILTIN_MAP_HOTSPOT_LISTS = {SECTION_2, SECTION_4, SECTION_6, SECTION_8};
