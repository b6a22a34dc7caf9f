// The game's font form: 51 glyph records of 74 bytes (a 16-bit advance width,
// then 9 rows of 8 pixel bytes); record 0 is unused. Pixel 0 is background,
// 32h body (drawn in the low colour of a pair), 4Ah outline (the high colour),
// any other value a fixed colour.
#pragma once

#include <array>
#include <cstdint>

#include "encoder.h"

namespace sampledata {

constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 9;
constexpr size_t GLYPH_COUNT = 51;
constexpr size_t GLYPH_RECORD_SIZE = 2 + GLYPH_WIDTH * GLYPH_HEIGHT;  // 74
constexpr size_t FONT_BYTES = GLYPH_COUNT * GLYPH_RECORD_SIZE;        // 3,774
constexpr uint8_t FONT_BODY = 0x32;
constexpr uint8_t FONT_OUTLINE = 0x4A;
constexpr int SPACE_ADVANCE = 4;

struct Glyph {
    uint16_t advance = 0;
    std::array<uint8_t, GLYPH_WIDTH * GLYPH_HEIGHT> pixels{};
    uint8_t at(int x, int y) const { return pixels[size_t(y * GLYPH_WIDTH + x)]; }
};

struct Font {
    std::array<Glyph, GLYPH_COUNT> glyphs{};
};

// The glyph record of a text byte: a-z 1-26, 0-9 27-36, then ! " $ , . - ? : &
// ä ö ü % ` (the umlauts as the bytes E4h, F6h, FCh). 0 for a byte without glyph.
int glyph_record(uint8_t ch);

// The font as the game loads it (unpacked).
Bytes font_bytes(const Font& font);

}  // namespace sampledata
