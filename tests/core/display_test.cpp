// Planar display: mode set, page flip, colour cycling, copies and the palette.
#include <gtest/gtest.h>

#include "core/display.h"
#include "core/fixture.h"

namespace {

using platform::Machine;

// The DAC holds three bytes per colour, so first 168 and count 8 return the 24 bytes at 504 to
// 527.
Bytes dac_colours(const Machine& m, int first, int count) {
    return Bytes(m.dac() + 3 * first, m.dac() + 3 * (first + count));
}

// Every plane is filled with 0xEE beforehand, so a zero found afterwards must have been written by
// the mode set. The register checks cover what mode 0x13 alone would leave chained.
TEST(PlanarMode, SetsUnchainedAddressingAndClearsVideoMemory) {
    Rig rig;
    Machine& m = *rig.machine;
    for (int p = 0; p < 4; ++p) std::fill_n(m.plane_for_test(p), 65536, 0xEE);
    set_planar_video_mode(rig.g);
    EXPECT_EQ(m.video_mode(), 0x13);
    // Bit 3 clear turns chain-4 off and bit 2 set turns odd/even addressing off. Each plane is
    // then addressed byte by byte, which the page copies rely on.
    EXPECT_EQ(m.sequencer_register(4) & 0x0C, 0x04);
    EXPECT_EQ(m.graphics_register(5) & 0x18, 0);
    EXPECT_EQ(m.graphics_register(6) & 0x02, 0);
    // All four planes are enabled for writing, so one byte written by the CPU reaches every plane.
    EXPECT_EQ(m.sequencer_register(2), 0x0F);
    // Doubleword addressing off here and byte addressing on in register 0x17 make the display scan
    // the planes in the same byte order as the CPU writes them.
    EXPECT_EQ(m.crtc_register(0x14) & 0x40, 0);
    EXPECT_EQ(m.crtc_register(0x17) & 0x40, 0x40);
    for (int p = 0; p < 4; ++p) {
        const uint8_t* plane = m.plane(p);
        // The count stops two bytes short of the plane's end, so this test says nothing about the
        // last two bytes.
        EXPECT_EQ(std::count(plane, plane + 65534, 0), 65534) << p;
    }

    restore_text_mode(rig.g);
    EXPECT_EQ(m.video_mode(), 3);
}

// The first wait only brings the test to a known point in a frame. The second is called while that
// retrace is still running and must not return at once: it has to reach the next frame, within 1
// ms of its retrace start.
TEST(PlanarMode, RetraceWaitReturnsAtTheStartOfTheNextRetrace) {
    Rig rig;
    wait_vertical_retrace(rig.g);
    const uint64_t first = rig.machine->frame_number();
    EXPECT_TRUE(rig.machine->in8(platform::PORT_INPUT_STATUS) & 0x08);
    wait_vertical_retrace(rig.g);
    EXPECT_EQ(rig.machine->frame_number(), first + 1);
    EXPECT_LT(rig.machine->now_ns() - platform::retrace_start_ns(first + 1), 1'000'000u);
}

TEST(PageFlip, ShowsTheDrawPageAndSwapsPagesAndDirtyLists) {
    Rig rig;
    CoreVars& c = rig.g.core;
    // A running countdown keeps the colour rotation out of this test.
    c.colour_cycle_countdown = 1000;  // no cycling here
    ASSERT_EQ(c.draw_page_segment, 0xA400);
    flip_page(rig.g);
    // The start address high byte 0x40 means video offset 0x4000, which is segment 0xA400: (0xA400
    // - 0xA000) * 16. The page just drawn is shown and the other becomes the draw page.
    EXPECT_EQ(rig.machine->crtc_register(0x0C), 0x40);
    EXPECT_EQ(c.draw_page_segment, 0xA000);
    // 192 is the byte size of one dirty list, 32 entries of 6 bytes, so the offset switches
    // between 0 and 192 together with the page.
    EXPECT_EQ(c.dirty_list_offset, 192);
    flip_page(rig.g);
    EXPECT_EQ(rig.machine->crtc_register(0x0C), 0x00);
    EXPECT_EQ(c.draw_page_segment, 0xA400);
    EXPECT_EQ(c.dirty_list_offset, 0);
    EXPECT_EQ(rig.machine->crtc_register(0x0D), 0);
    EXPECT_FALSE(rig.machine->interrupts_masked());
}

TEST(PageFlip, RotatesTheCycledColoursWhenDue) {
    Rig rig;
    CoreVars& c = rig.g.core;
    c.current_screen = SCREEN_MAP;
    // Colour 0 becomes 1, 2, 3 and colour 7 becomes 22, 23, 24, so a rotation by anything but a
    // whole colour would show.
    for (int i = 0; i < 24; ++i) c.cycling_colours[i] = uint8_t(i + 1);  // colour k = 3k+1..3k+3
    const Bytes sent(c.cycling_colours.begin(), c.cycling_colours.begin() + 24);
    flip_page(rig.g);
    // The DAC gets the colours as they stood before the rotation. The rotated order is only
    // stored, ready for the next flip that is due.
    EXPECT_EQ(dac_colours(*rig.machine, 168, 8), sent);
    EXPECT_EQ(c.colour_cycle_countdown, 2);
    // The last colour moves to the front and the other seven move up one place.
    const Bytes rotated = {22, 23, 24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    EXPECT_EQ(Bytes(c.cycling_colours.begin(), c.cycling_colours.begin() + 24), rotated);
}

// Each case has one reason not to cycle, and the page must flip all the same.
TEST(PageFlip, NoCyclingWhenNotDueOffOrOnTheBalanceBook) {
    struct Case {
        const char* name;
        uint16_t screen, off, countdown;
    };
    const std::vector<Case> cases = {
        {"countdown running", SCREEN_MAP, 0, 1},
        {"player's toggle", SCREEN_MAP, 1, 0},
        {"balance book", SCREEN_BALANCE_BOOK, 0, 0},
        {"reserved screen", SCREEN_RESERVED, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Rig rig;
        CoreVars& c = rig.g.core;
        c.current_screen = k.screen;
        c.colour_cycling_off = k.off;
        c.colour_cycle_countdown = k.countdown;
        c.cycling_colours.fill(30);
        const Bytes dac_before = dac_colours(*rig.machine, 0, 256);
        flip_page(rig.g);
        EXPECT_EQ(dac_colours(*rig.machine, 0, 256), dac_before);
        EXPECT_EQ(c.cycling_colours[0], 30);
        // The flip leaves a running countdown at 1, so counting it down is not the flip's work.
        EXPECT_EQ(c.colour_cycle_countdown, k.countdown);
        EXPECT_EQ(c.draw_page_segment, 0xA000);
        EXPECT_EQ(c.dirty_list_offset, 192);
    }
}

// Byte i of plane p of the page at video offset `page`.
uint8_t page_byte(const Machine& m, uint16_t page, int p, int i) { return m.plane(p)[page + i]; }

TEST(PageCopies, WholePictureIntoTheDrawPageOnly) {
    Rig rig;
    Machine& m = *rig.machine;
    for (int p = 0; p < 4; ++p) std::fill_n(m.plane_for_test(p), 65536, 0xEE);
    auto& bb = rig.g.core.back_buffer;
    // The row term makes each row start 193 higher than the one above, modulo 256, so no two of
    // the 200 rows start alike. With i * 7 alone the pattern would repeat every 4 rows and could
    // hide a misplaced row.
    for (size_t i = 0; i < bb.size(); ++i) bb[i] = uint8_t(i * 7 + i / 320);
    copy_buffer_to_page(rig.g);  // draw page 1 at 0x4000
    for (int p = 0; p < 4; ++p) {
        // Pixel 4 * i + p lies in plane p at byte i: pixel 5 is byte 1 of plane 1.
        for (int i = 0; i < 16000; ++i) ASSERT_EQ(page_byte(m, 0x4000, p, i), bb[4 * i + p]) << p << " " << i;
        // A page is 16,000 bytes per plane, so the byte after it and the start of the other page
        // must keep the fill.
        EXPECT_EQ(page_byte(m, 0x4000, p, 16000), 0xEE);
        EXPECT_EQ(page_byte(m, 0, p, 0), 0xEE);
    }
}

TEST(PageCopies, StatusRowsOnly) {
    Rig rig;
    Machine& m = *rig.machine;
    for (int p = 0; p < 4; ++p) std::fill_n(m.plane_for_test(p), 65536, 0xEE);
    auto& bb = rig.g.core.back_buffer;
    for (size_t i = 0; i < bb.size(); ++i) bb[i] = uint8_t(i % 251);
    // This marker pins one pixel by hand: 170 * 320 + 5 = 54405, which is byte 13601 of plane 1.
    bb[170 * 320 + 5] = 0x5A;
    rig.g.core.draw_page_segment = 0xA000;
    copy_status_rows_to_page(rig.g);
    EXPECT_EQ(page_byte(m, 0, 1, 13601), 0x5A);  // pixel (5, 170)
    for (int p = 0; p < 4; ++p) {
        // Rows 0 to 169 take 170 * 80 = 13,600 bytes per plane and must stay untouched, as must
        // everything behind row 199, the second page included.
        for (int i = 0; i < 13600; ++i) ASSERT_EQ(page_byte(m, 0, p, i), 0xEE) << p << " " << i;
        for (int i = 13600; i < 16000; ++i) ASSERT_EQ(page_byte(m, 0, p, i), bb[4 * i + p]) << p << " " << i;
        for (int i = 16000; i < 65536; ++i) ASSERT_EQ(m.plane(p)[i], 0xEE) << p << " " << i;
    }
}

TEST(BasePalette, LoadsAllColoursAndKeepsTheCycledOnes) {
    DataRig r;
    Bytes file = fixture_palette();
    file.resize(900, 0x3F);  // read up to 800 bytes; the rest is not used
    write_file(r.data_dir / "COL.TAB", file);
    // A marker just behind the eight cycled colours, to show that exactly 24 bytes are copied.
    r.g.core.cycling_colours[24] = 0x11;
    load_base_palette(r.g);
    EXPECT_EQ(dac_colours(r.g.machine, 0, 256), fixture_palette());
    // Colour 168 starts at byte 168 * 3 = 504 of the file, the same range that a page flip sends
    // to the DAC.
    EXPECT_TRUE(std::equal(r.g.core.cycling_colours.begin(), r.g.core.cycling_colours.begin() + 24,
                           file.begin() + 504));
    EXPECT_EQ(r.g.core.cycling_colours[24], 0x11);
}

// 767 bytes is one short of 256 colours of three bytes. An empty file is reported just like a
// missing one.
TEST(BasePalette, MissingOrShortPaletteEndsTheProgram) {
    const std::vector<std::pair<std::optional<size_t>, const char*>> cases = {
        {std::nullopt, "sealanes: GR_VESK/COL.TAB: missing or empty\n"},
        {0, "sealanes: GR_VESK/COL.TAB: missing or empty\n"},
        {767, "sealanes: GR_VESK/COL.TAB: too short\n"},
    };
    for (const auto& [size, message] : cases) {
        DataRig r;
        if (size) write_file(r.data_dir / "COL.TAB", Bytes(*size, 1));
        testing::internal::CaptureStderr();
        EXPECT_EQ(r.exit_code_of([&] { load_base_palette(r.g); }), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
    }
}

}  // namespace
