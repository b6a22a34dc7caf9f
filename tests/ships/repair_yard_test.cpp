// The repair yard: thresholds, offers, commissions and what the lobby says after.
#include <gtest/gtest.h>

#include "ships/fixture.h"
#include "ships/ship_screens.h"
#include "state/image.h"

namespace {

// Enters the repair yard through the lobby, as a player does, and clicks one of the four kinds of
// work. The click either refuses or leaves an offer with its price in money_amount and its days in
// trade_quantity; a second click commissions it, which charges the account, resets the wear, sends
// the ship into the dock and counts a job. What happened during the visit decides the message the
// lobby says afterwards.
constexpr uint16_t FOULING = 0x2F9, HULL = 0x2FA, OVERHAUL = 0x2FB, RIGGING = 0x2FC;

struct RepairYard : ShipsRig {
    RepairYard() {
        // The lobby reopens the sub-screen named in return_screen, so this is set to the lobby
        // itself before the repair item is clicked.
        g.state.return_screen = SCREEN_SHIPYARD;
        enter_shipyard_screen(g);
        click(0x1F7);
    }
    ShipRecord& worn(int slot, uint8_t hull, uint8_t fouling, uint8_t rigging, int type = 1) {
        ShipRecord& s = ship(slot, type, 100000);
        s.hull_damage = hull;
        s.fouling = fouling;
        s.rigging_damage = rigging;
        return s;
    }
};

TEST(RepairYard, EntryWelcomesAndLeavesTheLobbyItsGreeting) {
    RepairYard r;
    EXPECT_EQ(r.g.core.current_screen, SCREEN_REPAIR_YARD);
    EXPECT_EQ(r.g.state.return_screen, SCREEN_REPAIR_YARD);
    EXPECT_EQ(r.said(), 0x330);
    EXPECT_EQ(r.g.ships.lobby_message, 0x210);
    r.click(0x12F);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_SHIPYARD);
    EXPECT_EQ(r.said(), 0x210);
}

TEST(RepairYard, EachKindOffersItsWorkOnlyAboveItsThreshold) {
    struct Case {
        uint16_t item;
        uint8_t hull, fouling, rigging;
        int type;
        uint16_t text;
    };
    // Single jobs start above 8 for fouling and rigging and above 10 for the hull, and type 3 has
    // rigging texts of its own. An overhaul asks for more: fouling 10 with rigging 12 is not
    // enough, although both pass their own limits, but one more point of rigging is.
    const Case cases[] = {
        {FOULING, 0, 8, 0, 1, 0x314},   {FOULING, 0, 9, 0, 1, 0x315},
        {HULL, 10, 0, 0, 1, 0x31F},     {HULL, 11, 0, 0, 1, 0x320},
        {RIGGING, 0, 0, 8, 1, 0x327},   {RIGGING, 0, 0, 9, 1, 0x323},
        {RIGGING, 0, 0, 8, 3, 0x328},   {RIGGING, 0, 0, 9, 3, 0x329},
        {OVERHAUL, 10, 10, 12, 1, 0x32B}, {OVERHAUL, 10, 10, 13, 1, 0x32C},
        {OVERHAUL, 11, 0, 0, 1, 0x32C}, {OVERHAUL, 5, 16, 0, 1, 0x32C},
    };
    for (const Case& c : cases) {
        RepairYard r;
        r.worn(0, c.hull, c.fouling, c.rigging, c.type);
        r.click(c.item);
        EXPECT_EQ(r.said(), c.text) << std::hex << c.item << " " << int(c.hull) << "/" << int(c.fouling)
                                    << "/" << int(c.rigging);
        const bool offered = r.menu_offers(0x1B7);
        EXPECT_EQ(offered, c.text == 0x315 || c.text == 0x320 || c.text == 0x323 || c.text == 0x329 ||
                               c.text == 0x32C);
    }
}

TEST(RepairYard, TheRiggingOfferNamesTheEngineOfASteamer) {
    RepairYard r;
    r.worn(0, 0, 0, 30, 3);
    r.click(RIGGING);
    EXPECT_TRUE(r.menu_offers(0x301));
    EXPECT_TRUE(r.menu_offers(0x303));
    r.click(0x301);
    EXPECT_EQ(r.said(), 0x329);
    r.click(0x303);
    EXPECT_EQ(r.said(), 0x325);
}

TEST(RepairYard, CargoAboardAllowsOnlyTheRigging) {
    const std::pair<uint16_t, uint16_t> cases[] = {
        {FOULING, 0x30F}, {HULL, 0x310}, {OVERHAUL, 0x311}, {RIGGING, 0x323}};
    for (auto [item, text] : cases) {
        RepairYard r;
        // Wear of 40 is far above the thresholds, so the cargo is what causes the three refusals.
        r.worn(0, 40, 40, 40).cargo_goods[0] = 3;
        r.click(item);
        EXPECT_EQ(r.said(), text);
    }
}

