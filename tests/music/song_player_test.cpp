// The song player on the machine's user timer tick: rows, order list, fade,
// requests and the hook.
#include <gtest/gtest.h>

#include <functional>

#include "game.h"
#include "music/fm_chip.h"
#include "music_fixture.h"
#include "songs.h"

namespace {

constexpr size_t CHANNEL_WRITES = 36;

// Note starts of one tick: the key-off writes made before its 36 channel writes.
Writes note_starts(const Writes& tick) {
    EXPECT_GE(tick.size(), CHANNEL_WRITES);
    if (tick.size() < CHANNEL_WRITES) return {};
    return Writes(tick.begin(), tick.end() - CHANNEL_WRITES);
}

// The value a tick's channel writes sent to register `reg`.
int sent(const Writes& tick, uint8_t reg) {
    for (size_t i = tick.size() >= CHANNEL_WRITES ? tick.size() - CHANNEL_WRITES : 0; i < tick.size(); ++i)
        if (tick[i].reg == reg) return tick[i].value;
    return -1;
}

struct Player {
    MusicRig r;
    uint64_t tick = 0;  // the last tick run

    void start_song(int number, const Bytes& song) {
        r.write_song(number, song);
        play_song_file(r.g, int16_t(number));
        tick = r.m.ticks_delivered();
        r.take_writes();
    }
    Writes next_tick() {
        r.run_through_tick(++tick);
        return r.take_writes();
    }
};

}  // namespace

// Order list 0, 1, FFh: pattern 0, pattern 1, then pattern 0 again without a
// pause; the first row on the first tick, then a row every second tick.
TEST(SongPlayer, OrderListLoopsRowsEverySecondTick) {
    SongBuilder song(2);
    song.order({0, 1, 0xFF});
    for (int row = 0; row < 64; ++row) {
        song.note(0, row, 0, uint8_t(1 + row));
        song.note(1, row, 1, uint8_t(1 + row));
    }
    Player p;
    p.start_song(5, song.bytes);
    for (int i = 1; i <= 2 * 128 + 4; ++i) {
        Writes w = p.next_tick();
        Writes starts = note_starts(w);
        if (i % 2 == 0) {
            EXPECT_TRUE(starts.empty()) << "tick " << i;
            continue;
        }
        const int step = (i - 1) / 2, pattern = (step / 64) % 2, row = step % 64;
        ASSERT_EQ(starts.size(), 1u) << "tick " << i;
        EXPECT_EQ(starts[0].reg, 0xB0 + pattern) << "tick " << i;
        EXPECT_EQ(starts[0].value, 0);
        EXPECT_EQ(sent(w, uint8_t(0xA0 + pattern)), fm_note_table[row] & 0xFF) << "tick " << i;
        EXPECT_EQ(sent(w, uint8_t(0xB0 + pattern)), fm_note_table[row] >> 8) << "tick " << i;
    }
}

// An empty row leaves every channel sounding; 7Fh releases only its own
// channel; note bytes 97 to 7Eh and 80h up start nothing.
TEST(SongPlayer, EmptyRowsReleasesAndBytesOutsideTheTable) {
    SongBuilder song(1);
    for (int c = 0; c < 9; ++c) song.note(0, 0, c, uint8_t(10 + c));
    song.note(0, 2, 4, 0x7F);
    song.note(0, 3, 0, 97).note(0, 3, 1, 0x7E).note(0, 3, 2, 0x80).note(0, 3, 3, 0xFF);
    Player p;
    p.start_song(1, song.bytes);
    EXPECT_EQ(note_starts(p.next_tick()).size(), 9u);  // row 0
    p.next_tick();
    Writes row1 = p.next_tick();
    EXPECT_TRUE(note_starts(row1).empty());
    for (int c = 0; c < 9; ++c) EXPECT_EQ(sent(row1, uint8_t(0xB0 + c)), fm_note_table[9 + c] >> 8);
    p.next_tick();
    Writes row2 = p.next_tick();
    EXPECT_TRUE(note_starts(row2).empty());
    for (int c = 0; c < 9; ++c) {
        int key_bit = c == 4 ? 0 : 0x20;
        EXPECT_EQ(sent(row2, uint8_t(0xB0 + c)), (fm_note_table[9 + c] >> 8 & ~0x20) | key_bit);
    }
    p.next_tick();
    Writes row3 = p.next_tick();
    EXPECT_TRUE(note_starts(row3).empty());
    for (int c = 0; c < 4; ++c) EXPECT_EQ(p.r.g.music.channel_frequency[c], fm_note_table[9 + c]);
}

