// The timer tick: its rate, the interrupt chain and masking.
#include <gtest/gtest.h>

#include <string>

#include "support/rig.h"

using namespace platform;

TEST(Timer, TicksPerVirtualSecond) {
    EXPECT_EQ(tick_due_ns(182), 9'996'423'010u);
    EXPECT_GT(tick_due_ns(183), 10 * NS_PER_SECOND);
    Rig r;
    std::vector<uint64_t> per_second;
    for (int s = 1; s <= 10; ++s) {
        uint64_t before = r.m.bios_tick_count();
        r.m.idle_until(uint64_t(s) * NS_PER_SECOND);
        per_second.push_back(r.m.bios_tick_count() - before);
    }
    EXPECT_EQ(r.m.bios_tick_count(), 182u);
    for (uint64_t n : per_second) EXPECT_TRUE(n == 18 || n == 19) << n;
}

TEST(Timer, HookedChainRunsInOrder) {
    Rig r;
    std::string trace;
    FarPtr user = r.m.register_handler([&] { trace += 'U'; });
    r.m.dos_set_vector(0x1C, user);
    r.m.idle_until(tick_due_ns(2));
    EXPECT_EQ(trace, "UU");  // the user tick runs before interrupt 8 is hooked

    FarPtr old = r.m.dos_get_vector(8);
    EXPECT_NE(old.segment, 0);
    FarPtr ours = r.m.register_handler([&] {
        trace += 'T';
        EXPECT_TRUE(r.m.interrupts_masked());
        r.m.invoke(old);
        trace += 't';
    });
    EXPECT_NE(ours, old);
    r.m.dos_set_vector(8, ours);
    EXPECT_EQ(r.m.dos_get_vector(8), ours);
    trace.clear();
    uint32_t bios = r.m.bios_tick_count();
    r.m.idle_until(tick_due_ns(5));
    EXPECT_EQ(trace, "TUtTUtTUt");
    EXPECT_EQ(r.m.bios_tick_count(), bios + 3);
    EXPECT_FALSE(r.m.interrupts_masked());
}

TEST(Timer, MaskedTicksWaitAndThenAllArrive) {
    Rig r;
    int ticks = 0;
    FarPtr old = r.m.dos_get_vector(8);
    r.m.dos_set_vector(8, r.m.register_handler([&] {
        ++ticks;
        r.m.invoke(old);
    }));
    r.m.cli();
    r.m.idle_until(10 * NS_PER_SECOND);
    EXPECT_EQ(ticks, 0);
    r.m.sti();
    EXPECT_EQ(ticks, 0);  // delivered at the next machine call, not inside sti
    r.m.in8(0x3DA);
    EXPECT_EQ(ticks, 182);
}

TEST(Timer, NoTickInsideATick) {
    Rig r;
    int depth = 0, deepest = 0, ticks = 0;
    FarPtr old = r.m.dos_get_vector(8);
    r.m.dos_set_vector(8, r.m.register_handler([&] {
        ++depth, ++ticks;
        deepest = std::max(deepest, depth);
        // A slow handler: waits on the display for a few frames.
        for (int i = 0; i < 3; ++i) {
            while (!(r.m.in8(PORT_INPUT_STATUS) & 8)) {
            }
            while (r.m.in8(PORT_INPUT_STATUS) & 8) {
            }
        }
        r.m.invoke(old);
        --depth;
    }));
    r.m.idle_until(NS_PER_SECOND);
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(ticks, 18);
}
