// The lists of the current player's ships that the port and ship screens
// offer as menu items: entry i of ship_list is menu item and text 0x11E + i.
#pragma once

#include <cstdint>

struct Game;

constexpr uint16_t SHIP_NAME_TEXT = 0x11E;

// Every named ship, after loading the ship status pictures into bank_area.
void list_all_ships(Game& g);
// The ships lying in the current port.
void list_ships_in_port(Game& g);
// The ships being built or paid off at the current port's yard.
void list_ships_building_here(Game& g);
// The listed ships' names as texts 0x11E + i; then the port's paying accounts.
void publish_ship_names(Game& g);
