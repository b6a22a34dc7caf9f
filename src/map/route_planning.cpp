// Sending a ship to sea: the departure check from the fleet list, the
// planning of its route on the map, and the departure itself.
#include <algorithm>

#include "game.h"
#include "map/map_screens.h"
#include "map/overlays.h"
#include "sim/crew.h"
#include "sim/route_planner.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "ui/films.h"
#include "ui/format.h"

namespace {

// Takes a ship from the fleet list to sea. check_departure refuses a ship whose crew is unpaid or
// unfit, and otherwise opens planning with a route holding only the ship's own node.
// handle_route_planning_screen then turns clicks into a change of map section, a planned route or
// a call to start_voyage. The steps share current_ship, route_list and money_amount, so
// check_departure has to come first.
constexpr uint16_t FILM_WAGES_UNPAID = 0x68;
constexpr uint16_t FILM_CREW_UNFIT = 0x4A;
constexpr int8_t FITNESS_TO_SAIL = 16;
constexpr uint16_t SHIP_LIST_TEXT = 0x11E;
constexpr uint8_t PORT_NODE_MAX = 40, WAYPOINT_FIRST = 50, WAYPOINT_LAST = 65;
constexpr uint16_t PLANNING_ID_FIRST = 0x14, PLANNING_ID_LAST = 0x5A;
// The steamers' boilers want a day more before they leave.
constexpr uint16_t STEAM_DEPARTURE_DELAY = 2 * TICKS_PER_DAY;

ShipRecord& planned_ship(Game& g) {
    ShipRecord* ship = find_ship_record(g.state.image, g.state.current_ship);
    if (ship == nullptr) throw std::logic_error("route planning without a ship");
    return *ship;
}

// Nodes 41 to 49 lie in neither range, so clicks on them are ignored, as is node 0.
bool is_route_node(uint8_t node) {
    return (node >= 1 && node <= PORT_NODE_MAX) || (node >= WAYPOINT_FIRST && node <= WAYPOINT_LAST);
}

// Keeps the planned route within the ship's range, and within the legs a
// ship's route can hold.
void cut_route(Game& g, uint16_t distance) {
    RouteList& route = g.map.route_list;
    const uint16_t range = type_range(ship_type_record(g.state.image, planned_ship(g).ship_type));
    if (distance >= range) {
        for (size_t i = 0; i < ROUTE_LIST_ENTRIES && route[i].node != 0; ++i) {
            // The first entry beyond the range ends the list: with a range of 100 and distances
            // 40, 100 and 130, the third is dropped.
            if (route[i].distance > range) {
                route[i].node = 0;
                break;
            }
        }
    }
    // Entry 0 is the starting node, so entries 1 to ROUTE_LEG_LIMIT stay and the one after them
    // becomes the end mark.
    route[ROUTE_LEG_LIMIT + 1].node = 0;
}

void leave_planning(Game& g) {
    g.ui.hotspot_origin_x = 0;
    g.ui.hotspot_origin_y = 0;
    g.ui.cursor_picture = 0;
    g.core.current_screen = SCREEN_MAP;
    g.ui.pressed_buttons = 0;
    redraw_map_screen(g);
}

}  // namespace

void check_departure(Game& g, uint16_t id) {
    StateVars& st = g.state;
    // An id below SHIP_LIST_TEXT turns into a huge index, so the one bound check refuses it too.
    const size_t index = size_t(id - SHIP_LIST_TEXT);
    if (index >= st.ship_list.size() || st.ship_list[index] == 0) return;
    st.current_ship = st.ship_list[index];
    ShipRecord& ship = planned_ship(g);

    if (compute_crew_pay_satisfaction(g, ship, ship.wage_level) == 0) {
        settle_crew(g, ship);
        return;
    }
    if (int64_t(ship.purse) - ship.wages_owed < 0) {
        format_money(ship.wages_owed, g.ui.text_arg_j);
        play_film_message(g, FILM_WAGES_UNPAID);
        enter_map_screen(g);
        return;
    }
    // Only noted here: start_voyage takes it from the purse once the ship really leaves.
    st.money_amount = ship.wages_owed;
    if (ship.crew_fitness < FITNESS_TO_SAIL) {
        play_film_message(g, FILM_CREW_UNFIT);
        enter_map_screen(g);
        return;
    }

    RouteList& route = g.map.route_list;
    route = empty_route_list();
    route[0] = {uint8_t(ship.location), 0, 0};
    st.image.header.map_section = find_map_view_of_port(g, uint16_t(ship.location));
    g.core.current_screen = SCREEN_ROUTE_PLANNING;
    enter_map_screen(g);
}

void handle_route_planning_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_ROUTE_PLANNING) return;
    draw_office_flags(g);
    animate_map_decoration_b(g);
    animate_map_decoration_a(g);
    draw_route_markers(g);

    const uint16_t id = c.clicked_hotspot;
    if (id == 0) return;
    c.clicked_hotspot = 0;

    static constexpr uint16_t sections[] = {2, 4, 8, 6};
    if (id >= 5 && id <= 8) {
        g.state.image.header.map_section = sections[id - 5];
        enter_map_screen(g);
        return;
    }
    if (id < PLANNING_ID_FIRST || id > PLANNING_ID_LAST) return;
    const uint8_t node = uint8_t(id - NODE_HOTSPOT_BASE);
    if (!is_route_node(node)) return;

    // With pressed_buttons at 2, a click on a port departs and one on a waypoint does nothing; any
    // other value plans a route to the node.
    if (g.ui.pressed_buttons == 2) {
        if (node <= PORT_NODE_MAX) start_voyage(g, node);
        return;
    }
    cut_route(g, plan_route(g, node));
}

// Choosing the port where the ship already lies just ends planning, with no wages taken.
void start_voyage(Game& g, uint8_t port) {
    ShipRecord& ship = planned_ship(g);
    if (port != ship.location) {
        const RouteList& route = g.map.route_list;
        size_t last = 0;
        for (size_t i = 1; i < ROUTE_LIST_ENTRIES && route[i].node != 0; ++i) {
            if (route[i].node == port) {
                last = i;
                break;
            }
        }
        // Also met when cut_route dropped the port: planning goes on and the ship is unchanged.
        if (last == 0) return;

        // A ship's route holds ROUTE_LEG_LIMIT legs and its end byte, no more.
        const size_t legs = std::min<size_t>(last, ROUTE_LEG_LIMIT);
        // Entry 0 is skipped: a port found at entry 3 copies the segments of entries 1 to 3 into
        // route[0] to route[2], and ROUTE_END goes into route[3].
        for (size_t i = 0; i < legs; ++i) ship.route[i] = route[i + 1].segment;
        ship.route[legs] = ROUTE_END;
        ship.distance_sailed = 0;
        ship.voyage_ticks = 0;
        ship.state_timer = ship.propulsion == 0 ? TICKS_PER_DAY : STEAM_DEPARTURE_DELAY;
        // Saved before location is overwritten with the negated destination: leaving port 3 for
        // port 7 gives last_node 3 and location -7.
        ship.last_node = uint8_t(ship.location);
        ship.location = int16_t(-int(port));
        ship.purse -= g.state.money_amount;
    }
    leave_planning(g);
}
