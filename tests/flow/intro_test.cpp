// The intro and the fades: flips per picture, skipping, the last picture's
// wait, and the values of every fade step.
#include <gtest/gtest.h>

#include <array>
#include <ctime>

#include "core/display.h"
#include "flow/fixture.h"
#include "flow/shows.h"
#include "flow/start.h"
#include "game.h"
#include "support/build_speed.h"
#include "ui/pointer.h"

namespace {

constexpr uint64_t PICTURE_FLIPS = 303;  // 1 shown, 81 fading in, 140 held, 81 fading out

struct Intro : FlowRig {
    explicit Intro(const Bytes& bank = fixture_intro_bank()) {
        write("INTRO.PAC", bank);
        set_planar_video_mode(g);
        host.quit_at(100000);  // a wait that never ends fails instead of hanging
        start = m.frame_number();
    }
    uint64_t start = 0;
    uint64_t frames() { return m.frame_number() - start; }
    // The shown picture's colour at the start of a frame, recorded as it comes.
    std::vector<std::pair<uint64_t, uint8_t>> shown;
    void look_at(uint64_t frame) {
        host.at_frame(start + frame, [this, frame](platform::Machine& mc) {
            shown.emplace_back(frame, mc.shown_indices()[0]);
        });
    }
};

TEST(Intro, EachPictureBeforeTheLastTakes303FlipsAndInputEndsItAfterItsFade) {
    // A key while picture k is held takes effect once picture k has faded out.
    for (uint64_t k : {0u, 1u, 2u}) {
        SCOPED_TRACE(k);
        Intro r;
        r.host.key_at(r.start + k * PICTURE_FLIPS + 150, platform::Key::Space);
        for (uint64_t j = 0; j < 4; ++j) r.look_at(j * PICTURE_FLIPS + 150);
        play_intro(r.g);
        EXPECT_EQ(r.frames(), (k + 1) * PICTURE_FLIPS);
        EXPECT_EQ(r.m.keys_waiting(), 1);  // left for the start menu
        EXPECT_EQ(r.shown.size(), k + 1);
        for (const auto& [frame, colour] : r.shown) EXPECT_EQ(colour, frame / PICTURE_FLIPS + 1) << frame;
        EXPECT_EQ(std::count(r.g.core.back_buffer.begin(), r.g.core.back_buffer.end(), 0), 64000);
    }
}

TEST(Intro, TheLastPictureWaitsAsLongAsItTakesAndThenFadesTheSong) {
    Intro r;
    r.g.music.music_fading = 0;
    constexpr uint64_t key_frame = 3 * PICTURE_FLIPS + 82 + 5000;
    r.host.key_at(r.start + key_frame, platform::Key::Enter);
    r.look_at(key_frame - 1);
    r.host.at_frame(r.start + key_frame - 1, [&](platform::Machine& mc) {
        // Fully faded in: the palette times 64,000 / 65,536.
        for (int c = 0; c < 64; ++c)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(mc.dac()[c * 3 + k], fixture_intro_value(3, c, k) * 64000 / 65536);
    });
    const std::clock_t cpu = std::clock();
    play_intro(r.g);
    // The wait is one frame after another: 5,000 of them cost next to nothing.
    EXPECT_LT(double(std::clock() - cpu) / CLOCKS_PER_SEC, 1.0 * SLOWDOWN);
    EXPECT_EQ(r.frames(), key_frame + 81);
    ASSERT_EQ(r.shown.size(), 1u);
    EXPECT_EQ(r.shown[0].second, 4);
    EXPECT_EQ(r.g.music.music_fading, 0xFF);
    EXPECT_EQ(r.m.keys_waiting(), 1);
}

TEST(Intro, ClosingTheWindowDuringTheLastPictureEndsTheProgram) {
    Intro r;
    r.host.quit_at(r.start + 2000);
    EXPECT_EQ(r.exit_code_of([&] { play_intro(r.g); }), 0);
}

TEST(Intro, AHeldMouseButtonCountsBeforeTheFirstPicture) {
    Intro r(Bytes{});  // an empty INTRO.PAC would end the program if it were loaded
    init_mouse(r.g);
    r.m.set_mouse(100, 100, 1);
    EXPECT_EQ(r.exit_code_of([&] { play_intro(r.g); }), -1);
    EXPECT_EQ(r.frames(), 0u);
}

TEST(Intro, APictureWithoutItsPaletteEndsTheProgramNamingTheFile) {
    Intro r(fixture_intro_bank(4, false));
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.exit_code_of([&] { play_intro(r.g); }), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("INTRO.PAC"), std::string::npos);
}

TEST(Fades, EveryStepScalesThe192ValuesAndShowsThemAfterOneFlip) {
    std::array<uint8_t, 192> palette;
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = uint8_t(i % 64);
    for (const bool in : {true, false}) {
        SCOPED_TRACE(in ? "in" : "out");
        Intro r;
        // At the start of frame k + 2 step k's values stand in the DAC
        // (its flip waited for frame k + 1, then the values were written).
        std::vector<std::array<uint8_t, 192>> steps;
        for (uint64_t k = 0; k < FADE_STEPS; ++k)
            r.host.at_frame(r.start + k + 2, [&](platform::Machine& mc) {
                std::array<uint8_t, 192> v;
                std::copy_n(mc.dac() + 3 * 16, 192, v.begin());
                steps.push_back(v);
            });
        if (in) fade_palette_in(r.g, palette.data(), 16);
        else fade_palette_out(r.g, palette.data(), 16);
        EXPECT_EQ(r.frames(), FADE_STEPS);
        r.m.idle_until(platform::retrace_start_ns(r.start + FADE_STEPS + 2));
        ASSERT_EQ(steps.size(), FADE_STEPS);
        for (uint32_t k = 0; k < FADE_STEPS; ++k) {
            const uint32_t factor = in ? 800 * k : 65535 - 800 * k;
            for (size_t i = 0; i < 192; ++i) ASSERT_EQ(steps[k][i], palette[i] * factor / 65536) << k;
        }
        EXPECT_EQ(r.m.dac()[0], 0);  // colours below the first are left alone
    }
    // The ends: 63 becomes 62 at once on the way out, 61 after the fade-in
    // and 1 after the fade-out.
    EXPECT_EQ(63 * 65535 / 65536, 62);
    EXPECT_EQ(63 * 64000 / 65536, 61);
    EXPECT_EQ(63 * 1535 / 65536, 1);
}

TEST(Fades, ThePlainFlipShowsTheDrawPageAndSwapsIt) {
    Intro r;
    const uint8_t colour_168_before = r.m.dac()[168 * 3];
    r.g.core.draw_page_segment = 0xA400;
    flip_page_plain(r.g);
    EXPECT_EQ(r.m.crtc_register(0x0C), 0x40);
    EXPECT_EQ(r.g.core.draw_page_segment, 0xA000);
    flip_page_plain(r.g);
    EXPECT_EQ(r.m.crtc_register(0x0C), 0x00);
    EXPECT_EQ(r.g.core.draw_page_segment, 0xA400);
    EXPECT_EQ(r.frames(), 2u);
    EXPECT_EQ(r.m.dac()[168 * 3], colour_168_before);  // no colour cycling
    EXPECT_EQ(r.g.core.dirty_list_offset, 0);
}

}  // namespace
