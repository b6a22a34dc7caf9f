/*
 * Builds the small data files and the game state that the flow tests run on. The pictures,
 * palettes and the song are made from simple formulas, and the same formulas are open to the
 * tests, so an expected colour can be worked out instead of stored. A rig gets its data directory
 * first; the start menu's files and memory areas are then added on top, and key presses are laid
 * out on the virtual clock.
 */
#include "flow/fixture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "containers.h"
#include "core/packed.h"
#include "core/startup.h"
#include "encoder.h"
#include "game.h"
#include "generator.h"

using namespace sampledata;

FlowRig::FlowRig() {
    // The directory has to exist before the game looks for it.
    std::filesystem::create_directories(temp.path / "GR_VESK");
    host.set_data_directory((temp.path / "GR_VESK").string());
    locate_data_directory(g);
}

uint8_t fixture_logo_colour(int colour, int component) {
    // Colour parts stay within 0 to 63. The step of 17 sets red, green and blue of one colour
    // apart: colour 60 gives 60, 13 and 30.
    return uint8_t((colour + 17 * component) % 64);
}

namespace {

// A logo part: 44 bytes per plane row, 124 rows; `value(row)` fills a row
// of every plane (0 leaves it empty).
template <typename Value>
Bytes logo_part(Value value) {
    Bytes out;
    // The head holds the width in bytes and the number of rows, then come the four planes one
    // after another. With 44 bytes and 124 rows a part is 4 + 4 * 5456 = 21,828 bytes long.
    put_u16(out, LOGO_PART_BYTES);
    put_u16(out, 2 * LOGO_HALF);
    for (int plane = 0; plane < 4; ++plane)
        for (int row = 0; row < 2 * LOGO_HALF; ++row) out.insert(out.end(), LOGO_PART_BYTES, value(row));
    return out;
}

}  // namespace

Bytes fixture_logo_package() {
    Bytes palette;
    palette.reserve(768);
    for (int c = 0; c < 256; ++c)
        for (int k = 0; k < 3; ++k) palette.push_back(fixture_logo_colour(c, k));
    Bytes strip;
    put_u16(strip, 80);
    put_u16(strip, 2);
    for (int plane = 0; plane < 4; ++plane) strip.insert(strip.end(), 160, uint8_t(200 + plane));
    // The two parts fill opposite halves: this one rows 62 to 123 with 100 to 161, the other rows
    // 0 to 61 with 1 to 62. The value of a byte thus tells its part and its row.
    const Bytes rising = logo_part([](int r) { return uint8_t(r >= LOGO_HALF ? 100 + r - LOGO_HALF : 0); });
    const Bytes descending = logo_part([](int r) { return uint8_t(r < LOGO_HALF ? 1 + r : 0); });

    Bytes out;
    // Four 16-bit offsets take the first 8 bytes, so the palette starts at 8, the strip at 776,
    // the rising part at 1420 and the descending one at 23,248. The order here must match the
    // order in which the parts are appended.
    size_t at = 8;
    for (const Bytes* part : std::initializer_list<const Bytes*>{&palette, &strip, &rising}) {
        put_u16(out, at);
        at += part->size();
    }
    put_u16(out, at);
    for (const Bytes* part : std::initializer_list<const Bytes*>{&palette, &strip, &rising, &descending})
        out.insert(out.end(), part->begin(), part->end());
    return out;
}

uint8_t fixture_intro_value(int picture, int colour, int component) {
    const int values[3] = {colour, 63 - colour, picture * 10};
    return uint8_t(values[component]);
}

Bytes fixture_intro_bank(int pictures, bool with_palettes) {
    std::vector<Canvas> canvases;
    // All canvases are made before any pointer to one is taken, because a growing vector would
    // move them. The fill starts at 1, so each picture differs from an empty page.
    for (int n = 0; n < pictures; ++n) canvases.emplace_back(320, 200, uint8_t(n + 1));
    std::vector<BankPicture> entries;
    for (int n = 0; n < pictures; ++n) {
        Bytes palette;
        if (with_palettes)
            for (int c = 0; c < 64; ++c)
                for (int k = 0; k < 3; ++k) palette.push_back(fixture_intro_value(n, c, k));
        entries.push_back({&canvases[size_t(n)], palette});
    }
    return picture_bank(entries);
}

Bytes fixture_song() {
    Bytes song(159 + 576, 0);
    song[108] = 0;     // pattern 0
    song[109] = 0xFF;  // end of the order list
    return song;
}

void install_start_menu_data(FlowRig& r) {
    // The data is generated once and shared by every rig of the test run.
    static const DataDir data = generate_data_dir();
    r.write("START.PAC", data.file("START.PAC"));
    // What the auctions and the options screen that the menu leads to load.
    for (const char* file : {"VST.PAC", "VERANI.PAC", "VERSI.PAC", "OPT.PAC", "OPTANI.PAC", "SND/SND.MVQ"})
        r.write(file, data.file(file));
    std::filesystem::create_directories(r.temp.path / "GR_VESK" / "GAME");
    r.write("SND/SND11.MVQ", fixture_song());
    const Bytes& fonts = data.file("ZEICH.PAC");
    // The fonts are unpacked straight into the game's memory, block i into font i.
    for (unsigned i = 0; i < r.g.core.fonts.size(); ++i) {
        const auto block = block_table_entry(fonts, i);
        unpack_pac_block(block->data(), block->size(), r.g.core.fonts[i].data(), r.g.core.fonts[i].size());
    }
    // The map the set-up ends on.
    CoreVars& c = r.g.core;
    const Bytes& map = data.file("KONTI.PAC");
    std::copy(map.begin(), map.end(), c.map_file_area.begin());
    c.map_file_length = uint16_t(map.size());
    const Bytes& sea = data.file("MER.UNP");
    std::copy(sea.begin(), sea.end(), c.sea_texture_area.begin());
    const Bytes& markers = data.file("VERSA.PAC");
    std::copy(markers.begin(), markers.end(), c.marker_area.begin());
    c.marker_length = uint16_t(markers.size());
    const Bytes& hau = data.file("HAU.PAC");
    std::copy(hau.begin(), hau.end(), c.hau_area.begin());
    c.hau_length = uint16_t(hau.size());
    // The index is built from the area and its length, so both must be set before.
    index_hau_pictures(r.g);
    const Bytes& texts = data.file("VESK.Txt");
    // The text table is built from the scratch area, so nothing else may use that area between the
    // copy and the call.
    std::copy(texts.begin(), texts.end(), r.g.core.unpack_scratch.begin());
    build_text_table(r.g, uint16_t(texts.size()));
}

// Step k falls on first_frame + k * spacing. A "type:" step takes one such slot however long its
// text is.
void schedule_keys(HeadlessHost& host, const KeySteps& steps, uint64_t first_frame, uint64_t spacing) {
    uint64_t frame = first_frame;
    for (const std::string& step : steps) {
        if (step.starts_with("type:")) {
            host.type_at(frame, step.substr(5));
        } else {
            platform::Key key;
            bool shift = false;
            // A misspelt key name stops the test at once instead of leaving out a press without
            // notice.
            if (!key_by_name(step, &key, &shift)) throw std::invalid_argument("no key " + step);
            host.key_at(frame, key, shift);
        }
        frame += spacing;
    }
}
