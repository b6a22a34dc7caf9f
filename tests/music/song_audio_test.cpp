// A sample song played on the machine with our synthesiser, heard through the
// headless host: not silent, its held note at the pitch of its F-number and
// block, silent again after a fade. The rendering is kept as a WAV file.
#include <gtest/gtest.h>

#include "game.h"
#include "music/fm_chip.h"
#include "music_fixture.h"
#include "platform/opl_synth.h"
#include "songs.h"
#include "support/audio_analysis.h"

TEST(SongAudio, LogoSongSoundsAtItsPitchAndFades) {
    constexpr int RATE = 44100;
    constexpr uint64_t SECOND = platform::NS_PER_SECOND;
    MusicRig r;
    ASSERT_TRUE(sampledata::write_song_files(r.data_dir.string()));
    r.rig.host.capture_audio(true, RATE);
    r.m.opl().attach_synth(platform::make_opl_synth());
    ASSERT_EQ(detect_fm_chip(r.g), 0);

    // The logo's song opens with its lead holding one note alone for eight rows.
    const Bytes song = sampledata::make_song(9);
    const uint8_t note = song[PATTERNS_OFFSET];
    ASSERT_GE(note, 1);
    ASSERT_LE(note, 96);
    for (int row = 1; row < 8; ++row)
        for (int c = 0; c < 9; ++c) ASSERT_EQ(song[PATTERNS_OFFSET + row * 9 + c], 0);
    const uint16_t word = fm_note_table[note - 1];
    const int fnum = ((word >> 8) & 3) << 8 | (word & 0xFF), block = (word >> 10) & 7;

    play_song_file(r.g, 9);
    const uint64_t first_row = platform::tick_due_ns(r.m.ticks_delivered() + 1);
    r.m.idle_until(first_row + 4 * SECOND);
    start_or_fade_music(r.g, MUSIC_FADE);
    r.m.idle_until(first_row + 8 * SECOND);

    const std::vector<int16_t>& audio = r.rig.host.audio();
    ASSERT_TRUE(write_wav(SEALANES_BUILD_DIR "/song09-logo.wav", audio, RATE));
    auto at = [&](double seconds) { return size_t((double(first_row) / SECOND + seconds) * RATE); };

    const double want = audio::note_frequency(fnum, block);
    const double got = audio::measured_frequency(audio, at(0.15), at(0.8), RATE);
    EXPECT_NEAR(got, want, want * 0.01) << "note " << int(note);

    const double playing = audio::rms(audio, at(1.0), at(4.0));
    EXPECT_GT(playing, 1000.0);
    EXPECT_LT(audio::peak(audio, at(1.0), at(4.0)), 32767);
    EXPECT_LT(audio::rms(audio, at(7.6), at(8.0)), playing / 100);  // the fade: 63 ticks, 3.5 s
}
