// The toolkit's second half under test: a rig with the sample fonts, texts
// by number, a data directory of our own, and reading back the pages.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "canvas.h"
#include "data_dir.h"
#include "game.h"
#include "support/rig.h"
#include "support/temp_dir.h"

// Texts by number (every number up to the highest given that is not given reads "x").
using Texts = std::map<uint16_t, std::string>;
void install_texts(Game& g, const Texts& texts);
// The sample data's texts, with some numbers worded otherwise.
void install_game_texts(Game& g, const Texts& overrides);
// The three fonts of the sample data.
void install_fonts(Game& g);
// HAU.PAC pictures 0, 1, ..., as start-up indexes them.
void install_hau(Game& g, std::span<const sampledata::Canvas> pictures);
// The width of a line of text in the default font, as the sample data measures it.
int line_width(const std::string& text);

// Pixel (x, y) of the draw page or of the page on show.
uint8_t draw_page_pixel(const Game& g, int x, int y);
uint8_t shown_page_pixel(const Game& g, int x, int y);
// Fills all four planes of both pages.
void fill_pages(Game& g, uint8_t colour);
// Whether a pixel of row band [y, y + rows) of the draw page differs from `ground`.
bool draw_page_band_drawn(const Game& g, int x0, int x1, int y, int rows, uint8_t ground);

// A data directory for the rig: the files given, written under a fresh GR_VESK/.
struct DataRig {
    Rig rig;
    Game& g = rig.g;
    TempDir dir;
    explicit DataRig(const sampledata::DataDir& files);
};
// The sample data's palette, interface pictures, songs, talking heads and films.
sampledata::DataDir toolkit_data();
