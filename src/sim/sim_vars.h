// Variables of the sim subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

#include "map/map_vars.h"

// The graph's node numbers run from 1 to 66 (ports 1-40, waypoints 50-65).
constexpr int ROUTE_NODE_COUNT = 66;

// What a route search knows of a node: how it was reached best so far.
struct RouteNode {
    uint8_t predecessor = 0;  // 0 while not reached
    uint8_t segment = 0;
    uint16_t distance = 0;
};

struct Game;
struct PlayerRecord;
struct ShipRecord;

// What the day loop, the ship day and the turn change call outside the
// simulation: screens, films and the other players' steps. The program uses
// SIM_CALLS; a test puts its own table in SimVars::calls to watch them.
struct SimCalls {
    void (*play_film_message)(Game&, uint16_t film);
    void (*enter_map_screen)(Game&);
    uint16_t (*find_map_view_of_port)(Game&, uint16_t port);
    void (*show_final_ranking)(Game&);
    void (*run_options_screen)(Game&);
    void (*run_start_menu)(Game&);
    uint16_t (*get_clock_random)(Game&);
    uint16_t (*check_voyage_record)(Game&, ShipRecord&, PlayerRecord&);
    void (*perish_office_goods)(Game&, PlayerRecord&);
    void (*raid_offices)(Game&, PlayerRecord&);
    void (*check_bankruptcy_and_year_end)(Game&, PlayerRecord&);
    // The world updates, in the order the day runs them.
    void (*scale_demand_rates)(Game&);
    std::array<void (*)(Game&), 7> daily_world_updates;
    void (*apply_historic_events)(Game&);
    void (*animate_map)(Game&);  // the map's decorations and office flags
};
extern const SimCalls SIM_CALLS;

// Indices of wheel_targets.
enum : size_t { TARGET_DAY_UNITS, TARGET_DAY_TENS, TARGET_MONTH, TARGET_YEAR_STEPS };

struct SimVars {
    const SimCalls* calls = &SIM_CALLS;
    // Not 0: the day loop stops after the current day (a map section, or 1).
    uint16_t day_loop_stop = 0;
    // The eighth of the year (0x80 down to 0x01) that the sea weather is in.
    uint16_t season_bit = 0x80;
    std::array<uint16_t, 12> month_lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Day units, day tens and month wheel targets; the year's half-steps left
    // (low byte) with a carry into the tens wheel (high byte).
    std::array<uint16_t, 4> wheel_targets{};
    // The route search's working areas.
    std::array<RouteNode, ROUTE_NODE_COUNT> route_nodes{};
    std::array<uint16_t, 256> route_frontier{};  // reached nodes (node, segment) and 0xFFFF separators
    uint16_t route_frontier_size = 0;
    std::array<RouteEntry, 26> route_path{};  // from the target back towards the start
    uint16_t route_path_size = 0;
    // World updates: kept by the running program, not saved with a game.
    int16_t demand_shock_countdown = 0;
    uint16_t demand_shock_index = 0;  // 2 x an entry of the shock list
};
