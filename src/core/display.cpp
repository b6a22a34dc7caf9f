// Planar display: mode set, retrace wait, page flip with colour cycling,
// copies from back_buffer, base palette.
#include "core/display.h"

#include <algorithm>

#include "core/files.h"
#include "game.h"

using namespace platform;

namespace {

constexpr uint8_t STATUS_RETRACE = 0x08;

uint8_t read_indexed(Machine& m, uint16_t index_port, uint8_t index) {
    m.out8(index_port, index);
    return m.in8(uint16_t(index_port + 1));
}

void write_indexed(Machine& m, uint16_t index_port, uint8_t index, uint8_t value) {
    m.out8(index_port, index);
    m.out8(uint16_t(index_port + 1), value);
}

void set_map_mask(Machine& m, uint8_t planes) { write_indexed(m, PORT_SEQ_INDEX, 2, planes); }

// Linear back_buffer bytes [first_pixel, first_pixel + 4 count) into the
// draw page from byte first_pixel / 4 on, plane by plane.
void copy_to_page(Game& g, uint32_t first_pixel, uint32_t count) {
    Machine& m = g.machine;
    const uint16_t base = uint16_t(draw_page_offset(g.core.draw_page_segment) + first_pixel / 4);
    const uint8_t* source = g.core.back_buffer.data() + first_pixel;
    for (int p = 0; p < 4; ++p) {
        set_map_mask(m, uint8_t(1 << p));
        m.vram_write_run(base, source + p, count, 4);
    }
}

// Sends colours 168..175 to the DAC, then rotates the list by one colour
// (175 to 168, the others one up), through the three spare bytes.
void cycle_colours(Game& g) {
    auto& c = g.core.cycling_colours;
    g.machine.out8(PORT_DAC_WRITE_INDEX, CYCLED_COLOUR_FIRST);
    for (int i = 0; i < CYCLED_COLOUR_COUNT * 3; ++i) g.machine.out8(PORT_DAC_DATA, c[i]);
    std::copy(c.begin() + 21, c.begin() + 24, c.begin() + 24);
    std::copy_backward(c.begin(), c.begin() + 21, c.begin() + 24);
    std::copy(c.begin() + 24, c.begin() + 27, c.begin());
}

}  // namespace

void wait_vertical_retrace(Game& g) {
    while (g.machine.in8(PORT_INPUT_STATUS) & STATUS_RETRACE) {
    }
    while (!(g.machine.in8(PORT_INPUT_STATUS) & STATUS_RETRACE)) {
    }
}

void set_planar_video_mode(Game& g) {
    Machine& m = g.machine;
    m.bios_set_video_mode(0x13);
    wait_vertical_retrace(g);
    // Chain 4 off, odd/even addressing off.
    write_indexed(m, PORT_SEQ_INDEX, 4, uint8_t((read_indexed(m, PORT_SEQ_INDEX, 4) & ~0x08) | 0x04));
    // Read mode 0, odd/even off; the mode register is kept for text mode.
    g.core.saved_gc_mode = read_indexed(m, PORT_GC_INDEX, 5);
    write_indexed(m, PORT_GC_INDEX, 5, uint8_t(g.core.saved_gc_mode & ~0x18));
    write_indexed(m, PORT_GC_INDEX, 6, uint8_t(read_indexed(m, PORT_GC_INDEX, 6) & ~0x02));
    set_map_mask(m, 0x0F);
    // Double-word addressing off, byte addressing on.
    write_indexed(m, PORT_CRTC_INDEX, 0x14, uint8_t(read_indexed(m, PORT_CRTC_INDEX, 0x14) & ~0x40));
    write_indexed(m, PORT_CRTC_INDEX, 0x17, uint8_t(read_indexed(m, PORT_CRTC_INDEX, 0x17) | 0x40));
    // Both pages of all four planes; the last two bytes of each plane are left.
    const uint8_t zero = 0;
    m.vram_write_run(0, &zero, 65534, 0);
}

void restore_text_mode(Game& g) {
    Machine& m = g.machine;
    wait_vertical_retrace(g);
    write_indexed(m, PORT_GC_INDEX, 5, g.core.saved_gc_mode);
    write_indexed(m, PORT_GC_INDEX, 4, uint8_t(read_indexed(m, PORT_GC_INDEX, 4) & ~0x03));
    m.bios_set_video_mode(0x13);
    m.bios_set_video_mode(0x03);
}

void flip_page(Game& g) {
    Machine& m = g.machine;
    // Not during a retrace, so the new start address is not split across one;
    // masked so the timer tick cannot push the write into the next retrace.
    m.cli();
    while (m.in8(PORT_INPUT_STATUS) & STATUS_RETRACE) {
    }
    write_indexed(m, PORT_CRTC_INDEX, 0x0C, uint8_t(g.core.draw_page_segment >> 4));
    m.sti();
    while (!(m.in8(PORT_INPUT_STATUS) & STATUS_RETRACE)) {
    }
    g.core.draw_page_segment ^= 0x400;

    if (g.core.current_screen != SCREEN_BALANCE_BOOK && g.core.current_screen != SCREEN_RESERVED &&
        g.core.colour_cycling_off == 0 && g.core.colour_cycle_countdown == 0) {
        g.core.colour_cycle_countdown = COLOUR_CYCLE_TICKS;
        cycle_colours(g);
    }
    g.core.dirty_list_offset ^= 192;
}

void copy_buffer_to_page(Game& g) { copy_to_page(g, 0, PAGE_PLANE_BYTES); }

void copy_status_rows_to_page(Game& g) {
    copy_to_page(g, STATUS_ROWS_FIRST * 320u, (200u - STATUS_ROWS_FIRST) * PAGE_PLANE_ROW_BYTES);
}

void load_base_palette(Game& g) {
    uint8_t* palette = g.core.unpack_scratch.data();
    const uint16_t read = read_data_file(g, "COL.TAB", palette, BASE_PALETTE_READ);
    if (read == 0) fail_data_file(g, "COL.TAB", "missing or empty");
    // The whole palette is sent to the DAC: a short file would send stale bytes.
    if (read < BASE_PALETTE_BYTES) fail_data_file(g, "COL.TAB", "too short");
    g.machine.bios_set_dac_block(0, 256, palette);
    std::copy(palette + CYCLED_COLOUR_FIRST * 3, palette + (CYCLED_COLOUR_FIRST + CYCLED_COLOUR_COUNT) * 3,
              g.core.cycling_colours.begin());
}
