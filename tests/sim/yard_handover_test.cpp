// A ship its yard takes becomes a used ship on offer there.
#include <gtest/gtest.h>

#include "ships/yard_handover.h"
#include "day_fixture.h"

namespace {

// Checks that handing over a ship fills one of the yard's used-ship entries with its value,
// damage, name and port, and clears the ship's own slot.
struct Handover : DayTest {
    ShipyardRecord& yard = shipyard_record(s, 4);
    Handover() { port_record(s, 12).port_flags = PORT_OFFICE_CLOSED | 4; }
};

TEST_F(Handover, TheShipTakesTheFirstFreeEntryElseTheCheapest) {
    struct Case {
        uint16_t values[4];
        int filled;
    };
    // A value of 0 marks a free entry. With none free the lowest value is replaced, the first one
    // on a tie, although the ship's 2000 is below all four.
    const Case cases[] = {
        {{3500, 0, 4900, 0}, 1},
        {{3500, 4900, 3500, 6600}, 0},
        {{6600, 4900, 3500, 3500}, 2},
    };
    for (const Case& c : cases) {
        // The entry is cleared first, or the clearing would wipe the value just set.
        for (int i = 0; i < 4; ++i) yard.used_ships[i] = ShipTemplate{}, yard.used_ships[i].ship_value = c.values[i];
        ShipRecord& sh = ship(1, 6, -12);
        sh.ship_value = 2000;
        sh.hull_damage = 33;
        sh.crew_experience = 70;
        sh.crew_fitness = 90;
        sh.wage_level = 40;
        sh.pace_setting = 0x82;
        sh.purse = 5000;
        sh.cargo_goods[0] = 3;
        hand_ship_to_yard(g, sh);
        const ShipTemplate& used = yard.used_ships[c.filled];
        EXPECT_EQ(+used.ship_value, 2000) << c.filled;
        EXPECT_EQ(+used.location, 12);
        EXPECT_EQ(+used.hull_damage, 33);
        // Crew and pace stay behind; the non-zero values set above would show up here if copied.
        EXPECT_EQ(used.crew_experience + used.crew_fitness + used.wage_level + used.pace_setting, 0);
        EXPECT_STREQ(reinterpret_cast<const char*>(used.ship_name), "sea swift");
        for (int i = 0; i < 4; ++i) {
            if (i != c.filled) {
                EXPECT_EQ(+yard.used_ships[i].ship_value, c.values[i]);
            }
        }
        const ShipRecord empty{};
        EXPECT_EQ(std::memcmp(&sh, &empty, sizeof sh), 0) << "the slot is free";
    }
}

}  // namespace
