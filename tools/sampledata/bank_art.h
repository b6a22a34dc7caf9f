// The bank: its room (BAN.PAC) and the banker's pen (BANIM.PAC).
#pragma once

#include <vector>

#include "canvas.h"

namespace sampledata {

// The pen's frames: 12 x 12 at (150, 54), where the bank's slot shows them.
constexpr int BANK_PEN_X = 150, BANK_PEN_Y = 54, BANK_PEN_SIZE = 12;

Canvas bank_room();
std::vector<Canvas> bank_pen_frames();

}  // namespace sampledata
