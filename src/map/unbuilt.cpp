// Routines whose screens are not built yet: they do nothing until then.
#include "map/map_screens.h"

// Empty screen routines that let their callers run without a map, followed by ship lists that do
// work. Each listing function fills ship_list with record offsets, then publishes the names as
// texts and rebuilds the account list.
void enter_map_screen(Game&) {}
void handle_map_screen(Game&) {}
void handle_route_planning_screen(Game&) {}
void handle_port_menu_screen(Game&) {}
void enter_fleet_list_screen(Game&) {}
void handle_fleet_list_screen(Game&) {}
// Whatever the port, the answer is section 6, which check_departure stores as map_section.
uint16_t find_map_view_of_port(Game&, uint16_t) { return 6; }

// The ship lists, until the map's own land: the shipyard needs working lists
// to be used at all.
#include <algorithm>

#include "game.h"
#include "map/ship_lists.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/text.h"

namespace {

template <class Wanted>
void list_ships(Game& g, Wanted wanted) {
    // The zero fill matters: publish_ship_names stops at the first 0 entry.
    StateVars& st = g.state;
    st.ship_list.fill(0);
    int n = 0;
    for (ShipRecord& ship : current_player(g).ships)
        if (ship_in_use(ship) && wanted(ship)) st.ship_list[n++] = image_offset_of(st.image, &ship);
}

}  // namespace

void list_ships_in_port(Game& g) {
    const int port = g.state.current_port_index + 1;
    list_ships(g, [port](const ShipRecord& s) { return s.location == port; });
    publish_ship_names(g);
}

void list_ships_building_here(Game& g) {
    const int port = g.state.current_port_index + 1;
    list_ships(g, [port](const ShipRecord& s) {
        // A ship at sea bound for this port also has location -port, so the state test is needed
        // to leave it out.
        return (s.ship_state == SHIP_UNPAID || s.ship_state == SHIP_BUILDING) && s.location == -port;
    });
    publish_ship_names(g);
}

void publish_ship_names(Game& g) {
    for (int i = 0; i < FLEET_SIZE && g.state.ship_list[i] != 0; ++i) {
        const ShipRecord* ship = find_ship_record(g.state.image, g.state.ship_list[i]);
        if (ship == nullptr) break;
        set_text_override(g, uint16_t(0x11E + i), ship->ship_name);
    }
    build_account_list(g);
}
