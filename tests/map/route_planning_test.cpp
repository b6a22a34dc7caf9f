// Sending a ship to sea: the departure check, planning on the map within the
// ship's range, and the departure's writes into the ship.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "map/map_fixture.h"
#include "core/display.h"
#include "core/main_loop.h"
#include "hosts/headless_host.h"
#include "core/timer.h"
#include "map/map_screens.h"
#include "ui/pointer.h"
#include "state/image.h"
#include "state/wear_rules.h"

namespace {

constexpr uint16_t FIRST_ROW = 0x11E;

struct Planning : MapRig {
    ShipRecord* s = nullptr;

    Planning() {
        sample_data().save(temp.path);  // films and songs for the refusals
        set_planar_video_mode(g);
        hook_timer_tick(g);
        init_mouse(g);
        s = &ship(0, "sea dog", 1);
        s->ship_type = 1;  // sailing, range 10,000
        s->crew_fitness = 60;
        s->wage_level = 200;
        s->purse = 5000;
        s->wages_owed = 300;
        g.state.ship_list = {};
        g.state.ship_list[0] = ship_offset(0);
    }
    void depart() { check_departure(g, FIRST_ROW); }
    void click(uint8_t node, uint16_t buttons = 1) {
        g.core.clicked_hotspot = uint16_t(node + NODE_HOTSPOT_BASE);
        g.ui.pressed_buttons = buttons;
        handle_route_planning_screen(g);
    }
    std::vector<int> route() const {
        std::vector<int> out;
        for (const RouteEntry& e : g.map.route_list) {
            if (e.node == 0) break;
            out.push_back(e.node);
        }
        return out;
    }
};

}  // namespace

TEST(Departure, OpensThePlanningMapFromTheShipsPort) {
    Planning r;
    r.g.state.image.header.map_section = 2;
    r.depart();
    EXPECT_EQ(r.g.core.current_screen, SCREEN_ROUTE_PLANNING);
    EXPECT_EQ(+r.g.state.image.header.map_section, 4);  // port 1's section
    EXPECT_EQ(r.route(), (std::vector<int>{1}));
    EXPECT_EQ(r.g.state.money_amount, 300);
    EXPECT_EQ(r.g.state.current_ship, r.ship_offset(0));
}

TEST(Departure, IsRefusedForUnpaidWagesAnUnfitCrewOrAWageTooLow) {
    struct Case {
        const char* what;
        int32_t purse;
        int8_t fitness;
        uint8_t wage;
        bool opens;
    };
    const Case cases[] = {
        {"a purse a tenth short", 299, 60, 200, false},
        {"a purse exactly enough", 300, 60, 200, true},
        {"fitness 15", 5000, 15, 200, false},
        {"fitness 16", 5000, 16, 200, true},
        {"no wage at all", 5000, 60, 0, false},
    };
    for (const Case& k : cases) {
        Planning r;
        r.s->purse = k.purse;
        r.s->crew_fitness = k.fitness;
        r.s->wage_level = k.wage;
        r.depart();
        EXPECT_EQ(r.g.core.current_screen == SCREEN_ROUTE_PLANNING, k.opens) << k.what;
        EXPECT_EQ(+r.s->location, 1) << k.what;
    }
}

TEST(Departure, NamesTheOwedWagesWhenThePurseCannotPay) {
    Planning r;
    r.s->purse = 299;
    r.depart();
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
    EXPECT_EQ(+r.s->purse, 299);
    const std::string owed(reinterpret_cast<const char*>(r.g.ui.text_arg_j.data()), 5);
    EXPECT_EQ(owed.substr(0, 2), "30");  // the money text of 300 tenths
}

TEST(RoutePlanningScreen, LeftClicksPlanWithinTheRangeAndCutBack) {
    Planning r;
    r.depart();
    r.click(7);
    const std::vector<int> to_7 = r.route();
    ASSERT_GE(to_7.size(), 3u);
    EXPECT_EQ(to_7.back(), 7);
    r.click(1);  // the departure: back to it alone
    EXPECT_EQ(r.route(), (std::vector<int>{1}));
    r.click(45);  // no such node: nothing
    EXPECT_EQ(r.route(), (std::vector<int>{1}));

    // A range that ends between two nodes cuts the route at the first beyond it;
    // a node exactly at the range stays.
    r.click(7);
    const RouteList planned = r.g.map.route_list;
    ShipTypeRecord& type = ship_type_record(r.g.state.image, 1);
    for (uint16_t range : {uint16_t(planned[2].distance), uint16_t(planned[2].distance + 1)}) {
        r.g.map.route_list = planned;
        type.ship_template.distance_sailed = range;
        r.click(7);
        EXPECT_EQ(r.route().size(), 3u) << range;
    }
}

