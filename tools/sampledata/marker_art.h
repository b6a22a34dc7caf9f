// VERSA.PAC, the map's marker sprites: 0 head, 1 foot and 2 row of the fleet
// list (220 x 9 each), 3-6 and 12-14 the fleet list's state icons (24 x 9),
// 7-10 the route marker's frames (12 x 9), 11 the waypoint mark (9 x 9).
#pragma once

#include <vector>

#include "canvas.h"

namespace sampledata {

constexpr size_t MARKER_FILE_LIMIT = 1648;

std::vector<Canvas> marker_sprites();

}  // namespace sampledata
