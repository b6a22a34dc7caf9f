/*
 * Puts sample fonts, texts and pictures into the game's memory and reads pixels back from the
 * video planes, so that tests can run the game's code on known data. The install functions build
 * the bytes in the game's formats, copy them in and let the game index texts and pictures itself.
 * DataRig takes the other way, through files on disk that the game finds and loads.
 */
#include "scene_fixture.h"

#include <algorithm>

#include "containers.h"
#include "core/startup.h"
#include "films.h"
#include "fonts.h"
#include "generator.h"
#include "heads.h"
#include "text_sources.h"
#include "text_table.h"

namespace {

// Text numbers start at 1. Gaps are filled with "x": a lone text 5 in an empty list makes texts 1
// to 4 "x".
void install_text_file(Game& g, std::vector<std::string> all, const Texts& texts) {
    for (const auto& [number, text] : texts) {
        if (all.size() < number) all.resize(number, "x");
        all[number - 1] = text;
    }
    const sampledata::Bytes file = sampledata::text_table(all);
    std::copy(file.begin(), file.end(), g.core.unpack_scratch.begin());
    build_text_table(g, uint16_t(file.size()));
}

}  // namespace

void install_texts(Game& g, const Texts& texts) {
    install_text_file(g, {}, texts);
}

void install_game_texts(Game& g, const Texts& overrides) {
    install_text_file(g, sampledata::game_texts(), overrides);
}

void install_fonts(Game& g) {
    for (size_t i = 0; i < 3; ++i) {
        const sampledata::Bytes f = sampledata::font_bytes(sampledata::game_fonts()[i]);
        std::copy(f.begin(), f.end(), g.core.fonts[i].begin());
    }
}

void install_hau(Game& g, std::span<const sampledata::Canvas> pictures) {
    const sampledata::Bytes run = sampledata::planar_picture_run(pictures);
    std::copy(run.begin(), run.end(), g.core.hau_area.begin());
    g.core.hau_length = uint16_t(run.size());
    index_hau_pictures(g);
}

int line_width(const std::string& text) {
    return sampledata::text_width(text, sampledata::default_font());
}

namespace {

// A segment step is 16 bytes, and each plane holds every fourth pixel, 80 bytes a row. On page
// A400h, (101, 60) is in plane 1 at 16384 + 4800 + 25 = 21209.
uint8_t page_pixel(const Game& g, uint16_t segment, int x, int y) {
    const size_t base = size_t(segment - 0xA000) * 16;
    return g.machine.plane(x % 4)[base + size_t(y) * 80 + size_t(x) / 4];
}

}  // namespace

uint8_t draw_page_pixel(const Game& g, int x, int y) {
    return page_pixel(g, g.core.draw_page_segment, x, y);
}

uint8_t shown_page_pixel(const Game& g, int x, int y) {
    const uint16_t shown = g.core.draw_page_segment == 0xA000 ? 0xA400 : 0xA000;
    return page_pixel(g, shown, x, y);
}

void fill_pages(Game& g, uint8_t colour) {
    for (int p = 0; p < 4; ++p) std::fill_n(g.machine.plane_for_test(p), 65536, colour);
}

// Drawing in the ground colour itself goes unseen, so fill the pages with a colour the drawing
// does not use.
bool draw_page_band_drawn(const Game& g, int x0, int x1, int y, int rows, uint8_t ground) {
    for (int r = y; r < y + rows; ++r)
        for (int x = x0; x < x1; ++x)
            if (draw_page_pixel(g, x, r) != ground) return true;
    return false;
}

DataRig::DataRig(const sampledata::DataDir& files) {
    // The files must be on disk before the game looks for its directory.
    files.save(dir.path);
    rig.host.set_data_directory((dir.path / "GR_VESK").string());
    locate_data_directory(g);
    install_fonts(g);
}

sampledata::DataDir toolkit_data() {
    sampledata::DataDir d;
    sampledata::write_palette_file(d);
    sampledata::write_interface_pictures(d);
    sampledata::write_songs(d);
    sampledata::write_head_files(d);
    sampledata::write_film_files(d);
    return d;
}
