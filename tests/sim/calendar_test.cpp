// The turn change: the date moves on by the days run, and the wheels turn
// to it one half-step per timer tick.
#include <gtest/gtest.h>

#include <array>

#include "containers.h"
#include "core/startup.h"
#include "interface_art.h"
#include "sim/calendar.h"
#include "day_fixture.h"
#include "ui/planar.h"

namespace {

using Wheels = std::array<uint16_t, 7>;

// Starts on the turn change screen, since handle_calendar_screen leaves the wheels alone on
// another one.
struct Calendar : DayTest {
    Calendar() { g.core.current_screen = SCREEN_CALENDAR; }

    Wheels wheels() const {
        Wheels w;
        std::copy(std::begin(h.date_wheels), std::end(h.date_wheels), w.begin());
        return w;
    }
    // Puts date and wheels in agreement, so the half-steps counted afterwards come from the
    // pending days alone.
    void set_date(uint16_t day, uint16_t month, uint16_t year) {
        h.date_day = day;
        h.date_month = month;
        h.date_year = year;
        const Wheels w = wheels_of(day, month, year);
        std::copy(w.begin(), w.end(), h.date_wheels);
    }
    // The wheels at rest on a date. A wheel has two positions per digit or month, so rest is even
    // and an odd value is half way: 25.0.1854 gives 4, 10, 0, 2, 16, 10, 8. Months count from 0.
    static Wheels wheels_of(uint16_t day, uint16_t month, uint16_t year) {
        return {uint16_t(2 * (day / 10)), uint16_t(2 * (day % 10)), uint16_t(2 * month), uint16_t(2 * (year / 1000)),
                uint16_t(2 * (year / 100 % 10)), uint16_t(2 * (year / 10 % 10)), uint16_t(2 * (year % 10))};
    }
    // Passes of the turn change, a timer tick before each, until it enters
    // the map; the wheels after each pass.
    std::vector<Wheels> turn() {
        std::vector<Wheels> seen;
        // The limit ends a turn that never reaches the map. An old "map" entry would end the loop
        // before its first pass, so the log must hold none.
        for (int pass = 0; pass < 200 && !logged("map"); ++pass) {
            g.core.calendar_step_ticks = 0;
            handle_calendar_screen(g);
            // The pass that enters the map is left out, so the number of snapshots is the number
            // of half-steps.
            if (!logged("map")) seen.push_back(wheels());
        }
        return seen;
    }
};

// True if exactly one wheel went forward by one position, or the year's tens and units together.
// moved gets the lowest changed wheel and stays as it was if none changed.
bool one_half_step(const Wheels& before, const Wheels& after, size_t& moved) {
    int changed = 0;
    for (size_t i = 0; i < 7; ++i) {
        if (before[i] == after[i]) continue;
        // Two positions for each of 12 months or 10 digits; the last one wraps, so 19 to 0 is a
        // valid step.
        const uint16_t steps = i == 2 ? 24 : 20;
        // The year's carry turns the tens wheel with the units wheel.
        if (after[i] != (before[i] + 1) % steps) return false;
        if (changed++ == 0) moved = i;
    }
    // The scan runs upwards, so a second change after wheel 5 can only be wheel 6.
    return changed == 1 || (changed == 2 && moved == 5);
}

TEST_F(Calendar, TheDateMovesOnAndTheWheelsTurnForwardsOneAfterTheOther) {
    struct Case {
        uint16_t day, month, year, pending, feb_before;
        uint16_t day_after, month_after, year_after, feb_after;
        size_t steps;
    };
    // Wheels only turn forwards, so a smaller digit goes the long way round. 25.0. and 20 days is
    // day 45, less January's 31 the 14th: the tens go 4 to 2 in 18 half-steps, the units 10 to 8
    // in 18, the month 0 to 2 in 2.
    const Case cases[] = {
        {25, 0, 1854, 20, 28, 14, 1, 1854, 28, 18 + 18 + 2},
        {20, 11, 1855, 22, 28, 11, 0, 1856, 29, 18 + 2 + 2 + 2},
        {20, 11, 1856, 22, 29, 11, 0, 1857, 28, 18 + 2 + 2 + 2},
        {20, 11, 1859, 22, 28, 11, 0, 1860, 29, 18 + 2 + 2 + 2},  // 9 to 0: the tens turn with the units
        {28, 1, 1856, 1, 28, 29, 1, 1856, 29, 2},                  // February by its own year
        {28, 1, 1855, 1, 29, 1, 2, 1855, 28, 16 + 6 + 2},
        {31, 0, 1857, 1, 28, 1, 1, 1857, 28, 14 + 0 + 2},
    };
    for (const Case& c : cases) {
        log.clear();
        set_date(c.day, c.month, c.year);
        h.pending_days = c.pending;
        // Some rows start with the wrong length for their year: 28.1.1855 with 29 must still move
        // on to 1 March.
        g.sim.month_lengths[1] = c.feb_before;
        const Wheels start = wheels();
        const std::vector<Wheels> seen = turn();
        const std::string what = std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year);

        EXPECT_EQ(+h.date_day, c.day_after) << what;
        EXPECT_EQ(+h.date_month, c.month_after) << what;
        EXPECT_EQ(+h.date_year, c.year_after) << what;
        EXPECT_EQ(+h.pending_days, 0) << what;
        EXPECT_EQ(g.sim.month_lengths[1], c.feb_after) << what;
        // Has to stop the test on a mismatch, as back() below needs at least one snapshot.
        ASSERT_EQ(seen.size(), c.steps) << what;
        EXPECT_EQ(seen.back(), wheels_of(c.day_after, c.month_after, c.year_after)) << what;
        size_t last_wheel = 0;
        Wheels before = start;
        for (const Wheels& after : seen) {
            size_t moved = 0;
            ASSERT_TRUE(one_half_step(before, after, moved)) << what;
            const size_t wheel = std::min<size_t>(moved, 5);  // the year's wheels turn as one
            EXPECT_GE(wheel, last_wheel) << what << ": the wheels turn in order";
            last_wheel = wheel;
            before = after;
        }
        EXPECT_EQ(log, (std::vector<std::string>{"history", "map"})) << what;
    }
}

