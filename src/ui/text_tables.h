// Built-in tables of the text engine.
#pragma once

#include <array>
#include <cstdint>

// Glyph record (1 to 50) of each text byte; 0 for bytes without a glyph.
extern const std::array<uint8_t, 256> glyph_for_byte;

constexpr int FONT_GLYPHS = 51;
constexpr int GLYPH_RECORD_BYTES = 74;  // advance width word, then 9 rows of 8 pixels
constexpr int GLYPH_ROWS = 9;
constexpr int GLYPH_COLUMNS = 8;
constexpr uint8_t GLYPH_BODY = 0x32;
constexpr uint8_t GLYPH_OUTLINE = 0x4A;
constexpr uint8_t SPACE_ADVANCE = 4;
constexpr uint16_t LINE_ADVANCE = 10 * 320;

// Texts the escapes insert.
constexpr uint16_t TEXT_UNIT_WORDS = 0x29;     // + a good's unit_text_k or unit_text_n
constexpr uint16_t TEXT_PORT_NAMES = 0x51;     // + current_port_index
constexpr uint16_t TEXT_ADDRESS_MALE = 0x36F;  // *S
constexpr uint16_t TEXT_ADDRESS_FEMALE = 0x370;

// Nested insertion deeper than this draws nothing more (a text must not insert itself).
constexpr int TEXT_NESTING_LIMIT = 8;
// The news table: its index at the start of unpack_scratch, room for 4,096 texts.
constexpr uint16_t NEWS_INDEX_LIMIT = 4096;
