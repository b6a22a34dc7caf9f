// Placeholder of the program until start-up and the main loop are built: the
// planar mode, two pages with a test picture, a page flip at every retrace.
#include "core/program.h"
#include "game.h"

namespace {

using platform::Machine;

void wait_retrace(Machine& m) {
    while (m.in8(platform::PORT_INPUT_STATUS) & 8) {
    }
    while (!(m.in8(platform::PORT_INPUT_STATUS) & 8)) {
    }
}

void draw_page(Machine& m, uint16_t base, int shade) {
    for (int p = 0; p < 4; ++p) {
        m.out16(platform::PORT_SEQ_INDEX, uint16_t(0x02 | (0x100 << p)));
        for (int y = 0; y < 200; ++y) {
            for (int col = 0; col < 80; ++col) {
                int x = col * 4 + p;
                m.vram_write(uint16_t(base + 80 * y + col), uint8_t(((x / 20 + y / 20 + shade) & 1) ? 1 + x * 63 / 320 : 64 + y * 63 / 200));
            }
        }
    }
}

}  // namespace

[[noreturn]] void run_program(Game& g) {
    Machine& m = g.machine;
    m.bios_set_video_mode(0x13);
    m.out16(platform::PORT_SEQ_INDEX, 0x0604);  // chain 4 off
    m.out16(platform::PORT_CRTC_INDEX, 0x0014);  // double-word addressing off
    m.out16(platform::PORT_CRTC_INDEX, 0xE317);  // byte addressing
    uint8_t palette[768] = {};
    for (int i = 0; i < 64; ++i) {
        palette[3 * (1 + i)] = uint8_t(i);  // reds
        palette[3 * (64 + i) + 2] = uint8_t(i);  // blues
    }
    m.bios_set_dac_block(0, 256, palette);
    draw_page(m, 0x0000, 0);
    draw_page(m, 0x4000, 1);
    for (uint8_t page = 0;; page ^= 0x40) {
        wait_retrace(m);
        m.out16(platform::PORT_CRTC_INDEX, uint16_t(0x0C | (page << 8)));
        uint16_t key = 0;
        if (m.bios_key_available(&key)) {
            m.bios_read_key();
            if (key == platform::keys::ESC) m.dos_terminate(0);
        }
    }
}
