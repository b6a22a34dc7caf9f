// The text engine: numbered texts with escapes and '/' line breaks, drawn in
// the 8 x 9 glyphs of the three fonts.
//
// Every routine takes a text number (0, numbers with bit 15 set and numbers
// the table in use does not hold draw and measure nothing) and a screen
// position p = y * 320 + x of the first glyph cell's top-left corner, and
// returns the position after the last glyph drawn, on the last line. Pixels
// that would fall below the picture's last row are left out.
#pragma once

#include <cstdint>
#include <span>

struct Game;

constexpr uint16_t LINE_BREAK_FLAG = 10;

// x + the width of the text's first line in font_segment's font; line_flag
// becomes 10 when a '/' ended the line and is left as it was otherwise.
uint16_t measure_text(Game& g, uint16_t text, uint16_t x, uint16_t& line_flag);
// On the draw page in font 1: body pixels in the low byte of `colours`, the
// rest above it in the high byte, pixels below 32h not written; *H changes the pair.
uint16_t draw_text_to_page(Game& g, uint16_t text, uint16_t p, uint16_t colours);
// Into back_buffer in font 1, every pixel of each glyph cell copied as it stands.
uint16_t draw_text_plain(Game& g, uint16_t text, uint16_t p);
// Into text_target_segment in font_segment's font: 0 not written, 32h and 4Ah
// in the pair's colours, other values copied.
uint16_t draw_text(Game& g, uint16_t text, uint16_t p, uint16_t colours);

// The same on a byte string, which ends at its first unmapped byte or its end.
uint16_t measure_text_string(Game& g, std::span<const uint8_t> s, uint16_t x, uint16_t& line_flag);
uint16_t draw_text_string_to_page(Game& g, std::span<const uint8_t> s, uint16_t p,
                                  uint16_t colours);
uint16_t draw_text_plain_string(Game& g, std::span<const uint8_t> s, uint16_t p);
uint16_t draw_text_string(Game& g, std::span<const uint8_t> s, uint16_t p, uint16_t colours);

// The bytes from text `number`'s start to the end of its table's area (an
// override first, for the game's own table); empty when there is no such text.
std::span<const uint8_t> text_bytes(const Game& g, uint16_t number);

// Texts rewritten at run time (the listed ships' names, the save names, the
// bidders): the first `bytes.size()` bytes (at most 31 are kept) stand for
// the text until the override is cleared; the text file is never written.
// False when every override slot is taken.
bool set_text_override(Game& g, uint16_t number, std::span<const uint8_t> bytes);
void clear_text_override(Game& g, uint16_t number);
