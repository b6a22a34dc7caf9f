// The sample data directory, generated once for all tests of a program.
#pragma once

#include <span>

#include "data_dir.h"
#include "generator.h"
#include "sampledata/decode.h"

namespace testing_generated {

inline const sampledata::DataDir& generated() {
    static const sampledata::DataDir dir = sampledata::generate_data_dir();
    return dir;
}

inline uint16_t word(std::span<const uint8_t> b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

}  // namespace testing_generated
