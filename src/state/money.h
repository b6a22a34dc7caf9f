// Sums of money are worked out wide and kept in the 32-bit range of a balance.
#pragma once

#include <cstdint>
#include <limits>

inline int32_t clamp_to_s32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
