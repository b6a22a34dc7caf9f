// The warehouse behind the player's office: goods between the holds and the
// store, money between the office cash and the purses, and closing the office.
#pragma once

#include <array>
#include <cstdint>

#include "port/port_vars.h"
#include "ui/ui2_vars.h"

struct Game;

enum : uint16_t {
    ITEM_UNLOAD = 0x1AF,
    ITEM_LOAD = 0x1B0,
    ITEM_CASH_TO_SHIP = 0x1B1,
    ITEM_MONEY_TO_OFFICE = 0x1B2,
    ITEM_WAREHOUSE_LEAVE = 0x1B3,
    ITEM_NEXT_HOLD = 0x1B4,
    ITEM_GOODS_STEP = 0x1B5,
    ITEM_UNLOAD_CONFIRM = 0x1B6,
    ITEM_CANCEL = 0x1B7,
    ITEM_NEXT_LOADING_SHIP = 0x1B8,
    ITEM_LOAD_CONFIRM = 0x1B9,
    ITEM_CASH_STEP = 0x1BA,
    ITEM_PURSE_STEP = 0x1BB,
    ITEM_PAY_OVER = 0x1BC,
    ITEM_PAY_IN = 0x1BD,
    ITEM_NEXT_PURSE = 0x1BE,
    ITEM_CLOSE_OFFICE = 0x1BF,
    ITEM_CLOSE_FOR_GOOD = 0x1C0,

    TEXT_NO_CARGO = 0x1C3,
    TEXT_CHOOSE_UNLOADING_SHIP = 0x1C4,
    TEXT_NOTHING = 0x1C5,
    TEXT_UNLOAD_STEP = 0x1C7,
    TEXT_SHIP_CHOSEN = 0x1C8,
    TEXT_NO_STORE_SLOT = 0x1C9,
    TEXT_MOVED = 0x1CA,
    TEXT_CANCELLED = 0x1CB,
    TEXT_LOAD_STEP = 0x1CF,
    TEXT_CHOOSE_GOODS = 0x1D0,
    TEXT_NO_SHIP_ROOM = 0x1D1,
    TEXT_STORE_EMPTY = 0x1D2,
    TEXT_LOADING_OFFER = 0x1D5,
    TEXT_CASH_STEP = 0x1D6,
    TEXT_ALL_THE_CASH = 0x1D7,
    TEXT_NO_CASH = 0x1D9,
    TEXT_NO_SHIP_TO_PAY = 0x1DB,
    TEXT_CASH_OFFER = 0x1DC,
    TEXT_OFFICE_CANNOT_RECEIVE = 0x1DE,
    TEXT_PURSE_STEP = 0x1DF,
    TEXT_NO_PURSE = 0x1E0,
    TEXT_PURSE_EMPTIED = 0x1E1,
    TEXT_ALL_THE_PURSE = 0x1E2,
    TEXT_PURSE_OFFER = 0x1E3,
    TEXT_CLOSE_EMPTY = 0x1E4,
    TEXT_CLOSE_WITH_CASH = 0x1E7,
    TEXT_CLOSE_WITH_GOODS = 0x1E8,
    TEXT_HEAD_OFFICE_STAYS = 0x1E9,
    TEXT_WAREHOUSE_GREETING = 0x1EB,
    TEXT_COMPANY_LINE = 0x19A,
};

// unload_hold before a ship's first hold is offered: the search starts at hold 0.
constexpr uint16_t BEFORE_FIRST_HOLD = 0xFFFE;
constexpr uint16_t CASH_DIALOG = 0xFFFF;

// The warehouse's ambient slots A1 to E2, in that order.
enum : uint8_t { SLOT_A1, SLOT_A2, SLOT_A3, SLOT_B1, SLOT_B2, SLOT_B3, SLOT_B4, SLOT_C1, SLOT_C2,
                 SLOT_D1, SLOT_D2, SLOT_D3, SLOT_E1, SLOT_E2, WAREHOUSE_SLOT_COUNT };
constexpr uint8_t NO_SLOT = 0xFF;
extern const std::array<AnimationSlot, WAREHOUSE_SLOT_COUNT> WAREHOUSE_SLOTS;

// One look of the room: its speaker, its slots and the company line on the
// picture (no line where `line_colours` is 0).
struct WarehouseLook {
    uint16_t speaker;
    std::array<uint8_t, WAREHOUSE_LOOK_SLOTS> slots;
    uint16_t line_x, line_y, line_colours;
};
constexpr uint16_t WAREHOUSE_LOOKS = 5;
extern const std::array<WarehouseLook, WAREHOUSE_LOOKS> warehouse_looks;
// The look of a picture digit: 4 for any digit above 4.
const WarehouseLook& warehouse_look(uint16_t digit);

// The goods dialogs, as the warehouse's handler calls them.
void start_unloading(Game& g);
void take_unloading_ship(Game& g, uint16_t item);
void offer_next_hold(Game& g);
void unload(Game& g);
void start_loading(Game& g);
void take_loading_goods(Game& g, uint16_t goods);
void offer_next_loading_ship(Game& g);
void load(Game& g);
void step_goods_quantity(Game& g);
// Says `text` and puts back the main menu.
void back_to_warehouse_menu(Game& g, uint16_t text);
