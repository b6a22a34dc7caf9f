// A short play through the frame loop, by clicks and keys as a player gives
// them: order a ship, buy a used one, have a worn ship's hull repaired.
#include <gtest/gtest.h>

#include <cstring>

#include "core/main_loop.h"
#include "hosts/headless_host.h"
#include "ships/fixture.h"
#include "ships/ship_screens.h"
#include "state/image.h"
#include "ui/pointer.h"

namespace {

constexpr int LINE_1 = 172, LINE_2 = 182, LINE_3 = 192;  // rows of the menu's lines
constexpr int ITEM_X = 30;
constexpr int DOWN_ARROW_X = 6, DOWN_ARROW_Y = 190;

struct Play : ShipsRig {
    Play() { init_mouse(g); }
    // Passes of the main loop until the frame after `frames` more.
    void run_for(uint64_t frames) {
        const uint64_t until = host.frames_seen() + frames;
        while (host.frames_seen() < until) main_loop_pass(g);
    }
    void click_at(int x, int y) {
        host.click_at(host.frames_seen() + 2, x, y);
        run_for(40);
    }
    void type_name(const std::string& name) {
        host.type_at(host.frames_seen() + 120, name);
        host.key_at(host.frames_seen() + 200, platform::Key::Enter);
    }
};

TEST(ShipyardPlay, OrderBuyAndRepairByClicks) {
    Play p;
    ShipRecord& worn = p.ship(0, 1, 200000);
    worn.hull_damage = 30;
    p.player().repair_costs = 0;
    enter_shipyard_screen(p.g);
    p.run_for(20);
    ASSERT_EQ(p.g.core.current_screen, SCREEN_SHIPYARD);

    // Order: new ship, name it, place the order.
    p.click_at(ITEM_X, LINE_2);
    ASSERT_EQ(p.g.core.current_screen, SCREEN_NEW_BUILD);
    p.type_name("gull");  // once the naming page has turned up
    p.click_at(ITEM_X, LINE_3);
    p.run_for(260);
    ASSERT_EQ(p.g.core.current_screen, SCREEN_SHIPYARD);
    p.click_at(ITEM_X, LINE_2);

    // Buy the first used ship: scroll to the used ships, then to the buy item.
    p.click_at(DOWN_ARROW_X, DOWN_ARROW_Y);
    p.click_at(ITEM_X, LINE_3);
    ASSERT_EQ(p.g.core.current_screen, SCREEN_USED_SHIPS);
    const ShipTemplate used = p.yard().used_ships[0];
    p.click_at(DOWN_ARROW_X, DOWN_ARROW_Y);
    p.click_at(ITEM_X, LINE_3);
    ASSERT_EQ(p.g.core.current_screen, SCREEN_SHIPYARD);

    // The worn ship's hull: the repair yard, hull, commission, leave.
    p.click_at(ITEM_X, LINE_1);
    ASSERT_EQ(p.g.core.current_screen, SCREEN_REPAIR_YARD);
    p.click_at(ITEM_X, LINE_2);
    const int32_t hull_price = p.g.state.money_amount;
    const uint16_t hull_days = p.g.state.trade_quantity;
    p.click_at(ITEM_X, LINE_2);
    p.click_at(ITEM_X, LINE_3);
    ASSERT_EQ(p.g.core.current_screen, SCREEN_SHIPYARD);

    const ShipRecord* ships = p.player().ships;
    EXPECT_EQ(+ships[0].ship_state, SHIP_IN_REPAIR);
    EXPECT_EQ(+ships[0].location, -1);
    EXPECT_EQ(+ships[0].state_timer, hull_days * 179);
    EXPECT_EQ(+ships[0].hull_damage, 9);
    EXPECT_STREQ(reinterpret_cast<const char*>(ships[1].ship_name), "gull");
    EXPECT_EQ(+ships[1].ship_state, SHIP_BUILDING);
    EXPECT_EQ(+ships[1].ship_type, 5);
    EXPECT_EQ(+ships[1].state_timer, 14132);
    EXPECT_EQ(+ships[1].ship_value, 1000);
    EXPECT_EQ(std::memcmp(ships[2].ship_name, used.ship_name, NAME_LENGTH), 0);
    EXPECT_EQ(+ships[2].ship_state, SHIP_IN_REPAIR);
    EXPECT_GT(+ships[2].state_timer, 0);
    EXPECT_FALSE(ship_in_use(ships[3]));
    EXPECT_EQ(+p.yard().dock_jobs, 2 + 1 + 1);  // the order and the hull; the purchase adds none
    EXPECT_EQ(+ships[0].purse, 200000 - 10000 - used.ship_value * 10 - hull_price);
    EXPECT_EQ(+p.player().repair_costs, hull_price);
    EXPECT_EQ(p.said(), 0x20D);
}

}  // namespace
