// Selling in the office: the sources, the three price bands and what a sale
// changes in the market.
#include <gtest/gtest.h>

#include "port/fixture.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "port/trading.h"
#include "state/image.h"
#include "ui/menu.h"

namespace {

constexpr uint16_t COFFEE = 4, SALT = 3;  // base prices 92 and 38

// Starts from an empty market with 150 coffee in store slot 0, so a test sees no demand and no
// supply except what it sets itself.
struct Selling : OfficeRig {
    Selling() {
        clear_market();
        store(0, COFFEE, 150, 80);
    }
    void store(int slot, uint16_t goods, uint16_t quantity, uint16_t price) {
        office().store_goods[slot] = goods;
        office().store_quantities[slot] = quantity;
        office().store_prices[slot] = price;
        office().store_perish[slot] = 100;
    }
};

// With one source holding one good there is nothing to ask, so start_sale skips both choices and
// fills in the good, the office and the receiving account itself.
TEST(Selling, ASingleSourceWithASingleGoodGoesStraightToTheSellMenu) {
    Selling r;
    start_sale(r.g);
    EXPECT_EQ(r.menu(), r.g.ui.scene.menu_lists.office_sell_menu.data());
    EXPECT_EQ(r.g.state.current_item, COFFEE);
    EXPECT_EQ(r.g.state.selected_office, r.g.state.current_office);
    EXPECT_EQ(r.g.state.account_index, OFFICE_PAYS);
}

TEST(Selling, SourcesAndGoodsAreOfferedWithTheRightWayBack) {
    Selling r;
    r.store(2, SALT, 10, 30);
    ShipRecord& ship = r.add_ship(0);
    ship.cargo_goods[1] = SALT;
    ship.cargo_quantities[1] = 5;
    r.add_ship(1);  // carries nothing: no source
    start_sale(r.g);
    // The way back depends on the level: the list of sources ends in TEXT_BACK, while the store's
    // list of goods ends in the item that returns to the sources.
    EXPECT_EQ(menu_items(r.g), (std::vector<uint16_t>{ITEM_FIRST_SHIP, ITEM_STORE_SOURCE, TEXT_BACK}));
    EXPECT_EQ(r.said(), TEXT_CHOOSE_SOURCE);

    take_office_as_sale_source(r.g);
    EXPECT_EQ(menu_items(r.g), (std::vector<uint16_t>{COFFEE, SALT, ITEM_OTHER_SOURCE_STORE}));
    EXPECT_EQ(r.said(), TEXT_CHOOSE_STORE_GOOD);
    // good_slot_map is indexed by goods number and gives the slot that holds the good. It belongs
    // to the source taken last: salt maps to store slot 2 here and to hold 1 once the ship is
    // taken.
    EXPECT_EQ(r.g.state.good_slot_map[SALT], 2);

    take_ship_as_sale_source(r.g, ITEM_FIRST_SHIP);  // one good: offered at once
    EXPECT_EQ(r.g.state.current_item, SALT);
    EXPECT_EQ(r.g.state.current_ship, r.g.state.ship_list[0]);
    EXPECT_EQ(r.g.state.good_slot_map[SALT], 1);

    Selling nothing;
    // Clearing the record empties the store, but it also wipes the port, which has to be set again
    // for the office to stay in port 1.
    nothing.office() = OfficeRecord{};
    nothing.office().office_port = 1;
    start_sale(nothing.g);
    EXPECT_EQ(nothing.said(), TEXT_NOTHING_TO_SELL);
    // Asking again after the first refusal gives a different text.
    ask_sale_source(nothing.g);
    EXPECT_EQ(nothing.said(), TEXT_NOTHING_TO_SELL_AGAIN);
}

TEST(Selling, TheThreeBands) {
    Selling r;
    // Demand 100 with threshold 80 splits a sale of 150: 100 - 80 = 20 units above the threshold
    // earn the premium, the next 80 the demand price, and the 50 beyond the demand the base price.
    r.set_demand(0, COFFEE, 100, 200, 80);
    start_sale(r.g);
    // The premium part of the demand first: 20 at 200 + 200 / 16.
    EXPECT_EQ(r.g.state.trade_quantity, 20);
    EXPECT_EQ(r.g.state.unit_price, 212);
    EXPECT_EQ(r.said(), TEXT_SELL_PREMIUM_PART);

    // Up to all 150: 20 at 212, 80 at 200 and 50 at the base price of 92.
    r.g.ui.pressed_buttons = 1;
    // With a step of an eighth, 150 / 8 = 18, seven steps from 20 reach 146 and the eighth is cut
    // off at the 150 in store.
    for (int i = 0; i < 8; ++i) step_sale_quantity(r.g);
    ASSERT_EQ(r.g.state.trade_quantity, 150);
    const int32_t total = 20 * 212 + 80 * 200 + 50 * 92;
    // The average is rounded down: 24,840 / 150 gives 165, while money_amount keeps the exact
    // total.
    EXPECT_EQ(compute_sale_price(r.g), total / 150);
    EXPECT_EQ(r.g.state.money_amount, total);
    const int32_t income = r.player().trade_income;
    confirm_sale(r.g);
    // The sale pays the rounded average times the quantity, 165 x 150 = 24,750, and not the total
    // of 24,840 shown before.
    EXPECT_EQ(+r.office().office_cash, 70000 + total / 150 * 150);
    EXPECT_EQ(+r.player().trade_income, income + total / 150 * 150);
    // Demand is allowed to go below zero: 100 - 150 = -50.
    EXPECT_EQ(+r.demand(0).quantity, -50);
    EXPECT_EQ(r.said(), TEXT_STORE_EMPTIED);
}

TEST(Selling, TheProposalByDemand) {
    struct Case {
        const char* what;
        int16_t demand;
        uint16_t threshold;
        uint16_t quantity, text, average;
    };
    // The middle cases set the threshold equal to the demand, which leaves no premium units. The
    // proposal is then the smaller of stock and demand, and once the demand is used up the full
    // stock is offered at the base price.
    const std::vector<Case> cases = {
        // Threshold 0: every unit up to the demand is in the premium band.
        {"threshold 0", 100, 0, 100, TEXT_SELL_PREMIUM_PART, 212},
        {"demand for all, no premium", 400, 400, 150, TEXT_SELL_ALL_WANTED, 200},
        {"demand for part, no premium", 60, 60, 60, TEXT_SELL_DEMAND_PART, 200},
        {"demand used up", -10, 0, 150, TEXT_SELL_UNWANTED, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Selling r;
        // Entry 3 instead of 0: the demand is found by its good, not by its place in the list.
        r.set_demand(3, COFFEE, c.demand, 200, c.threshold);
        start_sale(r.g);
        EXPECT_EQ(r.g.state.trade_quantity, c.quantity);
        EXPECT_EQ(r.said(), c.text);
        EXPECT_EQ(r.g.state.unit_price, c.average);
    }
}

TEST(Selling, WithoutDemandTheBasePriceAndTheUnitsGoToTheSupplyOrVanish) {
    Selling supplied;
    supplied.set_offer(1, COFFEE, 300, 120);
    start_sale(supplied.g);
    EXPECT_EQ(supplied.said(), TEXT_SELL_UNWANTED);
    EXPECT_EQ(supplied.g.state.unit_price, 92);
    const int32_t volume = supplied.image().header.traded_volume;
    confirm_sale(supplied.g);
    // Unwanted units join the market's supply of the same good: 300 + 150 = 450.
    EXPECT_EQ(+supplied.offer(1).quantity, 450);
    EXPECT_EQ(+supplied.office().office_cash, 70000 + 150 * 92);
    EXPECT_EQ(+supplied.image().header.traded_volume, volume);  // no demand, no volume

    Selling gone;
    // Only salt is supplied, so the coffee has no entry to join: it leaves the store and the salt
    // stays at 300.
    gone.set_offer(0, SALT, 300, 40);
    start_sale(gone.g);
    confirm_sale(gone.g);
    EXPECT_EQ(+gone.offer(0).quantity, 300);
    EXPECT_EQ(+gone.office().store_quantities[0], 0);
}

TEST(Selling, MarketQuantitiesStopAtTheEndsOfTheirRange) {
    Selling demand;
    // -32,700 - 150 = -32,850 does not fit in 16 signed bits; the quantity has to stop at the end
    // of the range, since wrapping would turn it into a large demand.
    demand.set_demand(0, COFFEE, -32700, 200, 0);
    start_sale(demand.g);
    confirm_sale(demand.g);
    EXPECT_EQ(+demand.demand(0).quantity, -32768);

    Selling supply;
    supply.set_offer(0, COFFEE, 32700, 120);
    start_sale(supply.g);
    confirm_sale(supply.g);
    EXPECT_EQ(+supply.offer(0).quantity, 32767);
}

TEST(Selling, APartSaleLeavesTheRestAndAnEmptiedHoldIsFree) {
    Selling r;
    // Without the office the ship is the only source, so start_sale goes straight to its hold and
    // the ship's purse receives the money.
    r.close_down_office();
    ShipRecord& ship = r.add_ship(0, 1000, 0, 500);
    ship.cargo_goods[2] = COFFEE;
    ship.cargo_quantities[2] = 40;
    ship.cargo_prices[2] = 77;
    ship.cargo_perish[2] = 9;
    start_sale(r.g);
    r.g.ui.pressed_buttons = 2;
    step_sale_quantity(r.g);  // 40 - 5
    confirm_sale(r.g);
    EXPECT_EQ(r.said(), TEXT_HOLD_LEFT);
    EXPECT_EQ(+ship.cargo_quantities[2], 5);
    EXPECT_EQ(+ship.cargo_prices[2], 77);
    EXPECT_EQ(+ship.cargo_perish[2], 9);
    EXPECT_EQ(+ship.purse, 500 + 35 * 92);

    // The second sale proposes the 5 units left, which empties the hold; only then are its good,
    // price and perish count cleared.
    start_sale(r.g);
    confirm_sale(r.g);
    EXPECT_EQ(r.said(), TEXT_HOLD_EMPTIED);
    EXPECT_EQ(+ship.cargo_goods[2], 0);
    EXPECT_EQ(+ship.cargo_prices[2], 0);
    EXPECT_EQ(+ship.cargo_perish[2], 0);
}

TEST(Selling, SwitchingTheAccountKeepsTheQuantity) {
    Selling r;
    r.add_ship(0, 1000, 0, 500);
    // Threshold and demand are both 100, so 100 of the 150 units are proposed, all at 200 without
    // a premium.
    r.set_demand(0, COFFEE, 100, 200, 100);
    enter_office_screen(r.g);
    r.click(ITEM_SELL);  // the ship carries nothing: the store is the only source
    const uint16_t proposed = r.g.state.trade_quantity;
    ASSERT_EQ(r.g.state.account_index, OFFICE_PAYS);
    r.click(TEXT_OFFICE_PAYS);
    EXPECT_EQ(r.g.state.account_index, 0);  // the ship's purse receives
    EXPECT_EQ(r.g.state.trade_quantity, proposed);
    r.click(ITEM_SELL_CONFIRM);
    EXPECT_EQ(+r.player().ships[0].purse, 500 + 100 * 200);
    EXPECT_EQ(+r.office().office_cash, 70000);
}

TEST(Selling, NothingChosenIsRefused) {
    Selling r;
    start_sale(r.g);
    r.g.ui.pressed_buttons = 2;
    // From 150 in steps of 18, eight steps leave 6 and the ninth stops at 0 instead of going below
    // it.
    for (int i = 0; i < 9; ++i) step_sale_quantity(r.g);
    EXPECT_EQ(r.g.state.trade_quantity, 0);
    EXPECT_EQ(r.said(), TEXT_SELL_NONE);
    // Dropped so that the text checked next can only come from confirm_sale.
    r.forget_messages();
    confirm_sale(r.g);
    EXPECT_EQ(r.said(), TEXT_ZERO_QUANTITY);
    EXPECT_EQ(+r.office().store_quantities[0], 150);
}

}  // namespace
