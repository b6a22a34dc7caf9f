// Settling a crew that will not sail on: the four cases, away from and on
// the ship status screen.
#include <gtest/gtest.h>

#include <string>

#include "sim/crew.h"
#include "sim_fixture.h"

namespace {

struct CrewCase {
    const char* what;
    int32_t purse;
    uint16_t owed;
    uint16_t cargo;
    int32_t purse_after;
    bool crew_leaves;
    double film_ticks_on_map;  // 0: no film
    bool film_on_status_screen;
};

// Film 0xA4 (crew gone) runs 240 ticks, 0x86 (paid off) 180, 0xC2 (crew stays) 180.
const CrewCase CASES[] = {
    {"nothing owed", 500, 0, 0, 500, true, 240, false},
    {"purse pays exactly", 300, 300, 0, 0, true, 180, false},
    {"purse pays with change", 1000, 300, 7, 700, true, 180, false},
    {"short purse, cargo aboard", 299, 300, 7, 299, false, 180, true},
    {"short purse, empty holds", 299, 300, 0, 0, true, 240, false},
};

ShipRecord& crewed_ship(SimRig& r, const CrewCase& c) {
    ShipRecord& s = r.player().ships[0];
    s.ship_name[0] = 's';
    s.purse = c.purse;
    s.wages_owed = c.owed;
    s.crew_fitness = 90;
    s.wage_level = 12;
    s.crew_experience = 40;
    s.pace_setting = 0x83;
    s.cargo_goods[2] = c.cargo;
    s.capacity = 200;
    r.g.ships.edited_wage = 12;
    r.g.ships.edited_pace = 0x83;
    return s;
}

void expect_outcome(const SimRig& r, const ShipRecord& s, const CrewCase& c) {
    EXPECT_EQ(+s.purse, c.purse_after);
    if (c.crew_leaves) {
        EXPECT_EQ(s.wages_owed, 0);
        EXPECT_EQ(s.crew_fitness, 0);
        EXPECT_EQ(s.wage_level, 0);
        EXPECT_EQ(s.crew_experience, 0);
        EXPECT_EQ(s.pace_setting, 0);
        EXPECT_EQ(r.g.ships.edited_wage, 0);
        EXPECT_EQ(r.g.ships.edited_pace, 0);
    } else {
        EXPECT_EQ(s.wages_owed, c.owed);
        EXPECT_EQ(s.crew_fitness, 90);
        EXPECT_EQ(s.pace_setting, 0x83);
        EXPECT_EQ(r.g.ships.edited_wage, 12);
    }
    EXPECT_EQ(s.capacity, 200);  // the ship itself is untouched
    EXPECT_EQ(s.cargo_goods[2], c.cargo);
}

// Away from the status screen every case ends with its film; on it only a
// kept crew shows one.
TEST(SettleCrew, EachCaseOnTheMapAndOnTheStatusScreen) {
    for (uint16_t screen : {SCREEN_MAP, SCREEN_SHIP_STATUS}) {
        for (const CrewCase& c : CASES) {
            SCOPED_TRACE(std::string(c.what) + (screen == SCREEN_MAP ? " on the map" : " on the status screen"));
            SimRig r;
            r.g.core.current_screen = screen;
            ShipRecord& s = crewed_ship(r, c);
            const double ticks = r.ticks_during([&] { settle_crew(r.g, s); });
            const bool film = screen == SCREEN_MAP || c.film_on_status_screen;
            EXPECT_NEAR(ticks, film ? c.film_ticks_on_map : 0.0, 4.0);
            expect_outcome(r, s, c);
        }
    }
}

}  // namespace
