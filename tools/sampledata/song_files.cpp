// SND/SNDnn.MVQ, one file for each song the game plays by number, and the
// song bank SND/SND.MVQ.
#include <cstdio>

#include "generator.h"
#include "songs.h"

namespace sampledata {

constexpr size_t SONG_FILE_LIMIT = 8799;   // what the song area holds
constexpr size_t SONG_BANK_LIMIT = 64016;  // loaded whole into the unpack area

void write_songs(DataDir& dir) {
    for (const int number : SONG_FILE_NUMBERS) {
        char name[16];
        std::snprintf(name, sizeof name, "SND/SND%02d.MVQ", number);
        dir.add(name, make_song(number), SONG_FILE_LIMIT);
    }
    dir.add("SND/SND.MVQ", make_song_bank(), SONG_BANK_LIMIT);
}

}  // namespace sampledata
