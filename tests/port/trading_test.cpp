// The room for goods in ships and stores, and buying in the office.
#include <gtest/gtest.h>

#include "port/fixture.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "port/trade_rooms.h"
#include "port/trading.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/menu.h"
#include "ui/text.h"

namespace {

constexpr uint16_t COFFEE = 4, SALT = 3, TEA = 9;  // weights 320, 256, 320

// Sets only the good and the quantity, which is all that the room calculation needs from a hold.
void load_hold(ShipRecord& ship, int hold, uint16_t goods, uint16_t quantity) {
    ship.cargo_goods[hold] = goods;
    ship.cargo_quantities[hold] = quantity;
}

// Gives the text up to the end mark '#', so leftovers from a longer earlier value do not spoil a
// comparison. Without a mark the complete buffer is returned.
std::string arg(const TextArg& a) {
    std::string s;
    for (uint8_t c : a) {
        if (c == '#') break;
        s += char(c);
    }
    return s;
}

// Weights count in 256ths of a capacity unit: room is capacity x 256 less the weight aboard,
// divided by the weight of one unit and rounded down. A good also needs a hold of its own or an
// empty one, whatever weight is left.
TEST(ShipRoom, SharesOneWeightBudgetAndFourHolds) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint16_t, uint16_t>> holds;  // goods, quantity
        uint16_t capacity;
        uint16_t expected;  // room for coffee
    };
    // In the third case 40 coffee weigh 12,800, salt 256 and tea 320, so at most 12,224 of 25,600
    // remain, which is 38 coffee. Every hold is taken, but coffee already has one. An overloaded
    // ship gives 0 and not a wrapped 16-bit number.
    const std::vector<Case> cases = {
        {"empty", {}, 100, 80},                                  // 100 x 256 / 320
        {"salt aboard takes weight", {{SALT, 50}}, 100, 40},     // (25,600 - 12,800) / 320
        {"coffee aboard takes its own hold", {{COFFEE, 40}, {SALT, 1}, {TEA, 1}, {1, 1}}, 100, 38},
        {"four other goods leave no hold", {{SALT, 1}, {TEA, 1}, {1, 1}, {2, 1}}, 1000, 0},
        {"loaded past its capacity", {{SALT, 200}}, 100, 0},
        {"exactly full", {{SALT, 100}}, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfficeRig r;
        ShipRecord& ship = r.add_ship(0, c.capacity);
        for (size_t h = 0; h < c.holds.size(); ++h) load_hold(ship, int(h), c.holds[h].first, c.holds[h].second);
        EXPECT_EQ(compute_ship_room_for_good(r.g, COFFEE, ship), c.expected);
    }
}

