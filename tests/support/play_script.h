// A headless play script written step by step: each step at the frame after
// the one before, from the frame the intro has surely started.
#pragma once

#include <sstream>
#include <string>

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
