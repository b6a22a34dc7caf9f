// A ship's day at sea: voyage wear, weather, speed and the walk over the legs.
#include <gtest/gtest.h>

#include "sim/ship_day.h"
#include "day_fixture.h"

namespace {

// These tests call sail_ship for one ship on a two-leg route and compare its outcome, the ship's
// record and the VoyageWear it fills. distance_sailed runs on over the whole route, so leg B
// begins at 1000, and last_node tells in which direction a leg is sailed. A day has 179 ticks, so
// from a distance of 0 the distance after one call is the day's speed. Tests that sail several
// times must reset whatever the day before has changed.
constexpr int PORT = 3;
constexpr uint8_t LEG_A = 0, LEG_B = 1;  // node 1 to 2, then 2 to 3

// The members are references to live records, so writing to them changes what sail_ship sees. Only
// start is a copy.
struct Sail : DayTest {
    PlayerRecord& p = player(0);
    ShipTypeRecord& type = ship_type_record(s, 5);
    SeaSegment& a = g.state.sea_segments[LEG_A];
    SeaSegment& b = g.state.sea_segments[LEG_B];
    ShipRecord& sh = ship(0, 0, -PORT);
    VoyageWear wear;
    ShipRecord start{};

    Sail() {
        a = {1, 2, 1000, 0, 3, 30, 1, 1, 0};
        b = {2, 3, 1000, 0, 3, 30, 1, 1, 0};
        type.type_price = 19000;
        // In the type's template this field is a switch, not damage: 0 is an ordinary hull, and 1
        // halves the hull's wear, from 8 to 4 points in 10,240 ticks.
        type.ship_template.hull_damage = 0;
        sh.route[0] = LEG_A;
        sh.route[1] = LEG_B;
        sh.last_node = 1;
        sh.propulsion = 1;
        sh.base_speed = 60;
        sh.crew_fitness = 100;
        sh.crew_experience = 53;
        sh.wage_level = 255;  // a fully satisfied crew
        sh.pace_setting = 3;
        sh.ship_value = 100;
        // This has to stay the last step, because the weather test puts this copy back before each
        // of its cases.
        start = sh;
    }
    SailResult sail(uint16_t ticks = 179) { return sail_ship(g, p, sh, ticks, wear); }
};

TEST_F(Sail, TheVoyageTimeWearsTheShipAndTiresTheCrew) {
    struct Case {
        uint16_t t;
        uint8_t fouling, hull, sturdy, experience, pace;
        int8_t fitness;
        uint8_t voyage_fouling, voyage_hull, voyage_fitness;
    };
    const Case cases[] = {
        {0, 7, 9, 0, 53, 3, 90, 7, 9, 90},            // a new voyage: the stored wear
        {10240, 7, 9, 0, 53, 3, 100, 17, 17, 80},     // 57 days: fouling +10, hull +8, 10240 / 500
        {10240, 7, 9, 1, 53, 2, 100, 17, 13, 90},     // a sturdy hull +4; pace 2 tires half as fast
        {10240, 0, 0, 0, 53, 1, 100, 10, 8, 98},      // pace 1: an eighth
        {10240, 0, 0, 0, 0, 3, 20, 10, 8, 8},         // at least 8
        {10240, 0, 0, 0, 100, 3, 100, 10, 8, 89},     // 876 a point at experience 100
    };
    for (const Case& c : cases) {
        sh.voyage_ticks = c.t;
        sh.fouling = c.fouling;
        sh.hull_damage = c.hull;
        type.ship_template.hull_damage = c.sturdy;
        sh.crew_experience = c.experience;
        // The high bit is set to show that it has no effect: 0x83 must tire the crew as pace 3
        // does.
        sh.pace_setting = uint8_t(0x80 | c.pace);  // the pace is the low 7 bits
        sh.crew_fitness = c.fitness;
        sh.distance_sailed = 0;
        sail();
        // The unary plus used in these checks promotes a byte to int, so that a failure prints a
        // number and not a character.
        EXPECT_EQ(wear.fouling, c.voyage_fouling) << c.t;
        EXPECT_EQ(wear.hull, c.voyage_hull) << c.t;
        EXPECT_EQ(wear.fitness, c.voyage_fitness) << c.t;
        // The factor is a percentage scaled by 655, about 65536 / 100, and every 4 points of wear
        // cost one percent. Fouling 17 gives 17 / 4 = 4, so 96 x 655 = 62880.
        EXPECT_EQ(wear.fouling_factor, (100 - c.voyage_fouling / 4) * 655) << c.t;
        EXPECT_EQ(wear.hull_factor, (100 - c.voyage_hull / 4) * 655) << c.t;
        EXPECT_EQ(+sh.fouling, c.fouling) << "stored only on arrival";
        EXPECT_EQ(+sh.crew_fitness, c.fitness) << "stored only on arrival";
    }
}

TEST_F(Sail, TheShipLosesValueByItsTypesPrice) {
    sail();
    // 19000 / 4000 is cut to 4, so 100 becomes 96. A value of 3 is below the day's loss and is
    // kept as it is, which also keeps the subtraction from passing below 0.
    EXPECT_EQ(+sh.ship_value, 100 - 19000 / 4000);
    sh.ship_value = 3;
    sail();
    EXPECT_EQ(+sh.ship_value, 3);
}

TEST_F(Sail, AWornOutHullSinksBeforeTheShipMoves) {
    sh.voyage_ticks = 12288;  // a = 12, g = 9
    // The voyage adds 9 points, so the two stored values lie on either side of the limit: 90 + 9 =
    // 99 still sails, 91 + 9 = 100 sinks.
    sh.hull_damage = 90;
    EXPECT_EQ(sail().outcome, SeaDay::AtSea);
    EXPECT_EQ(wear.hull, 99);
    EXPECT_GT(+sh.distance_sailed, 0);
    sh.hull_damage = 91;
    sh.distance_sailed = 0;
    EXPECT_EQ(sail().outcome, SeaDay::Sank);
    EXPECT_FALSE(ship_in_use(sh));
    EXPECT_EQ(+sh.distance_sailed, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"film e0", "map"}));
    EXPECT_EQ(g.state.current_ship, ship_record_offset(0, 0));
}

