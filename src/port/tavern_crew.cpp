// The tavern's crew hire: a ship without crew, a level, its wage, the hire.
#include "game.h"
#include "map/ship_lists.h"
#include "port/office.h"
#include "port/tavern.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/rule_tables.h"
#include "state/wear_rules.h"
#include "ui/format.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace {


int port_number(Game& g) { return g.state.current_port_index + 1; }

void back_to_main_menu(Game& g) { set_menu(g, g.ui.scene.menu_lists.tavern_main_menu); }

ShipRecord* crew_ship(Game& g) { return find_ship_record(g.state.image, g.state.current_ship); }

// The days a crew of level L needs to gather.
int8_t gathering_days(uint16_t level) {
    // Levels 1 to 3 halve to 0 or 1, which is replaced by 4, so they take 7 days. Levels 4 and 5
    // take 5 days, and from there the time grows to 8 days at level 10.
    int d = level / 2;
    if (d <= 1) d = 4;
    return int8_t(d + 3);
}

}  // namespace

// Overwrites ship_list and choice_menu with the ships here that have no crew. none_here lets the
// caller tell "no ship here" from "all ships here have a crew".
CrewListing list_ships_for_crew(Game& g) {
    StateVars& st = g.state;
    const int port = port_number(g);
    CrewListing out;
    st.ship_list.fill(0);
    auto& menu = g.ui.scene.choice_menu;
    menu.fill(0);
    out.none_here = 1;
    for (ShipRecord& ship : current_player(g).ships) {
        if (!ship_in_use(ship)) continue;
        // At port 5 a ship counts with location 5, or with -5 once its state is past
        // SHIP_BUILDING.
        const bool here = ship.location == port || (ship.location == -port && ship.ship_state > SHIP_BUILDING);
        if (!here) continue;
        out.none_here = 0;
        if (ship.crew_fitness != 0) continue;
        // List position and item number both come from out.count, so choose_crew_ship finds the
        // ship by subtracting 0x11E.
        st.ship_list[out.count] = image_offset_of(st.image, &ship);
        out.last_item = uint16_t(0x11E + out.count);
        menu[out.count] = out.last_item;
        ++out.count;
    }
    menu[out.count] = ITEM_CREW_CANCEL;
    publish_ship_names(g);
    return out;
}

void start_crew_hire(Game& g) {
    const CrewListing listed = list_ships_for_crew(g);
    if (listed.none_here) {
        // ship_list holds only this dialog's ships by now, so the list of ships in port is built
        // again before leaving.
        list_ships_in_port(g);
        return show_message(g, TEXT_NO_SHIP_HERE_CREW);
    }
    if (listed.count == 0) {
        list_ships_in_port(g);
        return show_message(g, TEXT_NO_SHIP_WITHOUT_CREW);
    }
    if (listed.count == 1) return choose_crew_ship(g, listed.last_item);
    show_message(g, TEXT_CHOOSE_CREW_SHIP);
    set_menu(g, g.ui.scene.choice_menu);
}

void choose_crew_ship(Game& g, uint16_t item) {
    StateVars& st = g.state;
    st.current_ship = st.ship_list[item - 0x11E];
    st.selected_office = 0;
    select_account_of_holder(g);
    ShipRecord* ship = crew_ship(g);
    if (ship == nullptr) return;
    // current_item carries the crew size from here on; choose_crew_level multiplies the wage by
    // it.
    st.current_item = ship_type_record(st.image, ship->ship_type).crew_size;
    format_number16(st.current_item, g.ui.text_arg_j);
    const uint8_t wear = find_worst_wear(g, *ship);
    // Twelve texts cover the wear from 100 down to 0: a wear of 46 gives 54 / 9 = 6, the text
    // 0x27E.
    show_message(g, uint16_t(TEXT_CREW_WEAR_FIRST + (100 - wear) / 9));
    set_menu(g, g.ui.scene.menu_lists.crew_level_menu);
    // No level yet, so hire_crew refuses until one is chosen.
    g.port.crew_level = 0;
}

void choose_crew_level(Game& g, uint16_t level) {
    StateVars& st = g.state;
    ShipRecord* ship = crew_ship(g);
    if (ship == nullptr) return;
    g.port.crew_level = level;
    // The factor is a percentage and the division truncates: a factor of 150 on a base wage of 30
    // gives 45.
    const uint16_t wage = uint16_t(compute_wear_wage_factor(g, *ship) * crew_base_wages[2 * level] / 100);
    // Holds the wage per head for hire_crew, while the text shows the sum for the whole crew.
    st.trade_quantity = wage;
    format_money(int32_t(wage) * st.current_item, g.ui.text_arg_i);
    show_message(g, TEXT_CREW_WAGE);
    if (g.ui.pressed_buttons == RIGHT_BUTTON) g.ui.scene.menu_scroll = 0;
    refresh_menu(g, 0);
}

void hire_crew(Game& g) {
    const uint16_t level = g.port.crew_level;
    if (level == 0) return show_message(g, TEXT_NO_LEVEL);
    ShipRecord* ship = crew_ship(g);
    if (ship == nullptr) return;
    const int8_t days = gathering_days(level);
    ship->crew_experience = uint8_t(10 * level);
    ship->wage_level = uint8_t(g.state.trade_quantity);
    ship->pace_setting = 2;
    // The days are stored as a negative fitness, -5 for level 4. Being nonzero, it also keeps the
    // ship out of list_ships_for_crew.
    ship->crew_fitness = int8_t(-days);
    format_number16(uint16_t(days), g.ui.text_arg_j);
    show_message(g, TEXT_CREW_HIRED);
    list_ships_in_port(g);
    back_to_main_menu(g);
}

void cancel_crew_hire(Game& g) {
    show_message(g, TEXT_CREW_CANCELLED);
    list_ships_in_port(g);
    back_to_main_menu(g);
}
