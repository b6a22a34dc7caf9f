/*
 * Builds small data sets straight in the game's memory areas, in the packed layouts the game
 * reads, and reads pixels back from the machine's four video planes. The installers write the data
 * together with its offsets, counts and lengths, so no loading from the real files is needed. Only
 * the ship status pictures go through a file, in a temporary directory that the caller must keep.
 */
#include "ui/fixtures.h"

#include <algorithm>

#include "containers.h"
#include "core/startup.h"
#include "generator.h"
#include "marker_art.h"
#include "support/rig.h"
#include "support/temp_dir.h"
#include "ui/text_tables.h"

void install_texts(Game& g, const std::vector<std::string>& texts) {
    auto& area = g.core.text_area;
    size_t at = TEXT_BYTES_START;
    // The area opens with one low-byte-first offset per text, so the table must end before
    // TEXT_BYTES_START. Each text is followed by '#' and a newline: after "AB" the next text
    // starts 4 bytes on.
    for (size_t k = 0; k < texts.size(); ++k) {
        area[2 * k] = uint8_t(at);
        area[2 * k + 1] = uint8_t(at >> 8);
        for (char c : texts[k]) area[at++] = uint8_t(c);
        area[at++] = '#';
        area[at++] = '\n';
    }
    area[at] = '#';
    g.core.text_count = uint16_t(texts.size());
}

uint16_t test_glyph_advance(uint8_t glyph) { return uint16_t(4 + glyph % 4); }

void install_test_font(Game& g, int font) {
    auto& f = g.core.fonts[font];
    std::fill(f.begin(), f.end(), 0);
    // Record 0 stays all zero. Bytes 2 to 4 are the first three pixels of the cell.
    for (int r = 1; r < FONT_GLYPHS; ++r) {
        uint8_t* record = f.data() + r * GLYPH_RECORD_BYTES;
        record[0] = uint8_t(test_glyph_advance(uint8_t(r)));
        record[2] = GLYPH_BODY;
        record[3] = GLYPH_OUTLINE;
        record[4] = TEST_FIXED_COLOUR;
    }
}

TestPicture solid_picture(uint16_t width, uint16_t height, uint8_t colour) {
    return {width, height, std::vector<uint8_t>(size_t(width) * height, colour)};
}

void install_hau(Game& g, const std::vector<TestPicture>& pictures) {
    auto& area = g.core.hau_area;
    size_t at = 0;
    auto put16 = [&](uint16_t v) {
        area[at++] = uint8_t(v);
        area[at++] = uint8_t(v >> 8);
    };
    uint16_t n = 0;
    for (const TestPicture& p : pictures) {
        g.core.hau_picture_offsets[n++] = uint16_t(at);
        put16(p.width);
        put16(p.height);
        // Pixels are stored plane by plane, each plane taking every fourth column. A row 0 to 7 of
        // an 8 by 1 picture is stored as 0 4, 1 5, 2 6, 3 7.
        for (int k = 0; k < 4; ++k)
            for (int r = 0; r < p.height; ++r)
                for (int c = k; c < p.width; c += 4) area[at++] = p.pixels[r * p.width + c];
    }
    // One more offset than pictures, pointing at an empty 0 by 0 picture that ends the run. The
    // count leaves it out; the length includes its 4 bytes.
    g.core.hau_picture_offsets[n] = uint16_t(at);
    put16(0);
    put16(0);
    g.core.hau_picture_count = n;
    g.core.hau_length = uint16_t(at);
}

uint8_t page_pixel(const platform::Machine& m, uint16_t segment, int x, int y) {
    // A segment step is 16 bytes, so A400h starts at byte 16384 of each plane. Pixel (15, 15) is
    // in plane 3, at 15 * 80 + 3 = 1203 from there.
    const size_t base = size_t(segment - 0xA000) * 16;
    return m.plane(x % 4)[base + y * 80 + x / 4];
}

void fill_pages(platform::Machine& m, uint8_t colour) {
    for (int p = 0; p < 4; ++p) std::fill_n(m.plane_for_test(p), 65536, colour);
}

void strike_key(platform::Machine& m, platform::Key key, bool shift) {
    // Shift goes down before the key and up after it, so the key word is made while shift is held.
    if (shift) m.press_key(platform::Key::LeftShift);
    m.press_key(key);
    m.release_key(key);
    if (shift) m.release_key(platform::Key::LeftShift);
}

void install_map_data(Rig& rig, const TempDir& dir) {
    using namespace sampledata;
    CoreVars& c = rig.g.core;
    std::vector<Bytes> pictures;
    for (uint8_t k = 1; k <= 5; ++k) pictures.push_back(pack_block(Bytes(64000, k), Packing::delta));
    const Bytes map = block_table(pictures);
    std::copy(map.begin(), map.end(), c.map_file_area.begin());
    c.map_file_length = uint16_t(map.size());
    // Packed once and shared by later rigs, as the sample art is the same for each.
    static const Bytes markers = length_block(pack_block(marker_bank(marker_sprites()), Packing::delta));
    static const Bytes status = picture_bank(status_pictures());
    std::copy(markers.begin(), markers.end(), c.marker_area.begin());
    c.marker_length = uint16_t(markers.size());
    dir.write("GR_VESK/STA.PAC", status);
    rig.host.set_data_directory((dir.path / "GR_VESK").string());
    locate_data_directory(rig.g);
}