TEST_F(Sail, BadWeatherBecalmsTiresDamagesTrainsOrSinks) {
    struct Case {
        const char* what;
        uint8_t off_season, in_season, mask, experience, propulsion, rigging;
        int8_t fitness;
        uint8_t voyage_hull;
        // after the day
        bool moved;
        int8_t fitness_after;
        uint8_t experience_after, rigging_after;
        std::vector<std::string> calls;
        bool sank;
    };
    // The season bit is 0x80, so a mask of 0x80 selects the in-season severity and 0x01 the other
    // one; severity 0 stops sail and steam alike. Hull 63 survives the severe storm and 64 does
    // not. Rigging suffers 24 points under sail but 12 on a steamer. A storm's 16 points stop at
    // 83, so 70 becomes 83 and 90 stays. Fitness does not drop below 10: 15 - 11 would be 4.
    const std::vector<Case> cases = {
        {"becalmed", 3, 0, 0x80, 53, 0, 0, 100, 0, false, 100, 53, 0, {}, false},
        {"off season", 0, 3, 0x01, 53, 1, 0, 100, 0, false, 100, 53, 0, {}, false},
        {"severe storm", 1, 5, 0x80, 70, 0, 0, 100, 63, true, 83, 73, 24, {"film 11a", "map"}, false},
        {"severe storm sinks", 1, 5, 0x80, 70, 0, 0, 100, 64, false, 83, 73, 24, {"film 11a", "map", "film e0", "map"},
         true},
        {"steamer", 1, 5, 0x80, 70, 1, 0, 100, 0, true, 83, 73, 12, {"film 11a", "map"}, false},
        {"storm", 1, 3, 0x80, 40, 0, 0, 100, 0, true, 89, 40, 16, {}, false},
        {"rigging to 83", 1, 3, 0x80, 40, 0, 70, 100, 0, true, 89, 40, 83, {}, false},
        {"rigging kept", 1, 3, 0x80, 40, 0, 90, 100, 0, true, 89, 40, 90, {}, false},
        {"tired crew", 1, 3, 0x80, 40, 0, 0, 15, 0, true, 10, 40, 16, {}, false},
        {"seasoned crew", 1, 2, 0x80, 70, 0, 0, 100, 0, true, 98, 70, 0, {}, false},
        {"experience 94 stays", 1, 5, 0x80, 94, 0, 0, 100, 0, true, 83, 94, 24, {"film 11a", "map"}, false},
    };
    for (const Case& c : cases) {
        log.clear();
        ShipRecord& fresh = sh;
        // The whole record is restored, since the case before may have sunk the ship or changed
        // its crew and rigging.
        fresh = start;
        fresh.crew_experience = c.experience;
        fresh.propulsion = c.propulsion;
        fresh.rigging_damage = c.rigging;
        fresh.crew_fitness = c.fitness;
        fresh.hull_damage = c.voyage_hull;
        a.weather_state = -1;
        a.severity_off_season = c.off_season;
        a.severity_in_season = c.in_season;
        a.season_mask = c.mask;
        g.sim.season_bit = 0x80;
        const SailResult r = sail_ship(g, p, fresh, 179, wear);
        EXPECT_EQ(r.outcome == SeaDay::Sank, c.sank) << c.what;
        EXPECT_EQ(log, c.calls) << c.what;
        // A sunk ship is no longer in use, so its remaining fields say nothing about the weather.
        if (c.sank) continue;
        EXPECT_EQ(fresh.distance_sailed > 0, c.moved) << c.what;
        EXPECT_EQ(+fresh.crew_fitness, c.fitness_after) << c.what;
        EXPECT_EQ(+fresh.crew_experience, c.experience_after) << c.what;
        EXPECT_EQ(+fresh.rigging_damage, c.rigging_after) << c.what;
    }
}

