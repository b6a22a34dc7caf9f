// End of turn, the day loop and the next turn order.
#include <gtest/gtest.h>

#include <limits>

#include "sim/turns.h"
#include "day_fixture.h"
#include "ui/context.h"

namespace {

constexpr uint8_t LEG = 10;  // a leg of the sea graph the ships below have passed

// Starts each test at the last player's turn, so that a single end_turn runs the day loop.
// turn_position is twice the index into turn_order: 6 is the fourth player, and a game of two has
// its last turn at 2. The turn change sets it back to 0, so tests that run the days again must set
// it anew.
struct Turns : DayTest {
    Turns() {
        h.date_year = 1855;
        h.end_year = 1870;
        clock_random = 2;  // no attack or seizure in any port
        h.turn_position = 6;  // the last player's turn
    }
    // A ship of player i that reaches port `port` at `time` of the next day.
    ShipRecord& arriving(int i, int slot, uint16_t port, uint16_t time) {
        // A negative target stands for a port. With the distance sailed equal to the length of the
        // leg, the ship has no way left to go, and only state_timer decides when in the day it
        // arrives.
        ShipRecord& sh = ship(i, slot, int16_t(-port));
        sh.route[0] = LEG;
        sh.distance_sailed = g.state.sea_segments[LEG].length;
        sh.state_timer = time;  // the departure delay leaves 179 - time ticks
        return sh;
    }
    // Stops the loop after day n.
    void stop_after_day(int n) {
        // The check hook runs after the day has been counted, so n = 1 stops the loop after its
        // first day. The count starts again with each run of the loop, and the hook stays set for
        // later end_turn calls until it is replaced.
        on_player_checks = [this, n](PlayerRecord&) {
            if (h.pending_days == n) g.sim.day_loop_stop = 1;
        };
    }
};

TEST_F(Turns, TheFirstPlayersPassTheMapOnAndTheLastRunsTheDays) {
    players_in_game(3);
    h.turn_position = 0;
    player(1).offices[0].office_port = 14;
    end_turn(g);
    // The unary plus passes gtest a promoted copy instead of a reference to the field, and makes
    // byte fields print as numbers.
    EXPECT_EQ(+h.turn_position, 2);
    EXPECT_EQ(+h.current_player_index, 1);
    EXPECT_EQ(+h.current_player_record, player_record_offset(1));
    EXPECT_EQ(+h.map_section, section_of(14));  // no event: his head office's view
    EXPECT_EQ(log, (std::vector<std::string>{"map"}));
    EXPECT_EQ(+h.pending_days, 0);

    end_turn(g);
    EXPECT_EQ(+h.current_player_index, 2);
    EXPECT_EQ(+h.pending_days, 0);

    end_turn(g);
    // With no ship arriving nothing stops the loop early, so it runs to its limit, and the turn
    // order stays as it was.
    EXPECT_EQ(+h.pending_days, DAY_LOOP_LIMIT);
    EXPECT_EQ(+h.year_ticks, DAY_LOOP_LIMIT * TICKS_PER_DAY);
    EXPECT_EQ(g.core.current_screen, SCREEN_CALENDAR);
    EXPECT_EQ(+h.turn_position, 0);
    EXPECT_EQ((std::vector<uint16_t>(h.turn_order, h.turn_order + 3)), (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(+h.date_day, 1);  // the turn change moves the date
}

TEST_F(Turns, TheNextPlayerSeesTheSectionOfHisEventOrHisHeadOffice) {
    struct Case {
        uint16_t stored, event_time, shown;
    };
    // Section 2 is also the value the field is reset to, so a stored 2 counts as an event only
    // with a real time beside it: 120 shows section 2, while 0xFFFF or NO_EVENT_TIME shows the
    // head office's section 4. Any other stored section, such as 6, is shown even though the time
    // is already 0xFFFF.
    const Case cases[] = {{6, 0xFFFF, 6}, {2, 0xFFFF, 4}, {2, NO_EVENT_TIME, 4}, {2, 120, 2}};
    for (const Case& c : cases) {
        h.turn_position = 0;
        player(1).offices[0].office_port = 14;  // section 4
        player(1).event_map_section = c.stored;
        player(1).event_time = c.event_time;
        end_turn(g);
        EXPECT_EQ(+h.map_section, c.shown) << c.stored << " " << c.event_time;
        EXPECT_EQ(+player(1).event_map_section, 2);
    }
}

TEST_F(Turns, TheFirstArrivalsOfADayOrderTheNextTurns) {
    struct Case {
        int arrivals[4];  // time of day of each player's arrival, -1 none
        uint16_t order[4];
    };
    // Players with an arrival come first by time, the others follow in record order. In the third
    // case the times 0, 150 and 179 give players 2, 0 and 3, then player 1, who has none; time 0
    // is a valid arrival.
    const Case cases[] = {
        {{90, 30, -1, -1}, {1, 0, 2, 3}},
        {{-1, -1, 40, 40}, {2, 3, 0, 1}},  // equal times keep record order
        {{150, -1, 0, 179}, {2, 0, 3, 1}},
    };
    for (const Case& c : cases) {
        log.clear();
        h.turn_position = 6;
        for (int i = 0; i < 4; ++i) {
            // The ship of the case before must go, or it would take part in this order too.
            player(i).ships[0] = ShipRecord{};
            if (c.arrivals[i] >= 0) arriving(i, 0, uint16_t(5 + 10 * i), uint16_t(c.arrivals[i]));
        }
        end_turn(g);
        // An arrival ends the loop with the day it falls on, not at once, so later arrivals of
        // that day still count for the order.
        EXPECT_EQ(+h.pending_days, 1);
        EXPECT_EQ((std::vector<uint16_t>(h.turn_order, h.turn_order + 4)),
                  (std::vector<uint16_t>(c.order, c.order + 4)));
        const int first = c.order[0];
        EXPECT_EQ(+h.current_player_index, first);
        EXPECT_EQ(+h.map_section, section_of(uint16_t(5 + 10 * first)));
        EXPECT_EQ(+player(first).event_map_section, 2);
        EXPECT_EQ(world_update_days, 1) << "the day of the events still runs its world updates";
        world_update_days = 0;
    }
}

TEST_F(Turns, WithFewerPlayersTheLastPlaceRepeats) {
    players_in_game(2);
    h.turn_position = 2;
    arriving(1, 0, 7, 60);
    end_turn(g);
    // Only two players are in the game, so places three and four repeat the last one, player 0.
    // Building the order also sets the event times to 0xFFFF, ready for the next run.
    EXPECT_EQ((std::vector<uint16_t>(h.turn_order, h.turn_order + 4)), (std::vector<uint16_t>{1, 0, 0, 0}));
    EXPECT_EQ(+player(0).event_time, 0xFFFF);
    EXPECT_EQ(+player(1).event_time, 0xFFFF);
}

TEST_F(Turns, AnEventKeepsTheEarliestTimeAndAnEqualOneReplacesItsSection) {
    PlayerRecord& p = player(0);
    p.event_time = NO_EVENT_TIME;
    register_player_event(g, 150, 5, p);
    // This event is later than 150, so neither the time nor the section may change.
    register_player_event(g, DOCK_EVENT_TIME, 25, p);
    EXPECT_EQ(+p.event_time, 150);
    EXPECT_EQ(+p.event_map_section, section_of(5));
    // An equal time does replace the section: the comparison lets through what is not later. The
    // section also goes into day_loop_stop, which ends the loop.
    register_player_event(g, 150, 25, p);
    EXPECT_EQ(+p.event_map_section, section_of(25));
    EXPECT_EQ(g.sim.day_loop_stop, section_of(25));
}

TEST_F(Turns, DaysWithoutWorldUpdatesAtTheYearsEndLengthenTheCycle) {
    struct Case {
        uint16_t year;
        uint16_t start_ticks;
        int arrival_day;  // 0 none
        uint16_t days;
        uint16_t ticks_after;
    };
    // The limit counts days with world updates. In 1855 the 20th day reaches YEAR_END_TICKS
    // without an update and the 21st wraps to 0 with one, which makes 19 + 1 = 20 updates. The
    // leap year has a second day without an update, hence 22 days. In the third case the event
    // stops the loop on the day without an update, so none has run.
    const Case cases[] = {
        {1855, YEAR_END_TICKS - 20 * TICKS_PER_DAY, 0, 21, 0},
        {1856, YEAR_END_TICKS - 20 * TICKS_PER_DAY, 0, 22, 0},
        {1855, YEAR_END_TICKS - TICKS_PER_DAY, 1, 1, YEAR_END_TICKS},  // an event on 31 December
        {1856, 0, 0, 20, 20 * TICKS_PER_DAY},
    };
    for (const Case& c : cases) {
        h.date_year = c.year;
        h.year_ticks = c.start_ticks;
        h.turn_position = 6;
        world_update_days = 0;
        player(0).ships[0] = ShipRecord{};
        if (c.arrival_day) arriving(0, 0, 3, 100);
        end_turn(g);
        EXPECT_EQ(+h.pending_days, c.days) << c.year;
        EXPECT_EQ(+h.year_ticks, c.ticks_after) << c.year;
        EXPECT_EQ(world_update_days, c.days == 1 ? 0 : 20) << c.year;
    }
}

TEST_F(Turns, ALeapYearWrapsOnlyOnItsThreeHundredAndSixtySixthDay) {
    h.date_year = 1856;
    // The first run lands exactly on YEAR_TICKS, which must not wrap yet in a leap year and brings
    // no world update. The next day wraps to 0 and has its update.
    h.year_ticks = YEAR_TICKS - TICKS_PER_DAY;
    stop_after_day(1);
    end_turn(g);
    EXPECT_EQ(+h.year_ticks, YEAR_TICKS);
    EXPECT_EQ(world_update_days, 0);
    h.turn_position = 6;
    end_turn(g);
    EXPECT_EQ(+h.year_ticks, 0);
    EXPECT_EQ(world_update_days, 1);
}

TEST_F(Turns, TheLoanTermAddsInterestEveryEighthDayThenTheDebtGrows) {
    PlayerRecord& p = player(0);
    p.loan_debt = 100000;
    p.loan_days_left = LOAN_TERM_DAYS;
    p.loan_interest = 500;
    stop_after_day(1);
    end_turn(g);
    EXPECT_EQ(+p.loan_debt, 100000);
    h.turn_position = 6;
    end_turn(g);
    // Interest falls due when the days left divide by 8. The term starts at 730, so the first day,
    // 729, adds nothing and the second, 728 = 8 * 91, adds 500.
    EXPECT_EQ(+p.loan_days_left, 728);
    EXPECT_EQ(+p.loan_debt, 100500);  // the second day
    // Without the hook the loop runs its full 20 days, passing 720 and 712 for two more payments
    // of 500.
    on_player_checks = nullptr;
    h.turn_position = 6;
    end_turn(g);  // 20 days: 720, 712
    EXPECT_EQ(+p.loan_days_left, 708);
    EXPECT_EQ(+p.loan_debt, 101500);

    p.loan_days_left = 1;
    p.loan_debt = 40000;
    stop_after_day(2);
    h.turn_position = 6;
    end_turn(g);
    // The last day of the term adds interest, the next the first 1/200.
    EXPECT_EQ(+p.loan_days_left, 0);
    // The day that brings the term to 0 still adds interest, giving 40500. The next adds 40500 /
    // 200 = 202, rounded down, for 40702.
    EXPECT_EQ(+p.loan_debt, (40000 + 500) + (40000 + 500) / 200);
}

TEST_F(Turns, AnOverdueDebtGrowsByAWideQuotientAndStopsAtTheLargestSum) {
    struct Case {
        int32_t debt, after;
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
    // 13107200 / 200 is 65536, the first quotient that no longer fits 16 bits. 2146000000 would
    // grow by 10730000 past the largest int32_t, so it stops there, and a debt already at the
    // maximum stays.
    const Case cases[] = {{13107200, 13107200 + 65536}, {2000000000, 2010000000}, {2146000000, max}, {max, max}};
    for (const Case& c : cases) {
        player(0).loan_debt = c.debt;
        player(0).loan_days_left = 0;
        stop_after_day(1);
        h.turn_position = 6;
        end_turn(g);
        EXPECT_EQ(+player(0).loan_debt, c.after) << c.debt;
    }
}

// The players' records lie at other alignments in the image (the second and
// the fourth debt on no 4-byte boundary): each debt grows on its own day.
TEST_F(Turns, EveryPlayersDebtGrowsWhereverItsRecordLies) {
    players_in_game(4);
    for (int k = 0; k < PLAYER_COUNT; ++k) {
        player(k).loan_debt = 20000 * (k + 1);
        // Players 0 and 2 are overdue and grow by 1/200, so 20000 becomes 20100. Players 1 and 3
        // go from 9 days left to 8, an interest day, so 40000 becomes 40300.
        player(k).loan_days_left = k % 2 == 0 ? 0 : 9;
        player(k).loan_interest = 300;
    }
    stop_after_day(1);
    end_turn(g);
    for (int k = 0; k < PLAYER_COUNT; ++k) {
        const int32_t debt = 20000 * (k + 1);
        EXPECT_EQ(+player(k).loan_debt, k % 2 == 0 ? debt + debt / 200 : debt + 300) << k;
    }
}

TEST_F(Turns, TheLastDayOfTheGameShowsTheRankingAndNothingElseRuns) {
    struct Case {
        uint16_t year;
        int16_t options_result;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {1855, 1, {"ranking", "options", "map"}},
        {1856, -1, {"ranking", "options", "start menu", "map"}},
    };
    for (const Case& c : cases) {
        log.clear();
        h.date_year = c.year;
        h.end_year = uint16_t(c.year + 1);
        h.year_ticks = YEAR_TICKS - TICKS_PER_DAY;
        h.pending_days = 0;
        h.turn_position = 6;
        g.core.current_screen = SCREEN_MAP;
        ShipRecord& sh = arriving(0, 0, 3, 50);
        // The flag carries data both ways: it is 1 when the options open and holds their result
        // afterwards, where -1 leads through the start menu. end_turn must clear it again. The
        // hook refers to `c`, so each round has to set its own.
        on_options = [this, &c] {
            EXPECT_EQ(options_caller_flag(g), 1);
            options_caller_flag(g) = uint16_t(c.options_result);
        };
        end_turn(g);
        EXPECT_EQ(log, c.calls) << c.year;
        EXPECT_EQ(+h.pending_days, 0);
        EXPECT_EQ(+sh.state_timer, 50) << "no ship moves on the last day";
        EXPECT_EQ(options_caller_flag(g), 0);
        EXPECT_NE(g.core.current_screen, SCREEN_CALENDAR);
    }
}

TEST_F(Turns, WhenTheLastPlayersGoOutTheGameOverFilmPrecedesTheOptions) {
    players_in_game(2);
    h.turn_position = 2;
    int checked = 0;
    // Clears the name and lowers the player count while the day is still going through the
    // players. The walk must not shorten with that count, or the second player would be left out.
    on_player_checks = [this, &checked](PlayerRecord& p) {
        ++checked;
        p.player_name[0] = p.player_name[1] = 0;
        --h.players_in_game;
        g.sim.day_loop_stop = 1;
    };
    end_turn(g);
    EXPECT_EQ(checked, 2) << "the player after the first one out is still processed";
    EXPECT_EQ(log, (std::vector<std::string>{"film 17e", "options", "map"}));
    EXPECT_EQ(world_update_days, 0);
}

TEST_F(Turns, TheYearlyDemandScalingRunsWhenItsCountdownEnds) {
    h.economy_countdown = 3;
    end_turn(g);
    h.turn_position = 0;
    // The countdown ends on the third day and starts again at ECONOMY_PERIOD; the other 17 of the
    // 20 days then count down from there.
    EXPECT_EQ(+h.economy_countdown, ECONOMY_PERIOD - 17);
    EXPECT_EQ(std::count(log.begin(), log.end(), "scale demand"), 1);
}

TEST_F(Turns, TheSeasonIsWorkedOutBeforeTheFirstDay) {
    // A stale value on purpose: 0x08 afterwards shows that the season was worked out from
    // year_ticks. The bit moves from 0x80 towards 0x01 as the year goes on, with the first step
    // between ticks 8233 and 8234.
    g.sim.season_bit = 0x80;
    h.year_ticks = 32768;
    stop_after_day(1);
    end_turn(g);
    EXPECT_EQ(g.sim.season_bit, 0x08);
    EXPECT_EQ(season_bit_of(0), 0x80);
    EXPECT_EQ(season_bit_of(57000), 0x01);
    EXPECT_EQ(season_bit_of(8233), 0x80);
    EXPECT_EQ(season_bit_of(8234), 0x40);
}

}  // namespace
