// The logo's and the intro's own page flip, palette fades and input test.
#include <array>

#include "flow/shows.h"
#include "game.h"
#include "ui/pointer.h"

using namespace platform;

namespace {

constexpr uint8_t STATUS_RETRACE = 0x08;
constexpr uint8_t CRTC_START_HIGH = 0x0C;

// Fading in starts from black; fading out starts one notch below full, as 63 x 65535 >> 16 is 62.
// The colours are written right after the flip, which returns once a retrace has begun. Each step
// changes the page, so both pages must hold the same picture.
void fade_palette(Game& g, const uint8_t* palette, uint8_t first, bool in) {
    std::array<uint8_t, FADE_COLOURS * 3> values;
    for (uint32_t k = 0; k < FADE_STEPS; ++k) {
        const uint32_t factor = in ? FADE_STEP_FACTOR * k : 65535u - FADE_STEP_FACTOR * k;
        for (size_t i = 0; i < values.size(); ++i) values[i] = uint8_t(palette[i] * factor >> 16);
        flip_page_plain(g);
        g.machine.out8(PORT_DAC_WRITE_INDEX, first);
        for (uint8_t v : values) g.machine.out8(PORT_DAC_DATA, v);
    }
}

}  // namespace

void flip_page_plain(Game& g) {
    Machine& m = g.machine;
    // The new start address must not be split across a retrace.
    while (m.in8(PORT_INPUT_STATUS) & STATUS_RETRACE) {
    }
    // An interrupt between the two writes could select another register and misdirect the data
    // byte.
    m.cli();
    m.out8(PORT_CRTC_INDEX, CRTC_START_HIGH);
    m.out8(PORT_CRTC_DATA, uint8_t(g.core.draw_page_segment >> 4));
    m.sti();
    while (!(m.in8(PORT_INPUT_STATUS) & STATUS_RETRACE)) {
    }
    // Drawing moves to the page that is no longer shown.
    g.core.draw_page_segment ^= 0x400;
}

void fade_palette_in(Game& g, const uint8_t* palette, uint8_t first) {
    fade_palette(g, palette, first, true);
}

void fade_palette_out(Game& g, const uint8_t* palette, uint8_t first) {
    fade_palette(g, palette, first, false);
}

uint16_t test_input_waiting(Game& g) {
    if (read_mouse_buttons(g) != 0) return 1;
    return g.machine.bios_key_available() ? 1 : 0;
}
