// The intro: four full pictures from a picture bank, each with a 64-colour
// palette behind its pixels, faded in, held and faded out; the last one
// stays until the player presses a key or a mouse button.
#include <array>
#include <cstdio>

#include "core/display.h"
#include "core/files.h"
#include "core/packed.h"
#include "flow/shows.h"
#include "flow/start.h"
#include "game.h"
#include "music/music.h"

namespace {

const char INTRO_FILE[] = "INTRO.PAC";
constexpr uint16_t INTRO_PICTURES = 4;
constexpr uint16_t HOLD_FLIPS = 140;

using IntroPalette = std::array<uint8_t, FADE_COLOURS * 3>;

// Draws picture n into back_buffer and onto both pages; returns its palette.
IntroPalette show_intro_picture(Game& g, uint16_t n) {
    CoreVars& c = g.core;
    const auto entry = picture_bank_entry({c.bank_area.data(), c.bank_length}, n);
    if (!entry) fail_data_file(g, INTRO_FILE, "malformed");
    // The drawing reports only where the palette begins, so the block's
    // decoded length is taken here to know that the palette is really there.
    const auto decoded = unpack_pac_delta_block(entry->block.data(), entry->block.size(),
                                                c.unpack_scratch.data(), c.unpack_scratch.size());
    const size_t palette_at = draw_picture_bank_entry(g, n, 0);
    if (!decoded || *decoded < palette_at + IntroPalette{}.size())
        fail_data_file(g, INTRO_FILE, "malformed: a picture without its palette");
    IntroPalette palette;
    std::copy_n(c.unpack_scratch.begin() + long(palette_at), palette.size(), palette.begin());

    copy_buffer_to_page(g);
    flip_page(g);
    copy_buffer_to_page(g);
    return palette;
}

// Sleeps a frame at a time until the player does something.
void wait_for_input(Game& g) {
    while (test_input_waiting(g) == 0) wait_vertical_retrace(g);
}

}  // namespace

void play_intro(Game& g) {
    CoreVars& c = g.core;
    if (test_input_waiting(g) == 0) {
        c.bank_length = load_data_file(g, INTRO_FILE, c.bank_area.data(), c.bank_area.size());
        std::snprintf(c.bank_file.data(), c.bank_file.size(), "%s", INTRO_FILE);
        for (uint16_t n = 0; n < INTRO_PICTURES; ++n) {
            const IntroPalette palette = show_intro_picture(g, n);
            fade_palette_in(g, palette.data(), 0);
            if (n + 1 == INTRO_PICTURES) {
                wait_for_input(g);
                start_or_fade_music(g, MUSIC_FADE);
                fade_palette_out(g, palette.data(), 0);
                break;
            }
            for (uint16_t i = 0; i < HOLD_FLIPS; ++i) flip_page_plain(g);
            fade_palette_out(g, palette.data(), 0);
            c.back_buffer.fill(0);
            if (test_input_waiting(g) != 0) break;
        }
    }
    c.back_buffer.fill(0);
}
