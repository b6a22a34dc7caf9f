// Variables of the game-state subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

#include "state/sea_segment.h"

struct StateVars {
    // The sea-route graph in play (weather and the canal link change it);
    // the list ends after the last record, where the original kept a 0xFFFF word.
    std::array<SeaSegment, SEA_SEGMENT_COUNT> sea_segments{};
};
