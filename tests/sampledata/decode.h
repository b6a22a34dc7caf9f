// The decoder the sample-data tests check the files against.
#pragma once

#include <optional>
#include <span>

#include "encoder.h"
#include "sampledata/reference_decoder.h"

namespace testing_decode {

inline std::optional<size_t> unpack_into(std::span<const uint8_t> block, uint8_t* dest,
                                         size_t dest_size, sampledata::Packing packing) {
    return reference::unpack(block.data(), block.size(), dest, dest_size,
                             packing == sampledata::Packing::delta);
}

// Decodes a whole block into a fresh buffer of at most `limit` bytes.
inline std::optional<sampledata::Bytes> decode(std::span<const uint8_t> block,
                                               sampledata::Packing packing,
                                               size_t limit = 65536) {
    sampledata::Bytes out(limit);
    const auto n = unpack_into(block, out.data(), out.size(), packing);
    if (!n) return std::nullopt;
    out.resize(*n);
    return out;
}

}  // namespace testing_decode
