// The lists of the current player's ships and their published names.
#include "map/ship_lists.h"

#include <algorithm>
#include <array>

#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/text.h"

namespace {

// Lists the player's ships, in slot order, that `chosen` accepts.
template <class Chosen>
int list_ships(Game& g, Chosen chosen) {
    StateVars& st = g.state;
    st.ship_list.fill(0);
    int listed = 0;
    for (ShipRecord& ship : current_player(g).ships)
        if (chosen(ship)) st.ship_list[listed++] = image_offset_of(st.image, &ship);
    return listed;
}

int current_port_number(const Game& g) { return g.state.current_port_index + 1; }

}  // namespace

void list_all_ships(Game& g) {
    CoreVars& c = g.core;
    // The ship status screen finds its pictures here. One read takes at most
    // 65,535 bytes: a longer file is too large, not cut short.
    c.bank_length = load_data_file(g, "STA.PAC", c.bank_area.data(), std::min<size_t>(c.bank_area.size(), 0xFFFF));
    set_bank_file(g, "STA.PAC");
    if (list_ships(g, [](const ShipRecord& s) { return ship_in_use(s); }) == 0) return;
    g.state.current_ship = g.state.ship_list[0];
    g.state.selected_office = 0;
    g.state.list_cursor = 0;
    publish_ship_names(g);
}

void list_ships_in_port(Game& g) {
    const int port = current_port_number(g);
    list_ships(g, [port](const ShipRecord& s) { return s.location == port; });
    publish_ship_names(g);
}

void list_ships_building_here(Game& g) {
    const int port = current_port_number(g);
    list_ships(g, [port](const ShipRecord& s) {
        return (s.ship_state == SHIP_UNPAID || s.ship_state == SHIP_BUILDING) && s.location == -port;
    });
    publish_ship_names(g);
}

void publish_ship_names(Game& g) {
    StateVars& st = g.state;
    for (int i = 0; i < FLEET_SIZE && st.ship_list[i] != 0; ++i) {
        const ShipRecord* ship = find_ship_record(st.image, st.ship_list[i]);
        if (ship == nullptr) continue;
        const uint16_t text = uint16_t(SHIP_NAME_TEXT + i);
        // The name's 16 bytes, then what the text file's placeholder holds
        // after its 16th character (a name of 16 letters runs on into it).
        std::array<uint8_t, TEXT_OVERRIDE_BYTES> bytes{};
        std::copy_n(ship->ship_name, NAME_LENGTH, bytes.begin());
        clear_text_override(g, text);
        const std::span<const uint8_t> placeholder = text_bytes(g, text);
        const size_t end = size_t(std::find(placeholder.begin(), placeholder.end(), '#') - placeholder.begin());
        size_t n = NAME_LENGTH;
        for (size_t k = NAME_LENGTH; k < end && n + 1 < bytes.size(); ++k) bytes[n++] = placeholder[k];
        bytes[n++] = '#';
        set_text_override(g, text, {bytes.data(), n});
    }
    build_account_list(g);
}
