// The shipyard lobby: admission to the repair yard and the catalogues, the
// order, the instalments and the sale.
#include <gtest/gtest.h>

#include <cstring>

#include "ships/fixture.h"
#include "ships/ship_screens.h"
#include "state/image.h"
#include "ui/format.h"

namespace {

// Clicks items in the shipyard lobby and checks the screen, the message, the money and the ship
// and yard records that follow. A test fills the fleet and the yard, clicks an item that makes a
// proposal, then the one that accepts it; acceptance works from the ship and sum the proposal left
// in the game state, so the order of clicks matters. Purses, office cash and sale offers count
// tenths of a unit, while ship values, type prices and instalments count whole units.
struct Lobby : ShipsRig {
    Lobby() {
        enter_shipyard_screen(g);
        // Entry leaves a greeting behind; clearing both message fields makes sure that what a test
        // reads later comes from its own clicks.
        g.core.message_text = g.core.next_message = 0;
    }
};

TEST(Lobby, EntryGreetsWithTheYardsNameOrSaysTheMessageLeftForIt) {
    {
        Lobby r;
        EXPECT_EQ(r.g.core.current_screen, SCREEN_SHIPYARD);
        EXPECT_EQ(r.g.ui.scene.menu_list, r.g.ui.scene.menu_lists.lobby_menu.data());
    }
    // No message gives one of the four greetings 0x317 to 0x31A, 0x211 is said and also brings up
    // the order item 0x1FB, and 0x20D is said without it. The lock is set beforehand to show that
    // entering clears it.
    for (uint16_t message : {0, 0x211, 0x20D}) {
        ShipsRig r;
        r.g.ships.lobby_message = message;
        r.g.ships.lobby_locked = 0xFFFF;
        enter_shipyard_screen(r.g);
        const uint16_t said = r.said();
        if (message == 0) {
            EXPECT_GE(said, 0x317);
            EXPECT_LE(said, 0x31A);
            EXPECT_EQ(r.g.state.current_item, +r.yard().yard_name_text);
        } else {
            EXPECT_EQ(said, message);
        }
        EXPECT_EQ(r.menu_offers(0x1FB), message == 0x211) << message;
        EXPECT_EQ(r.g.ships.lobby_message, 0);
        EXPECT_EQ(r.g.ships.lobby_locked, 0);
    }
}

TEST(Lobby, EntryReopensTheSubScreenItCameFrom) {
    for (uint16_t sub : {SCREEN_REPAIR_YARD, SCREEN_NEW_BUILD, SCREEN_USED_SHIPS}) {
        ShipsRig r;
        r.g.state.return_screen = sub;
        enter_shipyard_screen(r.g);
        EXPECT_EQ(r.g.core.current_screen, sub);
    }
    ShipsRig none;
    none.g.state.current_yard = 0;
    enter_shipyard_screen(none.g);
    EXPECT_EQ(none.g.core.current_screen, SCREEN_NONE);
}

TEST(Lobby, AYardOfFourJobsTakesNoRepairVisitAndNoOrder) {
    for (uint16_t jobs : {3, 4, 5}) {
        for (uint16_t item : {0x1F7, 0x1F5}) {
            Lobby r;
            r.yard().dock_jobs = jobs;
            r.click(item);
            if (jobs < 4) {
                EXPECT_EQ(r.g.core.current_screen, item == 0x1F7 ? SCREEN_REPAIR_YARD : SCREEN_NEW_BUILD);
            } else {
                EXPECT_EQ(r.g.core.current_screen, SCREEN_SHIPYARD);
                EXPECT_EQ(r.said(), 0x32E);
            }
        }
    }
}

TEST(Lobby, CataloguesAreRefusedInTheirOrder) {
    {
        Lobby r;  // builds nothing, and is full too: the first test speaks
        std::memset(r.yard().buildable_types, 0, 10);
        r.yard().dock_jobs = 4;
        r.click(0x1F5);
        EXPECT_EQ(r.said(), 0x228);
    }
    {
        Lobby r;  // no used ship on offer, and the fleet is full too
        for (ShipTemplate& u : r.yard().used_ships) u = ShipTemplate{};
        // The used-ship item answers 0x224 for the empty list before it looks at the fleet. The
        // new-build item has types to offer, so it gets as far as the full fleet and answers
        // 0x212.
        for (int i = 0; i < FLEET_SIZE; ++i) r.ship(i);
        r.click(0x1F6);
        EXPECT_EQ(r.said(), 0x224);
        r.click(0x1F5);
        EXPECT_EQ(r.said(), 0x212);
    }
    {
        Lobby r;  // the first named entry is shown; the first free slot is kept
        // Entry 0 is blanked and slot 0 is taken, so the catalogue must open at entry 1 and the
        // purchase must be aimed at ships[1], kept as an offset.
        r.yard().used_ships[0] = ShipTemplate{};
        r.ship(0);
        r.click(0x1F6);
        EXPECT_EQ(r.g.core.current_screen, SCREEN_USED_SHIPS);
        EXPECT_EQ(r.g.ships.catalogue_index, 1);
        EXPECT_EQ(r.g.ships.free_fleet_slot, r.offset_of(&r.player().ships[1]));
    }
}

// What the catalogue leaves for the order: the name, the deposit, the slot.
void name_ship_for_order(Lobby& r, uint16_t index, const char* name) {
    r.g.ships.catalogue_index = index;
    r.g.ships.free_fleet_slot = r.offset_of(&r.player().ships[2]);
    r.g.ships.build_ticks = 24276;
    const uint16_t price = ship_type_record(r.g.state.image, r.yard().buildable_types[index]).type_price;
    // The price goes over into tenths and the deposit is a quarter: 19000 units become 190000,
    // with 47500 to pay now.
    r.g.state.money_limit = price * 10;
    r.g.state.money_amount = price * 10 / 4;
    // The copy below leaves out the terminating null, so the zeroes have to be there first to end
    // the name.
    r.g.ui.text_arg_j.fill(0);
    std::memcpy(r.g.ui.text_arg_j.data(), name, std::strlen(name));
    r.g.ships.lobby_message = 0x211;
    enter_shipyard_screen(r.g);
}

TEST(Lobby, TheOrderPaysTheDepositAndLaysTheKeel) {
    Lobby r;
    r.ship(0, 1, 50000);
    r.list_in_port();
    name_ship_for_order(r, 6, "swift");  // type 1, price 19000
    ASSERT_TRUE(r.menu_offers(0x1FB));
    r.click(0x1FB);
    EXPECT_EQ(r.said(), 0x20C);
    EXPECT_EQ(+r.player().ships[0].purse, 50000 - 47500);
    const ShipRecord& s = r.player().ships[2];
    EXPECT_STREQ(reinterpret_cast<const char*>(s.ship_name), "swift");
    EXPECT_EQ(+s.ship_type, 1);
    EXPECT_EQ(+s.ship_state, SHIP_BUILDING);
    EXPECT_EQ(+s.ship_value, 4750);
    EXPECT_EQ(+s.location, -1);
    EXPECT_EQ(+s.state_timer, 24276);
    EXPECT_EQ(+s.hull_damage, 8);
    EXPECT_EQ(+s.builder_yard, 0);
    EXPECT_EQ(+s.purse, 0);
    EXPECT_EQ(+r.yard().dock_jobs, 3);
    EXPECT_EQ(arg(r.g.ui.text_arg_i), "4");  // months
    EXPECT_EQ(r.g.ui.scene.menu_list, r.g.ui.scene.menu_lists.lobby_menu.data());
}

TEST(Lobby, AnOrderTheAccountCannotPayIsRefused) {
    for (bool office : {false, true}) {
        Lobby r;
        // One tenth short of the 47500 deposit. The refusal differs with the account that should
        // pay, but neither creates a ship or counts a job, and the order item stays for another
        // try.
        if (office) r.give_office(47499);
        else r.ship(0, 1, 47499);
        r.list_in_port();
        name_ship_for_order(r, 6, "swift");
        r.click(0x1FB);
        EXPECT_EQ(r.said(), office ? 0x163 : 0x162);
        EXPECT_FALSE(ship_in_use(r.player().ships[2]));
        EXPECT_EQ(+r.yard().dock_jobs, 2);
        EXPECT_TRUE(r.menu_offers(0x1FB));
    }
}

TEST(Lobby, InstalmentProposalAndSteps) {
    Lobby r;
    r.ship(0, 1, 2000);
    r.ship_in_yard(1, 5, SHIP_BUILDING, 3500);  // type 5 costs 4000: 500 owed
    r.click(0x1FF);
    EXPECT_EQ(r.said(), 0x218);
    EXPECT_EQ(r.g.state.money_limit, 500);
    EXPECT_EQ(r.g.state.money_amount, 200);  // what the 2000 tenths cover
    EXPECT_EQ(arg(r.g.ui.text_arg_j), "500,00");
    r.g.ui.pressed_buttons = 1;
    r.click(0x1FD);
    // A step is 31 units: button 1 raises 200 to 231, which leaves 500 - 231 = 269 to show.
    EXPECT_EQ(r.g.state.money_amount, 231);
    EXPECT_EQ(r.said(), 0x218);
    EXPECT_EQ(arg(r.g.ui.text_arg_j), "269,00");
    r.g.ui.pressed_buttons = 2;
    // Seven steps down take 231 to 14 and the eighth stops at 0. Going up again, sixteen steps
    // reach 496 and the seventeenth stops at the 500 owed, so the proposal stays between nothing
    // and the whole debt.
    for (int i = 0; i < 8; ++i) r.click(0x1FD);
    EXPECT_EQ(r.g.state.money_amount, 0);
    EXPECT_EQ(r.said(), 0x1C5);
    r.g.ui.pressed_buttons = 1;
    for (int i = 0; i < 17; ++i) r.click(0x1FD);
    EXPECT_EQ(r.g.state.money_amount, 500);
    EXPECT_EQ(r.said(), 0x219);
    r.click(0x1FE);  // more than the purse holds
    EXPECT_EQ(r.said(), 0x162);
    EXPECT_EQ(+r.player().ships[1].ship_value, 3500);
}

TEST(Lobby, PayingInFullDeliversAFinishedShipButNotOneStillBuilding) {
    // The last 500 units cost 5000 tenths in both cases. A ship still building keeps its place and
    // its timer, and asking again answers 0x217; an unpaid finished one enters service at location
    // 1 with its timers cleared.
    for (uint8_t state : {SHIP_BUILDING, SHIP_UNPAID}) {
        Lobby r;
        r.ship(0, 1, 100000);
        ShipRecord& y = r.ship_in_yard(1, 5, state, 3500);
        y.state_timer = 300;
        y.voyage_ticks = 40;
        r.yard().dock_jobs = 0;  // a stale count never goes below 0
        r.click(0x1FF);
        r.click(0x1FE);
        EXPECT_EQ(r.said(), 0x20E);
        EXPECT_EQ(+y.ship_value, 4000);
        EXPECT_EQ(+r.player().ships[0].purse, 100000 - 5000);
        if (state == SHIP_BUILDING) {
            EXPECT_EQ(+y.location, -1);
            EXPECT_EQ(+y.state_timer, 300);
            r.click(0x1FF);
            EXPECT_EQ(r.said(), 0x217);
        } else {
            EXPECT_EQ(+y.ship_state, SHIP_IN_SERVICE);
            EXPECT_EQ(+y.location, 1);
            EXPECT_EQ(+y.state_timer, 0);
            EXPECT_EQ(+y.voyage_ticks, 0);
            EXPECT_EQ(+r.yard().dock_jobs, 0);
        }
    }
}

// The 32900 units owed do not fit a signed 16-bit number, where they would become -32636 and look
// like no debt.
TEST(Lobby, APriceAbove32767UnitsIsStillOwed) {
    Lobby r;
    r.ship(0, 1, 1000000);
    r.ship_in_yard(1, 16, SHIP_BUILDING, 100);  // type 16 costs 33000
    r.click(0x1FF);
    EXPECT_EQ(r.said(), 0x218);
    EXPECT_EQ(r.g.state.money_limit, 32900);
}

TEST(Lobby, SeveralShipsAreOfferedForChoice) {
    Lobby r;
    r.ship(0, 1, 9000);
    r.ship_in_yard(1, 5, SHIP_BUILDING, 3500);
    r.ship_in_yard(2, 6, SHIP_UNPAID, 3000);
    r.click(0x1FF);
    EXPECT_EQ(r.said(), 0x209);
    ASSERT_TRUE(r.menu_offers(0x11F));
    r.click(0x11F);
    EXPECT_EQ(r.g.state.current_ship, r.offset_of(&r.player().ships[2]));
    EXPECT_EQ(r.g.state.money_limit, 3000);
    r.click(0x1B7);
    EXPECT_EQ(r.said(), 0x20B);
    EXPECT_TRUE(r.menu_offers(0x1F8));
}

TEST(Lobby, SaleOffers) {
    struct Case {
        uint16_t value;
        uint8_t hull;
        int32_t offer;
    };
    // An undamaged ship valued at 1600 units fetches 14000 tenths, or 1400 units. The other two
    // both come out at 2000 tenths, although 150 units are just 1500 tenths, so a poor ship still
    // gets that much.
    for (const Case c : {Case{1600, 0, 14000}, Case{150, 0, 2000}, Case{300, 90, 2000}}) {
        Lobby r;
        ShipRecord& s = r.ship(0, 1);
        s.ship_value = c.value;
        s.hull_damage = c.hull;
        r.click(0x1F8);
        EXPECT_EQ(r.g.state.money_amount, c.offer) << c.value;
        EXPECT_EQ(r.said(), 0x21A);
    }
}

TEST(Lobby, ASaleIsRefusedWithCargoPassengersOrCrewAboard) {
    // Cases 0 to 2 put one obstacle aboard and get their own refusal; case 3 has none and is
    // offered the sale. The cargo sits in entry 3 and the fitness is -1, so looking at the first
    // entry or for a positive fitness would not find them.
    for (int what = 0; what < 4; ++what) {
        Lobby r;
        ShipRecord& s = r.ship(0, 1, what == 3 ? 5 : 0);
        s.cargo_goods[3] = what == 0 ? 4 : 0;
        s.passengers_aboard = what == 1 ? 2 : 0;
        s.crew_fitness = what == 2 ? -1 : 0;
        r.click(0x1F8);
        const uint16_t texts[] = {0x21B, 0x231, 0x22F, 0x21D};
        EXPECT_EQ(r.said(), texts[what]);
        EXPECT_EQ(r.menu_offers(0x1FA), what == 3);
    }
}

TEST(Lobby, TheSaleMoneyGoesToTheOfficeBeforeAnotherShip) {
    Lobby r;
    r.give_office(100);
    r.ship(0, 1, 30);
    r.ship(1, 1, 70);
    r.player().ships[0].ship_value = 1600;
    r.click(0x1F8);
    // Two ships lie here, so the first has to be picked. Its purse is paid out along with the
    // price: 14000 + 30 reach the office.
    r.click(0x11E);
    r.click(0x1FA);
    EXPECT_EQ(r.said(), 0x221);
    EXPECT_EQ(+r.office().office_cash, 100 + 14000 + 30);
    EXPECT_EQ(+r.player().ships[1].purse, 70);
    EXPECT_FALSE(ship_in_use(r.player().ships[0]));
    EXPECT_EQ(+r.player().ships[0].purse, 0);
    EXPECT_EQ(+r.yard().used_ships[2].ship_value, 1600);  // the yard's first empty entry
}

TEST(Lobby, WithoutAnOfficeTheSaleMoneyGoesToAnotherShipHere) {
    Lobby r;
    r.ship(0, 1, 30);
    ShipRecord& other = r.ship(1, 1, 70);
    other.location = -1;
    other.ship_state = SHIP_IN_REPAIR;  // in the dock: it can pay, so it can be paid
    r.player().ships[0].ship_value = 1600;
    r.click(0x1F8);
    r.click(0x1FA);
    EXPECT_EQ(r.said(), 0x222);
    EXPECT_EQ(+other.purse, 70 + 14000 + 30);
    EXPECT_EQ(r.g.state.current_ship, r.offset_of(&other));
}

TEST(Lobby, TheOnlyShipSoldForAShipStillBuildingLocksTheLobby) {
    Lobby r;
    r.ship(0, 1).ship_value = 1600;  // 14000 tenths
    // The 14000 tenths go into the ship being built: 100 + 1400 = 1500 units paid, 33000 - 1500 =
    // 31500 still owed. With no ship left in service the lobby locks, and the items tried below
    // neither change the screen nor speak.
    ShipRecord& y = r.ship_in_yard(1, 16, SHIP_BUILDING, 100);  // 32900 owed
    r.click(0x1F8);
    r.click(0x1FA);
    EXPECT_EQ(r.said(), 0x22B);
    EXPECT_EQ(+y.ship_value, 100 + 1400);
    EXPECT_EQ(arg(r.g.ui.text_arg_j), "31.500,00");
    EXPECT_EQ(r.g.ships.lobby_locked, 0xFFFF);
    for (uint16_t item : {0x1F7, 0x1F5, 0x1F6, 0x1F8, 0x1FF}) {
        r.click(item);
        EXPECT_EQ(r.g.core.current_screen, SCREEN_SHIPYARD);
        EXPECT_EQ(r.said(), 0);
    }
    r.click(0x12F);  // leave always works (to the map, when there is one)
    EXPECT_EQ(r.g.ships.lobby_locked, 0xFFFF);
}

TEST(Lobby, PartPaymentKeepsTheTenthsTheValueCannotHold) {
    Lobby r;
    ShipRecord& sold = r.ship(0, 1, 7);  // its purse goes with the sale
    sold.ship_value = 1600;
    ShipRecord& y = r.ship_in_yard(1, 16, SHIP_BUILDING, 100);
    r.click(0x1F8);
    r.click(0x1FA);
    // 14007 tenths arrive, the price plus the old purse. The value holds whole units and takes
    // 1400 of them; the odd 7 tenths go to this ship's purse.
    EXPECT_EQ(+y.ship_value, 100 + 1400);
    EXPECT_EQ(+y.purse, 7);
    EXPECT_EQ(arg(r.g.ui.text_arg_j), "31.500,00");  // (33000 - 1500) units
}

TEST(Lobby, SaleMoneyThatPaysOffAFinishedShipDeliversIt) {
    Lobby r;
    r.ship(0, 1).ship_value = 1600;  // 14000 tenths
    ShipRecord& y = r.ship_in_yard(1, 5, SHIP_UNPAID, 3000);  // 10000 tenths owed
    y.state_timer = 50;
    y.voyage_ticks = 9;
    r.click(0x1F8);
    r.click(0x1FA);
    EXPECT_EQ(r.said(), 0x22D);
    // Of the 14000 tenths, 10000 settle the debt and 4000 remain. The two 4000s are therefore
    // different things: the full price in units and the cash left over in tenths.
    EXPECT_EQ(+y.ship_value, 4000);
    EXPECT_EQ(+y.purse, 4000);
    EXPECT_EQ(+y.ship_state, SHIP_IN_SERVICE);
    EXPECT_EQ(+y.location, 1);
    EXPECT_EQ(+y.state_timer, 0);
    EXPECT_EQ(+y.voyage_ticks, 0);
    EXPECT_EQ(+r.yard().dock_jobs, 1);
    EXPECT_EQ(r.g.ships.lobby_locked, 0);
    EXPECT_EQ(r.g.state.current_ship, r.offset_of(&y));
}

TEST(Lobby, NobodyToTakeTheMoneyMeansNoSale) {
    Lobby r;
    r.ship(0, 1);
    r.click(0x1F8);
    r.click(0x1FA);
    // The refusal comes on acceptance, not with the offer: there is neither an office nor another
    // ship to be paid, so the ship stays.
    EXPECT_EQ(r.said(), 0x21F);
    EXPECT_TRUE(ship_in_use(r.player().ships[0]));
    EXPECT_EQ(r.g.ships.lobby_locked, 0);
}

}  // namespace
