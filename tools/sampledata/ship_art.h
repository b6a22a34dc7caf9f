// The ship screens' pictures: the shipyard lobby (WER.PAC, WANIM.PAC), the
// repair yard (REP.PAC, REANI.PAC), the catalogue book (KAT.PAC) and the
// catalogue pages (SHP\SHIP_01.PAC to SHIP_17.PAC).
#pragma once

#include <vector>

#include "canvas.h"
#include "data_dir.h"

namespace sampledata {

constexpr size_t SHIP_PICTURE_FILE_LIMIT = 31248;

Canvas lobby_background();
std::vector<Canvas> lobby_frames();        // frames 0-12
Canvas repair_yard_background();
std::vector<Canvas> repair_yard_frames();  // frames 0-11
Canvas catalogue_book();
// The picture of ship type `type` (1 to 16), or the naming backdrop (17),
// sized to fit its place on the page.
Canvas catalogue_picture(int picture);
// The CataloguePicture form: width, height and the rows.
Bytes catalogue_picture_bytes(const Canvas& picture);

void write_ship_files(DataDir& dir);

}  // namespace sampledata
