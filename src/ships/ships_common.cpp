/*
 * Helpers shared by the ship screens: they resolve image offsets and yard numbers to records, and
 * carry a list of ships through a menu. The caller fills ship_list, build_choice_menu turns its
 * entries up to the first 0 into items, and chosen_ship later maps a clicked item back to its
 * ship, so the list must not change in between. begin_ships_screen resets the input and message
 * state on entering a screen.
 */
#include "ships/ships_common.h"

#include <algorithm>

#include "game.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/hotspots.h"
#include "ui/menu.h"

ShipyardRecord& yard_here(Game& g) {
    ShipyardRecord* yard = find_shipyard_record(g.state.image, g.state.current_yard);
    if (yard == nullptr) throw std::logic_error("no shipyard in this port");
    return *yard;
}

ShipRecord* ship_at(Game& g, uint16_t offset) { return find_ship_record(g.state.image, offset); }

// Port indexes start at 0 but locations at 1, and the minus sign means in the yard: index 2 gives
// -3.
int16_t location_in_yard_here(Game& g) { return int16_t(-(g.state.current_port_index + 1)); }

uint16_t first_free_fleet_slot(Game& g) {
    for (ShipRecord& ship : current_player(g).ships)
        if (!ship_in_use(ship)) return image_offset_of(g.state.image, &ship);
    return 0;
}

int32_t rest_owed(Game& g, const ShipRecord& ship) {
    if (ship.ship_type < 1 || ship.ship_type > SHIP_TYPE_COUNT) return 0;
    return int32_t(ship_type_record(g.state.image, ship.ship_type).type_price) - int32_t(ship.ship_value);
}

bool cargo_aboard(const ShipRecord& ship) {
    return std::any_of(std::begin(ship.cargo_goods), std::end(ship.cargo_goods),
                       [](uint16_t goods) { return goods != 0; });
}

uint16_t build_choice_menu(Game& g) {
    auto& menu = g.ui.scene.choice_menu;
    menu.fill(0);
    uint16_t n = 0;
    while (n < FLEET_SIZE && g.state.ship_list[n] != 0) {
        menu[n] = uint16_t(ITEM_FIRST_SHIP + n);
        ++n;
    }
    // ITEM_BACK follows the last ship, so choice_menu needs room for FLEET_SIZE + 1 entries; with
    // no ships it is the only item.
    menu[n] = ITEM_BACK;
    return n;
}

bool is_choice_item(uint16_t id) { return id >= ITEM_FIRST_SHIP && id < ITEM_FIRST_SHIP + FLEET_SIZE; }

ShipRecord* chosen_ship(Game& g, uint16_t id) {
    if (!is_choice_item(id)) return nullptr;
    // An item past the first 0 in the list is rejected.
    for (int i = 0; i <= id - ITEM_FIRST_SHIP; ++i)
        if (g.state.ship_list[i] == 0) return nullptr;
    return ship_at(g, g.state.ship_list[id - ITEM_FIRST_SHIP]);
}

void begin_ships_screen(Game& g, std::span<HotspotEntry> hotspots, uint16_t screen) {
    set_hotspot_table(g, hotspots);
    CoreVars& c = g.core;
    c.current_screen = screen;
    c.full_redraw_frames = 2;
    c.screen_changed = 1;
    c.message_text = 0;
    c.next_message = 0;
    c.clicked_hotspot = 0;
    g.ui.hotspot_origin_x = 0;
    g.ui.hotspot_origin_y = 0;
    g.ui.cursor_picture = 0;
}

bool take_common_menu_item(Game& g, uint16_t id) {
    switch (id) {
        case ITEM_SCROLL_UP: refresh_menu(g, -1); return true;
        case ITEM_SCROLL_DOWN: refresh_menu(g, 1); return true;
        case ITEM_SHIP_PAYS:
        case ITEM_OFFICE_PAYS: select_next_account(g); return true;
        default: return false;
    }
}
