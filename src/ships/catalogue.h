// Where the catalogue keeps its pictures in unpack_scratch: the composed
// page in rows 0 to 167, the strips of the page turn in rows 168 to 185,
// and the cut-out page corner below them, where nothing shows it.
#pragma once

#include <cstdint>

constexpr uint16_t CATALOGUE_WIDTH = 320;
constexpr uint16_t CATALOGUE_PAGE_ROWS = 168;
constexpr uint16_t CATALOGUE_PICTURE_ROWS = 200;
constexpr uint16_t PAGE_EDGE_WIDTH = 44;
constexpr uint16_t PAGE_EDGE_HEIGHT = 65;
constexpr uint16_t PAGE_EDGE_X = 48, PAGE_EDGE_Y = 20;
constexpr uint32_t PAGE_EDGE_OFFSET = 186u * CATALOGUE_WIDTH;
constexpr uint16_t NAMING_PICTURE = 17;
