/*
 * Checks byte for byte how packed blocks, pictures and fonts are laid out in their files, and how
 * text and shapes land on a canvas. Most tests build a small input, pass it to a writer and read
 * the result back as a reader would: an offset word leads to a record, and its header says how
 * much follows. Packed pictures also go through decode, so layout and packing are checked
 * together. Pictures from numbered() make a swapped row, column or plane show up as a wrong value.
 */
#include "containers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "canvas.h"
#include "font.h"
#include "palette.h"
#include "sampledata/decode.h"

using namespace sampledata;
using testing_decode::decode;

namespace {

// Offsets, lengths and sizes are read low byte first, so bytes 07 01 give 0x0107. at() throws past
// the end, so a truncated container fails the test instead of yielding stray memory.
uint16_t word(const Bytes& b, size_t at) {
    return uint16_t(b.at(at) | b.at(at + 1) << 8);
}

// A picture whose every pixel tells where it stands.
Canvas numbered(int w, int h) {
    // Values stay distinct and nonzero in these small pictures: (0, 0) is 1 and (11, 1) is 28.
    // From x = 16 on they repeat those of the next row, so wider pictures suit only size checks.
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.set(x, y, uint8_t(1 + x + 16 * y));
    return c;
}

// Pixel (x, y) of a planar record at `at`: plane x mod 4, row y, column x / 4.
uint8_t planar_pixel(const Bytes& b, size_t at, size_t row_bytes, size_t rows, int x, int y) {
    // Planes follow one another after the 4-byte header. In an 8 x 3 picture, with 2 bytes per
    // plane row, pixel (5, 1) is at 4 + 1 * 3 * 2 + 1 * 2 + 1 = 13.
    return b.at(at + 4 + size_t(x % 4) * rows * row_bytes + size_t(y) * row_bytes + size_t(x / 4));
}

}  // namespace

TEST(Containers, BlockTableAndLengthBlockFrameTheirBlocks) {
    const std::vector<Bytes> blocks = {pack_block(Bytes(100, 7), Packing::delta),
                                       pack_block(Bytes{1, 2, 3}, Packing::plain)};
    const Bytes table = block_table(blocks);
    // Two blocks need two offset words, so the first block's length word stands at 4. Offsets
    // count from the start of the table and point at the length, not at the data.
    ASSERT_EQ(word(table, 0), 4);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const size_t at = word(table, 2 * i);
        const size_t length = word(table, at);
        EXPECT_EQ(length, blocks[i].size());
        EXPECT_EQ(Bytes(table.begin() + long(at + 2), table.begin() + long(at + 2 + length)),
                  blocks[i]);
    }
    EXPECT_EQ(word(table, 2), 4 + 2 + blocks[0].size());
    EXPECT_EQ(table.size(), 4 + 2 + blocks[0].size() + 2 + blocks[1].size());

    const Bytes lb = sampledata::length_block(blocks[0]);
    EXPECT_EQ(word(lb, 0), blocks[0].size());
    EXPECT_EQ(Bytes(lb.begin() + 2, lb.end()), blocks[0]);
}

TEST(Containers, PictureBankEntriesDecodeToTheirRowsAndTrailingBytes) {
    const Canvas a = numbered(5, 3), b = numbered(12, 2);
    const Bytes palette_tail = {9, 8, 7};
    const std::vector<BankPicture> entries = {{&a}, {&b, palette_tail}};
    const Bytes bank = picture_bank(entries);
    ASSERT_EQ(word(bank, 0), 4);
    for (size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const size_t at = word(bank, 2 * n);
        // The length counts only the packed bytes. Width and height stand between it and the data,
        // which is why the stream starts at at + 6.
        const size_t length = word(bank, at);
        const Canvas& pic = n == 0 ? a : b;
        EXPECT_EQ(word(bank, at + 2), pic.width());
        EXPECT_EQ(word(bank, at + 4), pic.height());
        const auto decoded = decode(std::span(bank).subspan(at + 6, length), Packing::delta);
        ASSERT_TRUE(decoded);
        Bytes expected = pic.pixels();
        // The tail is packed in one stream with the pixels, so the second entry decodes to 12 * 2
        // + 3 = 27 bytes, more than its width and height account for.
        if (n == 1) expected.insert(expected.end(), palette_tail.begin(), palette_tail.end());
        EXPECT_EQ(*decoded, expected);
    }
    // The last entry ends the bank.
    const size_t last = word(bank, 2);
    EXPECT_EQ(bank.size(), last + 6 + word(bank, last));
}

