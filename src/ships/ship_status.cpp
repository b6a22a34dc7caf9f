// The ship status screen: one of the player's ships at a time in three pages,
// the crew's wage and pace set on the third, a click on the ship for the next.
#include <algorithm>
#include <span>
#include <stdexcept>

#include "game.h"
#include "map/map_screens.h"
#include "map/ship_lists.h"
#include "music/music.h"
#include "ships/ship_screens.h"
#include "ships/ship_status.h"
#include "ships/ships_common.h"
#include "ships/ships_tables.h"
#include "sim/crew.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "ui/animation.h"

namespace {

constexpr int16_t BUTTON_PAGE_2 = 0x2001;
constexpr int16_t BUTTON_PAGE_3 = 0x2002;
constexpr int16_t BUTTON_LEAVE = 0x2003;
constexpr int16_t BUTTON_NEXT_SHIP = 0x2004;
constexpr int16_t BUTTON_PAGE_1 = 0x2005;
constexpr int16_t BUTTON_PACE = 0x2006;
constexpr int16_t BUTTON_OPTION = 0x2007;
constexpr int16_t BUTTON_WAGE_DOWN = 0x2008;
constexpr int16_t BUTTON_WAGE_UP = 0x2009;
constexpr int16_t BUTTON_CREW_CHECK = 0x200A;

constexpr int16_t STATUS_SONG = 0;
constexpr uint8_t WAGE_STEP = 3;
constexpr uint8_t HIGHEST_RAISED_WAGE = 236;  // the last wage a click raises
constexpr uint8_t OPTION_BIT = 0x80;

int slot_of(Game& g, uint16_t ship_offset) {
    const auto& ships = current_player(g).ships;
    for (int i = 0; i < FLEET_SIZE; ++i)
        if (image_offset_of(g.state.image, &ships[i]) == ship_offset) return i;
    return 0;
}

bool has_named_ship(Game& g) {
    const auto& ships = current_player(g).ships;
    return std::any_of(std::begin(ships), std::end(ships), [](const ShipRecord& s) { return ship_in_use(s); });
}

// A crew takes orders aboard a ship in port, in a yard or in the dock, not at sea.
bool crew_takes_orders(const ShipRecord& ship) {
    const bool at_sea = ship.location < 0 && ship.ship_state == SHIP_IN_SERVICE;
    return ship.crew_fitness > 0 && ship.location != 0 && !at_sea;
}

void show_page(Game& g, uint16_t page) {
    g.ships.status_page = page;
    switch (page) {
        case 2: draw_ship_status_page_2(g); break;
        case 3: draw_ship_status_page_3(g); break;
        default: draw_ship_status_page_1(g); break;
    }
}

void show_next_ship(Game& g) {
    StateVars& st = g.state;
    PlayerRecord& p = current_player(g);
    for (int step = 1; step <= FLEET_SIZE; ++step) {
        const int slot = (st.list_cursor + step) % FLEET_SIZE;
        if (!ship_in_use(p.ships[slot])) continue;
        st.current_ship = image_offset_of(st.image, &p.ships[slot]);
        st.list_cursor = uint16_t(slot);
        st.selected_office = 0;
        redraw_ship_status(g);
        return;
    }
}

// A wage the crew accepts is kept; otherwise the crew is paid off and leaves,
// or, when the purse cannot pay and cargo is aboard, stays.
void check_crew(Game& g) {
    ShipsVars& s = g.ships;
    ShipRecord& ship = status_ship(g);
    if (s.edited_wage != 0 && compute_crew_pay_satisfaction(g, ship, s.edited_wage) != 0) {
        store_crew_settings(g);
        return draw_ship_status_page_3(g);
    }
    const uint16_t edited = g.state.current_ship;
    const uint16_t slot = g.state.list_cursor;
    settle_crew(g, ship);
    s.status_page = 3;
    if (g.state.current_ship == edited) {
        store_crew_settings(g);
        return draw_ship_status_page_3(g);
    }
    // A crew that stays entered the screen anew on the first ship: back to
    // the ship being edited, which alone takes the edited values.
    g.state.current_ship = edited;
    g.state.list_cursor = slot;
    g.state.selected_office = 0;
    store_crew_settings(g);
    redraw_ship_status(g);
}

void take_crew_button(Game& g, int16_t id) {
    ShipsVars& s = g.ships;
    if (!crew_takes_orders(status_ship(g))) return;
    switch (id) {
        case BUTTON_WAGE_UP:
            if (s.edited_wage > HIGHEST_RAISED_WAGE) return;
            s.edited_wage = uint8_t(s.edited_wage + WAGE_STEP);
            store_crew_settings(g);
            return check_crew(g);
        case BUTTON_WAGE_DOWN:
            s.edited_wage = uint8_t(std::max(0, s.edited_wage - WAGE_STEP));
            store_crew_settings(g);
            return check_crew(g);
        case BUTTON_PACE: {
            const uint8_t pace = s.edited_pace & ~OPTION_BIT;
            const uint8_t next = pace == 1 ? 2 : pace == 2 ? 3 : 1;
            s.edited_pace = uint8_t((s.edited_pace & OPTION_BIT) | next);
            store_crew_settings(g);
            return draw_crew_settings(g);
        }
        case BUTTON_OPTION:
            s.edited_pace ^= OPTION_BIT;
            store_crew_settings(g);
            return draw_crew_settings(g);
        case BUTTON_CREW_CHECK: return check_crew(g);
        default: return;
    }
}

}  // namespace

ShipRecord& status_ship(Game& g) {
    ShipRecord* ship = ship_at(g, g.state.current_ship);
    if (ship == nullptr) throw std::logic_error("no ship to show");
    return *ship;
}

void enter_ship_status_screen(Game& g) {
    // Without a ship the screen in front keeps its song and its pictures.
    if (!has_named_ship(g)) return;
    stop_music(g);
    list_all_ships(g);
    if (g.state.ship_list[0] == 0) return;

    ShipsVars& s = g.ships;
    s.status_hotspots = STATUS_PAGE_1_HOTSPOTS;
    begin_ships_screen(g, s.status_hotspots, SCREEN_SHIP_STATUS);
    set_animation_list(g, std::span<AnimationSlot* const>{});
    s.status_page = 1;
    g.state.list_cursor = uint16_t(slot_of(g, g.state.current_ship));
    play_song_file(g, STATUS_SONG);
    redraw_ship_status(g);
}

void handle_ship_status_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_SHIP_STATUS || c.clicked_hotspot == 0) return;
    const int16_t id = int16_t(c.clicked_hotspot);
    c.clicked_hotspot = 0;
    switch (id) {
        case BUTTON_PAGE_2: return show_page(g, 2);
        case BUTTON_PAGE_3: return show_page(g, 3);
        case BUTTON_PAGE_1: return show_page(g, 1);
        case BUTTON_LEAVE: return enter_map_screen(g);
        case BUTTON_NEXT_SHIP: return show_next_ship(g);
        default: return take_crew_button(g, id);
    }
}

void redraw_ship_status(Game& g) {
    draw_ship_status_header(g);
    show_page(g, g.ships.status_page);
}
