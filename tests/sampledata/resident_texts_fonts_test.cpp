// The palette, the fonts and the text file as the game loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "colours.h"
#include "font.h"
#include "sampledata/generated.h"
#include "text_sources.h"
#include "text_table.h"

using namespace sampledata;
using testing_generated::generated;
using testing_generated::word;

namespace {

double lightness(const Bytes& pal, uint8_t c) {
    return (0.299 * pal[3 * c] + 0.587 * pal[3 * c + 1] + 0.114 * pal[3 * c + 2]) / 63.0;
}

}  // namespace

TEST(PaletteFile, HoldsSixBitColoursWithReadableTextAndMovingWater) {
    const Bytes& pal = generated().file("COL.TAB");
    ASSERT_EQ(pal.size(), 768u);
    for (uint8_t v : pal) EXPECT_LE(v, 63);
    // The menus draw the default font's body and outline raw on black.
    EXPECT_GT(lightness(pal, FONT_BODY) - lightness(pal, colour::BLACK), 0.6);
    // Body against outline in the colour pairs of the map, the fleet list,
    // the office and the port view (outline << 8 | body).
    for (uint16_t pair : {0x4A2C, 0x201D, 0x201C, 0x4A27, 0x4A7C, 0x4A62, 0x4B39}) {
        SCOPED_TRACE(pair);
        EXPECT_GT(std::abs(lightness(pal, uint8_t(pair)) - lightness(pal, uint8_t(pair >> 8))),
                  0.3);
    }
    // Black market text on the market panel.
    EXPECT_GT(lightness(pal, colour::MARKET_PANEL), 0.6);
    // The rotated water colours differ, so that the rotation shows.
    std::set<std::array<uint8_t, 3>> water;
    for (int c = 168; c < 176; ++c) water.insert({pal[3 * c], pal[3 * c + 1], pal[3 * c + 2]});
    EXPECT_GE(water.size(), 4u);
}

TEST(FontFile, ThreeFontsOf51GlyphsWithInkInsideTheAdvance) {
    const Bytes& file = generated().file("ZEICH.PAC");
    for (size_t f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        const auto block = ::block_table_entry(file, unsigned(f));
        ASSERT_TRUE(block);
        const auto font = testing_decode::decode(*block, Packing::plain);
        ASSERT_TRUE(font);
        ASSERT_EQ(font->size(), FONT_BYTES);
        for (size_t r = 1; r < GLYPH_COUNT; ++r) {
            SCOPED_TRACE(r);
            const size_t at = r * GLYPH_RECORD_SIZE;
            const uint16_t advance = word(*font, at);
            EXPECT_GE(advance, 2);
            EXPECT_LE(advance, GLYPH_WIDTH);
            bool ink = false, body = false;
            for (int y = 0; y < GLYPH_HEIGHT; ++y)
                for (int x = 0; x < GLYPH_WIDTH; ++x) {
                    const uint8_t p = (*font)[at + 2 + size_t(y * GLYPH_WIDTH + x)];
                    if (p == 0) continue;
                    ink = true;
                    EXPECT_LT(x, advance);
                    // Fonts 0 and 2 are drawn with colour pair 0: font 0 only
                    // with body pixels (black on the panel), font 2 with a fixed
                    // body colour and an outline that turns black.
                    const uint8_t body_value = f == 2 ? colour::STATUS_FONT_BODY : FONT_BODY;
                    EXPECT_TRUE(p == body_value || (f != 0 && p == FONT_OUTLINE)) << int(p);
                    if (p != FONT_OUTLINE) body = true;
                }
            EXPECT_TRUE(ink && body);
        }
    }
}

TEST(TextFile, IndexesTo1101TextsAllWellFormed) {
    const Bytes& file = generated().file("VESK.Txt");
    EXPECT_LE(file.size(), TEXT_FILE_LIMIT);
    const std::vector<size_t> offsets = text_offsets(file);
    ASSERT_EQ(offsets.size(), 1101u);
    std::vector<std::string> texts;
    for (size_t k = 0; k < offsets.size(); ++k) {
        const size_t end =
            std::find(file.begin() + long(offsets[k]), file.end(), '#') - file.begin();
        texts.emplace_back(file.begin() + long(offsets[k]), file.begin() + long(end));
        // One separator after each '#', a second '#' after the last.
        ASSERT_LT(end + 1, file.size());
        EXPECT_EQ(file[end + 1], k + 1 < offsets.size() ? '\n' : '#');
    }
    EXPECT_EQ(file.size(), offsets.back() + texts.back().size() + 2);
    EXPECT_EQ(text_problems(texts), std::vector<std::string>{});

    auto text = [&](uint16_t n) { return texts[n - 1]; };
    EXPECT_EQ(text(0x19D), "*J");
    for (uint16_t n = 0x11E; n <= 0x127; ++n) EXPECT_GE(text(n).size(), 16u);
    for (uint16_t n = 0x335; n <= 0x33E; ++n) EXPECT_GE(text(n).size(), 10u);
    for (uint16_t n = 0x399; n <= 0x39C; ++n) EXPECT_GE(text(n).size(), 22u);
    // Wording of our own: goods, units, ports, the account items, the forms of address.
    EXPECT_EQ(text(1), "grain");
    EXPECT_EQ(text(0x51), "alderhaven");
    for (uint16_t n : {0x29, 0x2F, 0x13A, 0x140, 0x245, 0x23B, 0x36F, 0x370})
        EXPECT_EQ(text(n).rfind("text ", 0), std::string::npos) << n;
    // Port names fit the fleet list's column.
    for (uint16_t n = 0x51; n <= 0x78; ++n) EXPECT_LE(text(n).size(), 10u);
}
