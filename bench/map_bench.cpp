// The world map's hot paths: building the picture of a section, and one
// main-loop pass on the map with ten office flags waving.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "core/main_loop.h"
#include "core/packed.h"
#include "core/startup.h"
#include "game.h"
#include "generator.h"
#include "hosts/headless_host.h"
#include "map/map_screens.h"
#include "platform/machine.h"
#include "state/image.h"

namespace {

struct MapGame {
    HeadlessHost host;
    platform::Machine machine{host};
    std::unique_ptr<Game> game = std::make_unique<Game>(machine);

    MapGame() {
        static const sampledata::DataDir data = sampledata::generate_data_dir();
        CoreVars& c = game->core;
        auto install = [](const sampledata::Bytes& file, uint8_t* area) {
            std::memcpy(area, file.data(), file.size());
            return uint16_t(file.size());
        };
        c.map_file_length = install(data.file("KONTI.PAC"), c.map_file_area.data());
        install(data.file("MER.UNP"), c.sea_texture_area.data());
        c.marker_length = install(data.file("VERSA.PAC"), c.marker_area.data());
        c.hau_length = install(data.file("HAU.PAC"), c.hau_area.data());
        index_hau_pictures(*game);
        const auto& fonts = data.file("ZEICH.PAC");
        for (unsigned i = 0; i < c.fonts.size(); ++i) {
            const auto block = block_table_entry(fonts, i);
            unpack_pac_block(block->data(), block->size(), c.fonts[i].data(), c.fonts[i].size());
        }
        const auto& texts = data.file("VESK.Txt");
        std::memcpy(c.unpack_scratch.data(), texts.data(), texts.size());
        build_text_table(*game, uint16_t(texts.size()));
        game->state.image.header.current_player_record = player_record_offset(0);
        game->state.image.header.map_section = 4;
    }
};

void BM_EnterMapScreen(benchmark::State& state) {
    MapGame m;
    for (auto _ : state) enter_map_screen(*m.game);
}
BENCHMARK(BM_EnterMapScreen);

void BM_MapPassWithTenOffices(benchmark::State& state) {
    MapGame m;
    PlayerRecord& p = current_player(*m.game);
    for (int k = 0; k < OFFICE_SLOTS; ++k) p.offices[k].office_port = uint16_t(k + 1);  // all in section 4
    enter_map_screen(*m.game);
    for (int k = 0; k < 3; ++k) main_loop_pass(*m.game);  // past the two full copies
    for (auto _ : state) {
        m.game->core.flag_ticks = 0;  // a new phase every pass: the dearest case
        main_loop_pass(*m.game);
    }
}
BENCHMARK(BM_MapPassWithTenOffices);

// Route planning with ten flags and a full route of markers: the planning
// screen's own work each pass (flags, decorations, markers) on top of a
// main-loop pass.
void BM_RoutePlanningPassWithFullRoute(benchmark::State& state) {
    MapGame m;
    Game& g = *m.game;
    PlayerRecord& p = current_player(g);
    for (int k = 0; k < OFFICE_SLOTS; ++k) p.offices[k].office_port = uint16_t(k + 1);
    g.core.current_screen = SCREEN_ROUTE_PLANNING;
    enter_map_screen(g);
    RouteList& route = g.map.route_list;
    const uint8_t nodes[] = {1, 50, 5, 2, 3, 4, 6, 7, 51, 9, 10, 11, 55, 8, 1, 2, 3};
    for (size_t i = 0; i < std::size(nodes); ++i) route[i] = {nodes[i], 0, uint16_t(i * 10)};
    for (int k = 0; k < 3; ++k) main_loop_pass(g);
    for (auto _ : state) {
        g.core.flag_ticks = 0;
        g.core.film_ticks = 0;  // the markers step with it
        main_loop_pass(g);
    }
}
BENCHMARK(BM_RoutePlanningPassWithFullRoute);

}  // namespace
