// The sample-data tests check what the encoder and the writers produce
// through the game's own decoders.
#pragma once

#include <optional>
#include <span>

#include "core/packed.h"
#include "encoder.h"

namespace testing_decode {

inline std::optional<size_t> unpack_into(std::span<const uint8_t> block, uint8_t* dest,
                                         size_t dest_size, sampledata::Packing packing) {
    return packing == sampledata::Packing::plain
               ? unpack_pac_block(block.data(), block.size(), dest, dest_size)
               : unpack_pac_delta_block(block.data(), block.size(), dest, dest_size);
}

// Decodes a whole block into a fresh buffer of at most `limit` bytes.
inline std::optional<sampledata::Bytes> decode(std::span<const uint8_t> block,
                                               sampledata::Packing packing, size_t limit = 65536) {
    sampledata::Bytes out(limit);
    const auto n = unpack_into(block, out.data(), out.size(), packing);
    if (!n) return std::nullopt;
    out.resize(*n);
    return out;
}

}  // namespace testing_decode
