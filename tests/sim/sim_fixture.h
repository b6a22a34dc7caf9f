// A rig for the world's routines: the sample fonts and texts, a data
// directory with the films, songs and news page, the display and the timer
// running on the virtual clock, and a player to work on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_dir.h"
#include "game.h"
#include "support/rig.h"
#include "support/temp_dir.h"

struct SimRig {
    // `files` replaces the sample data's files of the same name.
    explicit SimRig(const sampledata::DataDir* files = nullptr);
    Rig rig;
    Game& g = rig.g;
    platform::Machine& m = rig.m;
    HeadlessHost& host = rig.host;
    TempDir dir;

    PlayerRecord& player(int i = 0) { return g.state.image.player_table[i]; }
    // Timer ticks that passed while `f` ran (a film or page plays for its time).
    template <typename F>
    double ticks_during(F f) {
        const uint64_t before = m.frame_number();
        f();
        return double(m.frame_number() - before) * TICKS_PER_FRAME;
    }
    // Writes a file into the data directory, over what is there.
    void write(const std::string& name, const std::vector<uint8_t>& bytes) const;

    static constexpr double TICKS_PER_FRAME = 1193182.0 / 65536.0 / 70.086;
};

// The sample data's files the world's screens read.
const sampledata::DataDir& world_data();

// Pixel (x, y) of the page on show.
uint8_t shown_pixel(const Game& g, int x, int y);
