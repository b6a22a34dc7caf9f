// What the toolkit reads of the game state and of other screens' variables.
// Everything the toolkit needs from outside its own variables goes through
// these few accessors, so that each is wired to its owner in one place.
#pragma once

#include <cstdint>
#include <span>

struct Game;

// Options screen: not 0 while a save name is typed; not 0 while the options
// screen runs as a dialogue or the port information view runs.
uint16_t& save_name_cursor(Game& g);
uint16_t& options_caller_flag(Game& g);
// The goods id (or other text number) a port or ship dialog works on.
uint16_t& current_item(Game& g);

// The text escapes' context. Names are their whole fields (zero-padded);
// empty when there is no such player or ship.
std::span<const uint8_t> current_player_name(Game& g);
std::span<const uint8_t> current_company_name(Game& g);
bool current_player_is_male(Game& g);
std::span<const uint8_t> current_ship_name(Game& g);
// The ship whose purse pays; empty while the office pays or nothing does.
std::span<const uint8_t> paying_ship_name(Game& g);
// The unit-word texts of goods `goods_id` (1 to 22); false for any other number.
bool goods_unit_texts(Game& g, uint16_t goods_id, uint8_t& unit_k, uint8_t& unit_n);
