// The world map's pictures: the four section pictures (land, coasts, port and
// waypoint marks; sea is 0 where the game lays the sea texture), the sea
// texture, and the frame laid over them.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "canvas.h"

namespace sampledata {

struct MapSquare {
    uint8_t node;  // port 1-40 or waypoint 50-65
    int16_t x, y;  // top-left corner of its 9 x 9 square
};

struct RouteLink {
    uint8_t a, b;
};

// A polygon, or an ellipse when it has no corners.
struct LandShape {
    std::vector<Point> corners;
    int cx = 0, cy = 0, rx = 0, ry = 0;
};

struct MapSection {
    uint16_t section;  // 2, 4, 6, 8
    std::span<const MapSquare> squares;
    const std::vector<LandShape>& land;
};

const std::array<MapSection, 4>& map_sections();
std::span<const RouteLink> route_links();

// The map window: where the sea texture goes and the section pictures show.
constexpr int MAP_LEFT = 4, MAP_TOP = 5, MAP_RIGHT = 316, MAP_BOTTOM = 165;
constexpr int SQUARE = 9;

// 1 on land, 0 at sea, over the whole 320 x 200 screen.
Canvas land_mask(const MapSection& section);
// KONTI.PAC entries 1-4.
Canvas section_picture(const MapSection& section);
// KONTI.PAC entry 0: the frame, 0 where the map shows through.
Canvas map_frame();
// MER.UNP: 16 rows of 320 in the rotated water colours.
Canvas sea_texture();

}  // namespace sampledata
