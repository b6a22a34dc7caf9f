// The tavern: crews, tips, an office in the port and money for a ship.
#pragma once

#include <cstdint>

struct Game;

enum : uint16_t {
    ITEM_HIRE_CREW = 0x259,
    ITEM_BUY_TIP = 0x25A,
    ITEM_MOVE_MONEY = 0x25B,
    ITEM_TAVERN_LEAVE = 0x25C,
    ITEM_BUY_OFFICE = 0x25D,
    ITEM_HIRE = 0x25E,
    ITEM_CREW_CANCEL = 0x25F,
    ITEM_LEVEL_1 = 0x260,
    ITEM_LEVEL_10 = 0x269,
    ITEM_OFFICE_CONFIRM = 0x26A,
    ITEM_NEXT_SHIP = 0x26B,
    ITEM_PAY = 0x26C,
    ITEM_TRANSFER_STEP = 0x1BA,
    ITEM_TAVERN_BACK = 0x1B7,
    HOTSPOT_FIGURE = 0x2006,
    TEXT_CHOOSE_CREW_SHIP = 0x277,
    TEXT_CREW_WEAR_FIRST = 0x278,
    TEXT_TRANSFER_OFFICE_STEP = 0x284,  // also: no ship offered since the wrap
    TEXT_TRANSFER_TOO_FEW = 0x285,
    TEXT_OFFICE_BOUGHT = 0x286,
    TEXT_OFFICE_UNPAID = 0x287,
    TEXT_NO_OFFICE_SLOT = 0x289,
    TEXT_OFFICE_HERE = 0x28B,
    TEXT_OFFICE_OFFER = 0x28C,
    TEXT_NO_SHIP_HERE_CREW = 0x28D,
    TEXT_TIP_UNPAID = 0x28E,
    TEXT_TRANSFER_STEP = 0x290,
    TEXT_TRANSFER_OFFICE_ALL = 0x291,
    TEXT_NO_TIP = 0x292,
    TEXT_CREW_CANCELLED = 0x294,
    TEXT_TAVERN_GREETING = 0x295,
    TEXT_CREW_HIRED = 0x297,
    TEXT_NO_SHIP_WITHOUT_CREW = 0x298,
    TEXT_CREW_WAGE = 0x299,
    TEXT_NO_LEVEL = 0x29A,
    TEXT_FIGURE = 0x29B,
    TEXT_TRANSFER_ALL = 0x29E,
    TEXT_TRANSFER_DONE = 0x2A0,
    TEXT_TRANSFER_UNPAID = 0x2A1,
    TEXT_TIP = 0x2A9,
    TEXT_TRANSFER_ZERO = 0x1C5,
};

constexpr int32_t TIP_PRICE = 50;

struct CrewListing {
    uint16_t count = 0;
    uint16_t last_item = 0;
    uint16_t none_here = 0;  // 1: the player has no ship here at all
};
CrewListing list_ships_for_crew(Game& g);

// The dialogs' steps, as the tavern's handler calls them.
void start_crew_hire(Game& g);
void choose_crew_ship(Game& g, uint16_t item);
void choose_crew_level(Game& g, uint16_t level);
void hire_crew(Game& g);
void cancel_crew_hire(Game& g);
