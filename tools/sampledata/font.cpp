/*
 * Maps text bytes to glyph records and writes a font out as a flat run of those records.
 */
#include "font.h"

#include <string_view>

namespace sampledata {

int glyph_record(uint8_t ch) {
    if (ch >= 'a' && ch <= 'z') return 1 + (ch - 'a');
    if (ch >= '0' && ch <= '9') return 27 + (ch - '0');
    // The order here fixes the record numbers: '!' is 37, '`' is 37 + 13 = 50, the last record.
    constexpr std::string_view rest = "!\"$,.-?:&\xE4\xF6\xFC%`";
    const size_t k = rest.find(char(ch));
    return k == std::string_view::npos ? 0 : int(37 + k);
}

Bytes font_bytes(const Font& font) {
    Bytes out;
    out.reserve(FONT_BYTES);
    for (const Glyph& g : font.glyphs) {
        out.push_back(uint8_t(g.advance & 0xFF));
        out.push_back(uint8_t(g.advance >> 8));
        out.insert(out.end(), g.pixels.begin(), g.pixels.end());
    }
    return out;
}

}  // namespace sampledata
