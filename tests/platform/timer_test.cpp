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

namespace {

// A real clock as the machine sees one: it moves only while the host sleeps,
// and a sleep ends as close to its time as the window host's does.
struct SleepingHost : Host {
    uint64_t clock = 0, lead = 0;
    int sleeps = 0;
    uint64_t now_ns() override { return clock; }
    void wait_until(uint64_t t) override {
        if (t <= clock + SHORT_WAIT_NS) return;  // too short to sleep
        ++sleeps;
        clock = t - SHORT_WAIT_NS / 2;
    }
    void pump_input(Machine&) override {}
    void on_retrace(Machine&, uint64_t) override {}
    std::string program_path() override { return "C:\\SEALANES.EXE"; }
    uint32_t start_time_of_day() override { return 0; }
    uint32_t clock_seed() override { return 0; }
    uint64_t wait_lead_ns() override { return lead; }
};

}  // namespace

TEST(Timer, ShortWaitsRunAheadOfTheClockWithinTheLead) {
    // The music's tick paces 60 chip writes by the blanking (about 2 ms) while
    // the program waits for a second of retraces. Within a lead longer than
    // the tick, the tick costs no sleep of its own; with a shorter one it
    // sleeps on the way. Either way the machine never runs further ahead of
    // the clock than the lead; with the long lead each frame and each tick
    // costs one sleep.
    for (const uint64_t lead : {7'000'000ull, 1'000'000ull}) {
        SCOPED_TRACE(lead);
        SleepingHost host;
        host.lead = lead;
        Machine m(host);
        uint64_t furthest_ahead = 0;
        int writes = 0, sleeps_in_ticks = 0;
        m.dos_set_vector(0x1C, m.register_handler([&] {
            const int before = host.sleeps;
            for (int i = 0; i < 60; ++i, ++writes) {
                while (m.in8(PORT_INPUT_STATUS) & 1) {
                }
                while (!(m.in8(PORT_INPUT_STATUS) & 1)) {
                }
                furthest_ahead = std::max(furthest_ahead, m.now_ns() - host.clock);
            }
            sleeps_in_ticks += host.sleeps - before;
        }));
        for (int frame = 0; frame < 70; ++frame) {
            while (m.in8(PORT_INPUT_STATUS) & 8) {
            }
            while (!(m.in8(PORT_INPUT_STATUS) & 8)) {
            }
        }
        EXPECT_EQ(writes, 60 * 18);
        EXPECT_LE(furthest_ahead, lead);
        EXPECT_GT(furthest_ahead, lead / 2);
        if (lead > 2'500'000) {
            EXPECT_EQ(sleeps_in_ticks, 0);
            EXPECT_LE(host.sleeps, 70 + 18 + 1);
        } else {
            EXPECT_GE(sleeps_in_ticks, 18);
        }
    }
}
