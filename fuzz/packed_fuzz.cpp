// Both packed-block decoders on any bytes: every run stays inside the block
// and the destination, and a small destination agrees with a large one.
#include <cstring>
#include <vector>

#include "core/packed.h"
#include "fuzz_rig.h"

namespace {

using Decoder = std::optional<size_t> (*)(const uint8_t*, size_t, uint8_t*, size_t);

void check(Decoder decode, const uint8_t* block, size_t length, size_t small_size) {
    std::vector<uint8_t> large(70000, 0xA5), small(small_size + 16, 0xA5);
    const auto all = decode(block, length, large.data(), large.size());
    const auto part = decode(block, length, small.data(), small_size);
    for (size_t i = small_size; i < small.size(); ++i)
        if (small[i] != 0xA5) __builtin_trap();  // written past the destination
    if (all && *all <= small_size) {
        // Room enough for everything: the same bytes, the same count.
        if (!part || *part != *all || std::memcmp(small.data(), large.data(), *all) != 0) __builtin_trap();
    }
    if (part && (!all || *part != *all)) __builtin_trap();  // the small one cannot succeed alone
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{data, size};
    const size_t small_size = in.word();
    check(unpack_pac_block, in.data, in.size, small_size);
    check(unpack_pac_delta_block, in.data, in.size, small_size);
    return 0;
}
