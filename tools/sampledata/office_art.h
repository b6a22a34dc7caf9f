// The office: its background (KON.PAC) and the furnishing pictures
// (EINRI.PAC). The background already shows a clerk behind the counter, so
// that every office has one where the talking heads are drawn (about
// (148, 56)); the clerk pictures stand on the same spot over it.
#pragma once

#include <array>
#include <vector>

#include "canvas.h"

namespace sampledata {

constexpr int FURNISHING_PICTURES = 75;  // pictures 0-74
constexpr int FURNISHING_OBJECTS = 122;  // objects 1-122

// Where a furnishing object is drawn and which picture it shows. Objects 1 to
// 75 show picture n - 1; 76 to 122 show pictures of lower numbers again. The
// places are the ones the pictures are drawn for: the game's table of
// furnishing objects should put them there.
struct FurnishingPlace {
    uint16_t picture;
    int16_t x, y;
};
// Index 0 is object 1.
const std::array<FurnishingPlace, FURNISHING_OBJECTS>& furnishing_places();

// The passenger and goods contract markers (objects 1Ch and 1Dh).
constexpr int PASSENGER_MARKER = 27, GOODS_MARKER = 28;

Canvas office_background();
std::vector<Canvas> furnishing_pictures();
Canvas closed_office();

// A frame of KOANI.PAC: the slot that plays it, the slot's first frame, and
// the rectangle where it is shown.
struct OfficeFrame {
    uint16_t slot;
    int first;
    int x, y, width, height;
};
const std::vector<OfficeFrame>& office_frame_layout();
Canvas office_animation_frame(int frame);

}  // namespace sampledata
