// Planning a route over the sea-route graph: cutting back, extending along the
// shortest way, the limits of the list, and the built-in graph as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "game.h"
#include "sim/route_planner.h"
#include "support/rig.h"

namespace {

struct Leg {
    uint8_t a, b;
    uint16_t length;
};

struct RoutePlanner : ::testing::Test {
    Rig rig;
    Game& g = rig.g;

    // Replaces the graph by the given segments, in table order.
    void use_graph(std::initializer_list<Leg> legs) {
        g.state.sea_segments.fill(SeaSegment{});
        size_t k = 0;
        for (const Leg& leg : legs) {
            g.state.sea_segments[k].node_a = leg.a;
            g.state.sea_segments[k].node_b = leg.b;
            g.state.sea_segments[k].length = leg.length;
            ++k;
        }
    }
    void start_at(uint8_t port) {
        g.map.route_list = empty_route_list();
        g.map.route_list[0] = {port, 0, 0};
    }
    std::vector<int> nodes() const {
        std::vector<int> out;
        for (const RouteEntry& e : g.map.route_list) {
            if (e.node == 0) break;
            out.push_back(e.node);
        }
        return out;
    }
};

// A chain 1 - 2 - 3 - ... of equal legs.
std::initializer_list<Leg> kChain = {{1, 2, 10}, {2, 3, 10}, {3, 4, 10}, {4, 5, 10},
                                     {5, 6, 10}, {6, 7, 10}, {7, 8, 10}, {8, 9, 10}};

TEST_F(RoutePlanner, ExtendsAlongTheShortestWayAndCutsBackToANodeOnTheRoute) {
    use_graph(kChain);
    start_at(1);
    EXPECT_EQ(plan_route(g, 4), 30);
    EXPECT_EQ(nodes(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(g.map.route_list[2].segment, 1);
    EXPECT_EQ(g.map.route_list[2].distance, 20);

    // The third entry: the route ends there, nothing is searched.
    g.sim.route_frontier_size = 0;
    EXPECT_EQ(plan_route(g, 3), 20);
    EXPECT_EQ(nodes(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g.sim.route_frontier_size, 0u);

    // The departure: the route is the departure alone.
    EXPECT_EQ(plan_route(g, 1), 0);
    EXPECT_EQ(nodes(), (std::vector<int>{1}));
}

TEST_F(RoutePlanner, AWayBackThroughAnEarlierNodeCutsTheRouteThereAndPlansAgain) {
    // From 2, the shortest way to 3 runs back through the departure 1.
    use_graph({{1, 2, 10}, {1, 3, 5}, {2, 3, 100}});
    start_at(1);
    EXPECT_EQ(plan_route(g, 2), 10);
    EXPECT_EQ(plan_route(g, 3), 5);
    EXPECT_EQ(nodes(), (std::vector<int>{1, 3}));
    EXPECT_EQ(g.map.route_list[1].segment, 1);
    EXPECT_EQ(g.map.route_list[1].distance, 5);
}

TEST_F(RoutePlanner, OfTwoEqualWaysTheLaterRelaxationWins) {
    use_graph({{1, 2, 5}, {1, 3, 5}, {2, 4, 5}, {3, 4, 5}});
    start_at(1);
    EXPECT_EQ(plan_route(g, 4), 10);
    EXPECT_EQ(nodes(), (std::vector<int>{1, 3, 4}));
}

TEST_F(RoutePlanner, AFullListIsNotExtended) {
    use_graph({{1, 2, 10}});
    for (size_t used : {16u, 17u}) {
        g.map.route_list = empty_route_list();
        for (size_t i = 0; i < used; ++i) g.map.route_list[i] = {uint8_t(10 + i), 0, uint16_t(i * 7)};
        const RouteList before = g.map.route_list;
        EXPECT_EQ(plan_route(g, 2), 15 * 7) << used;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), g.map.route_list.begin(),
                               [](const RouteEntry& x, const RouteEntry& y) {
                                   return x.node == y.node && x.distance == y.distance;
                               }));
    }
}

TEST_F(RoutePlanner, AListOfFifteenTakesOnlyTwoMoreNodesButReturnsTheTargetsDistance) {
    // Route 20, 21, ..., 34 (15 entries), then a path of four nodes 35..38 from 34.
    use_graph({{34, 35, 1}, {35, 36, 1}, {36, 37, 1}, {37, 38, 1}});
    g.map.route_list = empty_route_list();
    for (uint8_t i = 0; i < 15; ++i) g.map.route_list[i] = {uint8_t(20 + i), 0, uint16_t(i * 100)};
    EXPECT_EQ(plan_route(g, 38), 1404);
    const std::vector<int> got = nodes();
    ASSERT_EQ(got.size(), 17u);
    EXPECT_EQ(got[15], 35);
    EXPECT_EQ(got[16], 36);
    EXPECT_EQ(g.map.route_list[17].node, 0);
    EXPECT_EQ(g.map.route_list[18].node, 0xFF);  // the stop mark is untouched
}

TEST_F(RoutePlanner, AnUnreachedNodeAppendsNothing) {
    use_graph({{1, 2, 10}, {3, 4, 10}});
    start_at(1);
    plan_route(g, 4);
    EXPECT_EQ(nodes(), (std::vector<int>{1}));
}

// Over the built-in graph, with the canal shut and open: every node in use is
// reached from every other, the queue stays within its known bound and no
// path is longer than 12 nodes.
TEST_F(RoutePlanner, TheBuiltInGraphIsSearchedWithinItsBounds) {
    for (uint8_t canal_end : {uint8_t(55), uint8_t(11)}) {
        g.state.sea_segments = builtin_sea_segments();
        g.state.sea_segments[118].node_b = canal_end;
        std::set<uint8_t> in_use;
        for (const SeaSegment& s : g.state.sea_segments) {
            in_use.insert(s.node_a);
            in_use.insert(s.node_b);
        }
        ASSERT_EQ(in_use.size(), 54u);
        size_t widest = 0, longest = 0;
        for (uint8_t from : in_use) {
            for (uint8_t to : in_use) {
                if (from == to) continue;
                start_at(from);
                plan_route(g, to);
                const std::vector<int> got = nodes();
                ASSERT_EQ(got.back(), to) << int(from) << " -> " << int(to);
                widest = std::max(widest, size_t(g.sim.route_frontier_size));
                longest = std::max(longest, got.size() - 1);
            }
        }
        EXPECT_LE(widest, 184u);
        EXPECT_LE(longest, 12u);
    }
}

}  // namespace
