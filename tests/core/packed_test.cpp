// Packed-block decoding, plain and delta.
#include <gtest/gtest.h>

#include "core/fixture.h"
#include "core/packed.h"

namespace {

// A block with the value table 11h..1Fh and the given control stream.
Bytes block(const Bytes& stream) {
    Bytes b;
    // Nibble k selects entry k, so code 1 yields 11h; code 0 has no entry and takes an extra byte
    // from the stream instead.
    for (int k = 1; k <= 15; ++k) b.push_back(uint8_t(0x10 + k));
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

// EEh marks bytes the decoder left alone. A malformed block gives nullopt, one without controls an
// empty vector.
std::optional<Bytes> decode(const Bytes& b, bool delta, size_t room = 4096) {
    Bytes out(room, 0xEE);
    const auto n = delta ? unpack_pac_delta_block(b.data(), b.size(), out.data(), out.size())
                         : unpack_pac_block(b.data(), b.size(), out.data(), out.size());
    if (!n) return std::nullopt;
    out.resize(*n);
    return out;
}

Bytes repeat(size_t n, uint8_t v) { return Bytes(n, v); }

Bytes cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct DecodeCase {
    const char* name;
    bool delta;
    Bytes stream;
    Bytes expected;
};

// Controls c from 00h to 3Fh copy c + 1 bytes, 40h to 7Fh read c - 3Fh nibbles, and from 80h on
// they are fills of C0h - c or 100h - c bytes, the first sort lowering the running byte by one. In
// the delta nibble case 43h reads 1, 2, 0, 3: 11h, plus 12h is 23h, plus the extra 7Fh is A2h,
// plus 13h is B5h.
TEST(PackedBlock, DecodesEveryControlAsTheTableGivesIt) {
    const std::vector<DecodeCase> cases = {
        {"plain nibble run with an extra byte, then more", false, {0x42, 0x10, 0x20, 0x99, 0x00, 0x55},
         {0x11, 0x99, 0x12, 0x55}},
        {"delta literal then C1", true, {0x02, 0x05, 0x03, 0xFE, 0xC1},
         cat({0x05, 0x08, 0x06}, repeat(63, 0x06))},
        {"delta literal then BE lowers once", true, {0x02, 0x05, 0x03, 0xFE, 0xBE},
         {0x05, 0x08, 0x06, 0x05, 0x05}},
        {"delta nibble run with an extra byte", true, {0x43, 0x12, 0x03, 0x7F}, {0x11, 0x23, 0xA2, 0xB5}},
        {"plain BF", false, {0xBF}, {0xFF}},
        {"plain C0", false, {0xC0}, repeat(64, 0x00)},
        {"plain 80", false, {0x80}, repeat(64, 0xFF)},
        {"plain FF", false, {0xFF}, {0x00}},
        {"plain 64-byte literal", false, cat({0x3F}, repeat(64, 0x42)), repeat(64, 0x42)},
        {"odd nibble run ignores the last low nibble", false, {0x40, 0xFA}, {0x1F}},
        {"64-value nibble run", false, cat({0x7F}, repeat(32, 0x11)), repeat(64, 0x11)},
        {"delta lowered byte carries on", true, {0xBF, 0x00, 0x01}, {0xFF, 0x00}},
        {"delta wraps mod 256", true, {0x01, 0xF0, 0x20}, {0xF0, 0x10}},
        {"table only", true, {}, {}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = decode(block(c.stream), c.delta);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(*out, c.expected);
    }
}

TEST(PackedBlock, EmptyBlockReturnsTheDestinationUnchanged) {
    const Bytes b = block({});
    Bytes out(8, 0xEE);
    EXPECT_EQ(unpack_pac_delta_block(b.data(), b.size(), out.data(), out.size()), 0u);
    EXPECT_EQ(out, Bytes(8, 0xEE));
}

// Every case oversteps one bound: 45h asks for six nibbles, three bytes, where two follow, and C0h
// writes 64 bytes into a room of 63.
TEST(PackedBlock, RunsThatDoNotFitMakeTheBlockMalformed) {
    struct Bad {
        const char* name;
        Bytes block;
        size_t room;
    };
    const std::vector<Bad> cases = {
        {"shorter than its table", Bytes(14, 0), 64},
        {"literal past the block's end", block({0x03, 0x01, 0x02}), 64},
        {"nibble codes past the end", block({0x45, 0x11, 0x11}), 64},
        {"extra byte past the end", block({0x41, 0x10}), 64},
        {"fill past the destination", block({0xC0}), 63},
        {"literal past the destination", block({0x02, 1, 2, 3}), 2},
        {"nibble run past the destination", block({0x43, 0x11, 0x11}), 3},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        // The 16 extra bytes are told to neither decoder, so a write past the room shows up as a
        // changed EEh.
        Bytes out(c.room + 16, 0xEE);
        EXPECT_FALSE(unpack_pac_block(c.block.data(), c.block.size(), out.data(), c.room));
        EXPECT_FALSE(unpack_pac_delta_block(c.block.data(), c.block.size(), out.data(), c.room));
        // Nothing is written past the room given.
        EXPECT_EQ(Bytes(out.begin() + long(c.room), out.end()), Bytes(16, 0xEE));
    }
}

TEST(PackedBlock, ARunEndingExactlyAtTheBlocksEndIsWhole) {
    // The nibble run needs all four stream bytes, the last being the extra byte for code 0, and
    // yields exactly the four bytes of room. One byte less of length cuts off that 7Fh.
    const Bytes b = block({0x43, 0x12, 0x03, 0x7F});
    EXPECT_TRUE(decode(b, true, 4));
    // The length given by the container bounds the block, not the buffer.
    EXPECT_FALSE(unpack_pac_delta_block(b.data(), b.size() - 1, Bytes(8).data(), 8));
}

TEST(PackedBlock, DecodesInPlaceFromALaterOffsetOfTheSameBuffer) {
    // A picture decoded to the start of the buffer from 32,000 bytes in, as
    // the port pictures are; every kind of run is in it.
    Bytes picture(30000);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = (i / 97) % 3 == 0 ? uint8_t(i / 97) : uint8_t(i * 13 + (i >> 5));
    Bytes packed = pack_delta(picture);
    // The inserted controls follow the 15-byte table and yield 4 + 2 + 62 = 68 bytes. They leave
    // the running byte at 7Eh, as the table is all zero, so every later byte shifts and the
    // expected result comes from a separate decode rather than from picture.
    packed = cat(Bytes(packed.begin(), packed.begin() + 15),
                 cat({0x43, 0x12, 0x03, 0x7F, 0xBE, 0xC2}, Bytes(packed.begin() + 15, packed.end())));
    const auto expected = decode(packed, true, 40000);
    ASSERT_TRUE(expected);

    Bytes area(65536, 0);
    // The output of 30,068 bytes ends below offset 32,000, where the packed data starts.
    std::copy(packed.begin(), packed.end(), area.begin() + 32000);
    const auto n = unpack_pac_delta_block(area.data() + 32000, packed.size(), area.data(), area.size());
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, picture.size() + 68);
    EXPECT_EQ(Bytes(area.begin(), area.begin() + long(*n)), *expected);
}

TEST(PackedBlock, ReferenceEncoderRoundTrips) {
    Bytes values(5000);
    // The first 100 zeros exceed one fill and split into 64 and 36 (C0h, DCh in the plain form).
    for (size_t i = 0; i < values.size(); ++i) values[i] = (i % 300 < 100) ? 0 : uint8_t(i * 31);
    EXPECT_EQ(decode(pack_plain(values), false, 8000), values);
    EXPECT_EQ(decode(pack_delta(values), true, 8000), values);
}

}  // namespace
