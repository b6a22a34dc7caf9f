// One day of a player's ships: timed states, crews, arrivals, spoiling cargo
// and the voyage time.
#include <gtest/gtest.h>

#include "sim/ship_day.h"
#include "sim/turns.h"
#include "day_fixture.h"
#include "ui/context.h"

namespace {

// simulate_ships_day runs one day of 179 ticks over the ships of one player, and the tests read
// what it leaves in the ship, the player, the port and the yard. A negative location is a ship at
// sea or held in the yard of that port, and a positive one is a ship lying in port. state_timer
// runs first: it counts a yard job, a payment week or the delay before sailing, and only the ticks
// it leaves are used at sea. Events reach the player through event_time and event_map_section.
constexpr int PORT = 9;
constexpr int YARD = 3;
constexpr uint8_t LEG = 10;

struct ShipDay : DayTest {
    PlayerRecord& p = player(0);
    ShipTypeRecord& type = ship_type_record(s, 5);
    ShipyardRecord& yard = shipyard_record(s, YARD);

    ShipDay() {
        // The low part of the flags holds the yard's number, which links the port to the yard
        // record used here.
        port_record(s, PORT).port_flags = YARD;
        port_record(s, PORT).port_status = 1;
        type.type_price = 19000;
        type.crew_size = 20;
        // With all slots empty, the first ship the yard takes back must land in slot 0 and the
        // second in slot 1.
        for (ShipTemplate& used : yard.used_ships) used = ShipTemplate{};
        // One open job makes it visible whether a ship's release closes it.
        yard.dock_jobs = 1;
        g.state.sea_segments[LEG].weather_state = 5;
    }
    void day() { simulate_ships_day(g, p); }
    // A ship that has passed its only leg, so it arrives `time` ticks into the day.
    ShipRecord& arriving(uint16_t time) {
        // No distance is left to sail, so the arrival comes as soon as the delay in state_timer
        // has run out. A time of 179 is the day's last tick and still counts as this day.
        ShipRecord& sh = ship(0, 0, -PORT);
        sh.route[0] = LEG;
        sh.distance_sailed = g.state.sea_segments[LEG].length;
        sh.state_timer = time;
        sh.crew_fitness = 100;
        return sh;
    }
};

TEST_F(ShipDay, TimedStatesRunOutIntoTheirNextState) {
    struct Case {
        const char* what;
        uint8_t state;
        uint16_t timer, value;
        // after the day
        uint8_t state_after;
        uint16_t timer_after, value_after;
        int16_t location_after;
        uint16_t event_time, dock_jobs;
    };
    // A timer of 179 ends within the day, while 180 leaves 1 tick. During building, ship_value is
    // the sum paid so far: at 19,000 the ship is released, at 10,000 it owes money, loses 19000 /
    // 16 = 1187 and gets a payment week. The dock job stays open until the ship is released.
    // Timers above 32,767 must be handled as unsigned, or they would look negative and end at
    // once.
    const Case cases[] = {
        {"repair done", SHIP_IN_REPAIR, 179, 5000, 0, 0, 5000, PORT, DOCK_EVENT_TIME, 0},
        {"repair goes on", SHIP_IN_REPAIR, 180, 5000, SHIP_IN_REPAIR, 1, 5000, -PORT, NO_EVENT_TIME, 1},
        {"built and paid", SHIP_BUILDING, 100, 19000, 0, 0, 19000, PORT, DOCK_EVENT_TIME, 0},
        {"built, part paid", SHIP_BUILDING, 100, 10000, SHIP_UNPAID, PAYMENT_WEEK_TICKS, 10000 - 1187, -PORT,
         NO_EVENT_TIME, 1},
        {"payment week over, paid", SHIP_UNPAID, 179, 19500, 0, 0, 19500, PORT, DOCK_EVENT_TIME, 0},
        // The longest building times lie above 32,767 ticks and count on.
        {"long build", SHIP_BUILDING, 40000, 2000, SHIP_BUILDING, 40000 - 179, 2000, -PORT, NO_EVENT_TIME, 1},
        {"longest build", SHIP_BUILDING, 65535, 2000, SHIP_BUILDING, 65535 - 179, 2000, -PORT, NO_EVENT_TIME, 1},
    };
    for (const Case& c : cases) {
        // A release in the case before has lowered the count, so it is set again each time.
        yard.dock_jobs = 1;
        ShipRecord& sh = ship(0, 0, -PORT);
        sh.ship_state = c.state;
        sh.state_timer = c.timer;
        sh.ship_value = c.value;
        day();
        EXPECT_EQ(+sh.ship_state, c.state_after) << c.what;
        EXPECT_EQ(+sh.state_timer, c.timer_after) << c.what;
        EXPECT_EQ(+sh.ship_value, c.value_after) << c.what;
        EXPECT_EQ(+sh.location, c.location_after) << c.what;
        EXPECT_EQ(+p.event_time, c.event_time) << c.what;
        EXPECT_EQ(+yard.dock_jobs, c.dock_jobs) << c.what;
        if (c.event_time == DOCK_EVENT_TIME) {
            EXPECT_EQ(+p.event_map_section, section_of(PORT)) << c.what;
        }
    }
}

TEST_F(ShipDay, AShipLittlePaidIsTakenBackByItsYard) {
    ShipRecord& sh = ship(0, 2, -PORT);
    sh.ship_state = SHIP_BUILDING;
    sh.state_timer = 179;
    // 1,000 does not cover the instalment of 1,187, so no payment week is granted and the ship is
    // lost on the day it is finished.
    sh.ship_value = 1000;  // below 19,000 / 16
    sh.crew_fitness = 100;
    sh.wage_level = 30;
    sh.age_days = 4;
    day();
    EXPECT_FALSE(ship_in_use(p.ships[2]));
    const ShipTemplate& used = yard.used_ships[0];
    EXPECT_STREQ(reinterpret_cast<const char*>(used.ship_name), "sea swift");
    // The yard offers the ship at the type's full price, whatever had been paid, and without crew
    // or wages.
    EXPECT_EQ(+used.ship_value, 19000);
    EXPECT_EQ(+used.location, PORT);
    EXPECT_EQ(+used.crew_fitness, 0);
    EXPECT_EQ(+used.wage_level, 0);
    EXPECT_EQ(+used.age_days, 4) << "the day ends with the handover";
    EXPECT_EQ(+yard.dock_jobs, 0);
    // With no job open, lowering the unsigned count would wrap it to a huge number; it has to stay
    // at 0.
    yard.dock_jobs = 0;
    ShipRecord& again = ship(0, 2, -PORT);
    again.ship_state = SHIP_UNPAID;
    again.state_timer = 179;
    // One below the instalment of 1,187, so this is the largest sum with which the ship is still
    // taken back.
    again.ship_value = 1186;
    day();
    EXPECT_EQ(+yard.dock_jobs, 0) << "not below 0";
    EXPECT_EQ(+yard.used_ships[1].ship_value, 19000);
}

TEST_F(ShipDay, APortWithoutAYardReleasesAndTakesBackShipsWithoutTouchingAYard) {
    // None of these values leads to a yard. The ship not paid for is given up and the repaired one
    // released all the same, but no yard may be touched, and comparing the whole table would show
    // a job closed or a ship stored in the wrong record.
    for (uint16_t flags : {0x80, 0x0B, 0x7F}) {
        port_record(s, PORT).port_flags = flags;
        for (ShipyardRecord& y : s.shipyard_table) y.dock_jobs = 1;
        const GameState before = s;
        ShipRecord& sh = ship(0, 0, -PORT);
        sh.ship_state = SHIP_BUILDING;
        sh.state_timer = 10;
        sh.ship_value = 10;
        ShipRecord& repaired = ship(0, 1, -PORT);
        repaired.ship_state = SHIP_IN_REPAIR;
        repaired.state_timer = 10;
        day();
        EXPECT_FALSE(ship_in_use(sh)) << flags;
        EXPECT_EQ(+repaired.location, PORT) << flags;
        EXPECT_EQ(+p.event_time, DOCK_EVENT_TIME) << flags;
        EXPECT_EQ(std::memcmp(s.shipyard_table, before.shipyard_table, sizeof s.shipyard_table), 0) << flags;
    }
}

TEST_F(ShipDay, CrewsRecoverInPortAndReportWhenFit) {
    struct Case {
        int8_t fitness;
        int16_t location;
        int days;
        int8_t after;
        bool event;
    };
    // A negative fitness counts the days until a crew has gathered: -3 is -1 after two days, and
    // the third day brings a full 100, not 0. A crew at 0 stays there, and others gain 10 a day up
    // to 100. The event marks the step to 100, so a crew that was already fit raises none.
    const Case cases[] = {
        {-3, PORT, 2, -1, false}, {-3, PORT, 3, 100, true},  {95, PORT, 1, 100, true}, {40, PORT, 1, 50, false},
        {0, PORT, 1, 0, false},   {100, PORT, 1, 100, false}, {-1, -PORT, 1, 100, true},  // gathered in a yard
    };
    for (const Case& c : cases) {
        ShipRecord& sh = ship(0, 0, c.location);
        sh.ship_state = c.location < 0 ? SHIP_IN_REPAIR : SHIP_IN_SERVICE;
        // A repair of 5,000 ticks does not end in these days, so the event can only come from the
        // crew and not from the ship's release.
        sh.state_timer = c.location < 0 ? 5000 : 0;
        sh.crew_fitness = c.fitness;
        for (int d = 0; d < c.days; ++d) day();
        EXPECT_EQ(+sh.crew_fitness, c.after) << int(c.fitness);
        EXPECT_EQ(+p.event_time, c.event ? DOCK_EVENT_TIME : NO_EVENT_TIME) << int(c.fitness);
        if (c.event) {
            EXPECT_EQ(+p.event_map_section, section_of(PORT));
        }
    }
    // Fit again during a departure delay, still bound for sea: nothing to report.
    ShipRecord& sh = ship(0, 0, -PORT);
    sh.route[0] = LEG;
    // Two full days of delay: after this day 179 ticks remain, so the ship has not sailed and no
    // arrival can set an event time.
    sh.state_timer = 358;
    sh.crew_fitness = 95;
    day();
    EXPECT_EQ(+sh.crew_fitness, 100);
    EXPECT_EQ(+p.event_time, NO_EVENT_TIME);
}

TEST_F(ShipDay, AnArrivalRegistersItsTimePaysWagesAndStartsTheTimeInPort) {
    ShipRecord& sh = arriving(40);
    // The sum is 5,330, and the 40 ticks before arrival make it 5,370, which is 30 days of 179
    // ticks. That is the span a wage level pays for, so 20 men at 50 cost exactly 1,000.
    sh.voyage_ticks = 5370 - 179 - 40 + 179;  // with the arrival day's 40 ticks: 5,370
    sh.wage_level = 50;
    sh.purse = 100000;
    sh.wages_owed = 77;
    sh.fouling = 3;
    p.wages_paid = 10;
    day();
    EXPECT_EQ(+sh.location, PORT);
    EXPECT_EQ(+p.event_time, 40);
    EXPECT_EQ(+p.event_map_section, section_of(PORT));
    EXPECT_EQ(+p.wages_paid, 10 + 20 * 50);
    EXPECT_EQ(+sh.purse, 100000 - 1000);
    EXPECT_EQ(+sh.wages_owed, 0);
    // The arrival sets the counter back to 0, and the end of the day then adds its full 179 ticks
    // as time in port.
    EXPECT_EQ(+sh.voyage_ticks, 179);
    EXPECT_EQ(+sh.fouling, 3 + 5370 / 1024) << "the voyage's wear is taken on";
    EXPECT_TRUE(logged("voyage record"));
}

TEST_F(ShipDay, WagesAndBoardThePurseCannotPayAreOwed) {
    ContractRecord& contract = s.contract_table[4];
    contract.kind = PASSENGER_KIND;
    contract.destination = 30;
    struct Case {
        int32_t purse;
        uint16_t wage, passengers, destination;
        int32_t purse_after;
        uint16_t owed_after, aboard_after;
    };
    // With 5,370 ticks at sea, wage 6 gives 120 tenths; 30 passengers 10 x 100 = 1,000.
    const Case cases[] = {
        {50, 6, 0, 30, 0, 70, 0},
        {5000, 6, 30, 31, 5000 - 120 - 1000, 0, 30},  // bound elsewhere: they pay and stay
        {5000, 6, 30, PORT, 5000 - 120 - 1000, 0, 0},  // at their destination they leave
        {50, 6, 1, PORT, 0, 70 + 30, 0},
    };
    for (const Case& c : cases) {
        contract.destination = c.destination;
        ShipRecord& sh = arriving(179);
        sh.voyage_ticks = 5370 - 179;
        sh.purse = c.purse;
        sh.wage_level = uint8_t(c.wage);
        sh.passengers_aboard = c.passengers;
        // The ship refers to its contract by byte offset, here that of contract_table[4], and 0
        // means no contract. It must return to 0 when the passengers leave.
        sh.passenger_contract = c.passengers ? uint16_t(CONTRACT_TABLE_OFFSET + 4 * CONTRACT_RECORD_SIZE) : 0;
        day();
        EXPECT_EQ(+sh.purse, c.purse_after) << c.purse << " " << c.passengers;
        EXPECT_EQ(+sh.wages_owed, c.owed_after) << c.purse << " " << c.passengers;
        EXPECT_EQ(+sh.passengers_aboard, c.aboard_after) << c.destination;
        EXPECT_EQ(sh.passenger_contract != 0, c.aboard_after != 0) << c.destination;
    }
}

TEST_F(ShipDay, LargeWagesTakeAWideQuotientAndTheDebtStopsAt65535) {
    type.crew_size = 120;
    ShipRecord& sh = arriving(179);
    sh.voyage_ticks = 60000 - 179;
    sh.wage_level = 250;
    sh.purse = 100;
    day();
    // 120 x 250 x 60000 is 1.8 billion, which still fits 32 bits, but the quotient does not fit
    // 16. wages_paid takes the full sum although the purse held only 100, while the debt of
    // 335,095 is cut to 65,535.
    const uint32_t wages = 120u * 250u * 60000u / 5370u;  // 335,195: past 16 bits
    EXPECT_EQ(uint32_t(p.wages_paid), wages);
    EXPECT_EQ(+sh.wages_owed, 0xFFFF);
    EXPECT_EQ(+sh.purse, 0);
}

TEST_F(ShipDay, TroubledPortsAttackOrSeize) {
    struct Case {
        uint16_t status, random;
        bool cargo;
        std::vector<std::string> films;
        bool purse_kept, cargo_kept;
    };
    // Status 4 or 5 with a draw of 0 or 1 is an attack, which takes purse and cargo. With a draw
    // of 3 or 7, status 3 takes the cargo and leaves the purse, but takes the purse if the holds
    // are empty; status 2 takes the purse even with cargo aboard. The other draws shown, and
    // status 1, do nothing.
    const std::vector<Case> cases = {
        {4, 0, true, {"film 1ae", "film 1c6"}, false, false},
        {5, 1, true, {"film 1ae", "film 1c6"}, false, false},
        {4, 2, true, {}, true, true},
        {3, 3, true, {"film 14e"}, true, false},
        {3, 7, false, {"film 166"}, false, true},
        {2, 3, true, {"film 166"}, false, true},
        {3, 2, true, {}, true, true},
        {1, 0, true, {}, true, true},
    };
    for (const Case& c : cases) {
        log.clear();
        port_record(s, PORT).port_status = c.status;
        clock_random = c.random;
        ShipRecord& sh = arriving(100);
        sh.purse = 900;
        if (c.cargo) {
            sh.cargo_goods[2] = 7;
            sh.cargo_quantities[2] = 40;
        }
        day();
        EXPECT_EQ(films(), c.films) << c.status << " " << c.random;
        EXPECT_EQ(sh.purse == 900, c.purse_kept) << c.status << " " << c.random;
        // Without cargo the quantity is never 40, so the expectation must be false there whatever
        // cargo_kept says.
        EXPECT_EQ(sh.cargo_quantities[2] == 40, c.cargo_kept && c.cargo) << c.status << " " << c.random;
        EXPECT_EQ(+p.event_time, 100) << "the arrival is still registered";
    }
}

TEST_F(ShipDay, AnAttackAddsDamageUpToItsCapsAndNeverLowersIt) {
    port_record(s, PORT).port_status = 4;
    struct Case {
        uint8_t hull, rigging, hull_after, rigging_after;
    };
    // An attack adds 37 to the hull and 62 to the rigging, with caps of 93 and 85: 60 + 37 = 97 is
    // cut to 93, and 30 + 62 = 92 to 85. Damage already above a cap, 97 and 90, must not be pulled
    // down to it.
    const Case cases[] = {{10, 10, 47, 72}, {60, 30, 93, 85}, {97, 90, 97, 90}};
    for (const Case& c : cases) {
        ShipRecord& sh = arriving(0);
        sh.hull_damage = c.hull;
        sh.rigging_damage = c.rigging;
        day();
        EXPECT_EQ(+sh.hull_damage, c.hull_after) << int(c.hull);
        EXPECT_EQ(+sh.rigging_damage, c.rigging_after) << int(c.rigging);
    }
}

TEST_F(ShipDay, CargoSpoilsWhenItsDaysRunOut) {
    ShipRecord& sh = ship(0, 4, PORT);
    // A slot at 1 spoils today and one at 2 drops to 1. NEVER_SPOILS and 0x8001 are not counted
    // down at all.
    const uint16_t perish[4] = {NEVER_SPOILS, 1, 2, 0x8001};
    for (int h = 0; h < 4; ++h) {
        sh.cargo_goods[h] = uint16_t(3 + h);
        // Each slot gets its own quantity, so the message text "101#" proves that slot 1 was
        // reported; the # closes the text.
        sh.cargo_quantities[h] = uint16_t(100 + h);
        sh.cargo_prices[h] = 50;
        sh.cargo_perish[h] = perish[h];
    }
    day();
    EXPECT_EQ(films(), (std::vector<std::string>{"film 1a"}));
    EXPECT_EQ(log.back(), "map");
    EXPECT_EQ(current_item(g), 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g.ui.text_arg_j.data()), 4), "101#");
    EXPECT_EQ(g.state.current_ship, ship_record_offset(0, 4));
    EXPECT_EQ(+sh.cargo_goods[1], 0);
    EXPECT_EQ(+sh.cargo_quantities[1], 0);
    EXPECT_EQ(+sh.cargo_prices[1], 0);
    EXPECT_EQ(+sh.cargo_perish[0], NEVER_SPOILS);
    EXPECT_EQ(+sh.cargo_perish[2], 1);
    EXPECT_EQ(+sh.cargo_perish[3], 0x8001);
    EXPECT_EQ(+sh.age_days, 1);
}

