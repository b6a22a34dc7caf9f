// The balance book's picture (BIL.PAC).
#pragma once

#include "canvas.h"
#include "data_dir.h"

namespace sampledata {

void write_balance_art(DataDir& dir);

// The 320 x 200 screen picture, before packing: four tabs in rows 0-19, the
// page in rows 20-174 and three buttons below it.
Bytes balance_picture();

}  // namespace sampledata
