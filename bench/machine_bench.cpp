// The machine's share of a frame: the retrace wait with the picture latched
// at it, and a whole page written through the map mask.
#include <benchmark/benchmark.h>

#include <memory>

#include "hosts/headless_host.h"
#include "platform/machine.h"

using namespace platform;

namespace {

struct PlanarMachine {
    HeadlessHost host;
    Machine m{host};
    PlanarMachine() {
        m.bios_set_video_mode(0x13);
        m.out16(PORT_SEQ_INDEX, 0x0604);
        m.out16(PORT_CRTC_INDEX, 0x0014);
        m.out16(PORT_CRTC_INDEX, 0xE317);
    }
};

void BM_RetraceWait(benchmark::State& state) {
    auto pm = std::make_unique<PlanarMachine>();
    Machine& m = pm->m;
    for (auto _ : state) {
        while (m.in8(PORT_INPUT_STATUS) & 8) {
        }
        while (!(m.in8(PORT_INPUT_STATUS) & 8)) {
        }
    }
    state.SetLabel("one frame, picture latched");
}
BENCHMARK(BM_RetraceWait);

void BM_RetraceAfterChangedPage(benchmark::State& state) {
    auto pm = std::make_unique<PlanarMachine>();
    Machine& m = pm->m;
    uint8_t colour = 0;
    for (auto _ : state) {
        m.vram_write(100, ++colour);  // the shown page: the next latch gathers it again
        while (m.in8(PORT_INPUT_STATUS) & 8) {
        }
        while (!(m.in8(PORT_INPUT_STATUS) & 8)) {
        }
    }
    state.SetLabel("one frame, shown page changed");
}
BENCHMARK(BM_RetraceAfterChangedPage);

// A whole page from a linear picture, plane by plane; copy_plane writes one plane.
template <class CopyPlane>
void page_copy(benchmark::State& state, CopyPlane copy_plane) {
    auto pm = std::make_unique<PlanarMachine>();
    Machine& m = pm->m;
    static uint8_t back[64000];
    for (int i = 0; i < 64000; ++i) back[i] = uint8_t(i * 7);
    for (auto _ : state) {
        for (int p = 0; p < 4; ++p) {
            m.out16(PORT_SEQ_INDEX, uint16_t(0x02 | (0x100 << p)));
            copy_plane(m, back + p);
        }
    }
}

// One byte at a time, as the program's drawing of single pixels does.
void BM_FullPageBytes(benchmark::State& state) {
    page_copy(state, [](Machine& m, const uint8_t* source) {
        for (uint16_t i = 0; i < 16000; ++i) m.vram_write(uint16_t(0x4000 + i), source[4 * i]);
    });
}
BENCHMARK(BM_FullPageBytes);

// One run of bytes per plane.
void BM_FullPageCopy(benchmark::State& state) {
    page_copy(state, [](Machine& m, const uint8_t* source) { m.vram_write_run(0x4000, source, 16000, 4); });
}
BENCHMARK(BM_FullPageCopy);

}  // namespace
