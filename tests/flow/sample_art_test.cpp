// The sample data of the logo, the intro and the start menu fit what the
// game does with them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/display.h"
#include "core/packed.h"
#include "flow/fixture.h"
#include "flow/start.h"
#include "flow_art.h"
#include "game.h"
#include "generator.h"

using namespace sampledata;

namespace {

// Generated on the first call and shared by the tests after it, hence const.
const DataDir& sample_data() {
    static const DataDir data = generate_data_dir();
    return data;
}

// `room` is the largest unpacked size accepted. A block that does not unpack records a failure and
// comes back empty, so callers still have to check the size before indexing.
Bytes unpack_delta(const Bytes& file, size_t room) {
    Bytes out(room);
    const auto n = unpack_pac_delta_block(file.data(), file.size(), out.data(), out.size());
    EXPECT_TRUE(n.has_value());
    out.resize(n.value_or(0));
    return out;
}

bool fades(uint8_t colour) { return colour < 64 || colour == 254; }

TEST(SampleArt, TheLogoPartsFadeAndWipeTheRowsTheyLeave) {
    const Bytes package = unpack_delta(sample_data().file("QLOGO.PAC"), BANK_AREA_SIZE);
    ASSERT_EQ(package, logo_package());
    // Reads a little-endian 16-bit word: bytes 34 12 (hex) give 0x1234.
    auto word = [&](size_t at) { return size_t(package.at(at) | package.at(at + 1) << 8); };
    EXPECT_LE(word(0) + 768, package.size());
    for (unsigned part = 1; part < 4; ++part) {
        SCOPED_TRACE(part);
        // Words 1 to 3 hold the parts' offsets. A part is a width word, a height word and then
        // four planes of w * h bytes, so w counts bytes per plane, each covering four pixels
        // across.
        const size_t at = word(2 * part);
        const size_t w = word(at), h = word(at + 2);
        ASSERT_LE(at + 4 + 4 * w * h, package.size());
        const auto first = package.begin() + long(at + 4), last = first + long(4 * w * h);
        EXPECT_TRUE(std::all_of(first, last, fades));
        EXPECT_TRUE(std::any_of(first, last, [](uint8_t c) { return c != 0; }));
        if (part == 1) {
            // A plane row takes 80 bytes: from row 172, offset 13760, there are 2240 bytes left of
            // the 16000, or 28 full rows.
            EXPECT_LE(172 * 80 + w * h, 16000u);  // the strip stays on the page
            continue;
        }
        // Within x 72 to 319 and the window height; a part moves 4 rows per page.
        EXPECT_LE(w, 62u);
        EXPECT_LE(h / 2, 64u);
        // The planes follow one another, so a pixel row is blank only if its w bytes are zero in
        // all four.
        auto row_empty = [&](size_t row) {
            for (size_t p = 0; p < 4; ++p)
                for (size_t i = 0; i < w; ++i)
                    if (package[at + 4 + p * w * h + row * w + i] != 0) return false;
            return true;
        };
        // Part 3 needs its first four rows blank and part 2 its last four: with a move of 4 rows
        // per page, these overwrite what the part leaves behind.
        for (size_t r = 0; r < 4; ++r) EXPECT_TRUE(row_empty(part == 3 ? r : h - 1 - r)) << r;
    }
}

TEST(SampleArt, TheIntroPicturesCarryPalettesAndFade) {
    const Bytes& bank = sample_data().file("INTRO.PAC");
    for (unsigned n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const auto entry = picture_bank_entry(bank, n);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->width, 320);
        EXPECT_EQ(entry->height, 200);
        Bytes decoded(UNPACK_SCRATCH_SIZE);
        const auto size = unpack_pac_delta_block(entry->block.data(), entry->block.size(), decoded.data(),
                                                 decoded.size());
        // One byte per pixel, then 64 colours of three components; hence the limit of 64 on the
        // pixels below.
        ASSERT_EQ(size, 64000u + 192u);
        EXPECT_TRUE(std::all_of(decoded.begin(), decoded.begin() + 64000, [](uint8_t c) { return c < 64; }));
        EXPECT_TRUE(std::all_of(decoded.begin() + 64000, decoded.begin() + 64192, [](uint8_t v) { return v < 64; }));
    }
}

// Every page of a set-up with the longest names keeps its texts on the panel.
TEST(SampleArt, StartMenuTextsStayOnThePanel) {
    FlowRig r;
    install_start_menu_data(r);
    set_planar_video_mode(r.g);
    // Eight and thirteen letters are the most the two name fields keep.
    const KeySteps steps = {"n", "1", "type:wwwwwwww", "enter", "m", "type:wwwwwwwwwwwww", "enter",
                            "4", "y", "e", "space"};
    const uint64_t first = r.m.frame_number() + 10, spacing = 30;
    schedule_keys(r.host, steps, first, spacing);
    const Bytes start = unpack_delta(sample_data().file("START.PAC"), 64000);
    int pages = 0;
    for (size_t i = 0; i < steps.size(); ++i)
        r.host.at_frame(first + i * spacing - 1, [&, i](platform::Machine& m) {
            int left = 320, right = -1, top = 200, bottom = -1;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 320; ++x)
                    if (m.shown_indices()[y * 320 + x] != start[size_t(y * 320 + x)]) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            if (right < 0) return;  // a name page between its keys shows the same
            ++pages;
            // Four pixels stay free inside each edge: the panel's last column is PANEL_LEFT +
            // PANEL_WIDTH - 1, so text may reach the one four before it.
            EXPECT_GE(left, PANEL_LEFT + 4) << "step " << i;
            EXPECT_LE(right, PANEL_LEFT + PANEL_WIDTH - 5) << "step " << i;
            EXPECT_GE(top, PANEL_TOP + 4) << "step " << i;
            EXPECT_LE(bottom, PANEL_TOP + PANEL_HEIGHT - 5) << "step " << i;
        });
    r.host.quit_at(first + steps.size() * spacing + 10);  // rather than waiting for ever
    // -1 means the menu returned by itself; a run ended by quit_at gives another code.
    EXPECT_EQ(r.exit_code_of([&] { run_start_menu(r.g); }), -1);
    // A page without visible text returns early uncounted, so it fails here.
    EXPECT_EQ(pages, int(steps.size()));
}

}  // namespace
