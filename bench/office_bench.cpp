// One main-loop pass on the office: the clerk's head, the office animation,
// the message, the pointer and the page flip.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "core/display.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "core/timer.h"
#include "game.h"
#include "generator.h"
#include "hosts/headless_host.h"
#include "platform/machine.h"
#include "port/port_screens.h"
#include "state/accounts.h"
#include "ui/pointer.h"

namespace {

namespace fs = std::filesystem;

void BM_OfficePass(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "sealanes-office-bench";
    sampledata::generate_data_dir().save(dir);
    HeadlessHost host;
    host.set_data_directory((dir / "GR_VESK").string());
    platform::Machine machine{host};
    auto game = std::make_unique<Game>(machine);
    Game& g = *game;
    locate_data_directory(g);
    set_planar_video_mode(g);
    init_mouse(g);
    load_resident_data(g);
    hook_timer_tick(g);
    load_base_palette(g);

    GameHeader& h = g.state.image.header;
    h.current_player_record = player_record_offset(0);
    std::memcpy(g.state.image.player_table[0].player_name, "anna", 4);
    g.state.image.player_table[0].offices[0].office_port = 9;  // an office with an animation
    g.state.current_port_index = 8;
    g.state.current_office = office_record_offset(0, 0);
    build_account_list(g);
    enter_office_screen(g);

    for (auto _ : state) main_loop_pass(g);
    fs::remove_all(dir);
}
BENCHMARK(BM_OfficePass);

}  // namespace
