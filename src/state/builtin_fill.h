// Fillers of the built-in default game, one per tables file; only the image
// builder calls them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/records.h"

void fill_builtin_header_and_players(GameState& s);
void fill_builtin_contracts(GameState& s);
void fill_builtin_voyage_records(GameState& s);
void fill_builtin_ship_types(GameState& s);
void fill_builtin_shipyards(GameState& s);  // after the ship types: used ships copy their type's data
void fill_builtin_market_entries(GameState& s);
void fill_builtin_ports(GameState& s);

// Zero-padded text into a fixed field; a name must leave room for one 0.
template <size_t N>
constexpr void set_name(uint8_t (&field)[N], std::string_view text) {
    for (size_t i = 0; i < N; ++i) field[i] = i < text.size() && i + 1 < N ? static_cast<uint8_t>(text[i]) : 0;
}

// A position on a 320-pixel-wide picture.
constexpr uint16_t pos(int x, int y) { return static_cast<uint16_t>(y * 320 + x); }
