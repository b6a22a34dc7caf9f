// Shortest routes over the sea-route graph while a voyage is planned.
#pragma once

#include <cstdint>

struct Game;

// Extends the planned route (g.map.route_list) to the graph node clicked, or
// cuts it back to that node when it is already on the route. Returns the
// node's distance from the departure.
uint16_t plan_route(Game& g, uint8_t node);
