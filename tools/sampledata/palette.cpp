/*
 * Flattens the palette in index order into red, green, blue byte triples; one component above 63
 * throws instead.
 */
#include "palette.h"

#include <stdexcept>

namespace sampledata {

Bytes base_palette(const Palette& palette) {
    Bytes out;
    out.reserve(768);
    for (const Rgb& c : palette) {
        if (c.r > 63 || c.g > 63 || c.b > 63)
            throw std::invalid_argument("palette component above 63");
        out.insert(out.end(), {c.r, c.g, c.b});
    }
    return out;
}

}  // namespace sampledata
