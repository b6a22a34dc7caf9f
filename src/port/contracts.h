// Transport contracts in the office: goods delivered on entry, and the scene
// in which an offer is read out and passengers are boarded.
#pragma once

#include <cstdint>

#include "port/trading.h"

struct Game;
struct ContractRecord;

constexpr uint16_t TEXT_SHIP_CHOICE_BACK = 0x1B7;

// One delivery of contract goods by a ship in port, at most, per call.
void deliver_contract_cargo(Game& g);
// The contract that office marker k (0 or 1) shows, or nullptr: the k-th
// record on offer here or a later one, passing over goods contracts with
// nothing open.
const ContractRecord* find_marker_contract(Game& g, uint16_t k);
// The scene of the marker clicked (0x2007 or 0x2008): -1 when there is
// nothing to show, 0 when the player left it, 1 when passengers were boarded.
int16_t run_contract_offer(Game& g, uint16_t marker);
// The ships of ship_list with berths and no passenger contract, into choice_menu.
Listed list_ships_with_free_berths(Game& g);