// Two notes on one channel in consecutive rows: the second is keyed off and
// on again, so that its envelope starts anew.
TEST(SongPlayer, RepeatedNoteIsKeyedOffFirst) {
    SongBuilder song(1);
    song.note(0, 0, 6, 40).note(0, 1, 6, 40);
    Player p;
    p.start_song(2, song.bytes);
    p.next_tick();
    p.next_tick();
    Writes w = p.next_tick();
    ASSERT_EQ(note_starts(w).size(), 1u);
    EXPECT_EQ(w[0].reg, 0xB6);
    EXPECT_EQ(w[0].value, 0);
    EXPECT_EQ(sent(w, 0xB6), fm_note_table[39] >> 8);
}

// The tick is hooked on 1Ch while the song plays and does not chain to the
// handler that was there; stop_music puts that handler back, then silences.
TEST(SongPlayer, HookedWithoutChainingUntilStopped) {
    Player p;
    int earlier_calls = 0;
    const platform::FarPtr earlier = p.r.m.register_handler([&] { ++earlier_calls; });
    p.r.m.dos_set_vector(0x1C, earlier);
    p.r.run_through_tick(p.r.m.ticks_delivered() + 2);
    ASSERT_EQ(earlier_calls, 2);

    p.start_song(0, SongBuilder(1).note(0, 0, 0, 50).bytes);
    EXPECT_NE(p.r.m.dos_get_vector(0x1C), earlier);
    for (int i = 0; i < 10; ++i) EXPECT_GE(p.next_tick().size(), CHANNEL_WRITES);
    EXPECT_EQ(earlier_calls, 2);

    stop_music(p.r.g);
    EXPECT_EQ(p.r.m.dos_get_vector(0x1C), earlier);
    EXPECT_EQ(p.r.take_writes().size(), 28u);  // the silence: 01h, nine key-offs, 18 releases
    EXPECT_EQ(p.r.g.music.current_song, SongId{});
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(p.next_tick().empty());
    EXPECT_EQ(earlier_calls, 7);

    stop_music(p.r.g);  // not hooked: nothing to put back and nothing written
    EXPECT_TRUE(p.r.take_writes().empty());
    EXPECT_EQ(p.r.m.dos_get_vector(0x1C), earlier);
}

// A start silences the chip, sets the melodic mode and loads all nine
// instruments, each into its own channel, before the first tick.
TEST(SongPlayer, StartSetsUpTheChipBeforeTheFirstTick) {
    MusicRig r;
    SongBuilder song(1);
    for (int c = 0; c < 9; ++c) song.bytes[c * INSTRUMENT_SIZE + 8] = uint8_t(c);  // C0h bytes
    r.write_song(4, song.bytes);
    play_song_file(r.g, 4);
    Writes w = r.take_writes();
    ASSERT_EQ(w.size(), 28u + 3 + 9 * 12);
    EXPECT_EQ(w[0].reg, 0x01);
    EXPECT_EQ(w[0].value, 0x00);
    EXPECT_EQ(w[28].reg, 0x01);
    EXPECT_EQ(w[28].value, 0x20);
    EXPECT_EQ(w[29].reg, 0x08);
    EXPECT_EQ(w[29].value, 0x40);
    EXPECT_EQ(w[30].reg, 0xBD);
    EXPECT_EQ(w[30].value, 0x00);
    for (int c = 0; c < 9; ++c) {
        const auto* in = &w[31 + 12 * c];
        EXPECT_EQ(in[0].reg, 0xB0 + c);
        EXPECT_EQ(in[1].reg, 0xC0 + c);
        EXPECT_EQ(in[1].value, c);
        EXPECT_EQ(in[10].reg, 0x40 + fm_operator_offsets[c].carrier);
        EXPECT_EQ(in[10].value, 0x10 + c);
        EXPECT_EQ(in[11].value, 0x20 + c);
    }
    EXPECT_EQ(r.g.music.row_countdown, 1);
    EXPECT_EQ(r.g.music.ticks_per_row, 2);
}

