// The character map: which glyph record of a font draws each byte of a text.
#include "ui/text_tables.h"

namespace {

constexpr std::array<uint8_t, 256> build_glyph_map() {
    std::array<uint8_t, 256> map{};
    for (int c = 'a'; c <= 'z'; ++c) map[c] = uint8_t(1 + c - 'a');
    for (int c = '0'; c <= '9'; ++c) map[c] = uint8_t(27 + c - '0');
    map['!'] = 37;
    map['"'] = 38;
    map['$'] = 39;
    map[','] = 40;
    map['.'] = 41;
    map['-'] = 42;
    map['?'] = 43;
    map[':'] = 44;
    map['&'] = 45;
    map[0xE4] = 46;  // a umlaut
    map[0xF6] = 47;  // o umlaut
    map[0xFC] = 48;  // u umlaut
    map['%'] = 49;
    map['`'] = 50;
    return map;
}

}  // namespace

const std::array<uint8_t, 256> glyph_for_byte = build_glyph_map();
