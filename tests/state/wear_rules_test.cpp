// Crew pay satisfaction and repair estimates, with the game's own numbers.
#include <gtest/gtest.h>

#include "game.h"
#include "state/wear_rules.h"
#include "state_fixture.h"
#include "support/rig.h"

namespace {

struct WearRules : ::testing::Test {
    Rig rig;
    Game& g = rig.g;
    void at_yard(int yard) {
        // The yard is held as an image offset, not as a number: yard 3 becomes 0x48 + 2 x 0xC0 =
        // 0x1C8.
        g.state.current_yard = static_cast<uint16_t>(SHIPYARD_TABLE_OFFSET + (yard - 1) * SHIPYARD_RECORD_SIZE);
        // The estimates add to this amount, so it has to start at 0 if a test is to read the price
        // of a single estimate. That is why at_yard is called again between two estimates.
        g.state.money_amount = 0;
    }
};

TEST_F(WearRules, WorstWearCountsFoulingHalf) {
    // The largest of hull, half the fouling and rigging counts: 90 / 2 = 45 beats 44 and 40.
    EXPECT_EQ(find_worst_wear(g, worn_ship(5, 100, 40, 90, 44)), 45);
    EXPECT_EQ(find_worst_wear(g, worn_ship(5, 100, 40, 100, 44)), 50);
    EXPECT_EQ(find_worst_wear(g, worn_ship(5, 100, 60, 90, 44)), 60);
}

TEST_F(WearRules, WageFactorByWorstWear) {
    struct Case {
        uint8_t hull;
        uint8_t factor;
    } cases[] = {{0, 100}, {39, 100}, {40, 105}, {55, 130}, {60, 155}, {94, 190}, {95, 200}, {100, 200}};
    for (const Case& c : cases) EXPECT_EQ(compute_wear_wage_factor(g, worn_ship(5, 100, c.hull, 0, 0)), c.factor);
}

TEST_F(WearRules, SatisfactionRisesFromHalfToTheFullFairWage) {
    ShipTemplate ship = worn_ship(5, 100, 0, 0, 0);
    ship.crew_experience = 50;  // fair wage 51, half 25
    struct Case {
        uint8_t wage;
        uint8_t satisfaction;
    } cases[] = {{0, 0}, {25, 0}, {26, 4}, {38, 52}, {51, 100}, {60, 100}, {255, 100}};
    // Above half the fair wage the result is (wage - half) x 100 / half, cut off at 100: a wage of
    // 26 gives 100 / 25 = 4, and 51 would give 104.
    for (const Case& c : cases)
        EXPECT_EQ(compute_crew_pay_satisfaction(g, ship, c.wage), c.satisfaction) << int{c.wage};
}

TEST_F(WearRules, SatisfactionUsesExperienceAndWear) {
    ShipTemplate ship = worn_ship(5, 100, 0, 0, 0);
    ship.crew_experience = 100;  // index 20: fair 119, half 59
    EXPECT_EQ(compute_crew_pay_satisfaction(g, ship, 60), 1);
    ship.crew_experience = 99;  // index 19: fair 104, half 52
    EXPECT_EQ(compute_crew_pay_satisfaction(g, ship, 60), 15);
    ship.hull_damage = 55;  // factor 130: fair 135, half 67
    EXPECT_EQ(compute_crew_pay_satisfaction(g, ship, 67), 0);
    // The fair wage is 104 x 130 / 100 = 135, so a wage of 100 lies 33 above the half of 67, and
    // 3,300 / 67 = 49.
    EXPECT_EQ(compute_crew_pay_satisfaction(g, ship, 100), 49);
}

TEST_F(WearRules, NoWearCostsNothingAndTakesTheLeastDays) {
    at_yard(1);
    ShipTemplate ship = worn_ship(5, 423, 0, 0, 0, 365);
    EXPECT_EQ(estimate_wear_a_repair(g, ship), 2);
    EXPECT_EQ(estimate_wear_b_repair(g, ship), 2);
    EXPECT_EQ(estimate_wear_c_repair(g, ship), 2);
    EXPECT_EQ(g.state.money_amount, 0);
    EXPECT_EQ(estimate_overhaul(g, ship), 4);  // 2 and 2 make 3, 3 and 2 make 4
}

TEST_F(WearRules, HullPriceGrowsWithAge) {
    at_yard(1);
    // The days are damage x capacity / 1,000, rounded down: 10 x 423 / 1,000 = 4.
    EXPECT_EQ(estimate_wear_a_repair(g, worn_ship(1, 423, 10, 0, 0, 365)), 4);
    EXPECT_EQ(g.state.money_amount, 4648);  // a = 1,057, + 105 for the year: 4 x 1,162
}

TEST_F(WearRules, HullPriceOfAnOldShipDoesNotWrap) {
    at_yard(1);
    // a = 17,650 and 17,650 x 20,000 / 3,650 = 96,712: past 16 bits.
    EXPECT_EQ(estimate_wear_a_repair(g, worn_ship(2, 706, 100, 0, 0, 20000)), 70);
    EXPECT_EQ(g.state.money_amount, 4 * (17650 + 96712));
}

TEST_F(WearRules, FoulingIsCheaperAndSlowerOnASturdyHull) {
    at_yard(3);  // factor 110
    // The days start from 40 x 212 / 2,000 = 4. On the sturdy hull they are not halved, and the
    // price is a quarter: 4,932 / 4 = 1,233.
    EXPECT_EQ(estimate_wear_b_repair(g, worn_ship(6, 212, 0, 40, 0)), 2);  // 4 days halved
    EXPECT_EQ(g.state.money_amount, 4932);
    at_yard(3);
    EXPECT_EQ(estimate_wear_b_repair(g, worn_ship(7, 212, 0, 40, 0)), 4);  // type 7 is sturdy
    EXPECT_EQ(g.state.money_amount, 1233);
}

TEST_F(WearRules, RiggingEstimate) {
    at_yard(6);  // factor 125
    EXPECT_EQ(estimate_wear_c_repair(g, worn_ship(2, 706, 0, 0, 90)), 21);  // 63,540 / 3,000
    // The yard's factor divides, so a higher one makes the repair cheaper. Rounding comes before
    // the times 4: 635,400 / 125 = 5,083, which makes 20,332.
    EXPECT_EQ(g.state.money_amount, 4 * (10 * 90 * 706 / 125));
}

TEST_F(WearRules, EstimatesAddUpAndTheOverhaulCombinesTheirDays) {
    at_yard(1);
    g.state.money_amount = 100;  // the caller's running total goes on
    ShipTemplate ship = worn_ship(2, 706, 50, 60, 30);
    // hull 35 days, fouling 21 halved to 10, rigging 7: 35 + 5 = 40, then 40 + 3.
    EXPECT_EQ(estimate_overhaul(g, ship), 43);
    // The three prices are added in full to the 100 already there, which makes 70,980; the overlap
    // of the jobs shortens the days, not the cost.
    EXPECT_EQ(g.state.money_amount, 100 + 35300 + 27108 + 8472);
    // The texts show the running total and the last (rigging) estimate's days.
    EXPECT_EQ(shown_text(g.ui.text_arg_j), money_text(100 + 35300 + 27108 + 8472));
    EXPECT_EQ(shown_text(g.ui.text_arg_i), number_text(7));
}

}  // namespace
