// The core's hot paths: decoding a screen picture and copying back_buffer
// into the draw page.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/display.h"
#include "core/packed.h"
#include "game.h"
#include "hosts/headless_host.h"
#include "platform/machine.h"

namespace {

// A full-screen delta block of every kind of run: 64 literal values, 64
// nibble codes (every fourth one from the extra stream), then a 64-byte fill.
std::vector<uint8_t> screen_block() {
    std::vector<uint8_t> b;
    for (int k = 1; k <= 15; ++k) b.push_back(uint8_t(k * 3));
    for (int group = 0; group < 333; ++group) {
        b.push_back(0x3F);
        for (int i = 0; i < 64; ++i) b.push_back(uint8_t(i * 5 + group));
        b.push_back(0x7F);
        for (int i = 0; i < 32; ++i) b.push_back(i % 2 ? 0x12 : 0x30);
        for (int i = 0; i < 16; ++i) b.push_back(uint8_t(i + group));
        b.push_back(0xC0);
    }
    return b;
}

void BM_UnpackDeltaScreen(benchmark::State& state) {
    const std::vector<uint8_t> block = screen_block();
    std::vector<uint8_t> picture(64000);
    for (auto _ : state) {
        auto n = unpack_pac_delta_block(block.data(), block.size(), picture.data(), picture.size());
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 63936);
}
BENCHMARK(BM_UnpackDeltaScreen);

struct Display {
    HeadlessHost host;
    platform::Machine machine{host};
    std::unique_ptr<Game> game = std::make_unique<Game>(machine);
};

void BM_CopyBufferToPage(benchmark::State& state) {
    Display d;
    for (size_t i = 0; i < d.game->core.back_buffer.size(); ++i) d.game->core.back_buffer[i] = uint8_t(i);
    for (auto _ : state) copy_buffer_to_page(*d.game);
    state.SetBytesProcessed(int64_t(state.iterations()) * 64000);
}
BENCHMARK(BM_CopyBufferToPage);

void BM_CopyStatusRowsToPage(benchmark::State& state) {
    Display d;
    for (auto _ : state) copy_status_rows_to_page(*d.game);
    state.SetBytesProcessed(int64_t(state.iterations()) * 9600);
}
BENCHMARK(BM_CopyStatusRowsToPage);

}  // namespace
