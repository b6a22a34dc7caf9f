// Placeholder of the program until start-up and the main loop are built: the
// planar mode, two pages with a test picture and a moving square, a page flip
// at every retrace; Esc ends it.
#include "core/program.h"
#include "game.h"

namespace {

using platform::Machine;

uint8_t background(int x, int y) {
    return uint8_t(((x / 20 + y / 20) & 1) ? 1 + x * 63 / 320 : 64 + y * 63 / 200);
}

void draw_block(Machine& m, uint16_t page, int x0, int y0, int w, int h, bool square) {
    for (int p = 0; p < 4; ++p) {
        m.out16(platform::PORT_SEQ_INDEX, uint16_t(0x02 | (0x100 << p)));
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0 + ((p - x0) & 3); x < x0 + w; x += 4)
                m.vram_write(uint16_t(page + 80 * y + x / 4), square ? 255 : background(x, y));
        }
    }
}

// Shows the page from the next retrace on, and returns once it is shown.
void flip_to(Machine& m, uint16_t page) {
    while (m.in8(platform::PORT_INPUT_STATUS) & 8) {
    }
    m.out16(platform::PORT_CRTC_INDEX, uint16_t(page | 0x0C));  // start address high: page / 256
    while (!(m.in8(platform::PORT_INPUT_STATUS) & 8)) {
    }
}

}  // namespace

[[noreturn]] void run_program(Game& g) {
    Machine& m = g.machine;
    m.bios_set_video_mode(0x13);
    m.out16(platform::PORT_SEQ_INDEX, 0x0604);   // chain 4 off
    m.out16(platform::PORT_CRTC_INDEX, 0x0014);  // double-word addressing off
    m.out16(platform::PORT_CRTC_INDEX, 0xE317);  // byte addressing
    uint8_t palette[768] = {};
    for (int i = 0; i < 64; ++i) {
        palette[3 * (1 + i)] = uint8_t(i);       // reds
        palette[3 * (64 + i) + 2] = uint8_t(i);  // blues
    }
    palette[765] = palette[766] = palette[767] = 63;
    m.bios_set_dac_block(0, 256, palette);
    draw_block(m, 0x0000, 0, 0, 320, 200, false);
    draw_block(m, 0x4000, 0, 0, 320, 200, false);
    int shown_x[2] = {0, 0};
    for (uint32_t frame = 0;; ++frame) {
        uint16_t page = (frame & 1) ? 0x0000 : 0x4000;
        int x = int(frame % 304);
        draw_block(m, page, shown_x[frame & 1], 92, 16, 16, false);
        draw_block(m, page, x, 92, 16, 16, true);
        shown_x[frame & 1] = x;
        flip_to(m, page);
        uint16_t key = 0;
        if (m.bios_key_available(&key)) {
            m.bios_read_key();
            if (key == platform::keys::ESC) m.dos_terminate(0);
        }
    }
}
