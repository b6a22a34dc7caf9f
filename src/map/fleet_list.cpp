// The fleet list: every ship of the player over the map, with its state, its
// port, its condition and its name; a ship ready to sail can be clicked.
#include <cstdlib>

#include "game.h"
#include "map/map_screens.h"
#include "map/overlays.h"
#include "map/ship_lists.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/text.h"

namespace {

// Draws one row per listed ship into the back buffer, on top of the map picture, and swaps in a
// hotspot table of its own. Entering fills and counts st.ship_list, draws the rows, then parks the
// map's table in g.map. The handler passes a click on a ship's row to check_departure; a click
// elsewhere puts the map's table back and redraws the map. A ship's name text number doubles as
// its hotspot id, so the clicked id tells the row.
constexpr int LIST_X = 91, ROW_HEIGHT = 9;
constexpr int NAME_X = 99, ICON_X = 181, PORT_X = 211, CONDITION_X = 281;
constexpr uint16_t ROW_WIDTH = 202;
constexpr uint16_t SPRITE_HEAD = 0, SPRITE_FOOT = 1, SPRITE_ROW = 2;
constexpr uint16_t TEXT_PORT_NAMES = 0x50, TEXT_CONDITION = 0x1A6;
constexpr uint16_t COLOURS_SELECTABLE = 0x201C, COLOURS_OTHER = 0x2021;
constexpr uint16_t LABEL_COLOURS = 0x201D;
constexpr int16_t CATCH_ALL_ID = 0x4000;

struct ShipRow {
    uint16_t icon;
    bool selectable;
};

// A ship can be picked only when its location is not negative and its crew fitness is above 0.
// Location 7 with fitness 0 gives icon 13 and no hotspot.
ShipRow row_of(const ShipRecord& ship) {
    if (ship.location < 0) {
        if (ship.ship_state == SHIP_IN_SERVICE) return {4, false};
        if (ship.ship_state <= SHIP_BUILDING) return {6, false};
        return {5, false};
    }
    if (ship.crew_fitness > 0) return {uint16_t(ship.propulsion == 0 ? 3 : 12), true};
    if (ship.crew_fitness == 0) return {13, false};
    return {14, false};
}

int listed_ships(const Game& g) {
    // The bound is tested first: a full list has no 0 to stop at.
    int n = 0;
    while (n < FLEET_SIZE && g.state.ship_list[n] != 0) ++n;
    return n;
}

uint16_t at(int x, int y) { return uint16_t(y * 320 + x); }

}  // namespace

void enter_fleet_list_screen(Game& g) {
    list_all_ships(g);
    decode_marker_bank(g);
    const int n = listed_ships(g);
    // With no ship listed the map stays the current screen and keeps its hotspot table.
    if (n == 0) return;
    // The flags go into the back buffer because the map handler, which animates them, returns
    // early while this screen is current.
    draw_office_flags_static(g);

    StateVars& st = g.state;
    auto& hotspots = g.map.fleet_hotspots;
    hotspots.fill({});
    size_t entries = 0;
    // The list grows upwards from its foot on row 132.
    const int top = 141 - ROW_HEIGHT * (n + 2);
    // With 3 ships top is 96, the rows lie at 105, 114 and 123, and the foot at 132.
    draw_marker_sprite(g, SPRITE_HEAD, LIST_X, top);
    for (int k = 0; k < n; ++k) {
        const int y = top + ROW_HEIGHT * (k + 1);
        st.current_ship = st.ship_list[k];
        st.selected_office = 0;
        const ShipRecord* ship = find_ship_record(st.image, st.current_ship);
        // A ship without a record leaves its row empty; the others keep their places, since y and
        // the name number follow k.
        if (ship == nullptr) continue;
        // Worst wear 30 shows as condition 70. The number must be in text_arg_j before the row's
        // texts are drawn.
        format_number16(uint16_t(100 - find_worst_wear(g, *ship)), g.ui.text_arg_j);
        draw_marker_sprite(g, SPRITE_ROW, LIST_X, y);
        const ShipRow row = row_of(*ship);
        draw_marker_sprite(g, row.icon, ICON_X, y);
        const uint16_t colours = row.selectable ? COLOURS_SELECTABLE : COLOURS_OTHER;
        const uint16_t name = uint16_t(SHIP_NAME_TEXT + k);
        draw_text(g, uint16_t(TEXT_PORT_NAMES + std::abs(ship->location)), at(PORT_X, y), colours);
        draw_text(g, TEXT_CONDITION, at(CONDITION_X, y), colours);
        draw_text(g, name, at(NAME_X, y), colours);
        if (row.selectable)
            hotspots[entries++] = {int16_t(name), uint16_t(NAME_X), uint16_t(y), ROW_WIDTH, ROW_HEIGHT, name, 1};
    }
    // Covers the whole screen, so a click beside the rows closes the list. The fill above leaves
    // an id-0 entry after it as the end.
    hotspots[entries] = {CATCH_ALL_ID, 0, 0, 320, 200, 0, 0};
    draw_marker_sprite(g, SPRITE_FOOT, LIST_X, top + ROW_HEIGHT * (n + 1));

    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    // Must come before set_hotspot_table, or the map's own table would be lost.
    g.map.saved_hotspot_table = ui.hotspot_table;
    g.map.saved_hotspot_table_size = ui.hotspot_table_size;
    set_hotspot_table(g, hotspots);
    c.current_screen = SCREEN_FLEET_LIST;
    c.screen_changed = 1;
    c.full_redraw_frames = 2;
    c.message_text = 0;
    c.next_message = 0;
    c.clicked_hotspot = 0;
    ui.animation_list.fill(nullptr);
    ui.animation_cursor = 0;
    ui.hotspot_origin_x = 0;
    ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;
    ui.button_label_colours = LABEL_COLOURS;
    st.current_yard = 0;
}

void handle_fleet_list_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_FLEET_LIST) return;
    animate_map_decoration_b(g);
    animate_map_decoration_a(g);
    const uint16_t id = c.clicked_hotspot;
    if (id == 0) return;
    c.clicked_hotspot = 0;
    if (id >= SHIP_NAME_TEXT && id < SHIP_NAME_TEXT + FLEET_SIZE) {
        g.ui.hotspot_origin_x = 0;
        g.ui.hotspot_origin_y = 2;
        g.ui.cursor_picture = 2;
        check_departure(g, id);
        return;
    }
    // The table goes back before the redraw, because the fleet marks look up their ports' squares
    // in the current table.
    g.ui.hotspot_table = g.map.saved_hotspot_table;
    g.ui.hotspot_table_size = g.map.saved_hotspot_table_size;
    c.current_screen = SCREEN_MAP;
    redraw_map_screen(g);
}
