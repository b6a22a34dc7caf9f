// The song player: the song in song_area plays looped on the user timer
// tick, a row every second tick, and can fade while it keeps playing.
#include "core/files.h"
#include "game.h"
#include "music/fm_chip.h"
#include "music/music.h"

namespace {

constexpr uint8_t USER_TICK_VECTOR = 0x1C;

void play_music_row(Game& g) {
    auto& m = g.music;
    const uint8_t pattern = m.song_area[ORDER_LIST_OFFSET + m.order_position];
    if (pattern < MAX_PATTERNS) {  // the loader lets no other through
        const uint8_t* row = m.song_area.data() + PATTERNS_OFFSET + pattern * PATTERN_SIZE +
                             m.pattern_row * FM_CHANNELS;
        for (int c = 0; c < int(FM_CHANNELS); ++c) {
            const uint8_t note = row[c];
            if (note == NOTE_RELEASE || (note >= 1 && note <= 96)) start_fm_note(g, note, c);
        }
    }
    if (++m.pattern_row == PATTERN_ROWS) {
        m.pattern_row = 0;
        ++m.order_position;
        if (m.song_area[ORDER_LIST_OFFSET + m.order_position] == ORDER_END) m.order_position = 0;
    }
}

// Raises every sounding level one step towards silence; the modulator only
// where it is heard itself (additive connection).
void fade_music_step(Game& g) {
    auto& m = g.music;
    if (m.music_fading == 0) return;
    for (size_t c = 0; c < FM_CHANNELS; ++c) {
        if ((m.carrier_levels[c] & 0x3F) < 0x3F) ++m.carrier_levels[c];
        const bool additive = m.song_area[c * INSTRUMENT_SIZE + 8] & 1;
        if (additive && (m.modulator_levels[c] & 0x3F) < 0x3F) ++m.modulator_levels[c];
    }
}

}  // namespace

void start_or_fade_music(Game& g, uint8_t request) {
    auto& m = g.music;
    if (request == MUSIC_FADE) {
        m.music_fading = 0xFF;
        return;
    }
    m.music_fading = 0;
    silence_fm_chip(g);
    write_fm_register(g, 0x01, 0x20);  // waveform selection on
    write_fm_register(g, 0x08, 0x40);
    write_fm_register(g, 0xBD, 0x00);  // melodic mode, shallow tremolo and vibrato
    for (int i = 0; i < int(FM_CHANNELS); ++i) load_fm_instrument(g, i, i);
    m.row_countdown = 1;
    m.order_position = 0;
    m.pattern_row = 0;
    m.ticks_per_row = 2;

    if (!m.music_handler) m.music_handler = g.machine.register_handler([&g] { handle_music_interrupt(g); });
    // Hooked once: saving our own handler as the old vector would never unhook.
    if (!m.old_music_vector) {
        m.old_music_vector = get_interrupt_vector(g, USER_TICK_VECTOR);
        set_interrupt_vector(g, USER_TICK_VECTOR, *m.music_handler);
    }
}

void stop_music(Game& g) {
    auto& m = g.music;
    if (m.old_music_vector) {
        // Unhooked first, so that no tick writes to the chip afterwards.
        set_interrupt_vector(g, USER_TICK_VECTOR, *m.old_music_vector);
        silence_fm_chip(g);
    }
    m.old_music_vector.reset();
    m.current_song = {};
}

void handle_music_interrupt(Game& g) {
    auto& m = g.music;
    wait_after_fm_write(g);  // start at a blanking interval
    if (--m.row_countdown == 0) {
        m.row_countdown = m.ticks_per_row;
        play_music_row(g);
    }
    write_fm_channels(g);
    fade_music_step(g);
    wait_after_fm_write(g);
    // Not chained: the handler that was there before is not called.
}
