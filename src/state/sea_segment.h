// One leg of the sea-route graph between two nodes (ports 1-40, waypoints 50-65).
#pragma once

#include <cstdint>

constexpr int SEA_SEGMENT_COUNT = 121;

#pragma pack(push, 1)
struct SeaSegment {
    uint8_t node_a;
    uint8_t node_b;
    uint16_t length;
    int8_t current;
    int8_t wind;
    int8_t weather_state;
    uint8_t severity_off_season;
    uint8_t severity_in_season;
    uint8_t season_mask;
};
#pragma pack(pop)
static_assert(sizeof(SeaSegment) == 10);
