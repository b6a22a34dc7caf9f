// The palette plan: what each colour of COL.TAB is for. The values of the
// colours are in palette_tables.cpp, one line per colour or ramp.
//
// Colours the game's code names by number keep those numbers (text colour
// pairs are outline << 8 | body; a font's 32h body and 4Ah outline pixels are
// drawn raw by the plain text drawer, so 32h and 4Ah must read on the menus'
// black). The logo and the intro fade only colours 0-63 and 254, so their
// pictures are drawn from those. Colours 168-175 are rotated by the game for
// moving water.
#pragma once

#include <cstdint>

#include "palette.h"

namespace sampledata {

// The palette as written to COL.TAB.
const Palette& palette_plan();

namespace colour {

// 00h-0Fh: sixteen basic colours (films, outlines, lines).
constexpr uint8_t BLACK = 0x00;
constexpr uint8_t DARK_BLUE = 0x01;
constexpr uint8_t DARK_GREEN = 0x02;
constexpr uint8_t DARK_CYAN = 0x03;
constexpr uint8_t DARK_RED = 0x04;
constexpr uint8_t DARK_MAGENTA = 0x05;
constexpr uint8_t BROWN = 0x06;
constexpr uint8_t LIGHT_GREY = 0x07;
constexpr uint8_t DARK_GREY = 0x08;
constexpr uint8_t BLUE = 0x09;       // the news underline; dark text on pages
constexpr uint8_t INK_GREEN = 0x0A;  // chart lines; dark text on pages
constexpr uint8_t LIGHT_CYAN = 0x0B;
constexpr uint8_t LIGHT_RED = 0x0C;
constexpr uint8_t LIGHT_MAGENTA = 0x0D;
constexpr uint8_t YELLOW = 0x0E;
constexpr uint8_t WHITE = 0x0F;

// 10h-3Fh: text colours, place colours of the rankings, bars, and general ramps.
constexpr uint8_t RANK_OUTLINE = 0x10;
constexpr uint8_t FILM_TEXT = 0x13;
constexpr uint8_t GOLD = 0x14;
constexpr uint8_t NAVY = 0x15;
constexpr uint8_t CREAM = 0x16;
constexpr uint8_t PALE_GREY = 0x18;
constexpr uint8_t PLACE_MAGENTA = 0x1A;
constexpr uint8_t PLACE_SKY = 0x1B;
constexpr uint8_t ROW_TEXT = 0x1C;      // white: selectable rows, place 11
constexpr uint8_t PRESSED_TEXT = 0x1D;  // yellow: pressed labels on the map, first place
constexpr uint8_t LIGHT_GREEN = 0x1E;
constexpr uint8_t CYAN = 0x1F;
constexpr uint8_t DEEP_RED = 0x20;        // outline of rows and pressed labels; short bars
constexpr uint8_t ORANGE = 0x21;          // rows that cannot be chosen, the current player
constexpr uint8_t GREY_RAMP = 0x22;       // 22h-26h, dark to light
constexpr uint8_t OFFICE_PRESSED = 0x27;  // pressed labels of the business screens
constexpr uint8_t MESSAGE_TEXT = 0x2C;    // the speakers' lines on the map and in the office
constexpr uint8_t BAR_GREEN = 0x30;
constexpr uint8_t FONT_BODY_RAW = 0x32;  // font body as the plain text drawer shows it
constexpr uint8_t BAR_AMBER = 0x37;
constexpr uint8_t PLACE_PINK = 0x38;
constexpr uint8_t INFO_TEXT = 0x39;  // the port information view
constexpr uint8_t SKIN_RAMP = 0x3A;  // 3Ah-3Fh, dark to light

// 40h-7Fh: panels, pages and more text colours.
constexpr uint8_t MARKET_PANEL = 0x43;  // parchment behind the market rows
constexpr uint8_t OPTIONS_BOX = 0x47;   // dark wood boxes of the options screen
constexpr uint8_t OUTLINE = 0x4A;       // the outline of nearly every text
constexpr uint8_t OUTLINE_BROWN = 0x4B;
constexpr uint8_t PAGE = 0x60;  // the paper of catalogue and book pages
constexpr uint8_t CLERK_BLUE = 0x62;
constexpr uint8_t CLERK_GREEN = 0x7C;

// 80h-A7h: the world map and its frame.
constexpr uint8_t SHORE = 0x88;
constexpr uint8_t LOWLAND = 0x89;
constexpr uint8_t GRASS = 0x8A;
constexpr uint8_t FOREST = 0x8B;
constexpr uint8_t HILLS = 0x8C;
constexpr uint8_t MOUNTAIN = 0x8D;
constexpr uint8_t SNOW = 0x8E;
constexpr uint8_t COAST_LINE = 0x8F;
constexpr uint8_t PORT_RED = 0x90;
constexpr uint8_t PORT_WHITE = 0x91;
constexpr uint8_t BUOY_YELLOW = 0x92;
constexpr uint8_t BUOY_DARK = 0x93;
constexpr uint8_t WOOD_DARK = 0x94;
constexpr uint8_t WOOD = 0x95;
constexpr uint8_t WOOD_LIGHT = 0x96;
constexpr uint8_t BRASS_DARK = 0x97;
constexpr uint8_t BRASS = 0x98;
constexpr uint8_t BRASS_LIGHT = 0x99;
constexpr uint8_t PANEL_DARK = 0x9A;
constexpr uint8_t PANEL = 0x9B;
constexpr uint8_t PANEL_LIGHT = 0x9C;
constexpr uint8_t BUTTON_FACE = 0x9D;
constexpr uint8_t BUTTON_SHADOW = 0x9E;
constexpr uint8_t BUTTON_LIGHT = 0x9F;
constexpr uint8_t SAIL = 0xA0;
constexpr uint8_t HULL = 0xA1;
constexpr uint8_t HULL_DARK = 0xA2;
constexpr uint8_t FLAG_RED = 0xA3;
constexpr uint8_t FLAG_DARK = 0xA4;
constexpr uint8_t SEA_STILL = 0xA5;  // water that does not move (pictures, icons)
constexpr uint8_t SEA_STILL_LIGHT = 0xA6;
constexpr uint8_t SEA_STILL_DARK = 0xA7;

// A8h-AFh: moving water, rotated by the game.
constexpr uint8_t WATER = 0xA8;
constexpr int WATER_COLOURS = 8;

// B0h-CFh: rooms (office and the other business screens).
constexpr uint8_t WALL_DARK = 0xB0;
constexpr uint8_t WALL = 0xB1;
constexpr uint8_t WALL_LIGHT = 0xB2;
constexpr uint8_t FLOOR_DARK = 0xB3;
constexpr uint8_t FLOOR = 0xB4;
constexpr uint8_t FLOOR_LIGHT = 0xB5;
constexpr uint8_t TIMBER_DARK = 0xB6;
constexpr uint8_t TIMBER = 0xB7;
constexpr uint8_t TIMBER_LIGHT = 0xB8;
constexpr uint8_t PAPER = 0xB9;
constexpr uint8_t PAPER_SHADE = 0xBA;
constexpr uint8_t INK = 0xBB;
constexpr uint8_t GLASS = 0xBC;
constexpr uint8_t GLASS_LIGHT = 0xBD;
constexpr uint8_t CLOTH_RED = 0xBE;
constexpr uint8_t CLOTH_GREEN = 0xBF;
constexpr uint8_t CLOTH_BLUE = 0xC0;
constexpr uint8_t METAL = 0xC1;
constexpr uint8_t METAL_LIGHT = 0xC2;
constexpr uint8_t PLANT = 0xC3;
constexpr uint8_t START_OUTLINE = 0xC4;  // outline of the start menu's texts
constexpr uint8_t SKIN = 0xC5;
constexpr uint8_t SKIN_SHADE = 0xC6;
constexpr uint8_t HAIR = 0xC7;
constexpr uint8_t COAT = 0xC8;
constexpr uint8_t COAT_DARK = 0xC9;
constexpr uint8_t SHIRT = 0xCA;
constexpr uint8_t LAMP = 0xCB;
constexpr uint8_t LAMP_GLOW = 0xCC;
constexpr uint8_t CANDLE = 0xCD;
constexpr uint8_t ROPE = 0xCE;
constexpr uint8_t STONE = 0xCF;

// D0h-FDh: spare ramps for later pictures (see the table).
constexpr uint8_t SPARE_RAMPS = 0xD0;

constexpr uint8_t FADED_WHITE = 0xFE;  // the one colour above 63 the intro fades
constexpr uint8_t BRIGHT_WHITE = 0xFF;

// The fixed body colour of the map status font.
constexpr uint8_t STATUS_FONT_BODY = BRASS_LIGHT;

}  // namespace colour

}  // namespace sampledata
