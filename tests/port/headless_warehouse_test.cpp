// The real program on the headless host, from prepared states: two ships in
// the home port, one with cargo and money and one without a crew, at a head
// office of a rich company; then the home port's office made a branch.
// Goods and money move in the warehouse, a crew and a transfer are offered in
// the tavern, and the branch office is closed.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "map/headless_shots.h"
#include "port/menu_clicks.h"
#include "port/warehouse.h"
#include "state/image.h"
#include "support/play_script.h"
#include "support/temp_dir.h"

namespace {

constexpr uint16_t CARGO = 4;
constexpr int32_t PURSE = 5000;

ShipRecord& put_ship(PlayerRecord& p, int slot, const char* name, uint8_t fitness, int32_t purse) {
    ShipRecord& s = p.ships[slot];
    s = ShipRecord{};
    s.ship_type = 1;
    std::memcpy(s.ship_name, name, std::strlen(name));
    s.location = 1;
    s.capacity = 1000;
    s.crew_fitness = fitness;
    s.purse = purse;
    std::memset(s.route, ROUTE_END, sizeof s.route);
    return s;
}

// Two free fleet slots of the player.
std::array<int, 2> free_slots(const PlayerRecord& p) {
    std::array<int, 2> out{-1, -1};
    int n = 0;
    for (int i = 0; i < FLEET_SIZE && n < 2; ++i)
        if (!ship_in_use(p.ships[i])) out[size_t(n++)] = i;
    return out;
}

}  // namespace

TEST(HeadlessWarehouse, GoodsAndMoneyMovedAndABranchOfficeClosed) {
    TempDir dir;
    PlayScript s;
    std::vector<std::string> names;
    auto shot = [&](const std::string& name, int gap = 20) {
        names.push_back(name);
        s.at("shot " + (dir.path / (name + ".png")).string(), gap);
    };
    s.new_game_to_map();
    const int prepare_rich = s.frame;
    s.at(PORT_1, 30);
    s.at(WAREHOUSE_ICON, 45);
    shot("look_3");
    s.at(LINE_1, 30);  // unload: the one ship with cargo, its first hold
    shot("unloading");
    s.at("click 40 184 right", 30);  // one step less
    shot("unloading_step");
    s.at(LINE_3, 30);  // unload that
    shot("unloaded");
    s.at(LINE_2, 30);  // load: the only goods, the first ship with room
    shot("loading");
    s.at(LINE_1, 30);  // the next ship
    s.at(LINE_2, 30);  // load it all
    shot("loaded");
    for (int i = 0; i < 3; ++i) s.at(MENU_DOWN, 30);
    s.at(LINE_1, 30);  // office cash to a ship
    shot("cash_offer");
    s.at("click 40 184 right", 30);
    s.at(LINE_3, 30);  // pay one step less than the whole cash over
    shot("cash_paid");
    for (int i = 0; i < 3; ++i) s.at(MENU_DOWN, 30);  // a new menu starts at its top
    s.at(LINE_2, 30);  // a ship's money to the office
    shot("purse_offer");
    s.at("click 40 184 right", 30);
    s.at(LINE_3, 30);  // pay all but a step in
    shot("purse_paid");
    s.at(LINE_3, 120);  // leave

    s.at(PORT_1, 30);
    s.at(TAVERN_ICON, 45);
    s.at(LINE_1, 30);  // hire a crew: the one ship without
    shot("crew_hire");
    s.at(LINE_3, 30);  // the best crew
    shot("crew_wage");
    s.at(LINE_1, 30);  // never mind
    for (int i = 0; i < 3; ++i) s.at(MENU_DOWN, 30);
    s.at(LINE_3, 30);  // move money to a ship
    shot("transfer");
    s.at("click 40 184 right", 30);
    shot("transfer_step");
    s.at(MENU_DOWN, 30);
    s.at(LINE_3, 30);  // pay it
    shot("transfer_paid");
    s.at(LINE_3, 120);  // leave the tavern

    const int prepare_branch = s.frame;
    s.at(PORT_1, 30);
    s.at(WAREHOUSE_ICON, 45);
    shot("look_0");
    for (int i = 0; i < 3; ++i) s.at(MENU_DOWN, 30);
    s.at(LINE_3, 30);  // close this office
    shot("closing");
    s.at(LINE_1, 120);  // for good
    shot("closed");
    s.at("quit");

    Rig rig;
    std::array<int, 2> slot{};
    int32_t cash = 0, crew_ship_purse = -1;
    rig.host.at_frame(uint64_t(prepare_rich), [&](platform::Machine&) {
        PlayerRecord& p = rig.g.state.image.player_table[0];
        slot = free_slots(p);
        ASSERT_NE(slot[1], -1);
        ShipRecord& laden = put_ship(p, slot[0], "laden", 60, PURSE);
        laden.cargo_goods[0] = CARGO;
        laden.cargo_quantities[0] = 120;
        laden.cargo_prices[0] = 300;
        put_ship(p, slot[1], "empty", 0, 0);
        p.wealth_class = 3;
    });
    rig.host.at_frame(uint64_t(prepare_branch), [&](platform::Machine&) {
        PlayerRecord& p = rig.g.state.image.player_table[0];
        p.offices[1] = p.offices[0];
        p.offices[0] = OfficeRecord{};
        p.offices[0].office_port = 3;
        p.offices[1].store_goods[2] = 7;
        p.offices[1].store_quantities[2] = 15;
        cash = p.offices[1].office_cash;
        crew_ship_purse = p.ships[slot[1]].purse;
    });
    ASSERT_TRUE(played(rig, s));

    const PlayerRecord& p = rig.g.state.image.player_table[0];
    const ShipRecord& laden = p.ships[slot[0]];
    const ShipRecord& empty = p.ships[slot[1]];
    // 120 units out, 10 of them back to the first ship and 110 into the second.
    EXPECT_EQ(laden.cargo_quantities[0], 10);
    EXPECT_EQ(empty.cargo_goods[0], CARGO);
    EXPECT_EQ(empty.cargo_quantities[0], 110);
    EXPECT_EQ(empty.cargo_prices[0], 300);
    EXPECT_GT(cash, 0);
    EXPECT_GT(crew_ship_purse, 0);  // the cash paid over and the transfer reached it
    // The branch office is gone with what it held; the head office stays.
    EXPECT_EQ(p.offices[1].office_port, 0);
    EXPECT_EQ(p.offices[1].office_cash, 0);
    EXPECT_EQ(p.offices[1].store_goods[2], 0);
    EXPECT_EQ(p.offices[0].office_port, 3);
    EXPECT_EQ(rig.g.core.current_screen, SCREEN_MAP);
    EXPECT_EQ(rig.g.state.current_office, 0);

    std::map<std::string, Shot> shots;
    for (const std::string& name : names) ASSERT_TRUE(shots[name].read(dir.path / (name + ".png"))) << name;
    EXPECT_FALSE(agree(shots["look_3"], shots["look_0"], 0, 0, 320, 170));
    EXPECT_FALSE(agree(shots["closed"], shots["look_0"], 0, 0, 320, 170));
}
