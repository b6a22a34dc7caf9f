// Variables of the sim subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

#include "map/map_vars.h"

// The graph's node numbers run from 1 to 66 (ports 1-40, waypoints 50-65).
constexpr int ROUTE_NODE_COUNT = 66;

// What a route search knows of a node: how it was reached best so far.
struct RouteNode {
    uint8_t predecessor = 0;  // 0 while not reached
    uint8_t segment = 0;
    uint16_t distance = 0;
};

struct SimVars {
    // The route search's working areas.
    std::array<RouteNode, ROUTE_NODE_COUNT> route_nodes{};
    std::array<uint16_t, 256> route_frontier{};  // reached nodes (node, segment) and 0xFFFF separators
    uint16_t route_frontier_size = 0;
    std::array<RouteEntry, 26> route_path{};  // from the target back towards the start
    uint16_t route_path_size = 0;
};
