// What the ship screens share: the current yard and ships, the ship choice
// menu and the parts of a screen entry they have in common.
#pragma once

#include <cstdint>
#include <span>

#include "state/records.h"
#include "ui/ui_vars.h"

struct Game;

// The shipyard of the current port (current_yard must name one).
ShipyardRecord& yard_here(Game& g);
// The ship record at a stored offset, or nullptr.
ShipRecord* ship_at(Game& g, uint16_t offset);
// The location of a ship in the yard (or repair dock) of the current port.
int16_t location_in_yard_here(Game& g);
// The current player's first free ship slot, 0 when all ten are in use.
uint16_t first_free_fleet_slot(Game& g);
// The money the ship still owes its yard, in whole units (wide: a price above
// 32,767 units must not read as paid).
int32_t rest_owed(Game& g, const ShipRecord& ship);

// Whether any hold of the ship has goods in it.
bool cargo_aboard(const ShipRecord& ship);

// choice_menu from ship_list: 0x11E + i per ship, then the back item.
// Returns the number of ships.
uint16_t build_choice_menu(Game& g);
// The ship that choice item `id` stands for, or nullptr.
ShipRecord* chosen_ship(Game& g, uint16_t id);
bool is_choice_item(uint16_t id);

// The first steps of a screen entry: hotspot table, screen id, full redraw,
// no message or click, no pointer origin or cursor picture.
void begin_ships_screen(Game& g, std::span<HotspotEntry> hotspots, uint16_t screen);

// Item ids every ship screen takes.
constexpr uint16_t ITEM_LEAVE = 0x12F;
constexpr uint16_t ITEM_BACK = 0x1B7;
constexpr uint16_t ITEM_SHIP_PAYS = 0x13A;
constexpr uint16_t ITEM_OFFICE_PAYS = 0x140;
constexpr uint16_t ITEM_FIRST_SHIP = 0x11E;
constexpr uint16_t ITEM_SCROLL_UP = 0x2004;
constexpr uint16_t ITEM_SCROLL_DOWN = 0x2005;
constexpr uint16_t YARD_NAME_TEXT_BASE = 0x23B;
constexpr uint16_t MONTH_TICKS = 5370;
// Takes a scroll or account item that every menu screen answers alike;
// false for any other id.
bool take_common_menu_item(Game& g, uint16_t id);
