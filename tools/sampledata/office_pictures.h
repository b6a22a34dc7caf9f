// The kinds of things an office is furnished with.
#pragma once

#include "canvas.h"

namespace sampledata {

enum class FurnishingKind {
    clerk,             // 36 x 52, standing behind the counter
    chair,             // 14 x 22
    cabinet,           // 24 x 36
    desk,              // 40 x 26
    back_shelf,        // 36 x 34
    window,            // 32 x 36
    curtain,           // 10 x 40
    shelf_piece,       // 16 x 40, side by side they make a wall of shelves
    lamp,              // 10 x 18
    crates,            // 24 x 20
    barrels,           // 20 x 22
    sacks,             // 20 x 16
    wall_clock,        // 16 x 16
    standing_clock,    // 14 x 40
    flag,              // 16 x 26
    rug,               // 48 x 8
    safe,              // 20 x 24
    plant,             // 14 x 28
    telescope,         // 20 x 20
    painting_large,    // 28 x 20
    painting_small,    // 20 x 16
    anchor,            // 16 x 20
    ship_model,        // 28 x 18
    globe,             // 16 x 24
    wall_map,          // 36 x 24
    books,             // 16 x 10
    candle,            // 6 x 12
    passenger_marker,  // 40 x 24
    goods_marker,      // 40 x 24
};

Canvas furnishing(FurnishingKind kind, int variant);

}  // namespace sampledata
