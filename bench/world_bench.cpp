// One day of the world's updates on the default game: production, demand,
// weather, tips, contracts, the demand shock and the canal (and, every 364th
// day, the demand rates' scaling).
#include <benchmark/benchmark.h>

#include <memory>

#include "game.h"
#include "hosts/headless_host.h"
#include "platform/machine.h"
#include "sim/world_updates.h"

namespace {

void BM_WorldUpdatesDay(benchmark::State& state) {
    HeadlessHost host;
    host.set_clock_seed(7919);
    platform::Machine machine(host);
    auto g = std::make_unique<Game>(machine);
    int day = 0;
    for (auto _ : state) {
        if (++day % 364 == 0) scale_demand_rates(*g);
        run_port_production(*g);
        grow_demands(*g);
        update_sea_weather(*g);
        reset_tavern_tips(*g);
        update_contract_offers(*g);
        apply_demand_shock(*g);
        update_canal_link(*g);
        benchmark::DoNotOptimize(g->state.image.demand_entries[0].quantity);
    }
}
BENCHMARK(BM_WorldUpdatesDay);

}  // namespace
