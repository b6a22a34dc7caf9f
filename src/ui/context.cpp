#include "ui/context.h"

#include "game.h"

uint16_t& map_section(Game& g) { return g.ui.borrowed.map_section; }
uint16_t& save_name_cursor(Game& g) { return g.ui.borrowed.save_name_cursor; }
uint16_t& options_caller_flag(Game& g) { return g.ui.borrowed.options_caller_flag; }

std::span<const uint8_t> current_player_name(Game&) { return {}; }
std::span<const uint8_t> current_company_name(Game&) { return {}; }
bool current_player_is_male(Game&) { return false; }
std::span<const uint8_t> current_ship_name(Game&) { return {}; }
std::span<const uint8_t> paying_ship_name(Game&) { return {}; }
uint16_t current_port_index(Game&) { return 0; }
uint16_t current_item(Game&) { return 0; }
bool goods_unit_texts(Game&, uint16_t, uint8_t&, uint8_t&) { return false; }
