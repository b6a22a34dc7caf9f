// The built-in tables agree with each other: ports reach the market entries
// of the goods they trade, every supply entry has one port, and the sea
// graph links every port.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <queue>
#include <vector>

#include "game.h"
#include "state/image.h"
#include "state/rule_tables.h"
#include "support/rig.h"

namespace {

// Both lists keep the order of the port's own slots, because whole vectors are compared: port 2
// has {22, 5}, and {5, 22} would fail.
struct PortGoods {
    std::vector<int> supply;
    std::vector<int> demand;
};

// The goods each port trades, port by port.
const PortGoods port_goods[PORT_COUNT] = {
    {{5, 6}, {1, 4, 15, 2, 12}},  // 1
    {{22, 5}, {1, 4, 7, 8, 18}},  // 2
    {{10, 22}, {9, 11, 2, 17, 12, 21}},  // 3
    {{6}, {20, 14, 7, 13, 15, 16}},  // 4
    {{6, 12}, {3, 17, 1}},  // 5
    {{22, 6}, {16, 18, 8}},  // 6
    {{12, 22}, {1, 5, 11, 2}},  // 7
    {{7, 3}, {1, 11, 13, 4, 2}},  // 8
    {{12}, {7, 13, 20}},  // 9
    {{7, 8}, {10}},  // 10
    {{1}, {10, 22}},  // 11
    {{5, 22}, {12, 8, 20, 18, 3, 13}},  // 12
    {{22, 6}, {1, 14, 2, 17, 18, 11}},  // 13
    {{5, 10}, {2, 9, 21, 17, 3}},  // 14
    {{1, 18}, {5, 15, 11, 4}},  // 15
    {{1, 6}, {17, 5, 20}},  // 16
    {{13}, {2, 22}},  // 17
    {{20}, {6}},  // 18
    {{2}, {22}},  // 19
    {{8}, {6, 22}},  // 20
    {{16, 3}, {5, 6, 22}},  // 21
    {{3}, {22, 6}},  // 22
    {{2, 15}, {22, 6, 10}},  // 23
    {{3, 16}, {22}},  // 24
    {{9, 2}, {6}},  // 25
    {{3, 13}, {5, 6, 4, 18, 12}},  // 26
    {{20}, {12, 10}},  // 27
    {{7}, {22, 10}},  // 28
    {{11, 15}, {22, 12}},  // 29
    {{4, 3}, {22, 5, 6}},  // 30
    {{17}, {5, 6, 12}},  // 31
    {{1, 2}, {6}},  // 32
    {{18, 1}, {6}},  // 33
    {{4, 1}, {22, 5, 6}},  // 34
    {{4, 9}, {22}},  // 35
    {{9, 20}, {6, 22}},  // 36
    {{11, 21}, {22}},  // 37
    {{14, 13}, {4, 2, 8}},  // 38
    {{5, 6}, {9, 12, 15, 3}},  // 39
    {{21}, {6}},  // 40
};

TEST(TableConsistency, PortsReachTheEntriesOfTheirGoods) {
    GameState s = builtin_game_state();
    for (int p = 1; p <= PORT_COUNT; ++p) {
        const PortRecord& port = port_record(s, p);
        const PortGoods& want = port_goods[p - 1];
        std::vector<int> supply, demand;
        for (int i = 0; i < 2; ++i) {
            // An empty first slot does not end the offers; the second is still looked at. The
            // demands below are different: their list ends at its first 0.
            if (port.offers[i] == 0) continue;
            // A port holds the image offset of an entry, not its number, and the finder turns that
            // offset into the entry.
            const MarketEntry* e = find_offer_entry(s, port.offers[i]);
            // This has to stop the test, because the next line reads through the pointer.
            ASSERT_NE(e, nullptr) << "port " << p;
            supply.push_back(e->goods);
        }
        for (int i = 0; i < 8 && port.demands[i] != 0; ++i) {
            const MarketEntry* e = find_demand_entry(s, port.demands[i]);
            ASSERT_NE(e, nullptr) << "port " << p;
            demand.push_back(e->goods);
        }
        EXPECT_EQ(supply, want.supply) << "port " << p;
        EXPECT_EQ(demand, want.demand) << "port " << p;
    }
}

// The tables add up: the 40 ports list 68 offers, one for each supply entry, and 117 demands for
// 107 demand entries, so ten of those are listed twice.
TEST(TableConsistency, EverySupplyEntryHasOnePortAndTenDemandsAreShared) {
    const GameState& s = builtin_game_state();
    std::array<int, OFFER_ENTRY_COUNT> offer_use{};
    std::array<int, DEMAND_ENTRY_COUNT> demand_use{};
    for (const PortRecord& port : s.port_table) {
        // A stored offset becomes an entry number by taking off the table's start and dividing by
        // the entry size: port 1's first offer gives (0x310C - 0x304E) / 10 = 19.
        for (int i = 0; i < 2; ++i)
            if (port.offers[i] != 0) ++offer_use[(port.offers[i] - OFFER_ENTRIES_OFFSET) / MARKET_ENTRY_SIZE];
        for (int i = 0; i < 8 && port.demands[i] != 0; ++i)
            ++demand_use[(port.demands[i] - DEMAND_ENTRIES_OFFSET) / MARKET_ENTRY_SIZE];
    }
    for (int e = 0; e < OFFER_ENTRY_COUNT; ++e) EXPECT_EQ(offer_use[e], 1) << "offer entry " << e;
    // Two ports that list the same entry share its quantity and price, so a change made for one
    // shows in the other. Ports 12 and 13 share entry 89 in this way.
    const std::vector<int> shared = {39, 40, 41, 67, 89, 99, 102, 103, 105, 106};
    for (int e = 0; e < DEMAND_ENTRY_COUNT; ++e) {
        bool is_shared = std::find(shared.begin(), shared.end(), e) != shared.end();
        EXPECT_EQ(demand_use[e], is_shared ? 2 : 1) << "demand entry " << e;
    }
}

TEST(TableConsistency, EntriesAreSortedByGoodsAndGoods19IsNeverTraded) {
    const GameState& s = builtin_game_state();
    // Equal neighbours are allowed, as several ports offer the same goods from entries of their
    // own. Comparing neighbours is enough to prove the order of the whole table.
    for (int e = 1; e < OFFER_ENTRY_COUNT; ++e) EXPECT_LE(+s.offer_entries[e - 1].goods, +s.offer_entries[e].goods);
    for (int e = 1; e < DEMAND_ENTRY_COUNT; ++e) EXPECT_LE(+s.demand_entries[e - 1].goods, +s.demand_entries[e].goods);
    // This fits the goods table, where goods 19 has an output amount and a demand rate of 0.
    for (const MarketEntry& e : s.offer_entries) EXPECT_NE(+e.goods, 19);
    for (const MarketEntry& e : s.demand_entries) EXPECT_NE(+e.goods, 19);
}

TEST(TableConsistency, TheSeaGraphReachesEveryPort) {
    const SeaSegmentTable& segments = builtin_sea_segments();
    std::array<std::vector<int>, GRAPH_NODE_COUNT> links;
    for (const SeaSegment& seg : segments) {
        // Both node numbers are used as indexes into links below, so one past its end has to stop
        // the test first.
        ASSERT_LT(seg.node_a, GRAPH_NODE_COUNT);
        ASSERT_LT(seg.node_b, GRAPH_NODE_COUNT);
        links[seg.node_a].push_back(seg.node_b);
        // Each segment is entered at both ends, so that the search can follow it in either
        // direction.
        links[seg.node_b].push_back(seg.node_a);
    }
    std::array<bool, GRAPH_NODE_COUNT> seen{};
    std::queue<int> open;
    // The search starts at port 1. Nodes 1 to 40 are the ports; the canal's node 55 is a waypoint.
    open.push(1);
    seen[1] = true;
    while (!open.empty()) {
        int n = open.front();
        open.pop();
        // A node is marked when it is queued, not when it is taken out, so it is queued once even
        // if several segments lead to it. This also lets the search end although the graph has
        // loops.
        for (int m : links[n])
            if (!seen[m]) seen[m] = true, open.push(m);
    }
    // The built-in segments have the canal closed, so this proves that no port needs the canal to
    // be linked.
    for (int p = 1; p <= PORT_COUNT; ++p) EXPECT_TRUE(seen[p]) << "port " << p;
    // The closed canal loops on its waypoint and leads nowhere new.
    EXPECT_EQ(segments[CANAL_SEGMENT].node_a, 55);
    EXPECT_EQ(segments[CANAL_SEGMENT].node_b, 55);
}

TEST(TableConsistency, PortsAndYardsAsTheGameStarts) {
    GameState s = builtin_game_state();
    EXPECT_TRUE(is_game_state_sound(s));
    for (int p = 1; p <= PORT_COUNT; ++p)
        EXPECT_EQ((port_record(s, p).port_flags & PORT_OFFICE_CLOSED) != 0, p == 8) << "port " << p;
    // Each yard sits in exactly one port.
    std::array<int, SHIPYARD_COUNT + 1> yard_ports{};
    // The masked flags give the yard's number. Ports without a yard are counted in element 0,
    // which is why the array is one longer than the number of yards.
    for (const PortRecord& port : s.port_table) ++yard_ports[port.port_flags & PORT_YARD_MASK];
    for (int y = 1; y <= SHIPYARD_COUNT; ++y) EXPECT_EQ(yard_ports[y], 1) << "yard " << y;
    // The list of buildable types ends at its first 0, so a 0 in front means that the yard builds
    // nothing.
    for (int y : {6, 7, 9}) EXPECT_EQ(shipyard_record(s, y).buildable_types[0], 0) << "yard " << y;
    for (int y = 1; y <= SHIPYARD_COUNT; ++y) {
        // One or two free places in each yard at the start.
        EXPECT_LT(shipyard_record(s, y).dock_jobs, YARD_JOB_LIMIT) << "yard " << y;
    }
}

TEST(TableConsistency, UsedShipsCarryTheDataOfTheirType) {
    GameState s = builtin_game_state();
    int offered = 0;
    for (const ShipyardRecord& y : s.shipyard_table) {
        for (const ShipTemplate& u : y.used_ships) {
            if (!used_ship_offered(u)) continue;
            ++offered;
            const ShipTemplate& type = ship_type_record(s, u.ship_type).ship_template;
            EXPECT_EQ(u.base_speed, type.base_speed);
            EXPECT_EQ(u.ship_class, type.ship_class);
            EXPECT_EQ(u.propulsion, type.propulsion);
            EXPECT_EQ(u.hull_damage, 0);  // no sturdy-hull flag in a used ship
        }
    }
    // Without this count the checks above would also pass if no used ship were offered at all.
    EXPECT_EQ(offered, 10);
}

TEST(TableConsistency, GameStartsFromTheBuiltInTables) {
    Rig rig;
    // The goods table, the sea segments and the account lie beside the image, so this comparison
    // does not cover them and they are checked on their own below.
    EXPECT_EQ(std::memcmp(&rig.g.state.image, &builtin_game_state(), SAVE_STATE_SIZE), 0);
    EXPECT_EQ(+rig.g.state.goods_table[4].weight, 1024);
    for (const SeaSegment& seg : rig.g.state.sea_segments) EXPECT_EQ(seg.weather_state, 30);
    EXPECT_EQ(rig.g.state.current_account, 0);
}

}  // namespace
