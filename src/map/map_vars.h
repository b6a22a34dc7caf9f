// Variables of the map subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

#include "ui/ui_vars.h"

// Graph nodes are clicked through squares whose id is the node plus this.
constexpr uint16_t NODE_HOTSPOT_BASE = 0x13;
constexpr int PORT_NODE_LAST = 40;

// One section's list: ten buttons, then its squares, then an id-0 end (and
// unused id-0 entries after it).
constexpr size_t MAP_HOTSPOT_LIST_ENTRIES = 31;
using MapHotspotList = std::array<HotspotEntry, MAP_HOTSPOT_LIST_ENTRIES>;
// Sections 2, 4, 6 and 8, in that order.
using MapHotspotLists = std::array<MapHotspotList, 4>;
extern const MapHotspotLists BUILTIN_MAP_HOTSPOT_LISTS;

// A node of the planned route: 0 ends the route.
struct RouteEntry {
    uint8_t node = 0;
    uint8_t segment = 0;    // sea segment that reaches it from the entry before
    uint16_t distance = 0;  // from the departure along the route
};
constexpr size_t ROUTE_LIST_ENTRIES = 18;
// The entries, then a stop mark of four 0xFF bytes.
using RouteList = std::array<RouteEntry, ROUTE_LIST_ENTRIES + 1>;
constexpr RouteList empty_route_list() {
    RouteList list{};
    list[ROUTE_LIST_ENTRIES] = {0xFF, 0xFF, 0xFFFF};
    return list;
}

// The port menu's icons (view, tavern, yard, warehouse), the close entry and the end.
using PortMenuHotspots = std::array<HotspotEntry, 6>;
extern const PortMenuHotspots BUILTIN_PORT_MENU_HOTSPOTS;

// The fleet list's table: ten ships, the catch-all and the end.
constexpr size_t FLEET_HOTSPOT_ENTRIES = 12;

struct MapVars {
    // The hotspot lists live here, not in constants: the hotspot table points at them.
    MapHotspotLists hotspot_lists = BUILTIN_MAP_HOTSPOT_LISTS;
    std::array<HotspotEntry, FLEET_HOTSPOT_ENTRIES> fleet_hotspots{};
    // The map's table while the fleet list is up.
    HotspotEntry* saved_hotspot_table = nullptr;
    uint16_t saved_hotspot_table_size = 0;

    // The port menu, and the map's table while it is open.
    PortMenuHotspots port_menu_hotspots = BUILTIN_PORT_MENU_HOTSPOTS;
    HotspotEntry* saved_map_hotspots = nullptr;
    uint16_t saved_map_hotspots_size = 0;

    RouteList route_list = empty_route_list();

    // Phases of the animated overlays (not saved).
    uint16_t flag_frame = 0;
    uint16_t marker_frame = 0;
    uint16_t decoration_a_frame = 0x76;  // twice the picture number
    uint16_t decoration_b_frame = 0x82;
};
