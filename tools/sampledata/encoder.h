// The encoder of the game's packed block format.
//
// A block is a 15-byte value table and a control stream:
//   00-3F  literal run of c + 1 bytes
//   40-7F  nibble run of (c & 3F) + 1 codes (high nibble first), then one extra
//          byte for every code 0; code k of 1-15 stands for table byte k - 1
//   80-BF  fill of C0 - c values: FFh (plain); the running byte lowered once (delta)
//   C0-FF  fill of 100 - c values: 00h (plain); the running byte repeated (delta)
// Plain blocks decode to the values themselves (the fonts); delta blocks add each
// value to a running byte that starts at 0 and is the output (everything else).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sampledata {

using Bytes = std::vector<uint8_t>;

enum class Packing { plain, delta };

constexpr size_t VALUE_TABLE_SIZE = 15;
constexpr size_t MAX_RUN = 64;

// Packs `data` into a block that decodes back to exactly `data`. The value
// table is chosen for this block; the block ends right after the data of its
// last control. The stream is the shortest one for that table.
Bytes pack_block(std::span<const uint8_t> data, Packing packing);

}  // namespace sampledata
