// The day loop: one 20-day turn change, run by the end of the last player's
// turn, for four players with ten ships each, some at sea on long routes and
// some in port, with no event before the 20th day.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "game.h"
#include "hosts/headless_host.h"
#include "platform/machine.h"
#include "sim/turns.h"
#include "state/image.h"

namespace {

// A loop of long legs: 50-62, 62-57, 57-54, 54-50 (3,852 units).
constexpr uint8_t LONG_ROUTE[] = {5, 20, 13, 4, ROUTE_END};

void fill_fleets(GameState& s) {
    s.header.turn_position = 6;
    s.header.date_year = 1856;
    s.header.end_year = 1870;
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        s.player_table[p].net_worth = 1000000;  // well clear of bankruptcy
        s.player_table[p].raid_countdown = 100;  // no raid film in the 20 days
        for (int slot = 0; slot < FLEET_SIZE; ++slot) {
            ShipRecord& sh = s.player_table[p].ships[slot];
            sh = ShipRecord{};
            std::snprintf(reinterpret_cast<char*>(sh.ship_name), NAME_LENGTH, "ship %d-%d", p, slot);
            sh.ship_type = uint8_t(1 + (p * FLEET_SIZE + slot) % SHIP_TYPE_COUNT);
            sh.propulsion = uint8_t(slot % 2);
            sh.base_speed = uint8_t(60 + 4 * slot);
            sh.crew_experience = uint8_t(10 * slot);
            sh.crew_fitness = 100;
            sh.wage_level = 60;
            sh.pace_setting = uint8_t(1 + slot % 3);
            sh.ship_value = 5000;
            sh.hull_damage = 5;
            sh.fouling = 10;
            std::memset(sh.route, ROUTE_END, sizeof sh.route);
            if (slot < 7) {
                std::memcpy(sh.route, LONG_ROUTE, sizeof LONG_ROUTE);
                sh.location = -9;
                sh.last_node = 50;
                sh.distance_sailed = uint16_t(37 * slot);
                sh.voyage_ticks = uint16_t(179 * 5 * slot);
            } else {
                sh.location = int16_t(2 + p);
            }
            sh.cargo_goods[0] = 3;
            sh.cargo_quantities[0] = 100;
            sh.cargo_perish[0] = 200;
        }
    }
}

void BM_TwentyDayTurnChange(benchmark::State& state) {
    HeadlessHost host;
    auto machine = std::make_unique<platform::Machine>(host);
    auto game = std::make_unique<Game>(*machine);
    Game& g = *game;
    fill_fleets(g.state.image);
    const GameState start = g.state.image;
    for (auto _ : state) {
        g.state.image = start;
        end_turn(g);
        benchmark::DoNotOptimize(g.state.image.header.pending_days);
    }
    if (g.state.image.header.pending_days != DAY_LOOP_LIMIT) state.SkipWithError("an event stopped the loop early");
}
BENCHMARK(BM_TwentyDayTurnChange)->Unit(benchmark::kMicrosecond);

}  // namespace
