// The logo: its flips, the bounce, where the parts are drawn, the palette
// it leaves, and input during it.
#include <gtest/gtest.h>

#include "containers.h"
#include "core/display.h"
#include "flow/fixture.h"
#include "flow/shows.h"
#include "flow/start.h"
#include "game.h"

using sampledata::packed_file;

namespace {

struct Logo : FlowRig {
    Logo() {
        write("QLOGO.PAC", packed_file(fixture_logo_package()));
        write("SND/SND09.MVQ", fixture_song());
        set_planar_video_mode(g);
        host.quit_at(5000);  // a show that never ends fails instead of hanging
    }
    // With the logo's song already current no music tick runs, so every
    // flip takes exactly one frame and the frames count the flips.
    void song_already_playing() { g.music.current_song = {SongId::SONG_FILE, 9}; }
    // The counters as they stand at the start of every frame from now on.
    std::vector<std::pair<uint16_t, uint16_t>> counters;
    void record_counters(uint64_t frames) {
        for (uint64_t f = m.frame_number() + 1; f < m.frame_number() + frames; ++f)
            host.at_frame(f, [this](platform::Machine&) {
                counters.emplace_back(g.flow.logo_descending_step, g.flow.logo_rising_step);
            });
    }
};

TEST(LogoSequence, Takes365FlipsAndBouncesAtItsTurningPoints) {
    Logo r;
    r.song_already_playing();
    const uint64_t start = r.m.frame_number();
    const uint16_t page = r.g.core.draw_page_segment;
    r.record_counters(400);
    play_logo_sequence(r.g);
    EXPECT_EQ(r.m.frame_number() - start, 365u);
    EXPECT_NE(r.g.core.draw_page_segment, page);  // an odd number of flips

    // A's turning points; B stays two above A from the first frame on.
    std::vector<uint16_t> turns;
    for (size_t i = 1; i + 1 < r.counters.size(); ++i) {
        const auto [a, b] = r.counters[i];
        if (b != 0) {
            EXPECT_EQ(b, a + 2) << "frame " << i;
        }
        const int before = r.counters[i - 1].first, after = r.counters[i + 1].first;
        if ((a > before && a > after) || (a < before && a < after) || (a != before && a == after))
            turns.push_back(a);
    }
    EXPECT_EQ(turns, (std::vector<uint16_t>{100, 92, 100, 96, 98}));
}

TEST(LogoSequence, TheBandIsClearedOnlyWhileThePartsMoveBack) {
    Logo r;
    r.song_already_playing();
    // Left of the parts nothing but the clearing writes into the band: mark
    // it on both pages at the start of every frame and see whether the frame
    // cleared it, next to A as the frame left it.
    std::vector<std::pair<uint16_t, bool>> frames;
    auto mark = [&r] {
        for (int p = 0; p < 4; ++p)
            for (int page = 0; page < 2; ++page)
                for (int y = 85; y < 110; ++y) r.m.plane_for_test(p)[size_t(page) * 0x4000 + size_t(y) * 80] = 0xEE;
    };
    mark();
    for (uint64_t f = r.m.frame_number() + 1; f < r.m.frame_number() + 400; ++f)
        r.host.at_frame(f, [&](platform::Machine&) {
            bool cleared = false;
            for (int page = 0; page < 2; ++page)
                for (int y : {85, 97, 109}) cleared |= page_pixel(r.m, page, 0, y) == 0;
            frames.emplace_back(r.g.flow.logo_descending_step, cleared);
            mark();
        });
    play_logo_sequence(r.g);
    ASSERT_GE(frames.size(), 365u);
    int clears = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].second, frames[i].first < frames[i - 1].first) << "frame " << i;
        clears += frames[i].second;
    }
    EXPECT_EQ(clears, 6);  // 100 down to 92, then 100 down to 96
}

TEST(LogoSequence, LeavesTheFinalPictureOnBothPagesAndFadesColoursUpTo63) {
    Logo r;
    r.song_already_playing();
    play_logo_sequence(r.g);
    // A ends at 98, B at 100: the halves meet between rows 97 and 98.
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(page_pixel(r.m, page, 72, 36), 1);
        EXPECT_EQ(page_pixel(r.m, page, 247, 97), LOGO_HALF);
        EXPECT_EQ(page_pixel(r.m, page, 72, 98), 100);
        EXPECT_EQ(page_pixel(r.m, page, 200, 159), 100 + LOGO_HALF - 1);
        EXPECT_EQ(page_pixel(r.m, page, 71, 50), 0);
        EXPECT_EQ(page_pixel(r.m, page, 248, 50), 0);
        // The strip: plane p's 160 bytes from row 172 on.
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(page_pixel(r.m, page, p, 172), 200 + p);
            EXPECT_EQ(page_pixel(r.m, page, 316 + p, 173), 200 + p);
            EXPECT_EQ(page_pixel(r.m, page, p, 174), 0);
        }
    }
    const uint8_t* dac = r.m.dac();
    for (int c = 0; c < 256; ++c)
        for (int k = 0; k < 3; ++k) {
            const uint8_t v = fixture_logo_colour(c, k);
            const uint8_t want = c < 64 ? uint8_t(v * 1535 / 65536) : c == 254 ? 1 : v;
            ASSERT_EQ(dac[c * 3 + k], want) << "colour " << c << " component " << k;
        }
}

