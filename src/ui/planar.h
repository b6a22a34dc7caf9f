// Drawing straight into the planar draw page, and the HAU.PAC pictures.
#pragma once

#include <cstddef>
#include <cstdint>

struct Game;

constexpr uint16_t SCREEN_WIDTH = 320;
constexpr uint16_t SCREEN_HEIGHT = 200;
constexpr uint32_t SCREEN_PIXELS = 64000;

// Video memory offset of the draw page's first byte (0 or 0x4000).
uint16_t draw_page_base(const Game& g);
// Enables only `plane` (0 to 3) in the sequencer map mask.
void select_plane(Game& g, int plane);

// A picture of HAU.PAC: header words and the plane blocks behind them.
struct HauPicture {
    uint16_t width = 0, height = 0;
    const uint8_t* planes = nullptr;  // four blocks, each `height` rows of width / 4 bytes
    size_t plane_bytes = 0;           // bytes available behind the header
};
// Picture `number`, or false when the index holds no such picture.
bool find_hau_picture(const Game& g, uint16_t number, HauPicture& out);

// Copies a picture opaque onto the draw page with its top-left pixel at
// (x, y); what falls right of column 319 or below row 199 is left out.
void draw_hau_picture_to_page(Game& g, uint16_t number, uint16_t x, uint16_t y);
