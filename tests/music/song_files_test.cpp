// Song files and the song bank: names, limits and the checks made on loading.
#include <gtest/gtest.h>

#include <algorithm>

#include "game.h"
#include "music/fm_chip.h"
#include "music_fixture.h"
#include "songs.h"

namespace {

bool hooked(MusicRig& r) { return r.g.music.old_music_vector.has_value(); }

}  // namespace

// The song number gives the two digits of the name; the whole file is the song.
TEST(SongFiles, NumberNamesTheFile) {
    MusicRig r;
    const Bytes seven = SongBuilder(1).note(0, 0, 0, 7).bytes;
    const Bytes sixteen = SongBuilder(2).note(1, 5, 3, 16).bytes;
    r.write_song(7, seven);
    r.write_song(16, sixteen);
    play_song_file(r.g, 7);
    EXPECT_TRUE(std::equal(seven.begin(), seven.end(), r.g.music.song_area.begin()));
    play_song_file(r.g, 16);
    EXPECT_TRUE(std::equal(sixteen.begin(), sixteen.end(), r.g.music.song_area.begin()));
    EXPECT_EQ(r.g.music.current_song, (SongId{SongId::SONG_FILE, 16}));
    EXPECT_TRUE(hooked(r));
}

// A shorter song leaves nothing of the one before behind it; a file longer
// than a song is read only as far as a song goes.
TEST(SongFiles, ShortSongClearsTheRestLongFileIsCut) {
    MusicRig r;
    SongBuilder full(15);
    for (int p = 0; p < 15; ++p) full.note(p, 63, 8, 0x33);
    Bytes longer = full.bytes;
    longer.resize(SONG_SIZE + 100, 0x44);
    r.write_song(1, longer);
    play_song_file(r.g, 1);
    EXPECT_TRUE(std::equal(full.bytes.begin(), full.bytes.end(), r.g.music.song_area.begin()));

    const Bytes one = SongBuilder(1).bytes;
    r.write_song(2, one);
    play_song_file(r.g, 2);
    EXPECT_TRUE(std::all_of(r.g.music.song_area.begin() + long(one.size()), r.g.music.song_area.end(),
                            [](uint8_t b) { return b == 0; }));
}

// A song file that is missing, empty or cannot be played is an error of that
// file: one line naming it, and a failure exit; nothing fails before the
// song is asked for.
TEST(SongFiles, BadSongFileEndsTheProgramNamingIt) {
    struct Case { const char* what; Bytes song; const char* problem; };
    SongBuilder two(2);
    const Case cases[] = {
        {"missing", {}, "missing or empty"},
        {"empty", Bytes{}, "missing or empty"},
        {"order list starts with its end", SongBuilder(1).order({0xFF}).bytes, "empty order list"},
        {"pattern past the file", SongBuilder(2).order({0, 1, 2, 0xFF}).bytes, "pattern"},
        {"order list without its end", [] {
             SongBuilder s(1);
             std::fill(s.bytes.begin() + ORDER_LIST_OFFSET, s.bytes.begin() + PATTERNS_OFFSET, 0);
             return s.bytes;
         }(), "without its end"},
        {"shorter than a pattern", Bytes(PATTERNS_OFFSET + PATTERN_SIZE - 1, 0), "shorter"},
    };
    for (const Case& k : cases) {
        MusicRig r;
        if (std::string(k.what) != "missing") r.write_song(3, k.song);
        std::string message;
        EXPECT_EQ(r.exit_code_of([&] { play_song_file(r.g, 3); }, &message), 1) << k.what;
        EXPECT_NE(message.find("GR_VESK/SND/SND03.MVQ"), std::string::npos) << message;
        EXPECT_NE(message.find(k.problem), std::string::npos) << k.what << ": " << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
        EXPECT_FALSE(hooked(r));
    }
}

