// Talking heads: where the message goes above a head, the mouth frames the
// lip-sync letters play, and how long a message with letters stays.
#include "ui/talking_heads.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/timer.h"
#include "heads.h"
#include "platform/machine.h"
#include "scene_fixture.h"
#include "ui/messages.h"

namespace {

constexpr uint8_t GROUND = 0x11;
constexpr uint8_t FRAME_COLOUR = 0x40;  // frame f of every head is drawn in 40h + f
constexpr uint16_t SPEAKER = 16;        // head 8, mouth at (126, 103)
constexpr int MOUTH_X = 126 + 3, MOUTH_Y = 103 + 1;
constexpr int PASSES_PER_TICK = 4;  // about 70 passes a second against 18.2 ticks

sampledata::DataDir solid_heads() {
    std::vector<sampledata::Canvas> frames;
    for (int h = 0; h < sampledata::HEAD_FILE_HEADS; ++h)
        for (int f = 0; f < sampledata::HEAD_FILE_FRAMES; ++f)
            frames.emplace_back(16, 4, uint8_t(FRAME_COLOUR + f));
    sampledata::DataDir d;
    d.add("KO_KOPF.PAC", sampledata::head_frame_bank(frames));
    return d;
}

struct Heads : ::testing::Test {
    DataRig data{solid_heads()};
    Game& g = data.g;
    int passes = 0, ticks = 0;

    Heads() {
        install_texts(g, {{1, "da<DA"}, {2, "abc<ABC"}, {3, "z<Z"}, {4, "no letters"}});
        g.ui.scene.current_speaker = SPEAKER;
        load_speaker_heads(g, SPEAKER);
        fill_pages(g, GROUND);
    }

