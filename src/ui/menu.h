// The bottom menu: three lines of text items in rows 170 to 199 with scroll
// arrows. The first five entries of a screen's hotspot table belong to it:
// the three lines, then the up and the down arrow.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ui/ui_vars.h"

struct Game;

constexpr uint16_t MENU_LINES = 3;
constexpr uint16_t MENU_ENTRIES = 5;  // lines and arrows
constexpr uint16_t MENU_UP_ARROW = 3, MENU_DOWN_ARROW = 4;
constexpr int16_t MENU_UP_ID = 0x2004;
constexpr int16_t MENU_DOWN_ID = 0x2005;
constexpr int16_t MENU_DISABLED_ID = -1;  // 0xFFFF
constexpr uint16_t MENU_FIRST_ROW = 170;
// The paying-account item: a ship pays, or the office.
constexpr uint16_t TEXT_SHIP_PAYS = 0x13A;
constexpr uint16_t TEXT_OFFICE_PAYS = 0x140;
// HAU.PAC pictures of the arrows, and their pressed looks.
constexpr uint16_t PICTURE_UP_ARROW = 0x56, PICTURE_DOWN_ARROW = 0x57;
constexpr uint16_t PICTURE_UP_PRESSED = 0x46, PICTURE_DOWN_PRESSED = 0x47;

// The five menu entries as a screen's table starts with them.
constexpr std::array<HotspotEntry, MENU_ENTRIES> MENU_HOTSPOTS = {{
    {0x2001, 24, 170, 280, 10, 0, 1},
    {0x2002, 24, 180, 280, 10, 0, 1},
    {0x2003, 24, 190, 280, 10, 0, 1},
    {MENU_UP_ID, 0, 171, 18, 12, 0, PICTURE_UP_PRESSED},
    {MENU_DOWN_ID, 0, 185, 18, 12, 0, PICTURE_DOWN_PRESSED},
}};

// Makes `list` (items ended by a 0 word within it) the menu and draws it.
// The same list again keeps its scroll position; another starts at its top.
void set_menu(Game& g, std::span<uint16_t> list);
// Redraws the menu into back_buffer scrolled by `scroll` (-1, 0 or +1), with
// the paying account's balance in text_arg_m and its item in place.
void refresh_menu(Game& g, int16_t scroll);
// The pictures of the enabled arrows into back_buffer.
void draw_menu_arrows(Game& g);
// HAU.PAC picture `picture` as 16 x 12 pixels, opaque, into back_buffer at
// y * 320 + x (what would fall outside the picture is left out).
void blit_picture_16x12(Game& g, uint16_t picture, uint16_t position);
