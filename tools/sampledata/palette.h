// The base palette form: 256 colours of red, green, blue, 6 bits each.
#pragma once

#include <array>
#include <cstdint>

#include "encoder.h"

namespace sampledata {

struct Rgb {
    uint8_t r, g, b;  // 0 to 63
};

using Palette = std::array<Rgb, 256>;

// The 768 bytes of the palette file; refuses components above 63.
Bytes base_palette(const Palette& palette);

}  // namespace sampledata
