// Small data sets for the toolkit's tests: texts, a font, interface pictures,
// and reading back what a page shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game.h"
#include "platform/machine.h"

// Texts 1, 2, ... in the game's text area, indexed as start-up indexes them.
void install_texts(Game& g, const std::vector<std::string>& texts);

// A font whose glyph r advances 4 + r % 4 pixels and whose cell holds, in its
// top row, a body pixel (32h) at column 0, an outline pixel (4Ah) at column 1
// and a fixed colour (10h) at column 2; every other pixel is 0.
constexpr uint8_t TEST_FIXED_COLOUR = 0x10;
uint16_t test_glyph_advance(uint8_t glyph);
void install_test_font(Game& g, int font);

// A PlanarPicture: width (multiple of 4), height, and pixels row by row.
struct TestPicture {
    uint16_t width, height;
    std::vector<uint8_t> pixels;
};
TestPicture solid_picture(uint16_t width, uint16_t height, uint8_t colour);
// The pictures as HAU.PAC's run, with the index start-up builds.
void install_hau(Game& g, const std::vector<TestPicture>& pictures);

// Pixel (x, y) of the page at video segment 0xA000 or 0xA400.
uint8_t page_pixel(const platform::Machine& m, uint16_t segment, int x, int y);
inline uint8_t draw_page_pixel(const Game& g, int x, int y) {
    return page_pixel(g.machine, g.core.draw_page_segment, x, y);
}
// Fills the whole of both pages with one colour.
void fill_pages(platform::Machine& m, uint8_t colour);

// A key stroke: pressed and let go at once, so the BIOS holds one key word.
void strike_key(platform::Machine& m, platform::Key key, bool shift = false);

// What the map screens that the command keys open need: map pictures of one
// colour each, the sample marker sprites and, in a data directory of its
// own, the sample ship status pictures.
struct Rig;
struct TempDir;
void install_map_data(Rig& rig, const TempDir& dir);