TEST_F(ShipDay, TheVoyageTimeSaturatesAndOnlyAShipUnderWayIsLost) {
    struct Case {
        int16_t location;
        uint8_t state;
        uint16_t timer;
        bool lost;
    };
    // The timers in the yard states are longer than one day, so no state changes and only the
    // voyage time is tested.
    const Case cases[] = {
        {PORT, SHIP_IN_SERVICE, 0, false},
        {-PORT, SHIP_IN_SERVICE, 0, true},
        {-PORT, SHIP_BUILDING, 9000, false},
        {-PORT, SHIP_UNPAID, 1000, false},
        {-PORT, SHIP_IN_REPAIR, 900, false},
    };
    for (const Case& c : cases) {
        log.clear();
        ShipRecord& sh = ship(0, 1, c.location);
        sh.ship_state = c.state;
        sh.state_timer = c.timer;
        sh.ship_value = 100;
        sh.route[0] = LEG;  // at sea on a long leg
        // At this speed the ship cannot finish the leg today; an arrival would reset the counter
        // before it fills up.
        sh.base_speed = 1;
        sh.last_node = g.state.sea_segments[LEG].node_a;
        // 65500 + 179 = 65679 is past 16 bits, so the counter must stop at 65535. Only a ship in
        // service at sea is lost by it; the others keep the full count.
        sh.voyage_ticks = 65500;
        day();
        EXPECT_EQ(!ship_in_use(sh), c.lost) << c.location << " " << int(c.state);
        if (c.lost) {
            EXPECT_EQ(films(), (std::vector<std::string>{"film fe"}));
            EXPECT_EQ(g.state.current_ship, ship_record_offset(0, 1));
        } else {
            EXPECT_EQ(+sh.voyage_ticks, 0xFFFF);
            EXPECT_TRUE(films().empty());
        }
    }
}

TEST_F(ShipDay, TheArrivalsAdditionSaturatesToo) {
    ShipRecord& sh = arriving(179);
    sh.voyage_ticks = 65500;
    sh.wage_level = 10;
    day();
    // With the sum held at 65535 the wages are 2,440. Had it wrapped to 143, they would be only 5.
    EXPECT_EQ(+p.wages_paid, int32_t(20u * 10u * 65535u / 5370u));
}

}  // namespace