TEST_F(Sail, TheSpeedStepsForSailAndSteam) {
    struct Case {
        uint8_t propulsion, base;
        int8_t wind, current;
        uint8_t last_node, pace;
        uint16_t distance;
    };
    // A point of current is worth 4 units: +8 makes 60 into 92, which is cut to 75, and -8 takes
    // 32 from 33, which is raised to 15. Starting from node 2 turns the signs, so a current of -2
    // helps: 60 + 8 = 68. Paces 0 and 1 give a steamer the same 46.
    const Case cases[] = {
        {0, 60, 0, -8, 1, 3, 15},   // 33 after the wind, raised to a quarter of the base
        {1, 60, 0, 8, 1, 3, 75},    // 92 limited to the base and a quarter
        {0, 60, 0, 0, 1, 3, 33},
        {0, 60, 2, 0, 1, 3, 54},
        {0, 60, -1, 0, 1, 3, 50},
        {0, 60, -2, 0, 1, 3, 54},
        {0, 60, -3, 0, 1, 3, 46},
        {0, 60, 3, 0, 1, 3, 60},
        {0, 60, -3, 0, 2, 3, 60},   // backward: the wind turns with the ship
        {0, 60, 3, 0, 2, 3, 46},
        {1, 60, -4, -2, 2, 3, 68},  // backward: the current turns too; steam ignores the wind
        {1, 60, 0, 0, 1, 2, 53},
        {1, 60, 0, 0, 1, 1, 46},
        {1, 60, 0, 0, 1, 0, 46},
    };
    for (const Case& c : cases) {
        sh.propulsion = c.propulsion;
        sh.base_speed = c.base;
        sh.pace_setting = c.pace;
        sh.last_node = c.last_node;
        sh.distance_sailed = 0;
        a.wind = c.wind;
        a.current = c.current;
        sail();
        EXPECT_EQ(+sh.distance_sailed, c.distance) << int(c.propulsion) << " wind " << int(c.wind) << " current "
                                                  << int(c.current) << " from " << int(c.last_node);
    }
}

