// The headless host over many frames: capturing the sound of the idle
// program, and the idle program itself as game time over CPU time.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <ctime>
#include <memory>
#include <string>

#include "core/program.h"
#include "game.h"
#include "hosts/headless_host.h"
#include "platform/machine.h"
#include "platform/opl_chip.h"
#include "platform/opl_synth.h"

namespace {

const std::string DATA_DIR = std::string(SEALANES_BUILD_DIR) + "/GR_VESK";

double cpu_now() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The program from its start until `frames` frames have passed with no input.
void run_idle(uint64_t frames, bool wav) {
    HeadlessHost host;
    host.set_data_directory(DATA_DIR);
    host.quit_at(frames);
    host.capture_audio(wav);
    platform::Machine machine(host);
    if (wav) machine.opl().attach_synth(platform::make_opl_synth());
    auto game = std::make_unique<Game>(machine);
    try {
        run_program(*game);
    } catch (const platform::ProgramExit&) {
    }
    if (wav) benchmark::DoNotOptimize(write_wav("/dev/null", host.audio(), host.audio_rate()));
}

void idle_run(benchmark::State& state, bool wav) {
    struct stat st;
    if (stat(DATA_DIR.c_str(), &st) != 0) {
        state.SkipWithError("no sample data beside the build");
        return;
    }
    const uint64_t frames = uint64_t(state.range(0));
    double cpu = 0;
    for (auto _ : state) {
        const double start = cpu_now();
        run_idle(frames, wav);
        cpu += cpu_now() - start;
    }
    const double game_seconds = double(frames) / platform::RETRACE_HZ * double(state.iterations());
    state.counters["game_s_per_cpu_s"] = game_seconds / cpu;
    if (wav) state.counters["cpu_ms_per_sound_s"] = 1000 * cpu / game_seconds;
}

void BM_IdleHeadlessRun(benchmark::State& state) { idle_run(state, false); }
BENCHMARK(BM_IdleHeadlessRun)->Arg(14000)->Arg(70000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_IdleHeadlessRunWithWav(benchmark::State& state) { idle_run(state, true); }
BENCHMARK(BM_IdleHeadlessRunWithWav)->Arg(14000)->Arg(70000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
