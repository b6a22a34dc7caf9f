// A headless play script written step by step: each step at the frame after
// the one before, from the frame the intro has surely started.
#pragma once

#include <gtest/gtest.h>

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

// Plays the script in this process on the sample data beside the build (or
// the data directory given); a failure when the script is bad, the program
// ends with a code other than 0 or a shot could not be written.
inline testing::AssertionResult played(Rig& rig, const PlayScript& script,
                                       const std::string& data_directory = SEALANES_BUILD_DIR "/GR_VESK") {
    rig.host.set_data_directory(data_directory);
    std::istringstream in(script.str());
    bool shots_ok = true;
    std::string error;
    if (!load_script(in, rig.host, &shots_ok, &error)) return testing::AssertionFailure() << error;
    const int code = exit_code_of([&] { run_program(rig.g); });
    if (code != 0) return testing::AssertionFailure() << "exit code " << code;
    if (!shots_ok) return testing::AssertionFailure() << "a shot was not written";
    return testing::AssertionSuccess();
}