// An office has no weight budget; each slot holds up to 16,383 units. 16,000 in the slot leave
// 383, and a slot already above the limit leaves 0 instead of a negative difference wrapped to 16
// bits.
TEST(OfficeRoom, SlotOfTheGoodElseAnEmptySlot) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint16_t, uint16_t>> slots;
        uint16_t expected;
    };
    const std::vector<Case> cases = {
        {"empty store", {}, 16383},
        {"the good's slot", {{SALT, 5}, {COFFEE, 16000}}, 383},
        {"a slot above the limit", {{COFFEE, 20000}}, 0},
        {"four other goods", {{SALT, 1}, {TEA, 1}, {1, 1}, {2, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfficeRig r;
        for (size_t i = 0; i < c.slots.size(); ++i) {
            r.office().store_goods[i] = c.slots[i].first;
            r.office().store_quantities[i] = c.slots[i].second;
        }
        // The office function reads the good from current_item, unlike the ship function, which
        // takes it as an argument.
        r.g.state.current_item = COFFEE;
        EXPECT_EQ(compute_office_room_for_good(r.g), c.expected);
    }
    // Without an office there is no store, so the answer is 0 and not the room of an empty slot.
    OfficeRig none;
    none.close_down_office();
    none.g.state.current_item = COFFEE;
    EXPECT_EQ(compute_office_room_for_good(none.g), 0);
}

// One offer, 500 coffee at 300, in an otherwise empty market. Together with the office's 70,000
// this makes money the limit unless a test changes it: 70,000 / 300 = 233.
struct Buying : OfficeRig {
    Buying() {
        clear_market();
        set_offer(0, COFFEE, 500, 300);
    }
};

TEST(Buying, OneGoodAndOneDestinationGoStraightToTheBuyMenu) {
    Buying r;
    start_purchase(r.g);
    EXPECT_EQ(r.menu(), r.g.ui.scene.menu_lists.office_buy_menu.data());
    // The buy menu is shared by both destinations; its entry 1 is rewritten to show where the
    // goods go, and choosing a ship puts ITEM_BUY_INTO_SHIP there.
    EXPECT_EQ(r.g.ui.scene.menu_lists.office_buy_menu[1], ITEM_BUY_INTO_STORE);
    EXPECT_EQ(r.g.state.selected_office, r.g.state.current_office);
    EXPECT_EQ(r.said(), TEXT_BUY_PROPOSAL);
}

TEST(Buying, TwoGoodsOrTwoDestinationsAsk) {
    Buying goods;
    // A second good makes the choice of goods necessary, while the office remains the only
    // destination.
    goods.set_offer(1, SALT, 100, 40);
    start_purchase(goods.g);
    EXPECT_EQ(menu_items(goods.g), (std::vector<uint16_t>{COFFEE, SALT, TEXT_BACK}));
    EXPECT_EQ(goods.said(), TEXT_CHOOSE_GOOD_TO_BUY);

    Buying places;
    // Here the good is clear and the destination is not: both the store and the ship could take
    // the coffee.
    places.add_ship(0);
    start_purchase(places.g);
    EXPECT_EQ(menu_items(places.g), (std::vector<uint16_t>{ITEM_OFFICE_STORE, ITEM_FIRST_SHIP, TEXT_BACK}));
    EXPECT_EQ(places.said(), TEXT_CHOOSE_DESTINATION);
    handle_ship_choice(places.g, ITEM_FIRST_SHIP);
    EXPECT_EQ(places.g.ui.scene.menu_lists.office_buy_menu[1], ITEM_BUY_INTO_SHIP);
    EXPECT_EQ(places.g.state.current_ship, places.g.state.ship_list[0]);
}

TEST(Buying, RefusalsLeaveEverythingAsItWas) {
    Buying nobody;
    nobody.close_down_office();
    start_purchase(nobody.g);
    EXPECT_EQ(nobody.said(), TEXT_NO_SHIP_NOR_OFFICE);

    // Stock of 0 or less is not for sale.
    for (int16_t stock : {int16_t(0), int16_t(-5)}) {
        Buying r;
        r.offer(0).quantity = stock;
        start_purchase(r.g);
        EXPECT_EQ(r.said(), TEXT_NOTHING_SUPPLIED);
        // A refusal leaves the main menu up, so no buy dialog is open without goods to buy.
        EXPECT_EQ(r.menu(), r.g.ui.scene.menu_lists.office_main_menu.data());
    }

    Buying full;
    ShipRecord& ship = full.add_ship(0, 1000);
    // Closing the office leaves the ship as the only destination, and all four of its holds are
    // taken by goods other than coffee.
    full.close_down_office();
    for (int h = 0; h < 4; ++h) load_hold(ship, h, uint16_t(10 + h), 1);
    start_purchase(full.g);
    EXPECT_EQ(full.said(), TEXT_NO_ROOM_IN_SHIP);
}

// The proposal is the smallest of three limits, and limit_text names the one that decided: money
// 1,000 / 300 = 3, a stock of 40, or store room 16,383 - 16,200 = 183.
TEST(Buying, TheProposalIsWhatFitsWhatIsInStockAndWhatCanBePaid) {
    struct Case {
        const char* what;
        int16_t stock;
        int32_t cash;
        uint16_t store_held;
        uint16_t quantity, limit_text;
    };
    const std::vector<Case> cases = {
        {"the money", 500, 1000, 0, 3, TEXT_LIMIT_MONEY},
        {"the stock", 40, 70000, 0, 40, TEXT_LIMIT_STOCK},
        {"the room", 500, 70000, 16200, 183, TEXT_LIMIT_STORE_ROOM},
        {"nothing affordable", 500, 200, 0, 0, TEXT_LIMIT_MONEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Buying r;
        r.offer(0).quantity = c.stock;
        r.office().office_cash = c.cash;
        r.office().store_goods[0] = COFFEE;
        r.office().store_quantities[0] = c.store_held;
        start_purchase(r.g);
        EXPECT_EQ(r.g.state.trade_quantity, c.quantity);
        EXPECT_EQ(r.g.state.quantity_limit, c.quantity);
        EXPECT_EQ(r.g.state.limit_text, c.limit_text);
        EXPECT_EQ(arg(r.g.ui.text_arg_j), std::to_string(c.quantity));
        // The text turns on whether the cash covers one unit at 300. With 200 the office cannot
        // pay, and the proposal is 0.
        EXPECT_EQ(r.said(), c.cash >= 300 ? TEXT_BUY_PROPOSAL : TEXT_OFFICE_CANNOT_PAY);
    }
}

TEST(Buying, StepsAreAnEighthOfTheLimitAndStopAtBothEnds) {
    struct Case {
        uint16_t limit, from;
        bool right;
        uint16_t to, text;
    };
    // A step is limit / 8 but at least 1: 5 / 8 = 0 becomes 1, so 2 goes to 3. From 38 of 40 a
    // step of 5 would reach 43, so it stops at 40 and says the limit's text. From 3 a step down
    // stops at 0.
    const std::vector<Case> cases = {
        {5, 2, false, 3, TEXT_BUY_STEP},     {40, 20, false, 25, TEXT_BUY_STEP},
        {40, 20, true, 15, TEXT_BUY_STEP},   {40, 3, true, 0, TEXT_BUY_NONE},
        {40, 38, false, 40, TEXT_LIMIT_MONEY}, {0, 0, false, 0, TEXT_BUY_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " from " << c.from << (c.right ? " down" : " up"));
        Buying r;
        start_purchase(r.g);
        // Overwritten after start_purchase, which computes its own limit, so that the step works
        // from the numbers of the case.
        r.g.state.quantity_limit = c.limit;
        r.g.state.trade_quantity = c.from;
        r.g.state.limit_text = TEXT_LIMIT_MONEY;
        // Button value 1 raises the quantity and 2 lowers it.
        r.g.ui.pressed_buttons = c.right ? 2 : 1;
        r.forget_messages();
        step_buy_quantity(r.g);
        EXPECT_EQ(r.g.state.trade_quantity, c.to);
        EXPECT_EQ(r.said(), c.text);
        EXPECT_EQ(arg(r.g.ui.text_arg_j), std::to_string(c.to));
    }
}

TEST(Buying, ConfirmingPaysAndFillsTheSlotWithTheNewPriceAndAFreshPerishCount) {
    Buying r;
    // The coffee sits in slot 1 behind an empty slot 0, so the test can tell whether the purchase
    // looks for the good's own slot before a free one.
    r.office().store_goods[1] = COFFEE;
    r.office().store_quantities[1] = 16000;
    r.office().store_prices[1] = 999;
    r.office().store_perish[1] = 3;
    const int32_t expenses = r.player().trade_expenses;
    const int32_t volume = r.image().header.traded_volume;
    start_purchase(r.g);
    ASSERT_EQ(r.g.state.trade_quantity, 233);  // 70,000 / 300: the money, below the room of 383
    confirm_purchase(r.g);
    EXPECT_EQ(+r.office().office_cash, 70000 - 233 * 300);
    EXPECT_EQ(+r.player().trade_expenses, expenses + 233 * 300);
    EXPECT_EQ(+r.offer(0).quantity, 500 - 233);
    EXPECT_EQ(+r.office().store_quantities[1], 16233);
    // The new price replaces the old one for the complete slot: 16,000 units bought at 999 and 233
    // at 300 are all recorded at 300.
    EXPECT_EQ(+r.office().store_prices[1], 300);
    // goods_table starts with good 1, hence the - 1. The old count of 3 is lost, since the slot
    // keeps one count for all its units.
    EXPECT_EQ(+r.office().store_perish[1], r.g.state.goods_table[COFFEE - 1].shelf_life);
    EXPECT_EQ(+r.office().store_goods[0], 0);
    EXPECT_EQ(+r.image().header.traded_volume, volume);  // buying trades no volume
    EXPECT_EQ(r.menu(), r.g.ui.scene.menu_lists.office_main_menu.data());
    EXPECT_EQ(r.said(), TEXT_BACK_SAID);
}

TEST(Buying, NothingChosenIsRefusedAtConfirmation) {
    Buying r;
    start_purchase(r.g);
    // Set by hand, because the proposal would be 233. The refusal must come before the money and
    // the stock are touched.
    r.g.state.trade_quantity = 0;
    confirm_purchase(r.g);
    EXPECT_EQ(r.said(), TEXT_ZERO_QUANTITY);
    EXPECT_EQ(+r.office().office_cash, 70000);
    EXPECT_EQ(+r.offer(0).quantity, 500);
}

TEST(Buying, SwitchingTheAccountRecomputesTheProposal) {
    Buying r;
    r.add_ship(0, 1000, 0, 900);  // a ship's purse of 900 pays first
    enter_office_screen(r.g);
    r.click(ITEM_BUY);
    r.click(ITEM_FIRST_SHIP);
    // 900 / 300 = 3. An assertion, since the switch below proves something only if the ship's
    // purse set the first proposal.
    ASSERT_EQ(r.g.state.trade_quantity, 3);
    r.click(TEXT_SHIP_PAYS);
    EXPECT_EQ(r.g.state.account_index, OFFICE_PAYS);
    // The limit depends on who pays, so the change of account computes it again: 70,000 / 300 =
    // 233. In a sale the account only receives, and the quantity stays.
    EXPECT_EQ(r.g.state.trade_quantity, 233);
    EXPECT_EQ(r.g.state.quantity_limit, 233);
}

TEST(Buying, TradedVolumeGrowsByTheWeightOfTheUnits) {
    OfficeRig r;
    r.image().header.traded_volume = 10;
    add_traded_tonnage(r.g, COFFEE, 100);  // 100 x 320 / 256
    // 100 x 320 / 256 = 125 is added to the 10 already there.
    EXPECT_EQ(+r.image().header.traded_volume, 135);
    // The 16-bit value of the product's bits 8 to 23.
    r.g.state.goods_table[COFFEE - 1].weight = 0xFFFF;
    add_traded_tonnage(r.g, COFFEE, 0xFFFF);
    // The product is 0xFFFE0001; shifted by 8 it is 0xFFFE00, and its low 16 bits are 0xFE00, so
    // 65,024 is added. The unsigned literals keep the product within 32 bits, and the shift binds
    // before the mask.
    EXPECT_EQ(+r.image().header.traded_volume, 135 + ((0xFFFFu * 0xFFFFu) >> 8 & 0xFFFF));
}

}  // namespace
