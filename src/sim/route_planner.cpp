#include "sim/route_planner.h"

#include "game.h"

namespace {

constexpr uint16_t SEPARATOR = 0xFFFF;
constexpr int SEARCH_SEPARATORS = 60;
// The departure and 16 legs; the entry after the last used one always holds 0.
constexpr int ROUTE_ENTRIES_USED = 17;
constexpr int ROUTE_SCAN_LIMIT = 16;

RouteNode& node_record(Game& g, uint8_t node) { return g.sim.route_nodes[node - 1]; }

bool is_graph_node(uint8_t node) { return node >= 1 && node <= ROUTE_NODE_COUNT; }

void push_item(Game& g, uint16_t item) {
    // The built-in graph needs at most 184 items; a graph that would need more
    // loses the rest of its search rather than writing past the queue.
    if (g.sim.route_frontier_size < g.sim.route_frontier.size())
        g.sim.route_frontier[g.sim.route_frontier_size++] = item;
}

// Breadth-first relaxation from node `start`, already at distance `start_distance`.
void search_from(Game& g, uint8_t start, uint16_t start_distance) {
    g.sim.route_nodes.fill(RouteNode{});
    node_record(g, start).distance = start_distance;
    g.sim.route_frontier_size = 0;
    push_item(g, uint16_t(start));  // the segment byte is 0
    push_item(g, SEPARATOR);

    int separators = 0;
    for (size_t next = 0; next < g.sim.route_frontier_size; ++next) {
        const uint16_t item = g.sim.route_frontier[next];
        if (item & 0x80) {
            if (++separators == SEARCH_SEPARATORS) return;
            continue;
        }
        const uint8_t u = uint8_t(item);
        const uint8_t reached_by = uint8_t(item >> 8);
        if (!is_graph_node(u) || node_record(g, u).segment != reached_by) continue;
        const uint16_t base = node_record(g, u).distance;
        for (size_t k = 0; k < g.state.sea_segments.size(); ++k) {
            const SeaSegment& seg = g.state.sea_segments[k];
            uint8_t v;
            if (seg.node_a == u)
                v = seg.node_b;
            else if (seg.node_b == u)
                v = seg.node_a;
            else
                continue;
            if (!is_graph_node(v)) continue;
            const uint16_t d = uint16_t(base + seg.length);
            RouteNode& rv = node_record(g, v);
            if (rv.predecessor == 0 || d <= rv.distance) {
                rv = {u, uint8_t(k), d};
                push_item(g, uint16_t(v | (k << 8)));
            }
        }
        push_item(g, SEPARATOR);
    }
}

// Walks back from `target` to `start` into route_path; false when the target
// was never reached (no path to append).
bool collect_path(Game& g, uint8_t start, uint8_t target) {
    g.sim.route_path_size = 0;
    uint8_t node = target;
    while (node != start) {
        const RouteNode& rn = node_record(g, node);
        if (rn.predecessor == 0 || g.sim.route_path_size == g.sim.route_path.size()) return false;
        g.sim.route_path[g.sim.route_path_size++] = {node, rn.segment, rn.distance};
        node = rn.predecessor;
    }
    return true;
}

}  // namespace

uint16_t plan_route(Game& g, uint8_t target) {
    RouteList& route = g.map.route_list;
    for (;;) {
        // A node already on the route cuts it back there.
        int last = -1;
        for (int i = 0; i < ROUTE_SCAN_LIMIT; ++i) {
            if (route[i].node == 0) {
                last = i - 1;
                break;
            }
            if (route[i].node == target) {
                route[i + 1].node = 0;
                return route[i].distance;
            }
        }
        if (last == -1 && route[0].node != 0) return route[ROUTE_SCAN_LIMIT - 1].distance;
        if (last < 0 || !is_graph_node(target)) return 0;

        const uint8_t start = route[last].node;
        if (!is_graph_node(start)) return 0;
        search_from(g, start, route[last].distance);
        const uint16_t found = node_record(g, target).distance;
        if (!collect_path(g, start, target)) return found;

        bool restart = false;
        for (size_t p = g.sim.route_path_size; p-- > 0 && !restart;) {
            const RouteEntry& step = g.sim.route_path[p];
            int free_entry = ROUTE_ENTRIES_USED;
            for (int i = 0; i < ROUTE_ENTRIES_USED; ++i) {
                if (route[i].node == 0) {
                    free_entry = i;
                    break;
                }
                if (route[i].node == step.node) {
                    // Never pass a node twice: cut back to it and plan again from there.
                    route[i + 1].node = 0;
                    restart = true;
                    break;
                }
            }
            if (restart) break;
            if (free_entry >= ROUTE_ENTRIES_USED) return found;
            route[free_entry] = step;
            route[free_entry + 1].node = 0;
            if (free_entry == ROUTE_ENTRIES_USED - 1) return found;
        }
        if (!restart) return found;
    }
}
