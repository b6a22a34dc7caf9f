// The pictures of the best voyages (REC.PAC) and of the final ranking (HIS.PAC).
#pragma once

#include "canvas.h"
#include "data_dir.h"

namespace sampledata {

void write_records_art(DataDir& dir);

// The 320 x 200 screen pictures, before packing.
Bytes records_picture();
Bytes ranking_picture();

// Where the records screen's two buttons lie: the game draws their labels
// and takes their clicks there.
struct ButtonPlace {
    int x, y, w, h;
};
constexpr ButtonPlace RECORDS_NEXT_BUTTON{94, 161, 40, 10};
constexpr ButtonPlace RECORDS_BACK_BUTTON{200, 161, 22, 10};

}  // namespace sampledata
