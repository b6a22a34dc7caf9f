// Any bytes as a song file and as the song bank, loaded, checked and then
// played by the music tick for a while.
#include <algorithm>

#include "fuzz_rig.h"
#include "music/music.h"

namespace {

void play_a_while(Game& g) {
    for (int tick = 0; tick < 24; ++tick) handle_music_interrupt(g);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{data, size};
    const uint8_t entry = in.byte();
    write_data_file_bytes("SND/SND07.MVQ", in.data, in.size);
    write_data_file_bytes("SND/SND.MVQ", in.data, in.size);
    {
        FuzzRig rig;
        run_to_end([&] {
            play_song_file(rig.g(), 7);
            play_a_while(rig.g());
        });
    }
    {
        FuzzRig rig;
        run_to_end([&] {
            play_song_bank_entry(rig.g(), int16_t(entry % 11));
            play_a_while(rig.g());
        });
    }
    return 0;
}
