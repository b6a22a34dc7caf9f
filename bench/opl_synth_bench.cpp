// One second of nine busy channels: every channel frequency-modulated with
// feedback, tremolo and vibrato, a new note on each channel nine times a second.
#include <benchmark/benchmark.h>

#include "platform/opl_synth.h"

namespace {

constexpr uint64_t SECOND = 1'000'000'000ull;

void nine_busy_channels(platform::OplSynth& s) {
    s.write(0x01, 0x20, 0);
    s.write(0xBD, 0xC0, 0);
    for (int c = 0; c < 9; ++c) {
        int mod = (c % 3) + 8 * (c / 3), car = mod + 3;
        s.write(uint8_t(0x20 + mod), 0xE2, 0);
        s.write(uint8_t(0x20 + car), 0xE1, 0);
        s.write(uint8_t(0x40 + mod), 0x10, 0);
        s.write(uint8_t(0x40 + car), 0x00, 0);
        s.write(uint8_t(0x60 + mod), 0xF3, 0);
        s.write(uint8_t(0x60 + car), 0xF2, 0);
        s.write(uint8_t(0x80 + mod), 0x35, 0);
        s.write(uint8_t(0x80 + car), 0x25, 0);
        s.write(uint8_t(0xE0 + mod), uint8_t(c & 3), 0);
        s.write(uint8_t(0xE0 + car), 0x00, 0);
        s.write(uint8_t(0xC0 + c), 0x0C, 0);
    }
    // A row every 110 ms, as the song player plays them: key off, then on.
    for (int row = 0; row < 9; ++row) {
        uint64_t t = uint64_t(row) * SECOND / 9;
        for (int c = 0; c < 9; ++c) {
            int fnum = 0x16B + 37 * ((row + c) % 12);
            int block = 2 + (c % 5);
            s.write(uint8_t(0xB0 + c), 0x00, t);
            s.write(uint8_t(0xA0 + c), uint8_t(fnum), t + 1000);
            s.write(uint8_t(0xB0 + c), uint8_t(0x20 | (block << 2) | (fnum >> 8)), t + 1000);
        }
    }
}

void BM_OplOneSecondNineChannels(benchmark::State& state) {
    const int rate = int(state.range(0));
    std::vector<int16_t> out;
    out.reserve(platform::OPL_SAMPLE_RATE + 16);
    for (auto _ : state) {
        state.PauseTiming();
        platform::OplSynth s;
        nine_busy_channels(s);
        out.clear();
        state.ResumeTiming();
        s.render_until(SECOND, rate, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("one second of audio per iteration");
}

BENCHMARK(BM_OplOneSecondNineChannels)->Arg(44100)->Arg(platform::OPL_SAMPLE_RATE)->Unit(benchmark::kMillisecond);

}  // namespace
