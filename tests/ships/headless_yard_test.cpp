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

// From a new game to the yard of port 1: a new ship looked up across a page
// turn, named and ordered, then a used ship bought, then out to the map.
void order_and_buy(PlayScript& script, const TempDir& dir) {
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
}

// What the play starts from: the home port's yard, its first buildable type
// and first used ship, and the first two free fleet slots.
struct Start {
    GameState image = builtin_game_state();
    int yard_number = image.port_table[0].port_flags & ~PORT_OFFICE_CLOSED;
    const ShipyardRecord& yard = shipyard_record(image, yard_number);
    const ShipTypeRecord& type = ship_type_record(image, yard.buildable_types[0]);
    const PlayerRecord& player = image.player_table[0];
    int used_index = 0;
    int free[2] = {-1, -1};
    Start() {
        while (yard.used_ships[used_index].ship_name[0] == 0) ++used_index;
        int n = 0;
        for (int i = 0; i < FLEET_SIZE && n < 2; ++i)
            if (!ship_in_use(player.ships[i])) free[n++] = i;
    }
    const ShipTemplate& used() const { return yard.used_ships[used_index]; }
    int32_t deposit() const { return int32_t(type.type_price) * 10 / 4; }
    int32_t cash_after() const { return player.offices[0].office_cash - deposit() - int32_t(used().ship_value) * 10; }
};

TEST(HeadlessYard, OrderANewShipAndBuyAUsedOne) {
    TempDir dir;
    PlayScript script;
    order_and_buy(script, dir);
    script.at("quit");
    const Start start;
    ASSERT_GE(start.yard_number, 1);
    ASSERT_NE(start.free[1], -1);

    Rig rig;
    ASSERT_TRUE(played(rig, script));

    Game& g = rig.g;
    GameState& image = g.state.image;
    EXPECT_EQ(g.core.current_screen, SCREEN_MAP);
    const PlayerRecord& player = image.player_table[0];
    const ShipyardRecord& yard = shipyard_record(image, start.yard_number);

    // The order: the deposit is a quarter of the price, from the office.
    const ShipRecord& built = player.ships[start.free[0]];
    EXPECT_STREQ(reinterpret_cast<const char*>(built.ship_name), "gull");
    EXPECT_EQ(+built.ship_type, +start.yard.buildable_types[0]);
    EXPECT_EQ(+built.ship_state, SHIP_BUILDING);
    EXPECT_EQ(+built.location, -1);  // in port 1's yard
    EXPECT_EQ(built.state_timer / TICKS_PER_DAY, 78);  // the days the page showed
    EXPECT_EQ(+built.ship_value, start.deposit() / 10);
    EXPECT_EQ(+built.hull_damage, 8);

    // The purchase: the yard's entry, now under overhaul, whole days of it.
    const ShipRecord& bought = player.ships[start.free[1]];
    EXPECT_EQ(std::memcmp(bought.ship_name, start.used().ship_name, NAME_LENGTH), 0);
    EXPECT_EQ(+bought.ship_type, +start.used().ship_type);
    EXPECT_EQ(+bought.ship_state, SHIP_IN_REPAIR);
    EXPECT_EQ(+bought.location, -1);
    EXPECT_GT(+bought.state_timer, 0);
    EXPECT_EQ(bought.state_timer % TICKS_PER_DAY, 0);
    EXPECT_EQ(+bought.hull_damage, 8);
    EXPECT_EQ(yard.used_ships[start.used_index].ship_name[0], 0);

    // One job for the order; the overhaul of a bought ship takes none.
    EXPECT_EQ(+yard.dock_jobs, start.yard.dock_jobs + 1);
    EXPECT_EQ(+player.offices[0].office_cash, start.cash_after());
    // The rest of the fleet, its purses too, as it was.
    for (int i = 0; i < FLEET_SIZE; ++i)
        if (i != start.free[0] && i != start.free[1]) {
            EXPECT_EQ(std::memcmp(&player.ships[i], &start.player.ships[i], sizeof(ShipRecord)), 0) << i;
        }
}

// A turn later the bought ship lies in port; the repair yard takes it as the
// only ship there, and finds its hull too sound to repair.
TEST(HeadlessYard, TheBoughtShipLeavesTheYardAndItsHullNeedsNoRepair) {
    TempDir dir;
    PlayScript script;
    order_and_buy(script, dir);
    auto at = [&](const std::string& what, int gap = 80) { script.at(what, gap); };
    auto shot = [&](const std::string& name, int gap = 20) { at("shot " + (dir.path / name).string(), gap); };
    at("click 265 31", 400);  // end the turn
    shot("next-turn.png");
    at("click 130 39 right", 60);
    at("click 138 57", 200);
    at("click 30 172", 200);  // to the repair yard
    shot("repair-yard.png", 0);
    at("click 30 182", 60);  // repair the hull
    shot("refused.png", 0);
    at("click 30 192", 200);  // back to the lobby
    at("click 30 192", 200);  // and out
    shot("map-again.png");
    at("quit");
    const Start start;

    Rig rig;
    ASSERT_TRUE(played(rig, script));

    Game& g = rig.g;
    EXPECT_EQ(g.core.current_screen, SCREEN_MAP);
    const PlayerRecord& player = g.state.image.player_table[0];
    const ShipRecord& bought = player.ships[start.free[1]];
    EXPECT_EQ(+bought.ship_state, SHIP_IN_SERVICE);
    EXPECT_EQ(+bought.state_timer, 0);
    EXPECT_EQ(+bought.location, 1);
    EXPECT_EQ(+bought.hull_damage, 8);
    EXPECT_EQ(g.state.current_ship, image_offset_of(g.state.image, &bought));
    // The new build goes on, four days nearer; the refusal cost nothing.
    const ShipRecord& built = player.ships[start.free[0]];
    EXPECT_EQ(+built.ship_state, SHIP_BUILDING);
    EXPECT_EQ(built.state_timer / TICKS_PER_DAY, 78 - 4);
    EXPECT_EQ(+player.repair_costs, +start.player.repair_costs);
    // The bought ship's leaving counts off a job although its purchase added none.
    EXPECT_EQ(+shipyard_record(g.state.image, start.yard_number).dock_jobs, +start.yard.dock_jobs);
    EXPECT_EQ(+player.offices[0].office_cash, start.cash_after());
}

}  // namespace
