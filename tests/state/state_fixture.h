// Small builders for game-state tests.
#pragma once

#include <cstring>
#include <string>

#include "game.h"
#include "state/image.h"
#include "ui/format.h"

// Puts a ship in use into a slot of a player's fleet.
inline ShipRecord& put_ship(Game& g, int player, int slot, int16_t location, uint8_t state = SHIP_IN_SERVICE,
                            int32_t purse = 0) {
    ShipRecord& s = g.state.image.player_table[player].ships[slot];
    s = ShipRecord{};
    const char name[] = "test ship";
    std::memcpy(s.ship_name, name, sizeof name);
    s.ship_type = 5;
    s.location = location;
    s.ship_state = state;
    s.purse = purse;
    return s;
}

// A ship with the given wear, for the pay and repair rules.
inline ShipTemplate worn_ship(uint8_t type, uint16_t capacity, uint8_t hull, uint8_t fouling, uint8_t rigging,
                              uint16_t age_days = 0) {
    ShipTemplate t{};
    t.ship_type = type;
    t.ship_name[0] = 's';
    t.capacity = capacity;
    t.hull_damage = hull;
    t.fouling = fouling;
    t.rigging_damage = rigging;
    t.age_days = age_days;
    return t;
}

// A text argument up to its '#' (what lies behind it is left from earlier texts).
inline std::string shown_text(const TextArg& t) {
    std::string s;
    for (uint8_t c : t) {
        s += static_cast<char>(c);
        if (c == '#') break;
    }
    return s;
}
inline std::string money_text(int32_t tenths) {
    TextArg t{};
    format_money(tenths, t);
    return shown_text(t);
}
inline std::string number_text(uint16_t value) {
    TextArg t{};
    format_number16(value, t);
    return shown_text(t);
}