TEST(RepairYard, HullWorkTakesTheLongerTimePlusHalfTheShorter) {
    // Hull days: hull x capacity / 1000; fouling days: fouling x capacity / 2000, halved.
    struct Case {
        uint16_t capacity;
        uint8_t hull, fouling;
    };
    // First case: 11 x 546 / 1000 = 6 and 22 x 546 / 2000 = 6, halved to 3; 6 + 3 / 2 = 7 in whole
    // numbers. Second case: 3 hull days and 80 x 300 / 2000 = 12, halved to 6, again 7, now with
    // the fouling as the longer part.
    for (const Case c : {Case{546, 11, 22}, Case{300, 11, 80}}) {  // 6 and 3, then 3 and 6
        RepairYard r;
        r.worn(0, c.hull, c.fouling, 0).capacity = c.capacity;
        r.click(HULL);
        EXPECT_EQ(r.g.state.trade_quantity, 7) << c.capacity;
        EXPECT_EQ(arg(r.g.ui.text_arg_i), "7");
    }
}

TEST(RepairYard, TwoCommissionsInOneVisitCountTwoJobsAndShutTheLobby) {
    RepairYard r;
    // With 3 jobs the lobby still lets the visitor in. The limit of four is not applied again
    // inside, so the second commission takes the count from 4 to 5.
    r.yard().dock_jobs = 3;
    ShipRecord& a = r.worn(0, 30, 40, 20);
    ShipRecord& b = r.worn(1, 0, 0, 20);
    r.click(OVERHAUL);
    EXPECT_EQ(r.said(), 0x30D);
    r.click(0x11E);
    const int32_t overhaul_price = r.g.state.money_amount;
    const uint16_t overhaul_days = r.g.state.trade_quantity;
    ASSERT_GT(overhaul_price, 0);
    r.click(0x306);
    EXPECT_EQ(r.said(), 0x31D);
    EXPECT_EQ(+a.ship_state, SHIP_IN_REPAIR);
    EXPECT_EQ(+a.location, -1);
    EXPECT_EQ(+a.state_timer, overhaul_days * 179);
    EXPECT_EQ(+a.hull_damage, 9);
    EXPECT_EQ(+a.fouling, 0);
    EXPECT_EQ(+a.rigging_damage, 0);
    EXPECT_EQ(+a.purse, 100000 - overhaul_price);

    r.click(RIGGING);  // only b lies in the port now: taken at once
    EXPECT_EQ(r.g.state.current_ship, r.offset_of(&b));
    const int32_t rigging_price = r.g.state.money_amount;
    r.click(0x304);
    EXPECT_EQ(r.said(), 0x326);
    EXPECT_EQ(+b.rigging_damage, 0);
    EXPECT_EQ(+r.yard().dock_jobs, 5);
    EXPECT_EQ(+r.player().repair_costs, overhaul_price + rigging_price);

    r.click(0x12F);
    // A commission replaces the 0x210 left on entry with 0x20D.
    EXPECT_EQ(r.said(), 0x20D);
    for (uint16_t item : {0x1F7, 0x1F5}) {
        r.click(item);
        EXPECT_EQ(r.said(), 0x32E);
    }
}

TEST(RepairYard, ACommissionTheAccountCannotPayIsRefused) {
    for (bool office : {false, true}) {
        RepairYard r;
        ShipRecord& s = r.worn(0, 0, 40, 0);
        // The helper fills the purse with 100000, so it is emptied here to make the ship's own
        // account fail.
        s.purse = 0;
        if (office) r.give_office(0);
        r.click(FOULING);
        if (office) r.click(0x13A);  // the office pays, while the offer stands
        EXPECT_EQ(r.g.state.account_index, office ? OFFICE_PAYS : 0);
        r.click(0x2FD);
        EXPECT_EQ(r.said(), office ? 0x31C : 0x31B);
        EXPECT_EQ(+s.fouling, 40);
        EXPECT_EQ(+r.yard().dock_jobs, 2);
        EXPECT_TRUE(r.menu_offers(0x2FD));
    }
}

TEST(RepairYard, NoShipInPortHasNothingToRepair) {
    RepairYard r;
    r.click(HULL);
    EXPECT_EQ(r.said(), 0x30E);
    r.click(0x1B7);
    EXPECT_EQ(r.said(), 0x313);
    EXPECT_TRUE(r.menu_offers(0x2FB));
}

}  // namespace
