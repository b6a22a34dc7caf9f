/*
 * Draws and measures texts with a test font and checks single pixels and the returned pen
 * position. The rig installs the given strings as texts 1, 2 and so on, and fills both pages and
 * the back buffer with 0xEE, so an untouched pixel can be told from a drawn one. The three drawers
 * follow the same escapes, line breaks and insertions but differ in target, colours and
 * transparency. Measuring walks the same text up to its first line break, so its result should
 * agree with the drawn width.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "support/build_speed.h"
#include "support/rig.h"
#include "ui/fixtures.h"
#include "ui/text.h"
#include "ui/text_tables.h"

namespace {

constexpr uint16_t COLOURS = 0x5566;  // outline 55h, body 66h
constexpr uint16_t PAIR_B = 0x7788;

// Positions are offsets into a 320-wide picture. The last pixel, 199 * 320 + 319 = 63999, still
// fits in 16 bits.
uint16_t at(int x, int y) { return uint16_t(y * 320 + x); }
uint16_t adv(char c) { return test_glyph_advance(glyph_for_byte[uint8_t(c)]); }
uint16_t width_of(const std::string& s) {
    uint16_t w = 0;
    for (char c : s) w += adv(c);
    return w;
}

struct TextRig : Rig {
    explicit TextRig(const std::vector<std::string>& texts) {
        for (int f = 0; f < 3; ++f) install_test_font(g, f);
        install_texts(g, texts);
        // The letter after *H picks an entry of this table, B being the second. With four entries,
        // E has none.
        g.ui.text_colour_table = {0x1111, PAIR_B, 0x3333, 0x4444};
        fill_pages(*machine, 0xEE);
        g.core.back_buffer.fill(0xEE);
    }
    uint8_t back(int x, int y) const { return g.core.back_buffer[y * 320 + x]; }
    // A glyph cell of the test font starts at (x, y) in the given body colour.
    bool glyph_in_back(int x, int y, uint8_t body = 0x66) const { return back(x, y) == body; }
    bool glyph_on_page(int x, int y, uint8_t body) const {
        return draw_page_pixel(g, x, y) == body;
    }
};

TEST(Text, LineBreaksStartTenRowsBelowTheLineStart) {
    TextRig r({"ab/cd"});
    const uint16_t end = draw_text(r.g, 1, at(10, 20), COLOURS);
    EXPECT_TRUE(r.glyph_in_back(10, 20));
    EXPECT_TRUE(r.glyph_in_back(10 + adv('a'), 20));
    EXPECT_TRUE(r.glyph_in_back(10, 30));
    EXPECT_TRUE(r.glyph_in_back(10 + adv('c'), 30));
    // The returned offset lies just behind the last glyph, on the row of the last line.
    EXPECT_EQ(end, at(10 + width_of("cd"), 30));
}

TEST(Text, InsertedTextNumbersSetTheirOwnLineStart) {
    const int inner = 10 + adv('x');
    {
        // Text 2 starts behind the x, and that place becomes the line start, so the outer break
        // returns to inner and not to 10.
        TextRig r({"x*02/y", "ab"});
        draw_text(r.g, 1, at(10, 20), COLOURS);
        EXPECT_TRUE(r.glyph_in_back(inner, 20));
        EXPECT_TRUE(r.glyph_in_back(inner + adv('a'), 20));
        EXPECT_TRUE(r.glyph_in_back(inner, 30));  // below the inserted text's start
        EXPECT_FALSE(r.glyph_in_back(10, 30));
    }
    {
        TextRig r({"x*02/y", "a/b"});  // the inner break moves the line start for the outer text
        const uint16_t end = draw_text(r.g, 1, at(10, 20), COLOURS);
        EXPECT_TRUE(r.glyph_in_back(inner, 30));
        EXPECT_TRUE(r.glyph_in_back(inner, 40));
        EXPECT_EQ(end, at(inner + adv('y'), 40));
    }
    // Number 0, an item that is not set and a number past the two installed texts each insert
    // nothing, so the break goes back to x 10.
    for (const char* none : {"x*00/y", "x*E/y", "x*07/y"}) {
        TextRig r({none, "ab"});  // no text inserted: the line start stays
        const uint16_t end = draw_text(r.g, 1, at(10, 20), COLOURS);
        EXPECT_TRUE(r.glyph_in_back(10, 30)) << none;
        EXPECT_EQ(end, at(10 + adv('y'), 30)) << none;
    }
    {
        TextRig r({"x*I/y"});  // a buffer keeps the outer line start
        r.g.ui.text_arg_i = {'1', '2', '#'};
        draw_text(r.g, 1, at(10, 20), COLOURS);
        EXPECT_TRUE(r.glyph_in_back(inner, 20));
        EXPECT_TRUE(r.glyph_in_back(inner + adv('1'), 20));
        EXPECT_TRUE(r.glyph_in_back(10, 30));
    }
}

TEST(Text, ColourChangeOnlyOnThePage) {
    TextRig r({"a*HBb", "*01c", "a*HEb"});
    const int bx = 10 + adv('a');
    draw_text_to_page(r.g, 1, at(10, 20), COLOURS);
    EXPECT_TRUE(r.glyph_on_page(10, 20, 0x66));
    EXPECT_TRUE(r.glyph_on_page(bx, 20, 0x88));
    // The high byte of a pair colours the outline and the low byte the body: 0x7788 gives 77h and
    // 88h.
    EXPECT_EQ(draw_page_pixel(r.g, bx + 1, 20), 0x77);  // the pair's outline colour

    // Text 2 inserts text 1 and then draws c, which comes out in the colour that the inserted text
    // switched to.
    draw_text_to_page(r.g, 2, at(10, 40), COLOURS);  // a change inside an insertion stays
    EXPECT_TRUE(r.glyph_on_page(10 + width_of("ab"), 40, 0x88));

    // The two back buffer drawers step over the escape without showing it, so b stands in the same
    // place but keeps its colour.
    draw_text(r.g, 1, at(10, 60), COLOURS);
    EXPECT_TRUE(r.glyph_in_back(bx, 60, 0x66));
    draw_text_plain(r.g, 1, at(10, 80));
    EXPECT_TRUE(r.glyph_in_back(bx, 80, GLYPH_BODY));

    // A letter without a pair is still consumed; the colour stays and E is not drawn.
    const uint16_t end = draw_text_to_page(r.g, 3, at(10, 100), COLOURS);  // no pair E
    EXPECT_TRUE(r.glyph_on_page(bx, 100, 0x66));
    EXPECT_EQ(end, at(10 + width_of("ab"), 100));
}

// The first row of the glyph has a body, an outline, a fixed colour and a background pixel side by
// side, so four neighbouring pixels show how each drawer treats each kind.
TEST(Text, PixelRulesOfTheThreeDrawers) {
    TextRig r({"a"});
    draw_text_to_page(r.g, 1, at(10, 20), COLOURS);
    EXPECT_EQ(draw_page_pixel(r.g, 10, 20), 0x66);
    EXPECT_EQ(draw_page_pixel(r.g, 11, 20), 0x55);
    EXPECT_EQ(draw_page_pixel(r.g, 12, 20), 0xEE);  // pixels below 32h are not written
    EXPECT_EQ(draw_page_pixel(r.g, 13, 20), 0xEE);

    draw_text(r.g, 1, at(10, 40), COLOURS);
    EXPECT_EQ(r.back(10, 40), 0x66);
    EXPECT_EQ(r.back(11, 40), 0x55);
    EXPECT_EQ(r.back(12, 40), TEST_FIXED_COLOUR);  // copied as it is
    EXPECT_EQ(r.back(13, 40), 0xEE);

    draw_text_plain(r.g, 1, at(10, 60));
    EXPECT_EQ(r.back(10, 60), GLYPH_BODY);
    EXPECT_EQ(r.back(11, 60), GLYPH_OUTLINE);
    EXPECT_EQ(r.back(13, 60), 0);     // opaque: the background too
    // The 8 x 9 cell starts at (10, 60), which makes (17, 68) its last pixel.
    EXPECT_EQ(r.back(17, 68), 0);     // the whole 8 x 9 cell
    EXPECT_EQ(r.back(18, 60), 0xEE);
}

TEST(Text, MeasuringTheFirstLine) {
    TextRig r({"ab/cdef", "", "x*03/y", "ab"});
    uint16_t flag = 0;
    // The start position is part of the result, and the break ends the measuring and sets the
    // flag. The test clears the flag itself before the next call.
    EXPECT_EQ(measure_text(r.g, 1, 7, flag), 7 + width_of("ab"));
    EXPECT_EQ(flag, LINE_BREAK_FLAG);
    flag = 0;
    EXPECT_EQ(measure_text(r.g, 2, 0, flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(measure_text(r.g, 4, 0, flag), width_of("ab"));
    EXPECT_EQ(flag, 0);

    // The first byte of a glyph's record is its advance, and 'a' has record 1. Only font 2 is
    // changed, so the result tells which font was used.
    r.g.core.fonts[2][GLYPH_RECORD_BYTES * 1] = 9;  // 'a' is 9 wide in font 2
    r.g.ui.font_segment = 2;
    EXPECT_EQ(measure_text(r.g, 4, 0, flag), 9 + adv('b'));
    // The page always draws in font 1.
    EXPECT_EQ(draw_text_to_page(r.g, 4, 0, COLOURS), width_of("ab"));
    EXPECT_EQ(draw_text(r.g, 4, 0, COLOURS), 9 + adv('b'));
}

TEST(Text, VisiblePartEndsAtAnUnmappedByteOrUnknownEscape) {
    TextRig r({"abAcd", "ab\rcd", "ab>cd<ABC", "ab*Xcd", "a*Axb", "a*00b", "ab"});
    // Texts 1 to 4 end after "ab". In 5 and 6 the escape takes up two characters and draws
    // nothing, and the text goes on with b.
    for (uint16_t t : {1, 2, 3, 4, 5, 6, 7}) {
        uint16_t flag = 0;
        EXPECT_EQ(measure_text(r.g, t, 0, flag), width_of("ab")) << t;
        EXPECT_EQ(draw_text(r.g, t, at(0, 100), COLOURS), at(width_of("ab"), 100)) << t;
    }
}

TEST(Text, NumbersTheTableDoesNotHoldDrawNothing) {
    TextRig r({"ab"});
    // Text numbers start at 1 and a single text is installed, so 0 and 2 are the nearest misses.
    // Each call must hand back the position it was given.
    for (uint16_t t : {uint16_t(0), uint16_t(2), uint16_t(1111), uint16_t(1200), uint16_t(0x8001),
                       uint16_t(0xFFFF)}) {
        uint16_t flag = 0;
        const uint16_t p = at(30, 30);
        EXPECT_EQ(measure_text(r.g, t, 30, flag), 30) << t;
        EXPECT_EQ(draw_text_to_page(r.g, t, p, COLOURS), p) << t;
        EXPECT_EQ(draw_text_plain(r.g, t, p), p) << t;
        EXPECT_EQ(draw_text(r.g, t, p, COLOURS), p) << t;
    }
    EXPECT_EQ(r.back(30, 30), 0xEE);
    EXPECT_EQ(draw_page_pixel(r.g, 30, 30), 0xEE);
}

TEST(Text, SelfInsertionStopsAtTheNestingLimit) {
    TextRig r({"a*01"});
    uint16_t flag = 0;
    // The outermost text draws its a before any insertion, hence one letter more than the nesting
    // limit.
    EXPECT_EQ(measure_text(r.g, 1, 0, flag), (TEXT_NESTING_LIMIT + 1) * adv('a'));
}

TEST(Text, OverridesStandForRewrittenTextsWithoutTouchingTheFile) {
    TextRig r({"short", "next"});
    // This is a copy, taken so that the installed bytes can be compared after an override is set.
    const auto file = r.g.core.text_area;
    const std::string name = "abcdefghijklmnop";  // 16 bytes, no zero among them
    ASSERT_TRUE(set_text_override(r.g, 1, std::span(reinterpret_cast<const uint8_t*>(name.data()),
                                                    name.size())));
    uint16_t flag = 0;
    EXPECT_EQ(measure_text(r.g, 1, 0, flag), width_of(name));
    EXPECT_EQ(measure_text(r.g, 2, 0, flag), width_of("next"));
    EXPECT_EQ(r.g.core.text_area, file);

    // The zeros behind "ship" end the text early, so a padded name needs no separate length.
    const uint8_t padded[16] = {'s', 'h', 'i', 'p'};
    set_text_override(r.g, 1, padded);
    EXPECT_EQ(measure_text(r.g, 1, 0, flag), width_of("ship"));

    const std::string long_label(40, 'b');
    set_text_override(r.g, 2, std::span(reinterpret_cast<const uint8_t*>(long_label.data()),
                                        long_label.size()));
    // Forty bytes are more than a slot holds: the rest is cut off, and the text next to it is not
    // overrun.
    EXPECT_EQ(measure_text(r.g, 2, 0, flag), TEXT_OVERRIDE_BYTES * adv('b'));

    clear_text_override(r.g, 1);
    EXPECT_EQ(measure_text(r.g, 1, 0, flag), width_of("short"));
}

TEST(Text, OverrideSlotsAreLimited) {
    TextRig r({"x"});
    const uint8_t name[] = {'a'};
    for (int i = 0; i < TEXT_OVERRIDE_SLOTS; ++i)
        EXPECT_TRUE(set_text_override(r.g, uint16_t(0x11E + i), name));
    // With all slots taken a new number is refused, but a number that has a slot already can be
    // rewritten. Clearing 0x11F then frees a slot for 0x399.
    EXPECT_FALSE(set_text_override(r.g, 0x399, name));
    EXPECT_TRUE(set_text_override(r.g, 0x11E, name));  // rewriting one in place
    clear_text_override(r.g, 0x11F);
    EXPECT_TRUE(set_text_override(r.g, 0x399, name));
}

TEST(Text, NewsTableAndOtherTargets) {
    TextRig r({"ab"});
    auto& scratch = r.g.core.unpack_scratch;
    // The table entry is a 16-bit offset with its low byte first: 00h 20h is 0x2000. The news text
    // ends at '#', and news_text_count bounds the numbers, so 2 measures as nothing.
    scratch[0] = 0x00;
    scratch[1] = 0x20;  // news text 1 at 8,192
    std::memcpy(&scratch[0x2000], "cde#", 4);
    r.g.ui.text_segment = TextSegment::News;
    r.g.ui.news_text_count = 1;
    uint16_t flag = 0;
    EXPECT_EQ(measure_text(r.g, 1, 0, flag), width_of("cde"));
    EXPECT_EQ(measure_text(r.g, 2, 0, flag), 0);
    r.g.ui.text_segment = TextSegment::Texts;

    // Only the destination changes: the same offset now falls in the scratch buffer, and the back
    // buffer keeps its fill.
    r.g.ui.text_target_segment = TextTarget::UnpackScratch;
    draw_text(r.g, 1, at(4, 50), COLOURS);
    EXPECT_EQ(scratch[at(4, 50)], 0x66);
    EXPECT_EQ(r.back(4, 50), 0xEE);
}

TEST(Text, GlyphsBelowTheLastRowAreLeftOut) {
    TextRig r({"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"});
    // A glyph of 9 rows at row 195 has five rows on the screen and four below it. The plain drawer
    // goes over the same place second, which is why the body pixel read back is GLYPH_BODY.
    draw_text(r.g, 1, at(300, 195), COLOURS);
    draw_text_plain(r.g, 1, at(300, 195));
    draw_text_to_page(r.g, 1, at(300, 195), COLOURS);
    EXPECT_EQ(r.back(300, 195), GLYPH_BODY);
    EXPECT_EQ(draw_page_pixel(r.g, 300, 195), 0x66);
    EXPECT_EQ(page_pixel(*r.machine, 0xA000, 0, 0), 0xEE);  // the other page is untouched
}

}  // namespace

TEST(Text, TextsThatInsertEachOtherManyTimesOverEndInTime) {
    // Each level inserts the one below ten times: 10^8 insertions unbounded.
    std::string ten;
    // Text 1 inserts itself ten times at each level. The nesting limit bounds the depth but not
    // the total, so this needs a bound on the work as well.
    for (int k = 0; k < 10; ++k) ten += "a*01";
    TextRig r({ten, "*01"});
    const auto start = std::chrono::steady_clock::now();
    draw_text(r.g, 2, at(10, 20), COLOURS);
    uint16_t flag = 0;
    measure_text(r.g, 2, 10, flag);
    draw_text_to_page(r.g, 2, at(10, 20), COLOURS);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(int(20 * SLOWDOWN)));
    EXPECT_EQ(flag, 0);  // running out is no line break
    // The same first characters as a plain run of a's.
    TextRig plain({std::string(1500, 'a')});
    draw_text(plain.g, 1, at(10, 20), COLOURS);
    for (int y = 20; y < 20 + GLYPH_ROWS; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(r.back(x, y), plain.back(x, y)) << x << "," << y;
}
