// The port menu: a row of icons over the map above the clicked port, for the
// port's view, its tavern, its yard and the player's warehouse there.
#include "game.h"
#include "map/map_screens.h"
#include "map/overlays.h"
#include "music/music.h"
#include "port/port_screens.h"
#include "ships/ship_screens.h"
#include "ui/hotspots.h"
#include "ui/planar.h"

namespace {

enum : int16_t {
    ICON_VIEW = 0x0B,
    ICON_TAVERN = 0x0C,
    ICON_SHIPYARD = 0x0D,
    ICON_WAREHOUSE = 0x0E,
    CLOSE_MENU = 0x0F,
    ICON_ABSENT = -1,
};
constexpr int ICON_SIZE = 20;
// The icons' resting pictures are the HAU pictures just before their pressed looks.
constexpr uint16_t RESTING_PICTURE_STEP = 4;

void put_back_map_hotspots(Game& g) {
    g.ui.hotspot_table = g.map.saved_map_hotspots;
    g.ui.hotspot_table_size = g.map.saved_map_hotspots_size;
}

void close_port_menu(Game& g) {
    g.core.current_screen = SCREEN_MAP;
    put_back_map_hotspots(g);
    g.ui.keyboard_hotspot = 0;
}

void draw_port_menu_icons(Game& g) {
    for (const HotspotEntry& e : g.map.port_menu_hotspots) {
        if (e.id == 0) break;
        if (e.id < 0 || e.look == 0) continue;
        draw_hau_picture_to_page(g, uint16_t(e.look - RESTING_PICTURE_STEP), e.x, e.y);
    }
}

}  // namespace

const PortMenuHotspots BUILTIN_PORT_MENU_HOTSPOTS = {{
    {ICON_VIEW, 120, 80, ICON_SIZE, ICON_SIZE, 0, 0x4C},
    {ICON_TAVERN, 140, 80, ICON_SIZE, ICON_SIZE, 0, 0x4D},
    {ICON_SHIPYARD, 160, 80, ICON_SIZE, ICON_SIZE, 0, 0x4E},
    {ICON_WAREHOUSE, 180, 80, ICON_SIZE, ICON_SIZE, 0, 0x4F},
    {CLOSE_MENU, 0, 0, 320, 200, 0, 0},
    {0, 0, 0, 0, 0, 0, 0},
}};

void open_port_menu(Game& g) {
    const StateVars& st = g.state;
    int anchor_x = 80, anchor_y = 120;
    if (const HotspotEntry* square =
            find_current_square(g, uint16_t(st.current_port_index + 1 + NODE_HOTSPOT_BASE))) {
        anchor_x = square->x;
        anchor_y = square->y;
    }

    // Above the square, or below it where the top of the screen is near.
    int y = anchor_y - 22;
    if (y <= 16) y += 34;
    if (anchor_x >= 200 && y <= 30) y += 34;

    int width = 2 * ICON_SIZE;
    int x = anchor_x - 16;
    if (st.current_yard != 0) {
        x -= 10;
        width += ICON_SIZE;
    }
    if (st.current_office != 0) {
        x -= 10;
        width += ICON_SIZE;
    }
    if (x < 0) x = 10;
    if (x + width >= 304) x = 314 - width;

    g.map.saved_map_hotspots = g.ui.hotspot_table;
    g.map.saved_map_hotspots_size = g.ui.hotspot_table_size;
    auto& icons = g.map.port_menu_hotspots;
    set_hotspot_table(g, icons);
    g.core.current_screen = SCREEN_PORT_MENU;

    int next = x;
    auto place = [&](HotspotEntry& e, int16_t id, bool present) {
        e.id = present ? id : int16_t(ICON_ABSENT);
        e.y = uint16_t(y);
        if (present) {
            e.x = uint16_t(next);
            next += ICON_SIZE;
        }
    };
    place(icons[0], ICON_VIEW, true);
    place(icons[1], ICON_TAVERN, true);
    place(icons[2], ICON_SHIPYARD, st.current_yard != 0);
    place(icons[3], ICON_WAREHOUSE, st.current_office != 0);
}

void handle_port_menu_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_PORT_MENU) return;
    animate_map_decoration_a(g);
    animate_map_decoration_b(g);
    // The flags find their ports' squares in the map's own list.
    put_back_map_hotspots(g);
    draw_office_flags(g);
    g.ui.hotspot_table = g.map.port_menu_hotspots.data();
    g.ui.hotspot_table_size = uint16_t(g.map.port_menu_hotspots.size());

    const uint16_t id = c.clicked_hotspot;
    c.clicked_hotspot = 0;
    switch (id) {
    case ICON_VIEW:
        close_port_menu(g);
        show_port_info_screen(g);
        return;
    case ICON_TAVERN:
        enter_tavern_screen(g);
        return;
    case ICON_SHIPYARD:
        enter_shipyard_screen(g);
        return;
    case ICON_WAREHOUSE:
        enter_warehouse_screen(g);
        return;
    case CLOSE_MENU:
        close_port_menu(g);
        // back_buffer still holds the map: two full copies take the icons away.
        c.full_redraw_frames = 2;
        return;
    default:
        draw_port_menu_icons(g);
    }
}