TEST(Containers, PlanarFormsPutColumnKIntoPlaneBlockKModFour) {
    const Canvas a = numbered(8, 3), b = numbered(4, 5);
    const std::vector<Canvas> pictures = {a, b};

    const Bytes run = planar_picture_run(pictures);
    // Walk the run as the game indexes it: w x h + 4 bytes per record, width 0 ends.
    std::vector<size_t> offsets;
    size_t at = 0;
    while (word(run, at) != 0) {
        offsets.push_back(at);
        at += size_t(word(run, at)) * word(run, at + 2) + 4;
    }
    // The loops below index offsets[0] and offsets[1], so a wrong count has to stop the test here.
    ASSERT_EQ(offsets.size(), 2u);
    // The records take 8 * 3 + 4 = 28 and 4 * 5 + 4 = 24 bytes, so the walk stops at 52. The end
    // mark fills a whole 4-byte header, giving 56 in all.
    EXPECT_EQ(run.size(), at + 4);
    for (size_t n = 0; n < 2; ++n) {
        const Canvas& pic = pictures[n];
        EXPECT_EQ(word(run, offsets[n]), pic.width());
        EXPECT_EQ(word(run, offsets[n] + 2), pic.height());
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                EXPECT_EQ(planar_pixel(run, offsets[n], size_t(pic.width() / 4),
                                       size_t(pic.height()), x, y),
                          pic.at(x, y));
    }

    // An animation frame gives its bytes per plane row instead of its width.
    const Bytes bank = animation_bank(pictures);
    const size_t frame = word(bank, 2);
    // The 4 x 5 picture has one byte per plane row, so a reader gets the width back as 4 times
    // this word.
    EXPECT_EQ(word(bank, frame), 1);
    EXPECT_EQ(word(bank, frame + 2), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(planar_pixel(bank, frame, 1, 5, x, y), b.at(x, y));
}

TEST(Containers, MarkerBankAndScreenPictureKeepRowsAsTheyStand) {
    const Canvas a = numbered(3, 2), b = numbered(7, 1);
    const std::vector<Canvas> sprites = {a, b};
    const Bytes bank = marker_bank(sprites);
    const size_t second = word(bank, 2);
    EXPECT_EQ(word(bank, 0), 4);
    // The pixels follow 4 bytes of offsets and 4 of width and height; 3 x 2 pixels make the 6
    // bytes compared.
    EXPECT_EQ(Bytes(bank.begin() + 4 + 4, bank.begin() + 4 + 4 + 6), a.pixels());
    EXPECT_EQ(word(bank, second), 7);
    EXPECT_EQ(word(bank, second + 2), 1);
    EXPECT_EQ(Bytes(bank.begin() + long(second + 4), bank.end()), b.pixels());

    EXPECT_EQ(screen_picture(numbered(320, 200)).size(), 64000u);
}

TEST(Containers, RefuseWhatTheirFormCannotHold) {
    const std::vector<Canvas> odd = {Canvas(6, 2)};
    EXPECT_THROW(planar_picture_run(odd), std::invalid_argument);
    EXPECT_THROW(animation_bank(odd), std::invalid_argument);
    // Zero is a multiple of four, so the width needs a check of its own: written into a run, it
    // would read as the end mark.
    const std::vector<Canvas> empty = {Canvas(0, 3)};
    EXPECT_THROW(planar_picture_run(empty), std::invalid_argument);
    EXPECT_THROW(screen_picture(Canvas(320, 199)), std::invalid_argument);
    // The second block would start at 4 + 2 + 40000 = 40006, which still fits a word. It is the
    // end, at 70008, that goes beyond 64 KiB.
    const std::vector<Bytes> huge = {Bytes(40000), Bytes(30000)};
    EXPECT_THROW(block_table(huge), std::invalid_argument);
    Palette bright{};
    // 64 is the smallest value that no longer fits in six bits.
    bright[3] = {64, 0, 0};
    EXPECT_THROW(base_palette(bright), std::invalid_argument);
}

TEST(Font, CharacterMapAndRecordLayout) {
    // Characters without a glyph, capitals and the space among them, share record 0. The bytes
    // above 0x7F are single-byte codes, not UTF-8.
    const std::vector<std::pair<uint8_t, int>> map = {
        {'a', 1},   {'z', 26},  {'0', 27}, {'9', 36}, {'!', 37}, {'"', 38}, {'$', 39},
        {',', 40},  {'.', 41},  {'-', 42}, {'?', 43}, {':', 44}, {'&', 45}, {0xE4, 46},
        {0xF6, 47}, {0xFC, 48}, {'%', 49}, {'`', 50}, {'A', 0},  {' ', 0},  {'/', 0},
        {'#', 0},   {'*', 0},   {'<', 0},  {0xC4, 0}};
    for (const auto& [ch, record] : map) EXPECT_EQ(glyph_record(ch), record) << int(ch);

    Font font;
    font.glyphs[2].advance = 0x0107;
    font.glyphs[2].pixels[0] = FONT_BODY;
    font.glyphs[2].pixels[71] = FONT_OUTLINE;
    const Bytes bytes = font_bytes(font);
    // 51 records of 74 bytes, each a 2-byte advance and 72 pixels, so record 2 starts at 148 and
    // its last pixel is at 148 + 2 + 71.
    ASSERT_EQ(bytes.size(), 3774u);
    EXPECT_EQ(word(bytes, 2 * 74), 0x0107);
    EXPECT_EQ(bytes[2 * 74 + 2], FONT_BODY);
    EXPECT_EQ(bytes[2 * 74 + 2 + 71], FONT_OUTLINE);
}

TEST(Canvas, ClipsAndDrawsTextInTheGivenColours) {
    Canvas c(10, 10, 5);
    c.fill(-3, 8, 20, 5, 1);
    EXPECT_EQ(c.at(0, 8), 1);
    EXPECT_EQ(c.at(9, 9), 1);
    EXPECT_EQ(c.at(9, 7), 5);
    c.frame(2, 2, 4, 4, 2);
    EXPECT_EQ(c.at(2, 5), 2);
    EXPECT_EQ(c.at(3, 3), 5);

    Font font;
    Glyph& a = font.glyphs[size_t(glyph_record('a'))];
    a.advance = 3;
    a.pixels[0] = FONT_BODY;
    a.pixels[1] = FONT_OUTLINE;
    a.pixels[2] = 0x77;  // a fixed colour
    Canvas t(20, 10, 0);
    // text() returns the x after the last character: the letters advance 3 each and the space 4,
    // so a start at 1 ends at 11 and the second letter begins at 8. text_width() leaves out the
    // start and gives 10.
    EXPECT_EQ(t.text(1, 1, "a a", font, 0x10, 0x20), 1 + 3 + 4 + 3);
    EXPECT_EQ(t.at(1, 1), 0x10);
    EXPECT_EQ(t.at(2, 1), 0x20);
    EXPECT_EQ(t.at(3, 1), 0x77);
    EXPECT_EQ(t.at(8, 1), 0x10);
    EXPECT_EQ(t.at(4, 1), 0);
    EXPECT_EQ(text_width("a a", font), 10);
}
