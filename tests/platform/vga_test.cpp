// The VGA model: planes, registers, DAC, the retrace timing and the shown page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "support/rig.h"

using namespace platform;

namespace {

// The program's planar mode, as its mode set leaves the registers.
void set_planar_mode(Machine& m) {
    m.bios_set_video_mode(0x13);
    m.out16(PORT_SEQ_INDEX, 0x0604);
    m.out16(PORT_CRTC_INDEX, 0x0014);
    m.out16(PORT_CRTC_INDEX, 0xE317);
    m.out16(PORT_SEQ_INDEX, 0x0F02);
}

int wait_vertical_retrace(Machine& m) {
    int reads = 1;
    while (m.in8(PORT_INPUT_STATUS) & 8) ++reads;
    while (!(m.in8(PORT_INPUT_STATUS) & 8)) ++reads;
    return reads;
}

void flip_to(Machine& m, uint8_t start_high) {
    while (m.in8(PORT_INPUT_STATUS) & 8) {
    }
    m.out8(PORT_CRTC_INDEX, 0x0C);
    m.out8(PORT_CRTC_DATA, start_high);
    while (!(m.in8(PORT_INPUT_STATUS) & 8)) {
    }
}

void fill(Machine& m, uint16_t from, uint16_t count, uint8_t colour) {
    for (uint32_t i = 0; i < count; ++i) m.vram_write(uint16_t(from + i), colour);
}

}  // namespace

TEST(Vga, FlipShowsThePageAtTheStartAddress) {
    Rig r;
    set_planar_mode(r.m);
    fill(r.m, 0x0000, 16000, 1);
    fill(r.m, 0x4000, 16000, 2);
    for (uint8_t page : {0x40, 0x00, 0x40}) {
        flip_to(r.m, page);
        const uint8_t* shown = r.m.shown_indices();
        uint8_t want = page ? 2 : 1;
        EXPECT_EQ(shown[0], want);
        EXPECT_EQ(shown[320 * 200 - 1], want);
    }
    // Without a retrace in between, a new start address is not shown yet.
    r.m.out16(PORT_CRTC_INDEX, 0x000C);
    EXPECT_EQ(r.m.shown_indices()[0], 2);
}

TEST(Vga, PlanarPixelLandsWhereTheMapMaskSendsIt) {
    Rig r;
    set_planar_mode(r.m);
    r.m.out16(PORT_SEQ_INDEX, 0x0202);  // plane 1 only
    r.m.vram_write(13601, 77);
    EXPECT_EQ(r.m.plane(1)[13601], 77);
    EXPECT_EQ(r.m.plane(0)[13601], 0);
    EXPECT_EQ(r.m.plane(2)[13601], 0);
    uint8_t rgb[3] = {63, 32, 1};
    r.m.bios_set_dac_block(77, 1, rgb);
    flip_to(r.m, 0x00);
    const uint8_t* shown = r.m.shown_indices();
    EXPECT_EQ(shown[170 * 320 + 5], 77);
    EXPECT_EQ(shown[170 * 320 + 4], 0);
    EXPECT_EQ(shown[170 * 320 + 6], 0);
    EXPECT_EQ(shown[170 * 320 + 9], 0);
    // 6-bit DAC values widen to 8 bits: 63 -> 255, 32 -> 130, 1 -> 4.
    EXPECT_EQ(r.m.shown_picture()[170 * 320 + 5], 0xFF8204FFu);
    // Reads come from the read map's plane.
    r.m.out16(PORT_GC_INDEX, 0x0104);
    EXPECT_EQ(r.m.vram_read(13601), 77);
    r.m.out16(PORT_GC_INDEX, 0x0004);
    EXPECT_EQ(r.m.vram_read(13601), 0);
}

TEST(Vga, LinearModeThirteenShowsItsChainedPixels) {
    Rig r;
    r.m.bios_set_video_mode(0x13);
    r.m.vram_write(uint16_t(170 * 320 + 5), 9);
    wait_vertical_retrace(r.m);
    EXPECT_EQ(r.m.shown_indices()[170 * 320 + 5], 9);
    EXPECT_EQ(r.m.shown_indices()[170 * 320 + 4], 0);
}

TEST(Vga, DacWriteIndexAutoIncrements) {
    Rig r;
    r.m.out8(PORT_DAC_WRITE_INDEX, 10);
    for (uint8_t v : {1, 2, 3, 4, 5, 6, 0x7F}) r.m.out8(PORT_DAC_DATA, v);
    const uint8_t* dac = r.m.dac();
    EXPECT_EQ(std::vector<uint8_t>(dac + 30, dac + 37),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 63}));
    // Colour 255 wraps to colour 0.
    r.m.out8(PORT_DAC_WRITE_INDEX, 255);
    for (uint8_t v : {7, 8, 9, 10}) r.m.out8(PORT_DAC_DATA, v);
    EXPECT_EQ(dac[765], 7);
    EXPECT_EQ(dac[0], 10);
    r.m.out8(PORT_DAC_READ_INDEX, 11);
    EXPECT_EQ(r.m.in8(PORT_DAC_DATA), 4);
    EXPECT_EQ(r.m.in8(PORT_DAC_DATA), 5);
}

