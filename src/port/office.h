// The office: its screen, the market panel and the furnishing pictures.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ui/ui_vars.h"

struct Game;
struct MarketEntry;

// Screen texts and menu items of the office.
enum : uint16_t {
    TEXT_BACK = 0x130,
    TEXT_BACK_SAID = 0x14E,
    ITEM_BUY = 0x12D,
    ITEM_SELL = 0x12E,
    ITEM_LEAVE = 0x12F,
    ITEM_CLOSED_LEAVE = 0x13B,
    ITEM_OFFICE_STORE = 0x13D,   // the office as destination
    ITEM_STORE_SOURCE = 0x128,   // the office store as sale source
    ITEM_OTHER_SOURCE_SHIP = 0x136,
    ITEM_OTHER_SOURCE_STORE = 0x137,
    ITEM_BUY_STEP = 0x131,
    ITEM_BUY_INTO_SHIP = 0x132,
    ITEM_BUY_INTO_STORE = 0x135,
    ITEM_SELL_STEP = 0x133,
    ITEM_SELL_CONFIRM = 0x134,
    ITEM_FIRST_SHIP = 0x11E,     // 0x11E + i: ship_list entry i
    ITEM_LAST_SHIP = 0x127,
    HOTSPOT_CLERK = 0x2006,
    HOTSPOT_FIRST_MARKER = 0x2007,
    HOTSPOT_SECOND_MARKER = 0x2008,
};

constexpr uint16_t OFFICE_MUSIC_CLOSED = 3;  // song file of a closed office
constexpr uint16_t IDLE_REMARK_FIRST = 0x10F;
constexpr uint16_t IDLE_REMARK_LAST_INDEX = 8;
constexpr uint16_t TEXT_AFTER_REMARKS = 0x119;

// A furnishing object: a picture of EINRI.PAC and where its top-left corner goes.
struct FurnishingObject {
    uint16_t sprite;
    uint16_t screen_pos;  // y * 320 + x
};
constexpr uint16_t FURNISHING_OBJECT_COUNT = 122;
constexpr uint16_t PASSENGER_MARKER_OBJECT = 0x1C, GOODS_MARKER_OBJECT = 0x1D;
// Objects 1 to 122 (element 0 is object 1).
extern const std::array<FurnishingObject, FURNISHING_OBJECT_COUNT> furnishing_objects;

// The six slots an office may animate (a port's office_animation names one).
constexpr std::array<uint16_t, 6> OFFICE_ANIMATION_SLOTS = {0x31F, 0x3BC, 0x416, 0x48C, 0x4A2, 0x4C0};

// Says `text` (the back item as its own reply), puts back the main menu and
// redraws the market panel.
void return_to_office_menu(Game& g, uint16_t text);
void draw_market_panel(Game& g);
void draw_market_row(Game& g, const MarketEntry& entry, uint16_t position);
// The idle remarks of the screens with a speaker, once per pass without a click.
void say_idle_remarks(Game& g);
// The start of a click on those screens: the idle clock starts again, and a
// remark said since the last click is answered.
void note_click(Game& g);
// The first steps of entering the bank or the tavern: the hotspot table, the
// screen id, a full redraw, no message, click or idle remark, the button
// labels' colours, no pointer origin or cursor picture.
void begin_speaker_screen(Game& g, std::span<HotspotEntry> table, uint16_t screen);
// One pass of those screens: the slots and the head move; without a click the
// idle remarks; a click is taken (note_click) and its id returned, else 0.
uint16_t take_speaker_click(Game& g);

// pressed_buttons of a right click, which steps an amount down.
constexpr uint16_t RIGHT_BUTTON = 2;
// The step of the tavern's, the bank's and the warehouse's money dialogs: the
// low 16 bits of a sixteenth of money_limit, 1 when those are 0; negative on
// a right click.
int32_t money_step(Game& g);
