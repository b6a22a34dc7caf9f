/*
 * Builds the state that the world's routines need before a test calls them. Constructing a SimRig
 * saves the sample files to a temporary directory and points the game there, then fills the fonts,
 * texts and map areas straight into memory before the display, timer and pointer start. The
 * generated data set is made once per process and shared, while each rig saves its own copy on
 * disk.
 */
#include "sim_fixture.h"

#include <algorithm>

#include "core/display.h"
#include "core/startup.h"
#include "core/timer.h"
#include "films.h"
#include "font.h"
#include "fonts.h"
#include "generator.h"
#include "news_files.h"
#include "text_sources.h"
#include "text_table.h"
#include "ui/pointer.h"

namespace {

void install_sample_texts(Game& g) {
    const sampledata::Bytes file = sampledata::text_table(sampledata::game_texts());
    std::copy(file.begin(), file.end(), g.core.unpack_scratch.begin());
    build_text_table(g, uint16_t(file.size()));
}

void install_sample_fonts(Game& g) {
    for (size_t i = 0; i < 3; ++i) {
        const sampledata::Bytes f = sampledata::font_bytes(sampledata::game_fonts()[i]);
        std::copy(f.begin(), f.end(), g.core.fonts[i].begin());
    }
}

}  // namespace

const sampledata::DataDir& world_data() {
    static const sampledata::DataDir d = sampledata::generate_data_dir();
    return d;
}

namespace {

// The resident files the map reads from memory: the films and news end on it.
void install_map_areas(Game& g) {
    CoreVars& c = g.core;
    auto install = [](const sampledata::Bytes& file, uint8_t* area) {
        std::copy(file.begin(), file.end(), area);
        return uint16_t(file.size());
    };
    c.map_file_length = install(world_data().file("KONTI.PAC"), c.map_file_area.data());
    install(world_data().file("MER.UNP"), c.sea_texture_area.data());
    c.marker_length = install(world_data().file("VERSA.PAC"), c.marker_area.data());
    c.hau_length = install(world_data().file("HAU.PAC"), c.hau_area.data());
    index_hau_pictures(g);
}

}  // namespace

SimRig::SimRig(const sampledata::DataDir* files) {
    host.set_clock_seed(7919);  // chance varies from call to call
    world_data().save(dir.path);
    // Must come after the full save to win over it. Only the disk copies change: install_map_areas
    // fills memory from world_data() whatever `files` holds.
    if (files != nullptr) files->save(dir.path);
    host.set_data_directory((dir.path / "GR_VESK").string());
    locate_data_directory(g);
    install_sample_fonts(g);
    install_sample_texts(g);
    install_map_areas(g);
    set_planar_video_mode(g);
    hook_timer_tick(g);
    init_mouse(g);
    g.state.image.header.current_player_record = player_record_offset(0);
}

void SimRig::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    dir.write("GR_VESK/" + name, bytes);
}

uint8_t shown_pixel(const Game& g, int x, int y) {
    // The page being drawn is the hidden one, so the other is read, at base 0 or 0x400 * 16 =
    // 16384. Pixel (5, 2) is in plane 1 at base + 161.
    const uint16_t shown = g.core.draw_page_segment == 0xA000 ? 0xA400 : 0xA000;
    const size_t base = size_t(shown - 0xA000) * 16;
    return g.machine.plane(x % 4)[base + size_t(y) * 80 + size_t(x) / 4];
}