TEST(Vga, ModeSetRestoresTheModesRegisters) {
    Rig r;
    set_planar_mode(r.m);
    EXPECT_EQ(r.m.sequencer_register(4), 0x06);
    r.m.out16(PORT_GC_INDEX, 0x0005);
    r.m.bios_set_video_mode(0x13);
    EXPECT_EQ(r.m.video_mode(), 0x13);
    EXPECT_EQ(r.m.sequencer_register(4), 0x0E);
    EXPECT_EQ(r.m.graphics_register(5), 0x40);
    EXPECT_EQ(r.m.crtc_register(0x14), 0x40);
    r.m.bios_set_video_mode(3);
    EXPECT_EQ(r.m.video_mode(), 3);
    EXPECT_EQ(r.m.graphics_register(5), 0x10);
}

TEST(Vga, RetraceWaitIsCheapAndEndsAtTheRetrace) {
    Rig r;
    for (uint64_t frame = 1; frame <= 5; ++frame) {
        int reads = wait_vertical_retrace(r.m);
        EXPECT_LT(reads, 40) << "frame " << frame;
        EXPECT_EQ(r.m.now_ns(), retrace_start_ns(frame));
        EXPECT_EQ(r.m.frame_number(), frame);
    }
    EXPECT_EQ(r.host.frames_seen(), 6u);
    // 70.086 retraces a second.
    EXPECT_EQ(retrace_start_ns(70086), 1000 * NS_PER_SECOND);
}

