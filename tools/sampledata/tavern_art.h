// The tavern: its room (WIR.PAC) and the frames of its eight slots (WIANI.PAC).
#pragma once

#include <vector>

#include "canvas.h"

namespace sampledata {

Canvas tavern_room();
// Frame f of the bank, numbered as the tavern's slots play them.
std::vector<Canvas> tavern_frames();

}  // namespace sampledata
