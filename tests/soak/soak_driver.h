// The random-input soak: the real program on the headless host, fed random
// keys and clicks chosen from what the current screen offers (its hotspot
// table) and keys and places no screen expects, for a fixed number of frames
// from a seed. A program that ends is started again until the frames are used.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SoakOptions {
    uint64_t seed = 1;
    uint64_t frames = 20000;
    // Play a few turns, save them from the options screen, and soak the game
    // loaded again from the start menu in a fresh program.
    bool from_saved_game = false;
    // The saved game moved on to the last days of its last year before it
    // is loaded, so that the soak plays the year's end and the game's end.
    bool near_game_end = false;
};

struct SoakReport {
    uint64_t frames = 0;        // frames of every program run, added up
    int programs = 0;           // programs started
    int games_set_up = 0;       // new-game set-ups scripted
    int turn_changes = 0;       // changes of the current player or of the date seen
    int inputs = 0;             // random inputs fed
    int games_ended = 0;        // games played to their last day
    bool saved_game_loaded = false;
    std::map<uint16_t, uint64_t> screen_frames;   // frames each screen id was current
    std::map<uint16_t, uint64_t> longest_visit;   // the longest stay in each screen, frames
    std::vector<std::string> faults;              // empty when the soak found nothing

    std::string summary() const;
};

// A stay of more frames than this in one place (the same screen, hotspot
// table, player and day) while random input is fed counts as a hang.
constexpr uint64_t SOAK_VISIT_LIMIT = 30000;

SoakReport run_soak(const SoakOptions& options);