TEST(Vga, StatusBitsFollowTheFrame) {
    Rig r;
    EXPECT_EQ(r.m.in8(PORT_INPUT_STATUS), 0x09);  // retrace, display off
    r.m.idle_until(700'000);                      // after the retrace, top border
    EXPECT_EQ(r.m.in8(PORT_INPUT_STATUS), 0x01);
    r.m.idle_until(5'000'000);  // in the picture: bit 0 only in the line blanking
    EXPECT_EQ(r.m.in8(PORT_INPUT_STATUS), 0x00);
    uint8_t last = 0;
    int edges = 0;
    while (edges < 6) {
        uint8_t v = r.m.in8(PORT_INPUT_STATUS);
        EXPECT_EQ(v & 8, 0);
        if ((v & 1) != last) {
            ++edges, last = v & 1;
            r.m.out8(0x80, 0);  // a loop that acts on the edge
        }
    }
    // Six edges are three scan lines of about 31.8 us.
    EXPECT_LT(r.m.now_ns() - 5'000'000, 100'000u);
    EXPECT_GT(r.m.now_ns() - 5'000'000, 60'000u);
}

TEST(Vga, ShortBlankingWaitsBetweenChipWritesStayShort) {
    Rig r;
    uint64_t start = r.m.now_ns();
    r.m.idle_until(start + 3'000'000);
    start = r.m.now_ns();
    // A register write of the music: each port access waits for the next blanking.
    for (int i = 0; i < 72; ++i) {
        while (r.m.in8(PORT_INPUT_STATUS) & 1) {
        }
        while (!(r.m.in8(PORT_INPUT_STATUS) & 1)) {
        }
        r.m.out8(uint16_t(0x388 + (i & 1)), 0);
    }
    uint64_t took = r.m.now_ns() - start;
    EXPECT_GT(took, 1'000'000u);
    EXPECT_LT(took, 4'000'000u);  // about two scan lines each, not a frame
}

TEST(Vga, TheShownPictureChangesOnlyAtARetrace) {
    Rig r;
    set_planar_mode(r.m);
    flip_to(r.m, 0x00);
    const uint64_t serial = r.m.picture_serial();
    // Nothing changed: the next retrace keeps the picture it had.
    wait_vertical_retrace(r.m);
    EXPECT_EQ(r.m.picture_serial(), serial);
    EXPECT_EQ(r.m.shown_indices()[0], 0);

    // A write to the shown page between two retraces shows at the next one, not before.
    r.m.idle_until(r.m.now_ns() + 2'000'000);
    r.m.vram_write(0, 5);
    EXPECT_EQ(r.m.shown_indices()[0], 0);
    EXPECT_EQ(r.m.shown_picture()[0], 0x000000FFu);
    wait_vertical_retrace(r.m);
    EXPECT_EQ(r.m.shown_indices()[0], 5);
    EXPECT_NE(r.m.picture_serial(), serial);

    // So does a colour changed alone, and the colours follow it.
    uint8_t rgb[3] = {63, 0, 0};
    r.m.bios_set_dac_block(5, 1, rgb);
    EXPECT_EQ(r.m.shown_picture()[0], 0xAA00AAFFu);  // text colour 5, as the mode set left it
    wait_vertical_retrace(r.m);
    EXPECT_EQ(r.m.shown_picture()[0], 0xFF0000FFu);
    // A DAC write of the value it already holds changes nothing.
    const uint64_t before = r.m.picture_serial();
    r.m.out8(PORT_DAC_WRITE_INDEX, 5);
    for (uint8_t v : rgb) r.m.out8(PORT_DAC_DATA, v);
    wait_vertical_retrace(r.m);
    EXPECT_EQ(r.m.picture_serial(), before);
}

namespace {

// A headless host whose clock runs on by itself at every look, as a real
// clock does while the program works: ticks fall due in the middle of a copy.
struct RunningClockHost : HeadlessHost {
    uint64_t t = 0;
    uint64_t now_ns() override { return t += 5'000'000; }
    void wait_until(uint64_t t_ns) override { t = std::max(t, t_ns); }
};

// How many bytes of plane 1 the copy had written when each timer tick came.
std::vector<int> bytes_at_ticks(const std::function<void(Machine&, const uint8_t*)>& copy) {
    RunningClockHost host;
    Machine m(host);
    set_planar_mode(m);
    std::vector<int> seen;
    m.dos_set_vector(0x1C, m.register_handler([&] {
        seen.push_back(int(std::count(m.plane(1), m.plane(1) + 65536, 7)));
    }));
    std::vector<uint8_t> source(4 * 40000, 7);
    m.out16(PORT_SEQ_INDEX, 0x0602);  // planes 1 and 2
    copy(m, source.data());
    return seen;
}

}  // namespace

TEST(Vga, ARunOfWritesEqualsItsSingleWrites) {
    // Runs from a strided source, across the end of the window, and a fill.
    struct Case {
        uint16_t offset;
        uint32_t count, stride;
        uint8_t mask;
    };
    for (const Case c : {Case{0x4000, 16000, 4, 0x0F}, Case{0xFF00, 700, 1, 0x05}, Case{10, 65534, 0, 0x0F}, Case{0xFFF0, 100, 4, 0x0F},
                         Case{3, 2049, 3, 0x08}}) {
        SCOPED_TRACE(c.offset);
        std::vector<uint8_t> source(size_t(c.count) * std::max(c.stride, 1u));
        for (size_t i = 0; i < source.size(); ++i) source[i] = uint8_t(i * 7 + 1);
        Rig single, run;
        for (Machine* m : {&single.m, &run.m}) {
            set_planar_mode(*m);
            m->out16(PORT_SEQ_INDEX, uint16_t(c.mask << 8 | 2));
        }
        for (uint32_t i = 0; i < c.count; ++i)
            single.m.vram_write(uint16_t(c.offset + i), source[size_t(i) * c.stride]);
        run.m.vram_write_run(c.offset, source.data(), c.count, c.stride);
        for (int p = 0; p < 4; ++p)
            EXPECT_TRUE(std::equal(single.m.plane(p), single.m.plane(p) + 65536, run.m.plane(p))) << p;
    }
    // Chained (mode 13h as the BIOS sets it), each byte goes to its own plane.
    Rig single, run;
    single.m.bios_set_video_mode(0x13);
    run.m.bios_set_video_mode(0x13);
    std::vector<uint8_t> source(3000);
    for (size_t i = 0; i < source.size(); ++i) source[i] = uint8_t(i + 1);
    for (uint32_t i = 0; i < 3000; ++i) single.m.vram_write(uint16_t(101 + i), source[i]);
    run.m.vram_write_run(101, source.data(), 3000);
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(std::equal(single.m.plane(p), single.m.plane(p) + 65536, run.m.plane(p))) << p;
}

TEST(Vga, TicksFallDueInARunWhereTheyWouldBetweenSingleWrites) {
    const auto single = bytes_at_ticks([](Machine& m, const uint8_t* source) {
        for (uint32_t i = 0; i < 40000; ++i) m.vram_write(uint16_t(0xC000 + i), source[4 * i]);
        for (uint32_t i = 0; i < 5000; ++i) m.vram_write(uint16_t(0x8000 + i), source[0]);
    });
    const auto run = bytes_at_ticks([](Machine& m, const uint8_t* source) {
        m.vram_write_run(0xC000, source, 40000, 4);
        m.vram_write_run(0x8000, source, 5000, 0);
    });
    ASSERT_GT(single.size(), 1u);
    EXPECT_EQ(run, single);
}
