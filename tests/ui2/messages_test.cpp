// The speaker's message: its phases in timer ticks, what is said after it,
// and where its line goes.
#include "ui/messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/timer.h"
#include "scene_fixture.h"

namespace {

constexpr uint8_t GROUND = 0x11;
constexpr uint16_t A = 5, B = 6, C = 7, CHAINED = 8;

// A run of ticks on which one text was drawn.
struct Shown {
    uint16_t text;
    int first, last;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "{text " << s.text << ", ticks " << s.first << ".." << s.last << "}";
}

struct Messages : ::testing::Test {
    Rig rig;
    Game& g = rig.g;

    Messages() {
        install_fonts(g);
        install_texts(g, {{A, "first text"},
                          {B, "second text"},
                          {C, "third text"},
                          {CHAINED, "said first>"},
                          {CHAINED + 1, "said after it"}});
        g.ui.text_colour_table[0] = 0x0F0E;
    }

    // Runs `ticks` timer ticks, each followed by a pass's message step; the
    // calls of `at` run between a tick and its step, as a handler's do.
    std::vector<Shown> run(int ticks, const std::map<int, std::function<void()>>& at) {
        std::vector<Shown> shown;
        for (int t = 0; t <= ticks; ++t) {
            if (t > 0) handle_timer_interrupt(g);
            if (auto call = at.find(t); call != at.end()) call->second();
            const uint16_t text = g.core.message_text;
            fill_pages(g, GROUND);
            run_message_step(g);
            if (!draw_page_band_drawn(g, 0, 320, 0, 200, GROUND)) continue;
            if (!shown.empty() && shown.back().text == text && shown.back().last == t - 1)
                shown.back().last = t;
            else
                shown.push_back({text, t, t});
        }
        return shown;
    }
    std::function<void()> queue(uint16_t t) {
        return [this, t] { queue_message(g, t); };
    }
    std::function<void()> show(uint16_t t) {
        return [this, t] { show_message(g, t); };
    }
};

TEST_F(Messages, PhasesInTimerTicks) {
    // queue_message waits 9 ticks and show_message 7; a text stays 40 ticks
    // and is drawn once more in the step that ends it.
    EXPECT_EQ(run(120, {{0, queue(A)}}), (std::vector<Shown>{{A, 9, 49}}));
    EXPECT_EQ(g.core.message_text, 0);
    EXPECT_EQ(g.core.full_redraw_frames, 2);  // the full redraw wipes it from both pages
}

TEST_F(Messages, ShowMessageNowAndOverACurrentText) {
    EXPECT_EQ(run(120, {{0, show(A)}}), (std::vector<Shown>{{A, 7, 47}}));
}

TEST_F(Messages, ShowingTheCurrentTextAgainRestartsItAtOnce) {
    EXPECT_EQ(run(120, {{0, queue(A)}, {20, show(A)}}), (std::vector<Shown>{{A, 9, 60}}));
}

TEST_F(Messages, ANewTextCutsTheCurrentOneShortThenWaitsNineTicks) {
    EXPECT_EQ(run(120, {{0, queue(A)}, {20, show(B)}}),
              (std::vector<Shown>{{A, 9, 20}, {B, 29, 69}}));
}

TEST_F(Messages, ACurrentTextStillWaitingIsDrawnOnceBeforeTheNewOne) {
    EXPECT_EQ(run(120, {{0, queue(A)}, {3, show(B)}}),
              (std::vector<Shown>{{A, 9, 9}, {B, 18, 58}}));
}

TEST_F(Messages, OfTwoQueuedTextsOnlyTheSecondIsSaid) {
    EXPECT_EQ(run(150, {{0, queue(A)}, {20, queue(B)}, {21, queue(C)}}),
              (std::vector<Shown>{{A, 9, 49}, {C, 58, 98}}));
}

TEST_F(Messages, AFollowUpMarkSaysTheNextTextAfterIt) {
    EXPECT_EQ(run(150, {{0, queue(CHAINED)}}),
              (std::vector<Shown>{{CHAINED, 9, 49}, {CHAINED + 1, 58, 98}}));
}

TEST_F(Messages, TextZeroAndNumbersWithBitFifteenSayNothing) {
    for (uint16_t t : {uint16_t(0), uint16_t(0x8000 | A)}) {
        queue_message(g, t);
        show_message(g, t);
        EXPECT_EQ(g.core.message_text, 0);
        EXPECT_EQ(g.core.next_message, 0);
    }
}

// Placement of the message line and of centre_text.
struct Placement {
    const char* what;
    uint16_t bubble_x, bubble_y;
    std::string text;
    int expected_x, expected_y;  // -1: centred on bubble_x
};

class MessagePlacement : public Messages, public ::testing::WithParamInterface<Placement> {};

TEST_P(MessagePlacement, LineStaysOnTheScreen) {
    const Placement& p = GetParam();
    install_texts(g, {{A, p.text}});
    g.ui.scene.bubble_x = p.bubble_x;
    g.ui.scene.bubble_y = p.bubble_y;
    // The line's width is that of its first line.
    const std::string first_line = p.text.substr(0, p.text.find('/'));
    const int w = line_width(first_line);
    const int x = p.expected_x >= 0 ? p.expected_x : p.bubble_x - w / 2;
    queue_message(g, A);
    EXPECT_EQ(g.core.message_pos % 320, x) << p.what << ", width " << w;
    EXPECT_EQ(g.core.message_pos / 320, p.expected_y) << p.what;
    EXPECT_EQ(centre_text(g, A, p.bubble_x, 100), 100 * 320 + x) << p.what;
}

const std::string WIDE(70, 'm');

INSTANTIATE_TEST_SUITE_P(
    Cases, MessagePlacement,
    ::testing::Values(
        Placement{"centred", 160, 50, "hello there", -1, 50},
        Placement{"would start left of 0", 20, 50, "a rather long line of words", 8, 50},
        Placement{"would reach past 312", 300, 50, "hello", 312 - line_width("hello"), 50},
        Placement{"wider than the screen", 160, 50, WIDE, 0, 50},
        Placement{"two lines start a line higher", 160, 50, "first/second", -1, 40},
        Placement{"two lines never above the top", 160, 5, "first/second", -1, 0}));

}  // namespace