TEST_F(Calendar, TheYearsCarryTurnsTheTensWheelOverTwoHalfSteps) {
    set_date(20, 11, 1859);
    h.pending_days = 22;
    const std::vector<Wheels> seen = turn();
    ASSERT_GE(seen.size(), 2u);
    // The year turns last, so the snapshot before the final one has both wheels between digits:
    // tens 10, 11, 12 and units 18, 19, 0.
    const Wheels& half = seen[seen.size() - 2];
    EXPECT_EQ(half[5], 11);
    EXPECT_EQ(half[6], 19);
    EXPECT_EQ(seen.back()[5], 12);
    EXPECT_EQ(seen.back()[6], 0);
}

TEST_F(Calendar, WithNoDaysTheWheelsStandAndTheNewsFollowAtOnce) {
    set_date(14, 1, 1854);
    g.sim.wheel_targets = {8, 2, 2, 0};
    h.pending_days = 0;
    // A pass that turned a wheel would leave a snapshot, so an empty result means the first pass
    // went straight to the map.
    EXPECT_TRUE(turn().empty());
    EXPECT_EQ(+h.date_day, 14);
    EXPECT_EQ(log, (std::vector<std::string>{"history", "map"}));
}

TEST_F(Calendar, TheWheelsStepOncePerTimerTickAndSwallowClicks) {
    set_date(3, 4, 1854);
    h.pending_days = 5;
    // While the counter is not 0 a pass changes nothing, and even the click stays.
    g.core.calendar_step_ticks = 1;
    g.core.clicked_hotspot = 0x14;
    handle_calendar_screen(g);
    EXPECT_EQ(+h.date_day, 3) << "no tick yet";
    EXPECT_EQ(g.core.clicked_hotspot, 0x14);
    g.core.calendar_step_ticks = 0;
    handle_calendar_screen(g);
    // The whole date moves in the first pass; the wheels only follow, here the units from 6 to 7
    // on their way to 16.
    EXPECT_EQ(+h.date_day, 8);
    EXPECT_EQ(+h.date_wheels[1], 7);
    EXPECT_EQ(g.core.clicked_hotspot, 0);
    EXPECT_EQ(g.core.calendar_step_ticks, 1);
    handle_calendar_screen(g);
    EXPECT_EQ(+h.date_wheels[1], 7);

    g.core.current_screen = SCREEN_MAP;
    g.core.calendar_step_ticks = 0;
    handle_calendar_screen(g);
    EXPECT_EQ(+h.date_wheels[1], 7) << "only while the turn change is the screen";
}

TEST_F(Calendar, TheWheelsAreDrawnOnTheMapScreensOnly) {
    const std::vector<sampledata::Canvas> pictures = sampledata::interface_pictures();
    const sampledata::Bytes run = sampledata::planar_picture_run(pictures);
    std::copy(run.begin(), run.end(), g.core.hau_area.begin());
    g.core.hau_length = uint16_t(run.size());
    index_hau_pictures(g);
    // Odd positions are included to cover the pictures between two digits, and 23 and 19 are the
    // last of their wheels.
    const Wheels w = {6, 3, 23, 2, 16, 11, 19};
    std::copy(w.begin(), w.end(), h.date_wheels);

    // Four neighbouring pixels lie in four planes at one offset, 80 bytes to a row: x 5, y 2 is
    // plane 1, offset 161 from the page base.
    auto pixel = [this](int x, int y) {
        return g.machine.plane(x % 4)[draw_page_base(g) + size_t(y) * 80 + size_t(x) / 4];
    };
    auto shows_wheels = [&] {
        for (size_t i = 0; i < 7; ++i) {
            // The 20 digit pictures start at 11, the month pictures right after them at 31.
            const sampledata::Canvas& pic = pictures[(i == 2 ? 31 : 11) + w[i]];
            const int x0 = wheel_positions[i] - 1;
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x)
                    if (pixel(x0 + x, WHEEL_Y + y) != pic.at(x, y)) return false;
        }
        return true;
    };
    for (uint16_t screen : {SCREEN_OFFICE, SCREEN_SHIP_STATUS, SCREEN_MAP, SCREEN_CALENDAR, SCREEN_PORT_MENU,
                            SCREEN_FLEET_LIST, SCREEN_ROUTE_PLANNING}) {
        // Wiped for each screen, or wheels drawn for the one before would still be found.
        for (int plane = 0; plane < 4; ++plane) std::fill_n(g.machine.plane_for_test(plane), 65536, uint8_t(0xEE));
        g.core.current_screen = screen;
        draw_calendar_wheels(g);
        const bool on_map = screen != SCREEN_OFFICE && screen != SCREEN_SHIP_STATUS;
        EXPECT_EQ(shows_wheels(), on_map) << screen;
        // shows_wheels is also false for a partly drawn set, so a pixel inside the first wheel
        // must still hold the fill.
        if (!on_map) {
            EXPECT_EQ(pixel(wheel_positions[0], WHEEL_Y + 2), 0xEE) << screen;
        }
    }
}

}  // namespace
