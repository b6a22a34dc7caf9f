// The rule tables beside the image, and putting the run-time ones back.
#include <gtest/gtest.h>

#include "game.h"
#include "state/rule_tables.h"
#include "support/rig.h"

namespace {

TEST(RuleTables, GoodsWeightsInCapacityUnits) {
    const GoodsTable& goods = builtin_goods_table();
    // 256 units take weight capacity units.
    EXPECT_EQ(256 * goods[5 - 1].weight / 256, 1024);
    // Goods count from 1 and the table from 0, hence the - 1. The unary plus on the fields below
    // hands EXPECT_EQ a plain value, as the macro takes its arguments by reference.
    EXPECT_EQ(256 * goods[1 - 1].weight / 256, 55);
    EXPECT_EQ(+goods[1 - 1].shelf_life, 120);
    EXPECT_EQ(+goods[2 - 1].shelf_life, NEVER_SPOILS);
    EXPECT_EQ(+goods[19 - 1].output_amount, 0);
    EXPECT_EQ(+goods[19 - 1].demand_rate, 0);
    EXPECT_EQ(+goods[22 - 1].base_price, 848);
    EXPECT_EQ(+goods[22 - 1].unit_text_n, 6);
}

TEST(RuleTables, SeasonsEndOnTheirDays) {
    const int days[7] = {46, 90, 136, 181, 227, 272, 318};
    // The thresholds are in ticks: the first season ends at 46 x TICKS_PER_DAY. The eighth is
    // checked as a plain number of ticks.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(season_thresholds[i], days[i] * TICKS_PER_DAY);
    EXPECT_EQ(season_thresholds[7], 65385);
}

TEST(RuleTables, SmallTablesByPort) {
    EXPECT_EQ(office_prices[2 - 1], 14000);
    EXPECT_EQ(office_prices[24 - 1], 6500);
    EXPECT_EQ(office_prices[38 - 1], 9500);
    EXPECT_EQ(port_music[5 - 1], 6);
    EXPECT_EQ(port_music[40 - 1], 0);
    EXPECT_EQ(start_capital, 70000);
    EXPECT_EQ(wear_wage_factors[7], 100);
    // The index is the worst wear divided by 5: wear 40 to 44 falls in entry 8 and gives 105,
    // while 39 still falls in entry 7.
    EXPECT_EQ(wear_wage_factors[8], 105);
    EXPECT_EQ(wear_wage_factors[18], 190);
    EXPECT_EQ(wear_wage_factors[20], 200);
}

TEST(RuleTables, ResetPutsBackDemandRatesWeatherAndTheCanal) {
    Rig rig;
    Game& g = rig.g;
    g.state.goods_table[6].demand_rate = 9;
    g.state.sea_segments[3].weather_state = -4;
    g.state.sea_segments[CANAL_SEGMENT].node_b = CANAL_NODE_OPEN;
    // Three values were moved off their built-in ones first, so a reset that skips one of them is
    // noticed.
    reset_rule_tables(g);
    EXPECT_EQ(+g.state.goods_table[6].demand_rate, 1218);
    EXPECT_EQ(g.state.sea_segments[3].weather_state, 30);
    EXPECT_EQ(g.state.sea_segments[CANAL_SEGMENT].node_b, CANAL_NODE_CLOSED);
    // The built-in tables themselves were never touched.
    EXPECT_EQ(+builtin_goods_table()[6].demand_rate, 1218);
}

}  // namespace
