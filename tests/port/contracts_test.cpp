// Contract goods delivered on entering the office, and the offer scene with
// its ship choice and boarding.
#include <gtest/gtest.h>

#include "port/contracts.h"
#include "port/fixture.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "state/image.h"

namespace {

// The delivery tests call deliver_contract_cargo directly on one prepared contract and compare
// cargo, purse, income and demand before and after. The scene tests queue mouse clicks for coming
// frames and then start run_contract_offer, which plays the whole scene and returns -1 with
// nothing to show, 0 when the player leaves and 1 when passengers board. Since that call returns
// when the scene is over, the clicks have to be queued before it. The last test starts the scene
// through the office screen and checks the text that follows.
constexpr uint16_t COFFEE = 4;  // weight 320

struct Delivery : OfficeRig {
    Delivery() {
        // Emptied so that a delivery meets no demand except what a test sets.
        clear_market();
        ContractRecord& c = image().contract_table[3];
        c = ContractRecord{};
        c.kind = COFFEE;
        c.amount = 100;
        // Less than two loads of 40: after the first ship's 40, the second can hand over just 20.
        c.open_amount = 60;
        c.pay_per_unit = 25;
        c.destination = 1;
        c.required_status = 1;
        port().port_status = 1;
    }
    ContractRecord& contract() { return image().contract_table[3]; }
    // Price and perish get values other than zero, so a cleared hold can be told from one left
    // alone.
    ShipRecord& ship_with_coffee(int slot, int hold, uint16_t quantity) {
        ShipRecord& ship = add_ship(slot, 1000, 0, 100);
        ship.cargo_goods[hold] = COFFEE;
        ship.cargo_quantities[hold] = quantity;
        ship.cargo_prices[hold] = 80;
        ship.cargo_perish[hold] = 7;
        return ship;
    }
};

TEST(Delivery, TheFirstShipDeliversThenTheNextOnTheNextEntry) {
    Delivery r;
    ShipRecord& first = r.ship_with_coffee(0, 2, 40);
    ShipRecord& second = r.ship_with_coffee(1, 0, 40);
    const int32_t income = r.player().trade_income;
    // One call serves one ship: 20 units stay open although the second ship has 40 aboard.
    deliver_contract_cargo(r.g);
    EXPECT_EQ(+first.cargo_quantities[2], 0);
    EXPECT_EQ(+first.cargo_goods[2], 0);
    EXPECT_EQ(+first.cargo_prices[2], 0);
    EXPECT_EQ(+first.purse, 100 + 40 * 25);
    EXPECT_EQ(+second.cargo_quantities[0], 40);
    EXPECT_EQ(+r.contract().open_amount, 20);
    EXPECT_EQ(+r.player().trade_income, income + 40 * 25);

    // Only the open units; the rest stays aboard as it was.
    deliver_contract_cargo(r.g);
    EXPECT_EQ(+second.cargo_quantities[0], 20);
    EXPECT_EQ(+second.cargo_prices[0], 80);
    EXPECT_EQ(+second.cargo_perish[0], 7);
    EXPECT_EQ(+second.purse, 100 + 20 * 25);
    EXPECT_EQ(+r.contract().open_amount, 0);

    deliver_contract_cargo(r.g);  // nothing open any more
    EXPECT_EQ(+second.cargo_quantities[0], 20);
}

TEST(Delivery, NoneWhileTheDestinationIsBelowTheStatusRequired) {
    Delivery r;
    ShipRecord& ship = r.ship_with_coffee(0, 0, 40);
    r.contract().required_status = 3;
    r.port().port_status = 2;
    deliver_contract_cargo(r.g);
    EXPECT_EQ(+ship.cargo_quantities[0], 40);
    r.port().port_status = 3;
    deliver_contract_cargo(r.g);
    EXPECT_EQ(+ship.cargo_quantities[0], 0);
}

TEST(Delivery, LowersTheDemandOnlyInTheFirstSixSlots) {
    struct Case {
        int slot;
        int16_t before, after;
        int32_t volume;
    };
    // 40 units of weight 320 trade 50.
    const std::vector<Case> cases = {{0, 100, 60, 50}, {5, -32750, -32768, 50}, {6, 100, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Delivery r;
        r.ship_with_coffee(0, 0, 40);
        // Other goods, numbered from 10, fill the slots below, so coffee is first met in the slot
        // under test.
        for (int i = 0; i < c.slot; ++i) r.set_demand(i, uint16_t(10 + i), 50, 100, 0);
        r.set_demand(c.slot, COFFEE, c.before, 100, 0);
        const int32_t volume = r.image().header.traded_volume;
        deliver_contract_cargo(r.g);
        EXPECT_EQ(+r.demand(c.slot).quantity, c.after);
        EXPECT_EQ(+r.image().header.traded_volume, volume + c.volume);
    }
}

// The scene, played with clicks on its menu lines (1 to 3) and arrows.
struct Scene : OfficeRig {
    Scene() {
        contract = &offer_contract(4, PASSENGER_KIND, 100, 100);
        contract->period = 45;
        contract->pay_per_unit = 30;
        frame = rig.m.frame_number() + 40;
    }
    ContractRecord* contract;
    uint64_t frame;
    void line(int n) { at(30, 164 + 10 * n); }
    void down_arrow() { at(8, 190); }
    // Each click falls 40 frames after the one before, so calls must be made in the order of play
    // and before the scene is started.
    void at(int x, int y) {
        host.click_at(frame, x, y);
        frame += 40;
    }
    int16_t run() { return run_contract_offer(g, HOTSPOT_FIRST_MARKER); }
};

TEST(Scene, NothingToShow) {
    Scene noship;
    EXPECT_EQ(noship.run(), -1);

    Scene noplace;
    noplace.add_ship(0, 1000, 30);
    EXPECT_EQ(run_contract_offer(noplace.g, HOTSPOT_SECOND_MARKER), -1);

    Scene noberths;
    noberths.add_ship(0, 1000, 0);
    // Has berths, but a contract offset other than 0 means they are already taken, so this ship is
    // not offered either.
    noberths.add_ship(1, 1000, 30).passenger_contract = CONTRACT_TABLE_OFFSET;
    EXPECT_EQ(noberths.run(), -1);
    EXPECT_EQ(noberths.g.core.current_screen, SCREEN_NONE);  // no screen change
}

TEST(Scene, FourShipsScrollAndTheChosenOneBoardsAllItsBerths) {
    Scene r;
    ShipRecord& worn = r.add_ship(0, 1000, 10, 0);
    worn.hull_damage = 31;
    r.add_ship(1, 1000, 20, 0);
    r.add_ship(2, 1000, 0, 0);  // no berths: not offered
    r.add_ship(3, 1000, 30, 0);
    ShipRecord& chosen = r.add_ship(4, 1000, 40, 500);
    r.line(2);       // take: more than one ship, so the choice
    r.down_arrow();  // ships 1, 3, 4 and back: scrolled by one
    r.line(3);       // the last ship
    const int16_t result = r.run();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.g.state.trade_quantity, 40);  // the berths of the last eligible ship
    EXPECT_EQ(+chosen.passenger_contract, image_offset_of(r.image(), r.contract));
    EXPECT_EQ(+chosen.passengers_aboard, 40);
    EXPECT_EQ(+chosen.purse, 500 + 40 * 30);
    EXPECT_EQ(+r.contract->offer_port, 0);
    EXPECT_EQ(+r.contract->countdown, 45);
    EXPECT_EQ(r.g.ui.scene.menu_scroll, 1);
}

TEST(Scene, TheSecondMarkerOpensTheContractItShows) {
    // Two goods contracts with nothing open before the passengers: both
    // markers show the passengers, and the second opens them too.
    Scene r;
    r.offer_contract(1, COFFEE, 50, 0);
    r.offer_contract(2, COFFEE, 50, 0);
    ShipRecord& ship = r.add_ship(0, 1000, 10, 0);
    r.line(2);
    EXPECT_EQ(run_contract_offer(r.g, HOTSPOT_SECOND_MARKER), 1);
    EXPECT_EQ(+ship.passenger_contract, image_offset_of(r.image(), r.contract));
}

TEST(Scene, AWornShipIsRefusedAndTheSceneStays) {
    Scene r;
    ShipRecord& worn = r.add_ship(0, 1000, 10, 0);
    worn.rigging_damage = 40;
    r.line(2);  // the only eligible ship: taken at once, and refused
    r.line(3);  // leave
    // The refusal does not end the scene; the second click does, with 0, and the contract stays on
    // offer at port 1.
    EXPECT_EQ(r.run(), 0);
    EXPECT_EQ(+worn.passenger_contract, 0);
    EXPECT_EQ(+r.contract->offer_port, 1);
}

TEST(Scene, TheOfficeSaysHowTheSceneEnded) {
    Scene boarded;
    boarded.add_ship(0, 1000, 10, 0);
    enter_office_screen(boarded.g);
    boarded.line(2);
    boarded.click(HOTSPOT_FIRST_MARKER);
    EXPECT_EQ(boarded.g.core.current_screen, SCREEN_OFFICE);
    EXPECT_EQ(boarded.said(), 0x176);
    EXPECT_EQ(boarded.g.port.office_hotspots[OFFICE_FIRST_MARKER_ENTRY].id, -1);  // off offer now

    Scene nothing;
    enter_office_screen(nothing.g);
    // Drops what the entry said, so the text checked comes from the click: with no ship the scene
    // has nothing to show.
    nothing.forget_messages();
    nothing.click(HOTSPOT_FIRST_MARKER);
    EXPECT_EQ(nothing.said(), 0x178);
}

}  // namespace