// The fade raises each carrier's attenuation one step a tick up to 63, the
// key scale bits kept; a modulator only where both operators sound. The song
// goes on playing, silent.
TEST(SongPlayer, FadeRaisesLevelsEveryTick) {
    SongBuilder song(1);
    song.instrument(0, {0, 0, 0x80 | 60, 0x05, 0, 0, 0, 0, 0x00, 0, 0, 0});  // FM
    song.instrument(1, {0, 0, 0x00, 0x40, 0, 0, 0, 0, 0x01, 0, 0, 0});      // both sound
    for (int row = 0; row < 64; row += 8) song.note(0, row, 2, 30);
    Player p;
    p.start_song(3, song.bytes);
    p.next_tick();
    start_or_fade_music(p.r.g, MUSIC_FADE);
    const uint8_t car0 = 0x40 + fm_operator_offsets[0].carrier, mod0 = 0x40 + fm_operator_offsets[0].modulator;
    const uint8_t car1 = 0x40 + fm_operator_offsets[1].carrier, mod1 = 0x40 + fm_operator_offsets[1].modulator;
    int notes = 0;
    for (int j = 1; j <= 70; ++j) {
        Writes w = p.next_tick();
        notes += int(note_starts(w).size());
        // Each tick sends the level the previous tick's fade step left.
        EXPECT_EQ(sent(w, car0), 0x80 | std::min(60 + j - 1, 63)) << "tick " << j;
        EXPECT_EQ(sent(w, mod0), 0x05);
        EXPECT_EQ(sent(w, car1), std::min(j - 1, 63));
        EXPECT_EQ(sent(w, mod1), 0x40 | std::min(j - 1, 63));
    }
    EXPECT_GE(notes, 4);
    EXPECT_EQ(p.r.g.music.music_fading, 0xFF);
}

// Requests: the current song goes on untouched; another song starts at full
// level; a fade request while stopped has no effect on the next song.
TEST(SongPlayer, RequestsForTheCurrentAndOtherSongs) {
    SongBuilder song(1);
    for (int row = 0; row < 64; ++row) song.note(0, row, 0, uint8_t(20 + row));
    Player p;
    p.r.write_song(8, song.bytes);
    p.start_song(7, song.bytes);
    for (int i = 0; i < 7; ++i) p.next_tick();
    const auto vector = p.r.m.dos_get_vector(0x1C);
    play_song_file(p.r.g, 7);
    EXPECT_TRUE(p.r.take_writes().empty());
    EXPECT_EQ(p.r.m.dos_get_vector(0x1C), vector);
    EXPECT_EQ(p.r.g.music.pattern_row, 4);
    EXPECT_EQ(note_starts(p.next_tick()).size(), 0u);  // tick 8
    EXPECT_EQ(sent(p.next_tick(), 0xA0), fm_note_table[20 + 4 - 1] & 0xFF);  // row 4 goes on

    // Negative numbers and bank entries outside 0 to 10 are ignored.
    play_song_file(p.r.g, -1);
    play_song_bank_entry(p.r.g, 11);
    play_song_bank_entry(p.r.g, -1);
    EXPECT_TRUE(p.r.take_writes().empty());
    EXPECT_EQ((p.r.g.music.current_song), (SongId{SongId::SONG_FILE, 7}));

    // Fading, then another song: it starts at full level.
    start_or_fade_music(p.r.g, MUSIC_FADE);
    for (int i = 0; i < 10; ++i) p.next_tick();
    play_song_file(p.r.g, 8);
    EXPECT_EQ(p.r.g.music.music_fading, 0);
    EXPECT_EQ(p.r.g.music.carrier_levels[0], 0x10);
    EXPECT_EQ((p.r.g.music.current_song), (SongId{SongId::SONG_FILE, 8}));

    // A fade request right after stop_music: the next song plays at full level.
    stop_music(p.r.g);
    start_or_fade_music(p.r.g, MUSIC_FADE);
    EXPECT_EQ(p.r.g.music.music_fading, 0xFF);
    play_song_file(p.r.g, 7);
    EXPECT_EQ(p.r.g.music.music_fading, 0);
    p.tick = p.r.m.ticks_delivered();
    p.r.take_writes();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sent(p.next_tick(), 0x43), 0x10);
}

