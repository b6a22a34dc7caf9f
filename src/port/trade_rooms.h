// How many units of a good still fit into a ship or the current office's store.
#pragma once

#include <cstdint>

struct Game;
struct ShipRecord;

// All goods share the ship's one weight budget; its four holds limit only the
// number of different goods. A ship already loaded past its capacity has room 0.
uint16_t compute_ship_room_for_good(Game& g, uint16_t goods, const ShipRecord& ship);
// Units of current_item that current_office's store can still take (a store
// slot holds at most OFFICE_SLOT_LIMIT units).
uint16_t compute_office_room_for_good(Game& g);
