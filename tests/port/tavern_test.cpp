// The tavern: crew hire, tips, buying an office and moving money to a ship.
#include <gtest/gtest.h>

#include "port/fixture.h"
#include "port/port_screens.h"
#include "port/tavern.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/format.h"
#include "ui/menu.h"

namespace {

// Returns the complete buffer, so a comparison also covers the bytes after the end of the number;
// clearing it first gives them a fixed value.
TextArg money(int32_t tenths) {
    TextArg t{};
    format_money(tenths, t);
    return t;
}

// Drives the tavern as the screen does: a click stores the buttons and the hotspot, then runs the
// handler once. Entering drops the greeting, so said() reports what a click caused.
struct TavernRig : OfficeRig {
    void enter() {
        enter_tavern_screen(g);
        forget_messages();
    }
    void click(uint16_t id, uint16_t buttons = 1) {
        g.ui.pressed_buttons = buttons;
        g.core.clicked_hotspot = id;
        handle_tavern_screen(g);
    }
};

TEST(TavernCrew, AWornShipPaysMoreAndItsCrewGathersForDays) {
    TavernRig r;
    ship_type_record(r.image(), 1).crew_size = 19;
    ShipRecord& ship = r.add_ship(0);
    ship.crew_fitness = 0;
    ship.hull_damage = 40;
    r.enter();
    r.click(ITEM_HIRE_CREW);  // the one ship is taken at once
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 0));
    // The text is picked by wear: hull damage 40 gives (100 - 40) / 9 = 6, the sixth text after
    // the first.
    EXPECT_EQ(r.said(), TEXT_CREW_WEAR_FIRST + (100 - 40) / 9);
    // Hiring before a level is chosen is refused and leaves the dialog open for the choice that
    // follows.
    r.click(ITEM_HIRE);
    EXPECT_EQ(r.said(), TEXT_NO_LEVEL);
    r.click(ITEM_LEVEL_1);
    EXPECT_EQ(r.g.state.trade_quantity, 43);
    // The wage of 43 times the crew of 19 makes 817.
    EXPECT_EQ(r.g.ui.text_arg_i, money(817));
    r.click(ITEM_HIRE);
    EXPECT_EQ(r.said(), TEXT_CREW_HIRED);
    EXPECT_EQ(ship.crew_experience, 10);
    // A negative fitness counts the days until the crew has gathered, here seven.
    EXPECT_EQ(+ship.crew_fitness, -7);
    EXPECT_EQ(ship.wage_level, 43);
    EXPECT_EQ(ship.pace_setting, 2);
}

TEST(TavernCrew, GatheringDaysByLevel) {
    // Indexed by level - 1. The days do not simply rise with the level: they drop to 5 at levels 4
    // and 5 and reach 8 at level 10.
    const int days[] = {7, 7, 7, 5, 5, 6, 6, 7, 7, 8};
    for (uint16_t level = 1; level <= 10; ++level) {
        TavernRig r;
        r.add_ship(0).crew_fitness = 0;
        r.enter();
        r.click(ITEM_HIRE_CREW);
        // The level items follow ITEM_CREW_CANCEL directly, so level 1 is the id after it; the
        // loop depends on that order.
        r.click(uint16_t(ITEM_CREW_CANCEL + level));
        r.click(ITEM_HIRE);
        EXPECT_EQ(+r.player().ships[0].crew_fitness, -days[level - 1]) << level;
    }
}

TEST(TavernCrew, ShipsInTheYardAndRefusals) {
    struct Case {
        int16_t location;
        uint8_t state;
        int8_t fitness;
        uint16_t text;  // 0: the ship is taken
    } cases[] = {
        {-1, 3, 0, 0},                             // repairing in this port's yard
        {-1, 2, 0, TEXT_NO_SHIP_HERE_CREW},        // under construction
        {-1, 1, 0, TEXT_NO_SHIP_HERE_CREW},
        {1, 0, 50, TEXT_NO_SHIP_WITHOUT_CREW},     // has a crew
        {2, 0, 0, TEXT_NO_SHIP_HERE_CREW},         // elsewhere
    };
    for (const Case& c : cases) {
        TavernRig r;
        ShipRecord& ship = r.add_ship(0);
        ship.location = c.location;
        ship.ship_state = c.state;
        ship.crew_fitness = c.fitness;
        r.enter();
        r.click(ITEM_HIRE_CREW);
        // One ship that qualifies is taken without asking, so success shows in current_ship and
        // not in a text.
        if (c.text == 0)
            EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 0)) << c.location << " " << int(c.state);
        else
            EXPECT_EQ(r.said(), c.text) << c.location << " " << int(c.state);
    }
}

