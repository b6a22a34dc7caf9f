// The timer tick's counters and its place in the interrupt chain.
#include <gtest/gtest.h>

#include "core/fixture.h"
#include "core/timer.h"

namespace {

// The show counter holds its value until a tick finds the delay already at zero. With delay 3 and
// show 5, the third tick gives {0, 5} and only the fourth gives {0, 4}. Ten ticks run past the
// end, so both counters are also seen resting at zero.
TEST(TimerTick, MessageWaitsForItsDelayThenStays) {
    Rig rig;
    CoreVars& c = rig.g.core;
    c.message_delay_ticks = 3;
    c.message_show_ticks = 5;
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 10; ++i) {
        handle_timer_interrupt(rig.g);
        seen.emplace_back(c.message_delay_ticks, c.message_show_ticks);
    }
    const std::vector<std::pair<int, int>> expected = {{2, 5}, {1, 5}, {0, 5}, {0, 4}, {0, 3},
                                                       {0, 2}, {0, 1}, {0, 0}, {0, 0}, {0, 0}};
    EXPECT_EQ(seen, expected);
}

TEST(TimerTick, CountersStopAtZeroAndIdleTicksWraps) {
    Rig rig;
    CoreVars& c = rig.g.core;
    c.idle_ticks = 65535;
    uint16_t* counters[] = {&c.lip_sync_ticks, &c.film_ticks, &c.decoration_a_ticks,
                            &c.decoration_b_ticks, &c.flag_ticks, &c.colour_cycle_countdown,
                            &c.calendar_step_ticks};
    // Each counter starts at its own index, so a decrement that reaches the wrong field shows up.
    // The first starts at 0 and must stay there, not wrap to 65535 as idle_ticks wraps to 0.
    for (size_t i = 0; i < std::size(counters); ++i) *counters[i] = uint16_t(i);  // 0..6
    handle_timer_interrupt(rig.g);
    EXPECT_EQ(c.idle_ticks, 0);
    for (size_t i = 0; i < std::size(counters); ++i) EXPECT_EQ(*counters[i], i == 0 ? 0 : i - 1) << i;
    handle_timer_interrupt(rig.g);
    EXPECT_EQ(c.idle_ticks, 1);
    EXPECT_EQ(c.calendar_step_ticks, 4);
    EXPECT_EQ(c.film_ticks, 0);
}

TEST(TimerTick, CountsDownTheListedSlotsUpToTheEndOfTheList) {
    Rig rig;
    // The middle word of each slot is its countdown. The 0xA and 0xB around it are guards that
    // show the tick writes nothing else.
    uint16_t slots[4][3] = {{0xA, 3, 0xB}, {0xA, 0, 0xB}, {0xA, 1, 0xB}, {0xA, 9, 0xB}};
    auto& list = rig.g.ui.animation_list;
    // The null entry ends the list, so slots[3] behind it keeps its 9.
    list = {slots[0], slots[1], slots[2], nullptr, slots[3]};
    handle_timer_interrupt(rig.g);
    handle_timer_interrupt(rig.g);
    EXPECT_EQ(slots[0][1], 1);
    EXPECT_EQ(slots[1][1], 0);
    EXPECT_EQ(slots[2][1], 0);
    EXPECT_EQ(slots[3][1], 9);  // behind the end of the list
    EXPECT_EQ(slots[0][0], 0xA);
    EXPECT_EQ(slots[0][2], 0xB);

    list = {};  // an empty list counts nothing
    handle_timer_interrupt(rig.g);
    EXPECT_EQ(slots[0][1], 1);

    uint16_t full[9][2] = {};
    for (int i = 0; i < 9; ++i) {
        full[i][1] = 5;
        list[i] = full[i];
    }
    handle_timer_interrupt(rig.g);  // a list with no end stops at its last entry
    for (int i = 0; i < 9; ++i) EXPECT_EQ(full[i][1], 4);
}

TEST(TimerTick, HookedTickRunsOnTheMachinesTicksAndChainsToThePreviousHandler) {
    Rig rig;
    int previous_runs = 0;
    const platform::FarPtr previous = rig.machine->register_handler([&] { ++previous_runs; });
    // The counting handler has to be in vector 8 before the hook goes in, because the hook saves
    // whatever it finds there as the handler to chain to.
    rig.machine->dos_set_vector(8, previous);
    hook_timer_tick(rig.g);
    EXPECT_EQ(rig.g.core.old_timer_vector, previous);
    EXPECT_EQ(rig.machine->dos_get_vector(8), rig.g.core.timer_handler);

    rig.g.core.film_ticks = 1000;
    // About 18.2 ticks a second: one second of machine time.
    rig.machine->idle_until(platform::NS_PER_SECOND);
    const int ticks = rig.g.core.idle_ticks;
    EXPECT_GE(ticks, 18);
    EXPECT_LE(ticks, 19);
    // Equal counts prove that each hooked tick passed on to the previous handler exactly once.
    EXPECT_EQ(previous_runs, ticks);
    EXPECT_EQ(rig.g.core.film_ticks, 1000 - ticks);
}

}  // namespace
