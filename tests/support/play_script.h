// A headless play script written step by step: each step at the frame after
// the one before, from the frame the intro has surely started.
#pragma once

#include <sstream>
#include <string>

#include "core/program.h"
#include "hosts/headless_script.h"
#include "support/exit_code.h"
#include "support/rig.h"

struct PlayScript {
    std::ostringstream text;
    int frame = 1500;

    // The step at the current frame; the next one comes `gap` frames later.
    void at(const std::string& what, int gap = 80) {
        text << "at " << frame << " " << what << "\n";
        frame += gap;
    }
    // Past the intro to the map: a new game for one captain, anna of
    // "tea and co", from port 1. The first page may come after the next key.
    void new_game_to_map() {
        for (const char* step : {"key space", "key n", "key n", "key 1", "type anna", "key enter", "key f",
                                 "type tea and co", "key enter", "key 1", "key y", "key a", "key space"})
            at(step);
    }
    std::string str() const { return text.str(); }
};

// Plays the script in this process on the sample data beside the build: the
// program's exit code, or -1 with the script's fault in *error. *shots_ok
// tells whether every shot was written.
inline int play(Rig& rig, const PlayScript& script, bool* shots_ok, std::string* error) {
    rig.host.set_data_directory(SEALANES_BUILD_DIR "/GR_VESK");
    std::istringstream in(script.str());
    *shots_ok = true;
    if (!load_script(in, rig.host, shots_ok, error)) return -1;
    return exit_code_of([&] { run_program(rig.g); });
}