TEST(LogoSequence, PlaysItsSongWhichGoesOnAfterIt) {
    Logo r;
    play_logo_sequence(r.g);
    EXPECT_EQ(r.g.music.current_song, (SongId{SongId::SONG_FILE, 9}));
    EXPECT_TRUE(r.g.music.old_music_vector.has_value());
    EXPECT_EQ(r.g.music.music_fading, 0);
}

TEST(LogoSequence, AKeyDuringItSkipsTheIntroAndStaysWaiting) {
    Logo r;  // no INTRO.PAC: loading it would end the program
    r.host.key_at(50, platform::Key::X);
    r.g.core.back_buffer.fill(7);
    play_logo_sequence(r.g);
    const uint64_t after_logo = r.m.frame_number();
    EXPECT_EQ(r.exit_code_of([&] { play_intro(r.g); }), -1);
    EXPECT_EQ(r.m.frame_number(), after_logo);
    EXPECT_EQ(r.m.keys_waiting(), 1);
    EXPECT_EQ(std::count(r.g.core.back_buffer.begin(), r.g.core.back_buffer.end(), 0), 64000);
}

TEST(LogoParts, WindowsOfTheRisingAndDescendingParts) {
    struct Case {
        bool rising;
        uint16_t counter;
        int first_y;      // the window's top row on the page
        uint8_t first;    // the value drawn there (0: an empty picture row)
        int last_y;
    };
    const std::vector<Case> cases = {
        {true, 2, 136, 0, 197},       // rows 2-63 at 136: row 62 shows at 196
        {true, 62, 136, 100, 197},    // B = H: the lower half exactly in the window
        {true, 63, 135, 100, 196},    // then it climbs
        {true, 102, 96, 100, 157},
        {false, 0, 0, 0, 61},         // rows 62-123, all empty
        {false, 10, 0, 53, 61},       // rows 52-113: row 61 ends at y 9
        {false, 62, 0, 1, 61},
        {false, 98, 36, 1, 97},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rising ? "rising " : "descending ") << c.counter);
        Logo r;
        r.write("QLOGO.PAC", packed_file(fixture_logo_package()));
        // The package as play_logo_sequence leaves it in the bank area.
        const Bytes package = fixture_logo_package();
        std::copy(package.begin(), package.end(), r.g.core.bank_area.begin());
        r.g.core.bank_length = uint32_t(package.size());
        for (int p = 0; p < 4; ++p) std::fill_n(r.m.plane_for_test(p), 65536, 0xEE);
        const int page = r.g.core.draw_page_segment == 0xA000 ? 0 : 1;
        if (c.rising) draw_logo_rising_part(r.g, c.counter);
        else draw_logo_descending_part(r.g, c.counter);
        EXPECT_EQ(page_pixel(r.m, page, 72, c.first_y), c.first);
        EXPECT_EQ(page_pixel(r.m, page, 247, c.first_y), c.first);
        EXPECT_NE(page_pixel(r.m, page, 100, c.last_y), 0xEE);
        if (c.first_y > 0) {
            EXPECT_EQ(page_pixel(r.m, page, 100, c.first_y - 1), 0xEE);
        }
        if (c.last_y < 199) {
            EXPECT_EQ(page_pixel(r.m, page, 100, c.last_y + 1), 0xEE);
        }
        EXPECT_EQ(page_pixel(r.m, page, 71, c.first_y), 0xEE);
        EXPECT_EQ(page_pixel(r.m, page, 248, c.first_y), 0xEE);
        EXPECT_EQ(page_pixel(r.m, 1 - page, 100, c.first_y), 0xEE);
    }
}

TEST(LogoParts, TheBandClearedIsRows85To109OfTheDrawPage) {
    Logo r;
    for (int p = 0; p < 4; ++p) std::fill_n(r.m.plane_for_test(p), 65536, 0xEE);
    const int page = r.g.core.draw_page_segment == 0xA000 ? 0 : 1;
    clear_logo_band(r.g);
    for (int x : {0, 1, 2, 3, 319}) {
        EXPECT_EQ(page_pixel(r.m, page, x, 84), 0xEE);
        EXPECT_EQ(page_pixel(r.m, page, x, 85), 0);
        EXPECT_EQ(page_pixel(r.m, page, x, 109), 0);
        EXPECT_EQ(page_pixel(r.m, page, x, 110), 0xEE);
        EXPECT_EQ(page_pixel(r.m, 1 - page, x, 100), 0xEE);
    }
}

TEST(LogoSequence, AMalformedPackageEndsTheProgramNamingIt) {
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"a part past the end", [] {
             Bytes p = fixture_logo_package();
             p.resize(p.size() - 1);
             return p;
         }()},
        {"a palette offset past the end", [] {
             Bytes p = fixture_logo_package();
             p[0] = 0xFF;
             p[1] = 0xFF;
             return p;
         }()},
        {"shorter than its offsets", Bytes{8, 0, 8}},
    };
    for (const auto& [name, package] : cases) {
        SCOPED_TRACE(name);
        Logo r;
        r.write("QLOGO.PAC", packed_file(package));
        testing::internal::CaptureStderr();
        EXPECT_EQ(r.exit_code_of([&] { play_logo_sequence(r.g); }), 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("QLOGO.PAC"), std::string::npos);
    }
}

}  // namespace