// Bank entries: the entry's bytes, cut to a song's size; the bank is loaded
// into unpack_scratch.
TEST(SongBank, EntryIsCopiedFromTheBank) {
    MusicRig r;
    std::vector<Bytes> entries;
    for (int e = 0; e < 11; ++e) entries.push_back(SongBuilder(1).note(0, 0, 0, uint8_t(1 + e)).bytes);
    SongBuilder big(15);
    big.bytes.resize(SONG_SIZE + 40, 0x55);  // cut to 8,799 bytes
    entries[10] = big.bytes;
    const Bytes bank = sampledata::pack_song_bank(entries);
    r.write_bank(bank);

    play_song_bank_entry(r.g, 4);
    EXPECT_TRUE(std::equal(entries[4].begin(), entries[4].end(), r.g.music.song_area.begin()));
    EXPECT_EQ(r.g.music.song_area[entries[4].size()], 0);
    EXPECT_TRUE(std::equal(bank.begin(), bank.end(), r.g.core.unpack_scratch.begin()));
    EXPECT_EQ(r.g.music.current_song, (SongId{SongId::BANK_ENTRY, 4}));

    play_song_bank_entry(r.g, 10);
    EXPECT_TRUE(std::equal(big.bytes.begin(), big.bytes.begin() + long(SONG_SIZE), r.g.music.song_area.begin()));

    r.g.core.unpack_scratch.fill(0);
    play_song_bank_entry(r.g, 10);  // the current entry: not even the bank is read again
    EXPECT_EQ(r.g.core.unpack_scratch[0], 0);
}

TEST(SongBank, BadBankEndsTheProgramNamingIt) {
    const Bytes good = SongBuilder(1).bytes;
    struct Case { const char* what; Bytes bank; };
    Bytes cut_table(6, 0);  // offsets for entries 0 to 2 only
    Bytes past_end = sampledata::pack_song_bank({good, good, good, good});
    past_end[6] = 0xF0;  // entry 3 at F0F0h
    past_end[7] = 0xF0;
    Bytes short_entry = sampledata::pack_song_bank({good, good, good, good});
    short_entry.resize(short_entry.size() - 10);
    Bytes bad_song = sampledata::pack_song_bank({good, good, good, SongBuilder(1).order({0xFF}).bytes});
    const Case cases[] = {
        {"missing", {}}, {"table cut short", cut_table}, {"entry past the end", past_end},
        {"entry cut short", short_entry}, {"entry not a song", bad_song},
    };
    for (const Case& k : cases) {
        MusicRig r;
        if (std::string(k.what) != "missing") r.write_bank(k.bank);
        std::string message;
        EXPECT_EQ(r.exit_code_of([&] { play_song_bank_entry(r.g, 3); }, &message), 1) << k.what;
        EXPECT_NE(message.find("GR_VESK/SND/SND.MVQ"), std::string::npos) << k.what << ": " << message;
    }
}

// No chip answers: sound_off is set, as start-up does, and songs are loaded
// and played all the same.
TEST(SongFiles, SongsLoadWithNoChip) {
    MusicRig r;
    r.m.set_opl_port(0x220);
    if (detect_fm_chip(r.g) == -1) r.g.music.sound_off = 0xFFFF;
    ASSERT_EQ(r.g.music.sound_off, 0xFFFF);
    r.write_song(11, SongBuilder(1).note(0, 0, 0, 40).bytes);
    play_song_file(r.g, 11);
    EXPECT_TRUE(hooked(r));
    r.run_through_tick(r.m.ticks_delivered() + 1);
    EXPECT_EQ(r.g.music.channel_frequency[0], fm_note_table[39]);
    EXPECT_EQ(r.g.music.fm_address_port, 0x388);
}

// Our sample data: every song the game asks for and every bank entry loads,
// plays and names only patterns it holds.
TEST(SampleSongs, EverySongAndBankEntryPlays) {
    MusicRig r;
    ASSERT_TRUE(sampledata::write_song_files(r.data_dir.string()));
    for (int number : sampledata::SONG_FILE_NUMBERS) {
        EXPECT_EQ(r.exit_code_of([&] { play_song_file(r.g, int16_t(number)); }), -1) << number;
        EXPECT_EQ(r.g.music.current_song, (SongId{SongId::SONG_FILE, int16_t(number)}));
        r.run_through_tick(r.m.ticks_delivered() + 1);
        EXPECT_NE(std::count_if(r.g.music.channel_frequency.begin(), r.g.music.channel_frequency.end(),
                                [](uint16_t f) { return f & 0x2000; }),
                  0) << "song " << number << " starts with a note";
    }
    for (int16_t entry = 0; entry < SONG_BANK_ENTRIES; ++entry) {
        EXPECT_EQ(r.exit_code_of([&] { play_song_bank_entry(r.g, entry); }), -1) << entry;
        EXPECT_EQ(r.g.music.current_song, (SongId{SongId::BANK_ENTRY, entry}));
    }
    EXPECT_LE(sampledata::make_song_bank().size(), 65535u);
}
