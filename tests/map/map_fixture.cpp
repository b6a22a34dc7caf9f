/*
 * Sets up the game that the map tests play on. The MapRig constructor puts the sample data's files
 * into the game's resident areas, prepares pictures, fonts and texts from them, saves the same
 * files to a temporary directory for later loads, and makes player 0 current. The two installers
 * of made-up pictures overwrite what the constructor put there, so they need a finished rig and
 * must run before the map screen is entered.
 */
#include "map/map_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "containers.h"
#include "core/display.h"
#include "core/packed.h"
#include "core/startup.h"
#include "generator.h"
#include "hosts/headless_host.h"
#include "state/image.h"

using namespace sampledata;

const DataDir& sample_data() {
    // Generated on the first call and then shared by the rigs of the whole test program.
    static const DataDir data = generate_data_dir();
    return data;
}

namespace {

// The file must fit into N bytes and its length into 16 bits; bytes of the area past the file's
// end keep their old values.
template <size_t N>
uint16_t install(const Bytes& file, std::array<uint8_t, N>& area) {
    std::copy(file.begin(), file.end(), area.begin());
    return uint16_t(file.size());
}

}  // namespace

MapRig::MapRig() {
    const DataDir& data = sample_data();
    CoreVars& c = g.core;
    c.map_file_length = install(data.file("KONTI.PAC"), c.map_file_area);
    install(data.file("MER.UNP"), c.sea_texture_area);
    c.marker_length = install(data.file("VERSA.PAC"), c.marker_area);
    c.hau_length = install(data.file("HAU.PAC"), c.hau_area);
    index_hau_pictures(g);
    const Bytes& fonts = data.file("ZEICH.PAC");
    for (unsigned i = 0; i < c.fonts.size(); ++i) {
        const auto block = block_table_entry(fonts, i);
        unpack_pac_block(block->data(), block->size(), c.fonts[i].data(), c.fonts[i].size());
    }
    const Bytes& texts = data.file("VESK.Txt");
    // The table is built from the scratch area, which entering the map later fills with the
    // picture, so this has to happen here.
    std::copy(texts.begin(), texts.end(), c.unpack_scratch.begin());
    build_text_table(g, uint16_t(texts.size()));

    data.save(temp.path);  // the screens a click opens load their files
    host.set_data_directory((temp.path / "GR_VESK").string());
    locate_data_directory(g);

    GameHeader& h = g.state.image.header;
    h.current_player_index = 0;
    h.current_player_record = player_record_offset(0);
    // Clearing first gives the zeros after the names, since the copies below bring no terminator.
    std::memset(player().player_name, 0, sizeof player().player_name);
    std::memset(player().company_name, 0, sizeof player().company_name);
    std::memcpy(player().player_name, "anna", 4);
    std::memcpy(player().company_name, "tea and co", 10);
    player().offices[0].office_port = 1;
}

// A name longer than NAME_LENGTH is cut; fields other than name and location stay as they were.
ShipRecord& MapRig::ship(int slot, const std::string& name, int16_t location) {
    ShipRecord& s = player().ships[slot];
    std::memset(s.ship_name, 0, sizeof s.ship_name);
    std::memcpy(s.ship_name, name.data(), std::min<size_t>(name.size(), NAME_LENGTH));
    s.location = location;
    return s;
}

// Four neighbouring pixels share one offset in four planes, 80 bytes to a row: (5, 2) is plane 1,
// byte 2 * 80 + 1 = 161 of the page.
uint8_t MapRig::page(int x, int y) const {
    const size_t base = draw_page_offset(g.core.draw_page_segment);
    return m.plane(x % 4)[base + size_t(y) * 80 + size_t(x / 4)];
}

void install_numbered_hau(Game& g) {
    std::vector<Canvas> pictures;
    for (int n = 0; n < 0x50; ++n) {
        int w = 4, h = 1;
        if (n >= 0x37 && n <= 0x3A) w = 16, h = 11;
        if (n == 8) w = 12, h = 7;
        if (n >= 0x3B && n <= 0x40) w = 16, h = 8;
        if (n >= 0x41 && n <= 0x45) w = 12, h = 5;
        pictures.emplace_back(w, h, uint8_t(n == 0 ? 0x7F : n));
    }
    const Bytes run = planar_picture_run(pictures);
    std::copy(run.begin(), run.end(), g.core.hau_area.begin());
    g.core.hau_length = uint16_t(run.size());
    index_hau_pictures(g);
}

// Picture k becomes entry k. Neither count nor sizes are checked, so a test can also build a
// malformed file.
void install_map_pictures(Game& g, const std::vector<std::vector<uint8_t>>& pictures) {
    std::vector<Bytes> blocks;
    for (const auto& p : pictures) blocks.push_back(pack_block(p, Packing::delta));
    const Bytes file = block_table(blocks);
    std::copy(file.begin(), file.end(), g.core.map_file_area.begin());
    g.core.map_file_length = uint16_t(file.size());
}

// A failed write fails the running test but lets it go on.
void keep_picture(const platform::Machine& m, const std::string& name) {
    const char* dir = std::getenv("SEALANES_PICTURES");
    if (dir == nullptr) return;
    EXPECT_TRUE(write_png(std::string(dir) + "/" + name, m));
}
