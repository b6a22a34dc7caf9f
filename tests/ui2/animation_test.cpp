// Animation slots: the choice of sequence, frames and pauses in timer ticks,
// mode 1's stillness while the speaker talks, and the drawing of frames.
#include "ui/animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "containers.h"
#include "core/timer.h"
#include "scene_fixture.h"

namespace {

constexpr uint8_t END = 0x80;
constexpr uint8_t GROUND = 0x11;
constexpr uint16_t AT_X = 101, AT_Y = 60;
constexpr uint8_t FRAME_COLOUR = 0x20;

// Frame n of the test bank is 8 x 2 pixels of colour 20h + n, but its
// top-left pixel is 0 (frames are opaque, so that 0 is drawn too).
void install_bank(Game& g, int frames) {
    std::vector<sampledata::Canvas> bank;
    for (int n = 0; n < frames; ++n) {
        bank.emplace_back(8, 2, uint8_t(FRAME_COLOUR + n));
        bank.back().set(0, 0, 0);
    }
    const sampledata::Bytes b = sampledata::animation_bank(bank);
    std::copy(b.begin(), b.end(), g.core.bank_area.begin());
    g.core.bank_length = uint32_t(b.size());
}

constexpr AnimationSequence seq_at(std::span<const uint8_t> frames, uint16_t delay = 2) {
    return {screen_pos(AT_X, AT_Y), frames, delay};
}

// A rig whose clock reads `low` in the low byte of the first clock value.
struct SlotRig {
    Rig rig;
    Game& g = rig.g;
    explicit SlotRig(int low = 0) {
        rig.m.set_clock_jitter_seed(0);
        rig.m.set_start_time_of_day(12u * 360000u + uint32_t(low));
        install_bank(g, 8);
        fill_pages(g, GROUND);
    }
    void list(AnimationSlot& s) {
        AnimationSlot* one[] = {&s};
        set_animation_list(g, one);
    }
    // The frame a pass draws, or -1.
    int pass() {
        fill_pages(g, GROUND);
        run_ambient_animations(g);
        const uint8_t c = draw_page_pixel(g, AT_X + 1, AT_Y);
        return c == GROUND ? -1 : c - FRAME_COLOUR;
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) handle_timer_interrupt(g);
    }
};

constexpr uint8_t SEQ0[] = {0, END, 0}, SEQ1[] = {1, END, 0}, SEQ2[] = {2, END, 0};

TEST(Slots, ARandomPickHalvesUntilItFindsASequence) {
    const int expected[8] = {0, 1, 2, 1, 2, 2, 1, 1};
    for (int r = 0; r < 8; ++r) {
        SlotRig s(r);
        AnimationSlot slot = make_animation_slot(0, 0, {seq_at(SEQ0), seq_at(SEQ1), seq_at(SEQ2)});
        s.list(slot);
        EXPECT_EQ(s.pass(), expected[r]) << "r = " << r;
    }
}

TEST(Slots, ASlotWithoutSequencesPlaysItsFirst) {
    SlotRig s(5);
    AnimationSlot slot = make_animation_slot(0, 0, {seq_at(SEQ1)});
    slot.words[SLOT_SEQUENCE_COUNT] = 0;
    s.list(slot);
    EXPECT_EQ(s.pass(), 1);
}

TEST(Slots, InOrderSlotsPlayEachSequenceOnceThenRepeatTheLast) {
    SlotRig s;
    AnimationSlot slot = make_animation_slot(0, 2, {seq_at(SEQ0), seq_at(SEQ1)});
    s.list(slot);
    std::vector<int> played;
    for (int i = 0; i < 4; ++i) {
        played.push_back(s.pass());
        s.tick(2);  // the frame delay after each one-frame sequence
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(slot.words[SLOT_MODE], 4);
}

TEST(Slots, FramesAndPausesLastTheirTicks) {
    // The bank's pen: 3 ticks a frame, then a rest of 3 + 16 x 3 = 51 ticks.
    SlotRig s;
    constexpr uint8_t PEN[] = {1, 2, 3, END, 3};
    AnimationSlot slot = make_animation_slot(0, 0, {seq_at(PEN, 3)});
    s.list(slot);
    std::vector<int> frame_at_tick;
    for (int t = 0; t < 62; ++t) {
        frame_at_tick.push_back(s.pass());
        s.pass();  // a second pass in the same tick changes nothing
        s.tick();
    }
    // A frame is drawn until the pass that finds its delay over; during the
    // rest the next sequence's first frame stands.
    std::vector<int> expected = {1, 2, 2, 2, 3, 3, 3};
    expected.insert(expected.end(), 51, 1);
    expected.insert(expected.end(), {2, 2, 2, 3});
    EXPECT_EQ(frame_at_tick, expected);
}

TEST(Slots, APauseOfZeroStartsTheNextSequenceAfterOneFrameDelay) {
    SlotRig s;
    constexpr uint8_t ONE[] = {4, 5, END, 0};
    AnimationSlot slot = make_animation_slot(0, 0, {seq_at(ONE, 2)});
    s.list(slot);
    s.pass();  // 4 once, 5 from here
    s.tick(2);
    s.pass();  // 5's delay is over: the sequence ends
    EXPECT_EQ(slot.words[SLOT_CURRENT_SEQUENCE], 0);
    EXPECT_EQ(slot.words[SLOT_DELAY], 2);
}

TEST(Slots, ModeOneStandsStillWhileTheSpeakerTalks) {
    SlotRig s;
    constexpr uint8_t WALK[] = {1, 2, 3, END, 0};
    AnimationSlot slot = make_animation_slot(0, 1, {seq_at(WALK, 1)});
    s.list(slot);
    s.g.core.message_text = 9;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.pass(), 1);
        s.tick();
    }
    s.g.core.message_text = 0;
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.pass(), 2);
}

TEST(Slots, TheTimerCountsTheListedSlotsDelaysOnly) {
    SlotRig s;
    AnimationSlot listed = make_animation_slot(5, 0, {seq_at(SEQ0)});
    AnimationSlot other = make_animation_slot(5, 0, {seq_at(SEQ0)});
    s.list(listed);
    s.tick(3);
    EXPECT_EQ(listed.words[SLOT_DELAY], 2);
    EXPECT_EQ(other.words[SLOT_DELAY], 5);
    s.tick(4);
    EXPECT_EQ(listed.words[SLOT_DELAY], 0);
}

TEST(Slots, FramesAreOpaqueAndPlacedPlaneByPlane) {
    SlotRig s;
    AnimationSlot slot = make_animation_slot(50, 0, {seq_at(SEQ2)});
    s.list(slot);
    s.pass();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(draw_page_pixel(s.g, AT_X + x, AT_Y + y),
                      x == 0 && y == 0 ? 0 : FRAME_COLOUR + 2);
    EXPECT_EQ(draw_page_pixel(s.g, AT_X - 1, AT_Y), GROUND);
    EXPECT_EQ(draw_page_pixel(s.g, AT_X + 8, AT_Y), GROUND);
}

TEST(Slots, TheToolkitsSlotsAreFoundByIdAndListedInOrder) {
    SlotRig s;
    set_animation_list(s.g, {0x99A, 0x1F8, 0xBEEF});
    EXPECT_EQ(s.g.ui.animation_list[0], find_animation_slot(s.g, 0x99A)->words.data());
    EXPECT_EQ(s.g.ui.animation_list[1], find_animation_slot(s.g, 0x1F8)->words.data());
    EXPECT_EQ(s.g.ui.animation_list[2], nullptr);  // an unknown id lists nothing
}

}  // namespace
