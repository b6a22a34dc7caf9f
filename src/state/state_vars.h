// Variables of the game-state subsystem, gathered into struct Game: the saved
// image, the run-time rule tables and the current context of the port screens.
#pragma once

#include <array>
#include <cstdint>

#include "state/image.h"
#include "state/records.h"
#include "state/rule_tables.h"
#include "state/sea_segment.h"

constexpr uint16_t TRADE_BUYING = 0;
constexpr uint16_t TRADE_SELLING = 0xFFFF;

struct StateVars {
    GameState image = builtin_game_state();

    GoodsTable goods_table = builtin_goods_table();
    // The sea-route graph in play (weather and the canal link change it);
    // the list ends after the last record, where the original kept a 0xFFFF word.
    SeaSegmentTable sea_segments = builtin_sea_segments();

    // Current context set by the map and the port screens. Records are named
    // by their byte offset in the image, 0 = none.
    uint16_t current_port_index = 0;  // port - 1
    uint16_t current_office = 0;      // OfficeRecord of the current player in the current port
    uint16_t current_yard = 0;        // ShipyardRecord whose prices the estimates use
    uint16_t current_ship = 0;        // holder of the goods being traded: a ship ...
    uint16_t selected_office = 0;     // ... or, when current_ship is 0, this office
    int32_t money_amount = 0;         // running total of the repair estimates, and dialogs' sums
    // The ships a list routine chose (ShipRecord offsets, 0 ends); entry i is
    // what menu item and text 0x11E + i stand for.
    std::array<uint16_t, FLEET_SIZE + 1> ship_list{};
    uint16_t list_cursor = 0;    // slot of the ship the ship status screen shows
    uint16_t return_screen = 0;  // where a port screen's leave goes: 0 the map, 3 the yard's lobby

    // Working values of one trading or money dialog on the port and ship
    // screens; each dialog sets them before it reads them.
    int32_t money_limit = 0;
    uint16_t current_item = 0;         // goods id (or other text number) being traded
    uint16_t unit_price = 0;           // tenths per unit
    uint16_t trade_quantity = 0;       // quantity chosen
    uint16_t quantity_limit = 0;       // largest quantity allowed
    uint16_t available_quantity = 0;   // units the seller has
    uint16_t limit_text = 0;           // said when a step reaches quantity_limit
    uint16_t trade_entry = 0;          // MarketEntry traded with, 0 = none
    uint16_t trade_direction = 0;      // TRADE_BUYING or TRADE_SELLING
    uint16_t destination_room = 0;     // units that fit where the goods go
    std::array<uint16_t, GOODS_COUNT + 2> good_slot_map{};  // goods id -> slot its menu item came from

    // The paying account.
    std::array<uint16_t, FLEET_SIZE + 1> account_ships{};  // ShipRecords that can pay here, 0 ends
    uint16_t account_index = 0;    // 2 x position in account_ships, OFFICE_PAYS for the office
    uint16_t current_account = 0;  // offset of the paying s32 balance, 0 = no paying account
};
