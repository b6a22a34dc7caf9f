// The turn change: the days the loop ran are added to the date, and the date
// wheels turn to it one half-step per timer tick, like an odometer.
#include "sim/calendar.h"

#include "game.h"
#include "ui/planar.h"

namespace {

enum : size_t { DAY_TENS, DAY_UNITS, MONTH, YEAR_THOUSANDS, YEAR_HUNDREDS, YEAR_TENS, YEAR_UNITS };
constexpr uint16_t NEW_YEAR_STEPS = 2;
// Nonzero with a low byte of 0: no step is left to count, yet the year branch must run once more
// to finish the carry.
constexpr uint16_t YEAR_CARRY = 0x0100;

// Positions count half-steps, two to a digit or month, and wrap to 0 after the last one.
uint16_t next_position(uint16_t position, uint16_t steps) {
    return uint16_t(position + 1 == steps ? 0 : position + 1);
}

// One half-step of the first wheel that has not reached its target; false
// when every wheel stands.
bool step_one_wheel(Game& g) {
    uint16_t* wheels = g.state.image.header.date_wheels;
    auto& targets = g.sim.wheel_targets;
    // The wheels turn one after another and only forward: day tens going from 3 to 0 run from
    // position 6 up to 19 and on to 0, 14 half-steps.
    if (wheels[DAY_TENS] != targets[TARGET_DAY_TENS]) {
        wheels[DAY_TENS] = next_position(wheels[DAY_TENS], DIGIT_WHEEL_STEPS);
    } else if (wheels[DAY_UNITS] != targets[TARGET_DAY_UNITS]) {
        wheels[DAY_UNITS] = next_position(wheels[DAY_UNITS], DIGIT_WHEEL_STEPS);
    } else if (wheels[MONTH] != targets[TARGET_MONTH]) {
        wheels[MONTH] = next_position(wheels[MONTH], MONTH_WHEEL_STEPS);
    } else if (targets[TARGET_YEAR_STEPS] != 0) {
        uint16_t& steps = targets[TARGET_YEAR_STEPS];
        // Two calls move the year by one. From 1854 the units go 8, 9, 10 while steps goes 2, 1,
        // 0; from 1859 the units go 18, 19, 0 and the tens 10, 11, 12, with steps at 2,
        // YEAR_CARRY, 0.
        if (wheels[YEAR_UNITS] < 18) {
            ++wheels[YEAR_UNITS];
            steps = uint16_t((steps & 0xFF00) | ((steps - 1) & 0xFF));
        } else if ((steps & 0xFF) != 0) {
            // The units wheel passes 9: the tens wheel turns with it.
            ++wheels[YEAR_TENS];
            ++wheels[YEAR_UNITS];
            steps = YEAR_CARRY;
        } else {
            ++wheels[YEAR_TENS];
            wheels[YEAR_UNITS] = 0;
            steps = 0;
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

const std::array<uint16_t, 8> wheel_positions = {239, 248, 258, 271, 280, 289, 298, 0};

uint16_t month_length(Game& g, uint16_t month, uint16_t year) {
    // February follows the year, so a game loaded in another run counts its leap day.
    if (month == 1) g.sim.month_lengths[1] = year % 4 == 0 ? 29 : 28;
    return g.sim.month_lengths[month % 12];
}

// Crosses one month end at most, so the pending days must not reach past the next month. 30
// January plus 5 days gives 35; less 31 that is 4 February. Clearing pending_days makes a repeated
// call do nothing, which handle_calendar_screen relies on.
void advance_calendar_date(Game& g, GameHeader& h) {
    if (h.pending_days == 0) return;
    auto& targets = g.sim.wheel_targets;
    const uint16_t day = uint16_t(h.date_day + h.pending_days);
    const uint16_t length = month_length(g, h.date_month, h.date_year);
    if (day <= length) {
        h.date_day = day;
    } else {
        h.date_day = uint16_t(day - length);
        if (++h.date_month > 11) {
            ++h.date_year;
            g.sim.month_lengths[1] = h.date_year % 4 == 0 ? 29 : 28;
            h.date_month = 0;
            targets[TARGET_YEAR_STEPS] = NEW_YEAR_STEPS;
        }
    }
    targets[TARGET_MONTH] = uint16_t(2 * h.date_month);
    // Day 27 gives a tens target of 4 and a units target of 14.
    const uint16_t tens = uint16_t(h.date_day / 10 > 3 ? 3 : h.date_day / 10);
    targets[TARGET_DAY_TENS] = uint16_t(2 * tens);
    targets[TARGET_DAY_UNITS] = uint16_t(2 * (h.date_day - 10 * tens));
    h.pending_days = 0;
}

void handle_calendar_screen(Game& g) {
    if (g.core.current_screen != SCREEN_CALENDAR) return;
    const SimCalls& calls = *g.sim.calls;
    calls.animate_map(g);
    if (g.core.calendar_step_ticks != 0) return;
    g.core.calendar_step_ticks = 1;
    // The date moves on the first pass only; later passes just turn the wheels.
    advance_calendar_date(g, g.state.image.header);
    g.core.clicked_hotspot = 0;
    if (step_one_wheel(g)) {
        draw_calendar_wheels(g);
        return;
    }
    // The events wait until every wheel stands, and run before the map is entered.
    calls.apply_historic_events(g);
    calls.enter_map_screen(g);
}

void draw_calendar_wheels(Game& g) {
    switch (g.core.current_screen) {
        case SCREEN_MAP:
        case SCREEN_CALENDAR:
        case SCREEN_PORT_MENU:
        case SCREEN_FLEET_LIST:
        case SCREEN_ROUTE_PLANNING: break;
        default: return;
    }
    const uint16_t* wheels = g.state.image.header.date_wheels;
    for (size_t i = 0; i < 7; ++i) {
        const uint16_t first = i == MONTH ? FIRST_MONTH_WHEEL_PICTURE : FIRST_DIGIT_WHEEL_PICTURE;
        // Digit wheels use pictures 11 to 30 and the month wheel 31 to 54, one for each half-step.
        draw_hau_picture_to_page(g, uint16_t(first + wheels[i]), uint16_t(wheel_positions[i] - 1), WHEEL_Y);
    }
}