TEST(RoutePlanningScreen, RightClicksSailOnlyToAPortOnTheRoute) {
    Planning r;
    r.depart();
    r.click(3);  // by waypoint 50 and ports 5 and 2
    const std::vector<int> planned = r.route();
    r.click(50, 2);  // a waypoint
    r.click(11, 2);  // a port off the route
    EXPECT_EQ(r.g.core.current_screen, SCREEN_ROUTE_PLANNING);
    EXPECT_EQ(+r.s->location, 1);

    // A port in the middle of the route: the ship sails only that far.
    size_t stop = planned.size() - 2;
    while (stop > 0 && planned[stop] > 40) --stop;
    ASSERT_GT(stop, 0u);
    const int middle = planned[stop];
    r.click(uint8_t(middle), 2);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
    EXPECT_EQ(+r.s->location, -middle);
    EXPECT_EQ(r.s->last_node, 1);
    EXPECT_EQ(+r.s->state_timer, 179);
    EXPECT_EQ(+r.s->purse, 5000 - 300);
    EXPECT_EQ(r.s->route[0], r.g.map.route_list[1].segment);
    EXPECT_EQ(r.s->route[stop], 0xFF);
    EXPECT_EQ(r.g.ui.cursor_picture, 0);
}

TEST(RoutePlanningScreen, TheDeparturePortLeavesWithoutSailingAndSteamersWaitADayMore) {
    Planning r;
    r.depart();
    r.click(7);
    r.click(1, 2);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
    EXPECT_EQ(+r.s->location, 1);
    EXPECT_EQ(+r.s->purse, 5000);

    Planning steam;
    steam.s->ship_type = 3;  // a steamer, range 1,800
    steam.s->propulsion = 1;
    steam.depart();
    steam.click(3);
    steam.click(3, 2);
    EXPECT_EQ(+steam.s->location, -3);
    EXPECT_EQ(+steam.s->state_timer, 358);
}

TEST(RoutePlanningScreen, ARouteHoldsFifteenLegsAndNeverASixteenth) {
    Planning r;
    r.depart();
    // A full list of the departure and 16 legs, as the planner can leave it.
    RouteList& list = r.g.map.route_list;
    for (uint8_t i = 1; i <= 16; ++i) list[i] = {uint8_t(i + 1), uint8_t(i), uint16_t(i * 10)};
    r.click(17);  // the 16th leg's port: the route is held to 15 legs
    EXPECT_EQ(r.route().size(), 16u);
    EXPECT_EQ(list[16].node, 0);

    r.click(16, 2);  // the 15th leg's port
    EXPECT_EQ(+r.s->location, -16);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r.s->route[i], i + 1) << i;
    EXPECT_EQ(r.s->route[15], 0xFF);
    EXPECT_EQ(+r.s->state_timer, 179);  // the byte after the route is untouched by it
}

// The real passes: the map of the ship's port, F6, a click on its row, left
// clicks out to port 3 (three legs), then a right click there sets sail.
TEST(RoutePlanningScreen, PlannedAndSailedThroughTheMainLoop) {
    Planning r;
    load_base_palette(r.g);
    r.g.state.image.header.map_section = 4;
    enter_map_screen(r.g);
    auto passes = [&](int n) {
        for (int k = 0; k < n; ++k) main_loop_pass(r.g);
    };
    auto click = [&](int x, int y, bool right = false) {
        r.host.click_at(r.m.frame_number() + 2, x, y, right);
        passes(12);
    };
    passes(4);
    keep_picture(r.m, "route-planning-map.png");

    r.m.press_key(platform::Key::F6);
    r.m.release_key(platform::Key::F6);
    passes(4);
    ASSERT_EQ(r.g.core.current_screen, SCREEN_FLEET_LIST);
    click(150, 127);  // the one row, above the foot
    ASSERT_EQ(r.g.core.current_screen, SCREEN_ROUTE_PLANNING);
    click(144, 60);  // waypoint 50's square, (141, 56) being port 5's
    click(167, 45);  // port 3
    const std::vector<int> planned = r.route();
    EXPECT_EQ(planned, (std::vector<int>{1, 50, 5, 3}));
    const size_t legs = planned.size() - 1;
    passes(4);
    keep_picture(r.m, "route-planning.png");

    click(167, 45, true);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
    EXPECT_EQ(+r.s->location, -3);
    EXPECT_EQ(r.s->last_node, 1);
    EXPECT_EQ(+r.s->state_timer, 179);
    EXPECT_EQ(+r.s->purse, 5000 - 300);
    for (size_t i = 0; i < legs; ++i) EXPECT_EQ(r.s->route[i], r.g.map.route_list[i + 1].segment) << i;
    EXPECT_EQ(r.s->route[legs], 0xFF);
}
