// Fixtures for the music tests: a machine with a data directory of songs, the
// chip's write log, and songs built to order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/startup.h"
#include "music/music.h"
#include "platform/opl_chip.h"
#include "support/rig.h"
#include "support/temp_dir.h"

using Bytes = std::vector<uint8_t>;
using Writes = std::vector<platform::OplChip::Write>;

// A song of `patterns` empty patterns, order list 0, 1, ... FFh, and
// instruments whose carrier level is 10h + channel, modulator 20h + channel.
struct SongBuilder {
    Bytes bytes;
    explicit SongBuilder(int patterns);
    SongBuilder& order(std::initializer_list<uint8_t> list);  // the rest filled with FFh
    SongBuilder& note(int pattern, int row, int channel, uint8_t note_byte);
    SongBuilder& instrument(int channel, std::initializer_list<uint8_t> twelve);
};

struct MusicRig {
    MusicRig();
    TempDir temp;
    std::filesystem::path data_dir;
    Rig rig;
    Game& g = rig.g;
    platform::Machine& m = rig.m;

    void write_song(int number, const Bytes& song) const;
    void write_bank(const Bytes& bank) const;
    // The chip writes logged since the last call.
    Writes take_writes();
    // Lets the machine run through timer tick n (1-based) and its music tick.
    void run_through_tick(uint64_t n);
    // The exit code of a routine that must end the program (-1 if it returns);
    // what it printed on stderr goes to `message`.
    int exit_code_of(const std::function<void()>& f, std::string* message = nullptr);
};