TEST_F(Sail, WearAndACrewPaidTooLittleSlowTheShip) {
    sh.base_speed = 100;
    sh.rigging_damage = 50;  // 100 x 0.5 + 1 = 50
    sail();
    EXPECT_EQ(+sh.distance_sailed, 50);
    sh.rigging_damage = 0;
    sh.distance_sailed = 0;
    // 50 x 100 x 655 = 3,275,000, and dividing by 65536 cuts 49.97 to 49; the added 1 makes it 50
    // again.
    sh.wage_level = 0;  // q 50; m = 50 x 100 x 655 / 65536 + 1 = 50; factor 75 %
    sail();
    EXPECT_EQ(+sh.distance_sailed, 75);
}

TEST_F(Sail, AShipPassesALegsEndAndSailsOnWithTheTicksLeft) {
    sh.base_speed = 100;
    // The ship is 56 units short of node 2 and makes 100 a day, so it crosses onto leg B within
    // the day.
    sh.distance_sailed = 1000 - 56;
    b.weather_state = -1;
    b.severity_off_season = 3;
    sh.crew_experience = 40;
    EXPECT_EQ(sail().outcome, SeaDay::AtSea);
    // 44 of the day's 100 units are left: 179 x 44 / 100 = 78 ticks on leg B,
    // where the storm has cost the engine 8 %: 92 a day.
    EXPECT_EQ(+sh.last_node, 2);
    EXPECT_EQ(+sh.distance_sailed, 1000 + 92 * 78 / 179);
    EXPECT_EQ(+sh.crew_fitness, 100 - 3 - 8) << "leg B's weather the same day";
}

TEST_F(Sail, ADayEndingOnALegsEndNodeFacesTheNextLeg) {
    sh.base_speed = 100;
    sh.distance_sailed = 900;
    b.current = 5;  // +20 forward, -20 backward
    EXPECT_EQ(sail().outcome, SeaDay::AtSea);
    EXPECT_EQ(+sh.distance_sailed, 1000);
    // last_node must change on the very day the ship reaches the node. Left at 1, the ship would
    // seem to sail leg B backward the next day, and the current would take 20 units instead of
    // adding them.
    EXPECT_EQ(+sh.last_node, 2);
    sail();
    EXPECT_EQ(+sh.distance_sailed, 1000 + 120);
}

TEST_F(Sail, PastTheLastLegTheShipArrivesWithTheTicksLeft) {
    sh.base_speed = 100;
    sh.distance_sailed = 1000 + 1000 - 50;
    sh.last_node = 2;
    const SailResult r = sail();
    EXPECT_EQ(r.outcome, SeaDay::Arrived);
    // The ship needs 50 of its 100 units to finish, so half the ticks remain: 89.5, cut to 89. The
    // distance stops at the route's length and does not run past it.
    EXPECT_EQ(r.ticks_left, 179 * 50 / 100);
    EXPECT_EQ(+sh.distance_sailed, 2000);
    EXPECT_EQ(+sh.last_node, 3);
}

TEST_F(Sail, ARouteOfSixteenLegsEndsAfterItsBytes) {
    a.length = 10;
    // All sixteen route bytes hold a leg, so nothing in the array marks the end and the walk must
    // stop by count. The distance, 16 x 10 = 160, is already sailed, so the ship arrives without
    // using a tick.
    for (uint8_t& leg : sh.route) leg = LEG_A;
    sh.distance_sailed = 160;
    sh.state_timer = 0x0101;  // would be leg B if it were read
    const SailResult r = sail();
    EXPECT_EQ(r.outcome, SeaDay::Arrived);
    EXPECT_EQ(r.ticks_left, 179);
}

TEST_F(Sail, WithNoTicksLeftTheShipMeetsTheWeatherButDoesNotMove) {
    a.weather_state = -1;
    a.severity_off_season = 3;
    sh.crew_experience = 40;
    EXPECT_EQ(sail(0).outcome, SeaDay::AtSea);
    EXPECT_EQ(+sh.distance_sailed, 0);
    // The storm costs 11 points of fitness, as on a full day; the loss does not shrink with the
    // ticks.
    EXPECT_EQ(+sh.crew_fitness, 89);
}

}  // namespace
