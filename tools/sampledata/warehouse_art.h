// The warehouse: its five rooms (LAGA0.PAC to LAGA4.PAC) and the frames of
// their slots (LAG_ANI.PAC).
#pragma once

#include <vector>

#include "canvas.h"

namespace sampledata {

constexpr int WAREHOUSE_FRAMES = 62;

// Look n: 0 a branch office, 1 to 4 the head office as the company grows.
Canvas warehouse_room(int look);
// Frames 0 to 61, each drawn for the place its slot shows it.
std::vector<Canvas> warehouse_frames();

}  // namespace sampledata
