// HAU.PAC: the interface pictures, by the numbers the game draws them by.
// Sizes are what the drawing routines assume; where nothing is assumed, the
// size chosen is noted with the picture. A pressed look is the width of its
// hotspot rounded down to a multiple of 4 (so that the repair of the
// hotspot covers it) and the hotspot's height.
#pragma once

#include <array>
#include <vector>

#include "canvas.h"

namespace sampledata {

namespace hau {
constexpr int POINTER = 0;              // 16 x 24, the arrow
constexpr int ROUTE_POINTER = 2;        // 16 x 24, tip at (0, 2): route planning adds 2 to y
constexpr int MAP_BUTTON_PRESSED = 4;   // 4-7, 20 x 23: bank, voyages, balance book, options
constexpr int FLEET_MARK = 8;           // 12 x 7
constexpr int DIGIT_WHEEL = 11;         // 11-30, 8 x 13: positions 0-19 (odd: between digits)
constexpr int MONTH_WHEEL = 31;         // 31-54, 12 x 13: positions 0-23
constexpr int OFFICE_FLAG = 0x37;       // 37h-3Ah, 16 x 11
constexpr int DECORATION_A = 0x3B;      // 3Bh-40h, 48 x 20, opaque on the fleet button
constexpr int DECORATION_B = 0x41;      // 41h-45h, 12 x 5, a gull over the map
constexpr int ARROW_UP_PRESSED = 0x46;  // 16 x 12
constexpr int ARROW_DOWN_PRESSED = 0x47;
constexpr int PORT_MENU_ICON = 0x48;         // 48h-4Bh, 20 x 20: view, tavern, yard, warehouse
constexpr int PORT_MENU_PRESSED = 0x4C;      // 4Ch-4Fh
constexpr int STATUS_PAGE_PRESSED = 0x50;    // 44 x 13
constexpr int STATUS_WIDE_PRESSED = 0x51;    // 72 x 13
constexpr int STATUS_LEAVE_PRESSED = 0x52;   // 44 x 13
constexpr int STATUS_OPTION_PRESSED = 0x53;  // 36 x 14
constexpr int WAGE_DOWN_PRESSED = 0x54;      // 8 x 8
constexpr int WAGE_UP_PRESSED = 0x55;        // 8 x 8
constexpr int ARROW_UP = 0x56;               // 16 x 12
constexpr int ARROW_DOWN = 0x57;
constexpr int BOOK_BUTTON_PRESSED = 0x58;  // 48 x 12
constexpr int BOOK_TAB_PRESSED = 0x59;     // 72 x 12
constexpr int COUNT = 0x5A;                // pictures 0-59h; 1, 3, 9 and 10 are unused spares
}  // namespace hau

// Places on the map the pictures are made for.
constexpr std::array<int, 7> WHEEL_X = {238, 247, 257, 270, 279, 288, 297};
constexpr int WHEEL_Y = 12;
constexpr int DIGIT_WHEEL_W = 8, MONTH_WHEEL_W = 12, WHEEL_H = 13;
constexpr int DECORATION_A_X = 29, DECORATION_A_Y = 141;
constexpr std::array<int, 4> MAP_BUTTON_X = {214, 241, 268, 295};
constexpr int MAP_BUTTON_Y = 173;

// A date wheel at a position: a digit wheel (0-19) or the month wheel (0-23).
Canvas wheel_picture(bool month, int position);
Canvas decoration_a_picture(int frame);

// Every picture of HAU.PAC, picture 0 first.
std::vector<Canvas> interface_pictures();

}  // namespace sampledata
