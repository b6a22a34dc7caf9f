// Loading songs: a song file of its own or an entry of the song bank, checked
// before it is played, since the player indexes patterns by what it reads.
#include <algorithm>
#include <cstdio>
#include <span>

#include "core/files.h"
#include "game.h"
#include "music/music.h"

namespace {

const char* const SONG_BANK_NAME = "SND\\SND.MVQ";

// Why a song cannot be played, or nullptr: its order list must end with FFh
// within its 51 bytes and not begin with it, and name only patterns loaded.
const char* song_problem(std::span<const uint8_t> song) {
    if (song.size() < PATTERNS_OFFSET + PATTERN_SIZE) return "malformed song: shorter than one pattern";
    const size_t patterns = (song.size() - PATTERNS_OFFSET) / PATTERN_SIZE;
    if (song[ORDER_LIST_OFFSET] == ORDER_END) return "malformed song: empty order list";
    for (size_t i = 0; i < ORDER_LIST_LENGTH; ++i) {
        const uint8_t pattern = song[ORDER_LIST_OFFSET + i];
        if (pattern == ORDER_END) return nullptr;
        if (pattern >= patterns) return "malformed song: order list names a pattern it does not hold";
    }
    return "malformed song: order list without its end";
}

// The song of `length` bytes is in song_area: nothing of an earlier, longer
// song may stay behind it.
void check_and_start(Game& g, const char* name, size_t length) {
    auto& area = g.music.song_area;
    std::fill(area.begin() + long(length), area.end(), uint8_t(0));
    if (const char* problem = song_problem({area.data(), length})) fail_data_file(g, name, problem);
    start_or_fade_music(g, MUSIC_START);
}

uint16_t read_word(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

void play_song_file(Game& g, int16_t number) {
    auto& m = g.music;
    if (number < 0) return;
    const SongId id{SongId::SONG_FILE, number};
    // A faded song is silent: asking for it again starts it again.
    if (m.current_song == id && m.music_fading == 0) return;
    stop_music(g);
    m.current_song = id;

    char name[24];
    std::snprintf(name, sizeof name, "SND\\SND%02d.MVQ", number);
    const uint16_t length = read_data_file(g, name, m.song_area.data(), SONG_SIZE);
    if (length == 0) fail_data_file(g, name, "missing or empty");
    check_and_start(g, name, length);
}

void play_song_bank_entry(Game& g, int16_t entry) {
    auto& m = g.music;
    if (entry < 0 || entry >= SONG_BANK_ENTRIES) return;
    const SongId id{SongId::BANK_ENTRY, entry};
    if (m.current_song == id && m.music_fading == 0) return;
    stop_music(g);
    m.current_song = id;

    auto& bank = g.core.unpack_scratch;
    const size_t size = load_data_file(g, SONG_BANK_NAME, bank.data(), bank.size());
    const size_t at = size_t(entry) * 2;
    if (at + 2 > size) fail_data_file(g, SONG_BANK_NAME, "malformed: entry table cut short");
    const size_t offset = read_word(bank.data() + at);
    if (offset + 2 > size) fail_data_file(g, SONG_BANK_NAME, "malformed: entry past the end");
    const size_t length = read_word(bank.data() + offset);
    if (offset + 2 + length > size) fail_data_file(g, SONG_BANK_NAME, "malformed: entry cut short");
    const size_t kept = std::min(length, SONG_SIZE);
    std::copy_n(bank.begin() + long(offset + 2), kept, m.song_area.begin());
    check_and_start(g, SONG_BANK_NAME, kept);
}