TEST(TavernTip, ADrawnTipIsSoldAgainAndChargedEachTime) {
    TavernRig r;
    r.enter();
    // The tip is packed into one value, with the good in the low byte: 5 x 256 + 4 makes good 4
    // the current item. Setting it here keeps the test free of the draw.
    r.port().tavern_tip = int16_t(5 * 256 + 4);
    const int32_t cash = r.office().office_cash;
    r.click(ITEM_BUY_TIP);
    r.click(ITEM_BUY_TIP);
    EXPECT_EQ(r.said(), TEXT_TIP);
    EXPECT_EQ(r.g.state.current_item, 4);
    EXPECT_EQ(+r.office().office_cash, cash - 2 * TIP_PRICE);

    // With -1 there is no tip to tell, yet the price is charged all the same.
    r.port().tavern_tip = -1;
    r.click(ITEM_BUY_TIP);
    EXPECT_EQ(r.said(), TEXT_NO_TIP);
    EXPECT_EQ(+r.office().office_cash, cash - 3 * TIP_PRICE);
    // Too little cash for the price, so the click is refused and the 49 stay untouched.
    r.office().office_cash = 49;
    r.click(ITEM_BUY_TIP);
    EXPECT_EQ(r.said(), TEXT_TIP_UNPAID);
    EXPECT_EQ(+r.office().office_cash, 49);
}

TEST(TavernTip, NeverDrawnForTheLastTwoPorts) {
    for (int i = 0; i < 64; ++i) {
        TavernRig r;
        r.enter();
        r.click(ITEM_BUY_TIP);
        // Zero and negative values hold no tip, so only positive ones are unpacked. The unary plus
        // binds before the shift, which leaves the high byte to compare.
        if (r.port().tavern_tip > 0) {
            EXPECT_LT(+r.port().tavern_tip >> 8, 38);
        }
    }
}

TEST(TavernOffice, BoughtEvenWhereOfficeBusinessIsClosed) {
    TavernRig r;
    r.close_down_office();
    // Record 1 is in use while record 0 is free, so the purchase has to land in record 0.
    r.player().offices[1].office_port = 7;
    r.port().port_flags |= PORT_OFFICE_CLOSED;
    // No office is left to pay, so the money for the purchase comes from this purse.
    r.add_ship(0, 1000, 0, 2000000);
    r.enter();
    r.click(ITEM_BUY_OFFICE);
    EXPECT_EQ(r.said(), TEXT_OFFICE_OFFER);
    EXPECT_EQ(r.g.state.trade_quantity, 0);
    r.click(ITEM_OFFICE_CONFIRM);
    EXPECT_EQ(r.said(), TEXT_OFFICE_BOUGHT);
    EXPECT_EQ(r.player().offices[0].office_port, 1);
    EXPECT_EQ(r.g.state.current_office, office_record_offset(0, 0));
    r.click(ITEM_BUY_OFFICE);
    EXPECT_EQ(r.said(), TEXT_OFFICE_HERE);
}

TEST(TavernTransfer, StepsAndAPaymentToThePayerItself) {
    struct Case {
        int32_t balance, step;
    } cases[] = {{16000, 1000}, {2000000, 59464}};
    for (const Case& c : cases) {
        TavernRig r;
        r.add_ship(0, 1000, 0, c.balance);
        r.add_ship(1, 1000, 0, 0);
        r.enter();
        r.click(ITEM_MOVE_MONEY);
        // The first ship pays, so the second is offered as the target.
        EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 1));
        // The proposal starts at the full balance, so one step down leaves exactly one step with
        // the payer.
        r.click(ITEM_TRANSFER_STEP, 2);
        EXPECT_EQ(r.g.state.money_amount, c.balance - c.step) << c.balance;
        r.click(ITEM_PAY);
        EXPECT_EQ(r.said(), TEXT_TRANSFER_DONE);
        EXPECT_EQ(+r.player().ships[1].purse, c.balance - c.step);
        EXPECT_EQ(+r.player().ships[0].purse, c.step);
    }
    // The paying ship as its own target: nothing moves, yet it is done.
    TavernRig r;
    r.add_ship(0, 1000, 0, 5000);
    r.add_ship(1, 1000, 0, 0);
    r.enter();
    r.click(ITEM_MOVE_MONEY);
    r.click(ITEM_NEXT_SHIP);  // back to the first, the payer
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 0));
    r.click(ITEM_PAY);
    EXPECT_EQ(r.said(), TEXT_TRANSFER_DONE);
    EXPECT_EQ(+r.player().ships[0].purse, 5000);

    // A transfer needs two ships; with one the dialog does not open.
    TavernRig one;
    one.add_ship(0);
    one.enter();
    one.click(ITEM_MOVE_MONEY);
    EXPECT_EQ(one.said(), TEXT_TRANSFER_TOO_FEW);
}

}  // namespace
