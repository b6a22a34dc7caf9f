// Any bytes as the logo file (loaded, checked and shown for a while) and as
// the talking heads' bank (loaded, then a head animated).
#include "flow/start.h"
#include "fuzz_rig.h"
#include "ui/talking_heads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{data, size};
    const uint8_t speaker = in.byte();
    write_data_file_bytes("QLOGO.PAC", in.data, in.size);
    write_data_file_bytes(HEAD_FRAME_FILE, in.data, in.size);
    {
        FuzzRig rig;
        rig.host.quit_at(60);  // past the checks and into the show
        run_to_end([&] { play_logo_sequence(rig.g()); });
    }
    {
        FuzzRig rig;
        Game& g = rig.g();
        run_to_end([&] {
            const uint16_t row = uint16_t(speaker % (SPEAKER_ROWS + 1));
            load_speaker_heads(g, row);
            g.ui.scene.current_speaker = row;
            for (int pass = 0; pass < 40; ++pass) animate_talking_head(g);
        });
    }
    return 0;
}