    // One pass of a screen with a speaker: the head, then the message step.
    // Returns the mouth frame drawn, or -1.
    int pass() {
        if (++passes % PASSES_PER_TICK == 0) {
            handle_timer_interrupt(g);
            ++ticks;
        }
        fill_pages(g, GROUND);
        animate_talking_head(g);
        run_message_step(g);
        const uint8_t at = draw_page_pixel(g, MOUTH_X, MOUTH_Y);
        return at == GROUND ? -1 : at - FRAME_COLOUR;
    }
    // The frames drawn until the letters are done, runs of one frame counted once.
    std::vector<int> frames_of_letters() {
        std::vector<int> seen;
        while (g.ui.scene.lip_sync_codes.source == LipSyncCodes::TEXT) {
            const int f = pass();
            if (f >= 0 && (seen.empty() || seen.back() != f)) seen.push_back(f);
        }
        return seen;
    }
};

// A table row with runs of one frame counted once.
std::vector<int> collapsed(std::initializer_list<std::initializer_list<int>> rows) {
    std::vector<int> out;
    for (auto row : rows)
        for (int f : row)
            if (out.empty() || out.back() != f) out.push_back(f);
    return out;
}

TEST_F(Heads, LettersPlayTheirRowsOfTheLipSyncTable) {
    queue_message(g, 1);
    EXPECT_EQ(frames_of_letters(),
              collapsed({{3, 4, 4, 5, 4, 4, 3, 4, 5, 4, 3}, {0, 1, 2, 0, 0, 2, 1, 2, 2, 0, 0}}));
}

TEST_F(Heads, LettersBeyondTheTableKeepTheMouthAsMDoes) {
    queue_message(g, 3);
    EXPECT_EQ(frames_of_letters(), collapsed({{0, 0, 0, 0, 6, 6, 0, 0, 0, 0, 0}}));
}

TEST_F(Heads, AMessageWithLettersStaysNineTicksAfterTheMouthStops) {
    queue_message(g, 2);
    // Three letters of 11 frames of 2 ticks from the start: the last frame
    // step comes at tick 64, the message ends 9 ticks later.
    while (g.core.message_text != 0) {
        pass();
        ASSERT_LT(ticks, 200);
    }
    EXPECT_EQ(ticks, 64 + 9);
    // The head rests 40 ticks from its last frame before it moves on its own.
    EXPECT_EQ(g.core.lip_sync_ticks, 40 - 9);
    while (g.core.lip_sync_ticks != 0) ASSERT_EQ(pass(), -1);
}

TEST_F(Heads, AnIdleHeadMovesOneScriptLetterThenRests) {
    queue_message(g, 4);  // a text without letters leaves the head idle
    std::vector<int> seen;
    for (int p = 0; p < 30 * PASSES_PER_TICK; ++p) {
        const int f = pass();
        if (f >= 0 && (seen.empty() || seen.back() != f)) seen.push_back(f);
    }
    const std::vector<std::vector<int>> scripts = {
        collapsed({{0, 0, 0, 0, 6, 6, 0, 0, 0, 0, 0}}),
        collapsed({{0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 0}}),
        collapsed({{0, 0, 0, 11, 11, 11, 11, 11, 11, 11, 0}})};
    EXPECT_NE(std::find(scripts.begin(), scripts.end(), seen), scripts.end());
    EXPECT_EQ(g.core.lip_sync_ticks > 0, true);
}

TEST_F(Heads, WithoutASpeakerNoMouthIsDrawnAndTheMessageKeepsItsForty) {
    g.ui.scene.current_speaker = 0;
    queue_message(g, 2);
    while (g.core.message_text != 0) ASSERT_EQ(pass(), -1);
    EXPECT_EQ(ticks, 49);
}

TEST_F(Heads, TheHeadsSurviveLoadsThroughTheScratchArea) {
    std::fill(g.core.unpack_scratch.begin(), g.core.unpack_scratch.end(), uint8_t(0xEE));
    queue_message(g, 1);
    EXPECT_EQ(frames_of_letters().front(), 3);
}

struct Bubble {
    uint16_t x, y;
    bool bank;
    uint16_t bubble_x, bubble_y;
};

TEST(SpeakerBubble, SitsAboveTheHeadAndStaysOnTheScreen) {
    const Bubble cases[] = {
        {148, 56, false, 156, 26},   // speaker 1
        {165, 79, true, 173, 16},    // the banker: 63 rows above his mouth
        {304, 100, false, 160, 70},  // a head at x 304 or more: centred
        {303, 100, false, 311, 70}, {100, 20, false, 108, 10},  // a head near the top: the top line
        {100, 60, true, 108, 10},
    };
    for (const Bubble& c : cases) {
        uint16_t bx = 0, by = 0;
        place_speaker_bubble(uint16_t(c.y * 320 + c.x), c.bank, bx, by);
        EXPECT_EQ(bx, c.bubble_x) << c.x << "," << c.y;
        EXPECT_EQ(by, c.bubble_y) << c.x << "," << c.y;
    }
}

TEST_F(Heads, LoadingPlacesTheBubbleOfTheScreensSpeaker) {
    g.core.current_screen = SCREEN_BANK;
    load_speaker_heads(g, 22);
    EXPECT_EQ(g.ui.scene.bubble_x, 173);
    EXPECT_EQ(g.ui.scene.bubble_y, 16);
    g.core.current_screen = SCREEN_TAVERN;
    load_speaker_heads(g, 23);
    EXPECT_EQ(g.ui.scene.bubble_x, 234);
    EXPECT_EQ(g.ui.scene.bubble_y, 115);
    load_speaker_heads(g, 0);
    EXPECT_EQ(g.ui.scene.bubble_x, 160);
    EXPECT_EQ(g.ui.scene.bubble_y, 10);
}

TEST(HeadFile, AMissingOrShortBankEndsTheProgram) {
    sampledata::DataDir none;
    DataRig missing(none);
    EXPECT_THROW(load_speaker_heads(missing.g, 1), platform::ProgramExit);

    sampledata::DataDir short_file;
    short_file.add("KO_KOPF.PAC", sampledata::Bytes(100, 0));
    DataRig cut(short_file);
    EXPECT_THROW(load_speaker_heads(cut.g, 1), platform::ProgramExit);
}

}  // namespace
