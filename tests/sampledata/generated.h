// The sample data directory, generated once for all tests of a program, and
// small readers of its containers.
#pragma once

#include <optional>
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

// Entry i of a BlockTable, or nothing when it does not lie inside the file.
inline std::optional<std::span<const uint8_t>> block_table_entry(std::span<const uint8_t> file,
                                                                 size_t i) {
    if (2 * i + 2 > file.size()) return std::nullopt;
    const size_t at = word(file, 2 * i);
    if (at + 2 > file.size()) return std::nullopt;
    const size_t length = word(file, at);
    if (at + 2 + length > file.size()) return std::nullopt;
    return file.subspan(at + 2, length);
}

}  // namespace testing_generated
