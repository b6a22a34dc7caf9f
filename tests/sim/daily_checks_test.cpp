// A player's daily checks: goods spoiling in his offices, raids, his company
// value, and the year's close with taxes and the fleet tax.
#include <gtest/gtest.h>

#include <cstring>

#include "sim/daily_checks.h"
#include "sim_fixture.h"
#include "ui/context.h"
#include "ui/films.h"

namespace {

constexpr double OUT_FILM_TICKS = 240;

// A game of two, so that one can drop out and leave a count of 1. The year is the fourth of the
// game, which is why the tests look at worth_history[3].
struct Checks : ::testing::Test {
    SimRig r;
    Game& g = r.g;
    PlayerRecord& p = r.player(0);

    Checks() {
        g.state.image.header.players_in_game = 2;
        g.state.image.header.date_year = START_YEAR + 3;
        std::memcpy(p.player_name, "abc", 4);
        p.net_worth = 500000;
        p.offices[0].office_port = 1;  // the head office, at a quiet port
    }
    void at_year_end() { g.state.image.header.year_ticks = YEAR_END_TICKS; }
    bool out() const { return !player_in_game(p); }
};

TEST(FleetTax, StepsAtItsCapacityLimits) {
    const struct {
        uint32_t capacity;
        // Each pair of rows brackets a step: 175 pays 57 a unit, 9975, and 176 starts at 10000.
        // Above a step only the units beyond it pay its rate, so 351 gives 10000 + 85 * 175 =
        // 24875.
        int32_t tax;
    } cases[] = {{0, 0},         {175, 9975},   {176, 10000},  {351, 10000 + 85 * 175},
                 {352, 25000},   {704, 25000 + 127 * 352},    {705, 70000}, {1000, 70000 + 150 * 295}};
    for (const auto& c : cases) EXPECT_EQ(fleet_tax(c.capacity), c.tax) << c.capacity;
}

TEST_F(Checks, AWorthAtTheLimitPutsThePlayerOut) {
    // The limit itself already counts as bankrupt; one above it is still in.
    p.net_worth = BANKRUPTCY_WORTH + 1;
    check_bankruptcy_and_year_end(g, p);
    EXPECT_FALSE(out());
    EXPECT_EQ(g.sim.day_loop_stop, 0);

    p.net_worth = BANKRUPTCY_WORTH;
    // Taxes fall due on the same day, to show that a bankrupt player's year is not closed.
    at_year_end();
    p.taxes_due = 100;
    const double ticks = r.ticks_during([&] { check_bankruptcy_and_year_end(g, p); });
    EXPECT_NEAR(ticks, OUT_FILM_TICKS, 4.0);
    EXPECT_TRUE(out());
    EXPECT_EQ(p.player_name[2], 'c');  // only the first word is cleared
    EXPECT_EQ(g.state.image.header.players_in_game, 1);
    EXPECT_EQ(g.sim.day_loop_stop, 1);
    const FilmDescriptor* film = find_film(g, 0x196);
    // The film is shared by both ways of going out, and its text numbers tell them apart: a tax
    // shortfall sets 0x2C7 and 0x2C8.
    EXPECT_EQ(film->text_1.number, 0x2C9);
    EXPECT_EQ(film->text_2.number, 0x2CA);
    EXPECT_EQ(+p.taxes_due, 100);  // the year is not closed for him
}

TEST_F(Checks, TheYearClosesOnlyOnItsLastProcessingDay) {
    p.trade_income = 5;
    p.taxes_due = 100;
    p.offices[0].office_cash = 1000;
    // Still short of the year's end, so neither the income is reset nor the tax taken.
    g.state.image.header.year_ticks = YEAR_END_TICKS - 179;
    check_bankruptcy_and_year_end(g, p);
    EXPECT_EQ(+p.trade_income, 5);
    EXPECT_EQ(+p.taxes_due, 100);

    at_year_end();
    p.trade_expenses = p.repair_costs = p.wages_paid = 7;
    check_bankruptcy_and_year_end(g, p);
    EXPECT_EQ(+p.worth_history[3], 500000);
    EXPECT_EQ(p.trade_income + p.trade_expenses + p.repair_costs + p.wages_paid, 0);
    // The tax comes out of the head office's cash: 1000 - 100.
    EXPECT_EQ(+p.offices[0].office_cash, 900);
    EXPECT_EQ(+p.taxes_due, 0);  // no ships: no fleet tax
}

TEST_F(Checks, AShortfallIsCarriedWithAQuarterAndTheFleetTaxAdded) {
    at_year_end();
    p.taxes_due = 20000;
    p.offices[0].office_cash = 8000;
    // Ships in service and in the repair dock count; unpaid and building ones do not.
    const struct {
        uint8_t state;
        uint16_t capacity;
    } fleet[] = {{SHIP_IN_SERVICE, 100}, {SHIP_IN_REPAIR, 76}, {SHIP_UNPAID, 300}, {SHIP_BUILDING, 300}};
    // The two that count make 100 + 76 = 176, exactly the first step of the fleet tax; one of the
    // 300s on top would pass the next step at 352.
    for (int i = 0; i < 4; ++i) {
        p.ships[i].ship_state = fleet[i].state;
        p.ships[i].capacity = fleet[i].capacity;
    }
    check_bankruptcy_and_year_end(g, p);
    EXPECT_FALSE(out());
    EXPECT_EQ(+p.offices[0].office_cash, 0);
    // 20000 due less 8000 in cash leaves 12000; a quarter more is 15000, and the fleet tax for 176
    // adds 10000.
    EXPECT_EQ(+p.taxes_due, 15000 + 10000);
}

TEST_F(Checks, AShortfallOfTheLimitPutsThePlayerOut) {
    at_year_end();
    p.taxes_due = 20000;
    // Short by 16000, where the 12000 of the test before was still carried over.
    p.offices[0].office_cash = 4000;
    p.ships[0].capacity = 500;
    check_bankruptcy_and_year_end(g, p);
    EXPECT_TRUE(out());
    EXPECT_EQ(+p.offices[0].office_cash, 0);
    EXPECT_EQ(+p.worth_history[3], 500000);  // the history was written first
    const FilmDescriptor* film = find_film(g, 0x196);
    EXPECT_EQ(film->text_1.number, 0x2C7);
    EXPECT_EQ(film->text_2.number, 0x2C8);
    EXPECT_EQ(g.sim.day_loop_stop, 1);
}

TEST_F(Checks, StoredGoodsSpoilWhenTheirCounterRunsOut) {
    OfficeRecord& o = p.offices[1];
    o.office_port = 7;
    // Only a counter going from 1 to 0 spoils its goods. 0 and 0xFFFF are not counted down, so
    // those goods keep.
    const uint16_t counters[] = {1, 5, 0, 0xFFFF};
    for (int s = 0; s < 4; ++s) {
        o.store_goods[s] = uint16_t(3 + s);
        o.store_quantities[s] = 1234;
        o.store_prices[s] = 50;
        o.store_perish[s] = counters[s];
    }
    const double ticks = r.ticks_during([&] { perish_office_goods(g, p); });
    EXPECT_NEAR(ticks, 260, 4.0);  // one spoiled-goods film
    EXPECT_EQ(o.store_goods[0] + o.store_quantities[0] + o.store_prices[0] + o.store_perish[0], 0);
    // What the spoiling leaves set for the film's text: the goods' number, the port counted from 0
    // (7 becomes 6) and the quantity with a thousands dot.
    EXPECT_EQ(current_item(g), 3);
    EXPECT_EQ(g.state.current_port_index, 6);
    EXPECT_EQ(std::string(g.ui.text_arg_j.begin(), g.ui.text_arg_j.begin() + 6), "1.234#");
    EXPECT_EQ(o.store_perish[1], 4);
    EXPECT_EQ(o.store_perish[2], 0);
    EXPECT_EQ(o.store_perish[3], 0xFFFF);
    EXPECT_EQ(o.store_goods[2], 5);
}

TEST_F(Checks, RaidsAreRolledEvery31Days) {
    p.raid_countdown = 0;
    // A countdown of 0 means roll now and start again, so thirty more calls bring it back to 0 and
    // the next one rolls.
    raid_offices(g, p);  // a new player is rolled on his first day
    EXPECT_EQ(p.raid_countdown, RAID_INTERVAL);
    for (int day = 0; day < 30; ++day) raid_offices(g, p);
    EXPECT_EQ(p.raid_countdown, 0);
    raid_offices(g, p);
    EXPECT_EQ(p.raid_countdown, RAID_INTERVAL);
}

// In a port of status 3 or more each office is raided with chance 1/4 per roll.
TEST_F(Checks, OnlyTroubledPortsAreRaidedAndTheHeadOfficeStays) {
    const int quiet_port = 3, unrest_port = 30;
    // Ports are numbered from 1, the table from 0.
    g.state.image.port_table[quiet_port - 1].port_status = 2;
    g.state.image.port_table[unrest_port - 1].port_status = 3;
    int head_raids = 0, branch_raids = 0, quiet_lost = 0, rolls = 0;
    // Raids are random, so it rolls until both kinds have been seen. At 1/4 an office escapes all
    // 40 rolls about once in 100,000.
    for (; rolls < 40 && (head_raids == 0 || branch_raids == 0); ++rolls) {
        OfficeRecord& head = p.offices[0];
        // Set up afresh for each roll, since a raid empties the head office and removes a branch.
        head = OfficeRecord{};
        head.office_port = unrest_port;
        head.office_cash = 5000;
        head.store_goods[1] = 4;
        head.store_quantities[1] = 10;
        for (int i = 1; i <= 2; ++i) {
            p.offices[i] = OfficeRecord{};
            p.offices[i].office_port = i == 1 ? unrest_port : quiet_port;
            p.offices[i].office_cash = 700;
        }
        // Without this only the first call would roll, the next ones just counting down.
        p.raid_countdown = 0;
        raid_offices(g, p);
        if (head.office_cash == 0) {
            ++head_raids;
            EXPECT_EQ(head.office_port, unrest_port);
            EXPECT_EQ(head.store_goods[1] + head.store_quantities[1], 0);
        }
        // A raided branch loses its port and with it the office, while the head office above keeps
        // its own.
        if (p.offices[1].office_port == 0) {
            ++branch_raids;
            EXPECT_EQ(+p.offices[1].office_cash, 0);
        }
        // Losing either the office or part of its cash counts as a raid on the quiet port.
        quiet_lost += p.offices[2].office_port == 0 || p.offices[2].office_cash != 700;
    }
    EXPECT_GT(head_raids, 0);
    EXPECT_GT(branch_raids, 0);
    EXPECT_LT(head_raids + branch_raids, 2 * rolls);  // not every roll raids
    EXPECT_EQ(quiet_lost, 0);
}

}  // namespace
