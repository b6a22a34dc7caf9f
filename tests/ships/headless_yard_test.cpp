// The real program on the headless host, as a new player would use the yard:
// the port menu of the home port, a new ship looked up across a page turn,
// named and ordered, then a used ship bought, and the way out to the map.
#include <gtest/gtest.h>

#include <cstring>

#include "state/image.h"
#include "support/play_script.h"
#include "support/temp_dir.h"

namespace {

constexpr int LINE_1 = 172, LINE_2 = 182, LINE_3 = 192;  // the menu's lines
constexpr int ITEM_X = 30;

TEST(HeadlessYard, OrderANewShipAndBuyAUsedOne) {
    TempDir dir;
    PlayScript script;
    auto at = [&](const std::string& what, int gap = 80) { script.at(what, gap); };
    auto shot = [&](const std::string& name, int gap = 20) { at("shot " + (dir.path / name).string(), gap); };
    script.new_game_to_map();
    at("click 130 39 right", 60);  // port 1's square: its menu
    at("click 138 57", 200);       // the yard's icon, after view and tavern
    shot("lobby.png");
    at("click 30 182", 200);  // order a new ship
    shot("catalogue.png", 0);
    at("click 30 172", 10);  // the next page
    shot("forward.png", 100);
    shot("next-page.png", 0);
    at("click 30 182", 20);  // and back
    shot("backward.png", 100);
    at("click 30 192", 120);  // name and order the first
    shot("naming.png", 0);
    at("type gull");
    at("key enter", 120);
    shot("order.png", 0);
    at("click 30 182", 260);  // place the order
    at("click 6 190", 60);    // the menu down to the used ships
    at("click 30 192", 200);
    shot("used.png", 0);
    at("click 6 190", 60);
    at("click 30 192", 200);  // buy this ship
    shot("bought.png", 0);
    at("click 30 192", 120);  // leave the office
    shot("map.png");
    at("quit");


    GameState start = builtin_game_state();
    const int yard_number = start.port_table[0].port_flags & ~PORT_OFFICE_CLOSED;
    ASSERT_GE(yard_number, 1);
    const ShipyardRecord& yard_before = shipyard_record(start, yard_number);
    const ShipTypeRecord& type = ship_type_record(start, yard_before.buildable_types[0]);
    int used_index = 0;
    while (yard_before.used_ships[used_index].ship_name[0] == 0) ++used_index;
    const ShipTemplate used = yard_before.used_ships[used_index];
    const PlayerRecord& player_before = start.player_table[0];
    int free[2], n = 0;
    for (int i = 0; i < FLEET_SIZE && n < 2; ++i)
        if (!ship_in_use(player_before.ships[i])) free[n++] = i;
    ASSERT_EQ(n, 2);

    Rig rig;
    bool shots_ok = false;
    std::string error;
    ASSERT_EQ(play(rig, script, &shots_ok, &error), 0) << error;
    EXPECT_TRUE(shots_ok);

    Game& g = rig.g;
    GameState& image = g.state.image;
    EXPECT_EQ(g.core.current_screen, SCREEN_MAP);
    const PlayerRecord& player = image.player_table[0];
    const ShipyardRecord& yard = shipyard_record(image, yard_number);

    // The order: the deposit is a quarter of the price, from the office.
    const int32_t deposit = int32_t(type.type_price) * 10 / 4;
    const ShipRecord& built = player.ships[free[0]];
    EXPECT_STREQ(reinterpret_cast<const char*>(built.ship_name), "gull");
    EXPECT_EQ(+built.ship_type, +yard_before.buildable_types[0]);
    EXPECT_EQ(+built.ship_state, SHIP_BUILDING);
    EXPECT_EQ(+built.location, -1);  // in port 1's yard
    EXPECT_EQ(built.state_timer / TICKS_PER_DAY, 78);  // the days the page showed
    EXPECT_EQ(+built.ship_value, deposit / 10);
    EXPECT_EQ(+built.hull_damage, 8);

    // The purchase: the yard's entry, now under overhaul, whole days of it.
    const ShipRecord& bought = player.ships[free[1]];
    EXPECT_EQ(std::memcmp(bought.ship_name, used.ship_name, NAME_LENGTH), 0);
    EXPECT_EQ(+bought.ship_type, +used.ship_type);
    EXPECT_EQ(+bought.ship_state, SHIP_IN_REPAIR);
    EXPECT_EQ(+bought.location, -1);
    EXPECT_GT(+bought.state_timer, 0);
    EXPECT_EQ(bought.state_timer % TICKS_PER_DAY, 0);
    EXPECT_EQ(+bought.hull_damage, 8);
    EXPECT_EQ(yard.used_ships[used_index].ship_name[0], 0);

    // One job for the order; the overhaul of a bought ship takes none.
    EXPECT_EQ(+yard.dock_jobs, yard_before.dock_jobs + 1);
    EXPECT_EQ(+player.offices[0].office_cash,
              player_before.offices[0].office_cash - deposit - int32_t(used.ship_value) * 10);
    // The rest of the fleet, its purses too, as it was.
    for (int i = 0; i < FLEET_SIZE; ++i)
        if (i != free[0] && i != free[1]) {
            EXPECT_EQ(std::memcmp(&player.ships[i], &player_before.ships[i], sizeof(ShipRecord)), 0) << i;
        }
}

}  // namespace
