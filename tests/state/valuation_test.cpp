// Company valuation: cash, offices, goods and ships less repairs, less debts.
#include <gtest/gtest.h>

#include <limits>

#include "game.h"
#include "state/valuation.h"
#include "state_fixture.h"
#include "support/rig.h"

namespace {

// Members are set up in the order of their declaration, so rig has to stay ahead of g, and g ahead
// of player.
struct Valuation : ::testing::Test {
    Rig rig;
    Game& g = rig.g;
    // Player 0 of the default game: 70,000 tenths in a head office in port 2.
    PlayerRecord& player = g.state.image.player_table[0];
};

TEST_F(Valuation, HeadOfficeOnly) {
    compute_net_worth(g);
    EXPECT_EQ(+player.net_worth, 84000);  // 70,000 cash + the office building's 14,000
    EXPECT_EQ(+player.wealth_class, 1);
    EXPECT_EQ(+player.worth_history[0], 84000);
    // Cash and assets are separate sums: the building's 14,000 is not in the cash, and the 70,000
    // is not in the assets.
    EXPECT_EQ(sum_cash(g), 70000);
    EXPECT_EQ(sum_assets(g), 14000);
}

TEST_F(Valuation, WorthHistoryTakesTheYearOfTheGame) {
    g.state.image.header.date_year = START_YEAR + 5;
    compute_net_worth(g);
    // The slot is the year less START_YEAR, here 5, so a valuation in a later year leaves the
    // first year's slot alone.
    EXPECT_EQ(+player.worth_history[5], 84000);
    EXPECT_EQ(+player.worth_history[0], 0);
}

TEST_F(Valuation, WealthClassThresholds) {
    struct Case {
        int32_t worth;
        uint16_t wealth_class;
    } cases[] = {{299999, 1}, {300000, 2}, {599999, 2}, {600000, 3}, {999999, 3}, {1000000, 4}};
    for (const Case& c : cases) {
        // The building adds 14,000, so the cash is set that much lower: a worth of 299,999 needs
        // 285,999. Each limit itself belongs to the higher class, as 300,000 gives 2.
        player.offices[0].office_cash = c.worth - 14000;
        compute_net_worth(g);
        EXPECT_EQ(+player.net_worth, c.worth);
        EXPECT_EQ(+player.wealth_class, c.wealth_class) << c.worth;
    }
}

TEST_F(Valuation, DebtsAboveTheAssetsGiveZero) {
    player.loan_debt = 80000;
    player.taxes_due = 4001;
    // Debts of 84,001 against 84,000 would leave -1, which is held at 0. With 3,999 in taxes the
    // debts are 83,999 and 1 is left.
    compute_net_worth(g);
    EXPECT_EQ(+player.net_worth, 0);
    EXPECT_EQ(+player.wealth_class, 1);
    player.taxes_due = 3999;
    compute_net_worth(g);
    EXPECT_EQ(+player.net_worth, 1);
}

TEST_F(Valuation, ShipsCountTheirValueLessRepairsAtTheFirstYard) {
    ShipRecord& ship = put_ship(g, 0, 3, 2, SHIP_IN_SERVICE, 500);
    // One unit of ship value counts as ten tenths, so 1,000 makes 10,000 before repairs.
    ship.ship_value = 1000;
    ship.capacity = 423;
    ship.hull_damage = 10;
    ship.age_days = 365;
    ship.cargo_goods[1] = 6;
    ship.cargo_quantities[1] = 10;
    ship.cargo_prices[1] = 130;
    // Whatever yard the port screens hold, the repairs are priced at yard 1.
    g.state.current_yard = SHIPYARD_TABLE_OFFSET + 5 * SHIPYARD_RECORD_SIZE;  // yard 6, factor 125
    g.state.money_amount = 777;
    compute_net_worth(g);
    // 10,000 - 4,648 hull repair, + 1,300 cargo, + 500 purse.
    EXPECT_EQ(+player.net_worth, 84000 + 5352 + 1300 + 500);
    // The repair estimates work on current_yard and money_amount, so the valuation has to leave
    // both as it found them, or the screens that hold them would go on with another yard and sum.
    EXPECT_EQ(g.state.current_yard, SHIPYARD_TABLE_OFFSET + 5 * SHIPYARD_RECORD_SIZE);
    EXPECT_EQ(g.state.money_amount, 777);
}

TEST_F(Valuation, AShipWorthLessThanItsRepairsCounts2000Tenths) {
    ShipRecord& ship = put_ship(g, 0, 0, 2);
    ship.ship_value = 100;
    ship.capacity = 706;
    ship.hull_damage = 50;
    // The repairs come to 4 x (50 x 706 / 4) = 35,300 against a value of 1,000 tenths, so the
    // least value of 2,000 is used instead of a negative one.
    compute_net_worth(g);
    EXPECT_EQ(+player.net_worth, 84000 + 2000);
}

TEST_F(Valuation, FreeSlotsAndClosedOfficesDoNotCount) {
    ShipRecord& free_ship = put_ship(g, 0, 0, 2, SHIP_IN_SERVICE, 5000);
    free_ship.cargo_quantities[0] = 10;
    free_ship.cargo_prices[0] = 10;
    // An empty name marks the slot as free, whatever purse and cargo are still in it. An office
    // port of 0 does the same for an office.
    free_ship.ship_name[0] = 0;
    OfficeRecord& gone = player.offices[4];
    gone.office_port = 0;
    gone.store_quantities[0] = 10;
    gone.store_prices[0] = 10;
    EXPECT_EQ(sum_cash(g), 70000);
    EXPECT_EQ(sum_stock_value(g), 0);
    compute_net_worth(g);
    EXPECT_EQ(+player.net_worth, 84000);
}

TEST_F(Valuation, StockIsAnUnsignedProductPerSlot) {
    player.offices[0].store_quantities[2] = 40000;
    player.offices[0].store_prices[2] = 50000;  // 2,000,000,000: beyond 16 bits signed, within 32
    ShipRecord& ship = put_ship(g, 0, 1, 2);
    ship.cargo_quantities[3] = 7;
    ship.cargo_prices[3] = 3;
    // Read as signed 16-bit numbers, 40,000 would be -25,536 and 50,000 would be -15,536, and the
    // product would be wrong.
    EXPECT_EQ(sum_stock_value(g), 2000000021);
}

TEST_F(Valuation, WideSumsAreClampedTo32Bits) {
    for (OfficeRecord& o : player.offices) o.office_cash = std::numeric_limits<int32_t>::max();
    player.offices[0].store_quantities[0] = 65535;
    player.offices[0].store_prices[0] = 65535;
    player.offices[0].store_quantities[1] = 65535;
    player.offices[0].store_prices[1] = 65535;
    EXPECT_EQ(sum_cash(g), std::numeric_limits<int32_t>::max());
    // Two slots of 65,535 x 65,535 make 8,589,672,450, past even unsigned 32 bits, so the sum
    // needs a wider type until it is clamped.
    EXPECT_EQ(sum_stock_value(g), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(sum_assets(g), std::numeric_limits<int32_t>::max());
    compute_net_worth(g);
    // Cash and assets are each at the limit already, so adding them needs a clamp of its own to
    // keep the worth from wrapping.
    EXPECT_EQ(+player.net_worth, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(+player.wealth_class, 4);
}

}  // namespace
