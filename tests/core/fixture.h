// Fixtures for the core tests: a temporary data directory, small packed files
// and a Rig whose program lives beside that directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/exit_code.h"
#include "support/file_size_limit.h"
#include "support/rig.h"
#include "support/temp_dir.h"

using Bytes = std::vector<uint8_t>;

// A reference PackedBlock encoder for fixtures: literal runs and fills of the
// running byte only, with an unused value table. Delta blocks are the plain
// encoding of the differences.
Bytes pack_plain(const Bytes& values);
Bytes pack_delta(const Bytes& picture);

// The built-in game-state image, as "DEF.PAC" must hold it.
Bytes builtin_image_bytes();

// A 16-bit little-endian word appended to `out`.
void put_word(Bytes& out, uint16_t word);

void write_file(const std::filesystem::path& path, const Bytes& bytes);
Bytes read_file(const std::filesystem::path& path);

// The palette of the fixtures: colour i is (i mod 64, (i / 4) mod 64, 3 i mod 64);
// colour 0 is black.
Bytes fixture_palette();

// Writes every file start-up reads into `data_dir` (GR_VESK): small but well
// formed. The text file holds "first#\nsecond##".
void write_resident_files(const std::filesystem::path& data_dir);


// A rig whose program lies beside <temp>/GR_VESK, with the data path set up.
struct DataRig {
    DataRig();
    TempDir temp;
    std::filesystem::path data_dir;
    Rig rig;
    Game& g = rig.g;
    template <typename F>
    int exit_code_of(F f);
};

template <typename F>
int DataRig::exit_code_of(F f) {
    return ::exit_code_of(f);
}