// Asking for the current song once it has faded starts it again at full
// level, so that a screen entered again is not left silent; a song file and
// a bank entry alike.
TEST(SongPlayer, FadedCurrentSongStartsAgain) {
    SongBuilder song(1);
    for (int row = 0; row < 64; ++row) song.note(0, row, 0, uint8_t(20 + row));
    const std::function<void(Game&)> requests[] = {
        [](Game& g) { play_song_file(g, 6); },
        [](Game& g) { play_song_bank_entry(g, 2); },
    };
    for (const auto& request : requests) {
        Player p;
        p.r.write_song(6, song.bytes);
        p.r.write_bank(sampledata::pack_song_bank(std::vector<Bytes>(11, song.bytes)));
        request(p.r.g);
        p.tick = p.r.m.ticks_delivered();
        start_or_fade_music(p.r.g, MUSIC_FADE);
        for (int i = 0; i < 70; ++i) p.next_tick();
        ASSERT_EQ(p.r.g.music.carrier_levels[0], 63);
        const SongId faded = p.r.g.music.current_song;
        p.r.take_writes();
        request(p.r.g);
        EXPECT_EQ(p.r.g.music.current_song, faded);
        EXPECT_EQ(p.r.g.music.music_fading, 0);
        EXPECT_EQ(p.r.g.music.carrier_levels[0], 0x10);
        EXPECT_EQ(p.r.g.music.pattern_row, 0);
        EXPECT_GT(p.r.take_writes().size(), 100u);  // the chip is set up again
        p.tick = p.r.m.ticks_delivered();
        Writes w = p.next_tick();
        EXPECT_EQ(note_starts(w).size(), 1u);
        EXPECT_EQ(sent(w, 0x43), 0x10);
    }
}

// A start right after another song: the new instruments are in all nine
// channels before the first tick, and no channel keeps a frequency or a
// level of the old song.
TEST(SongPlayer, NewSongKeepsNothingOfTheOld) {
    SongBuilder old_song(1);
    for (int c = 0; c < 9; ++c) old_song.note(0, 0, c, uint8_t(50 + c));
    SongBuilder new_song(1);
    for (int c = 0; c < 9; ++c) new_song.instrument(c, {0, 0, uint8_t(0x08 + c), uint8_t(0x18 + c), 0, 0, 0, 0, 1, 0, 0, 0});
    Player p;
    p.r.write_song(2, new_song.bytes);
    p.start_song(1, old_song.bytes);
    start_or_fade_music(p.r.g, MUSIC_FADE);
    for (int i = 0; i < 5; ++i) p.next_tick();
    play_song_file(p.r.g, 2);
    p.tick = p.r.m.ticks_delivered();
    p.r.take_writes();
    Writes w = p.next_tick();
    EXPECT_TRUE(note_starts(w).empty());
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(sent(w, uint8_t(0xA0 + c)), 0) << "channel " << c;
        EXPECT_EQ(sent(w, uint8_t(0xB0 + c)), 0) << "channel " << c;
        EXPECT_EQ(sent(w, uint8_t(0x40 + fm_operator_offsets[c].carrier)), 0x08 + c);
        EXPECT_EQ(sent(w, uint8_t(0x40 + fm_operator_offsets[c].modulator)), 0x18 + c);
    }
}
