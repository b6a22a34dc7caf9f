/*
 * Checks that packed blocks decode to their input, use the whole range of control bytes, and stay
 * as short as expected. The helpers build repeatable data, and round_trip_cases() collects it for
 * the first two tests. Those pack each case in both the plain and the delta form; the first
 * decodes the result, while the second has controls_of() split it into controls. The remaining
 * tests use cases of their own, for exact sizes and for decoding within one shared buffer.
 */
#include "encoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "sampledata/decode.h"

using sampledata::Bytes;
using sampledata::pack_block;
using sampledata::Packing;
using testing_decode::decode;

namespace {

Bytes repeated(size_t n, uint8_t v) {
    // Parentheses matter: braces would ask for a list of the two values n and v rather than n
    // copies of v.
    return Bytes(n, v);
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes random_bytes(size_t n, uint32_t seed, unsigned alphabet = 256) {
    std::mt19937 rng(seed);
    Bytes out(n);
    // The standard fixes the numbers mt19937 gives for a seed, but not those of its distributions.
    // Taking the remainder directly keeps the data the same with every library.
    for (auto& b : out) b = uint8_t(rng() % alphabet);
    return out;
}

// Something like the flat art: runs of a few colours of random lengths.
Bytes flat_runs(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes out;
    while (out.size() < n) {
        // One of six values, 0 to 185 in steps of 37. Neighbouring runs may draw the same colour
        // and merge into a longer one.
        const uint8_t colour = uint8_t(rng() % 6 * 37);
        const size_t len = 1 + rng() % 150;
        // The last run is cut to fit, so the result holds exactly n bytes. Runs can exceed 64, the
        // most a single control covers.
        out.insert(out.end(), std::min(len, n - out.size()), colour);
    }
    return out;
}

// Controls of a block by range, with the counts of values they produce.
struct Control {
    int range;  // 0 literal, 1 nibble, 2 down fill, 3 zero fill
    size_t count;
};

// Steps through the controls without producing values. It reads without bounds checks, so give it
// only complete blocks, such as those from pack_block.
std::vector<Control> controls_of(const Bytes& block) {
    std::vector<Control> out;
    // The first 15 bytes are the value table; the controls start right behind it.
    size_t p = 15;
    while (p < block.size()) {
        const uint8_t c = block[p++];
        if (c < 0x40) {
            out.push_back({0, size_t(c) + 1});
            p += size_t(c) + 1;
        } else if (c < 0x80) {
            const size_t n = size_t(c & 0x3F) + 1;
            size_t escapes = 0;
            for (size_t k = 0; k < n; ++k) {
                // The high nibble comes first. A zero nibble is an escape whose value follows as a
                // whole byte after all the nibbles: control 0x42 with nibbles 1, 0, 2 takes two
                // nibble bytes and one escaped byte, so p moves on by 3.
                const uint8_t byte = block[p + k / 2];
                if ((k % 2 == 0 ? byte >> 4 : byte & 0x0F) == 0) ++escapes;
            }
            out.push_back({1, n});
            p += (n + 1) / 2 + escapes;
        } else if (c < 0xC0) {
            // Fill counts run backwards: 0x80 stands for 64 values and 0xBF for 1. Zero fills do
            // the same from 0xC0 to 0xFF.
            out.push_back({2, 0xC0 - size_t(c)});
        } else {
            out.push_back({3, 0x100 - size_t(c)});
        }
    }
    return out;
}

struct Case {
    std::string name;
    Bytes data;
};

std::vector<Case> round_trip_cases() {
    std::vector<Case> cases = {
        {"empty", {}},
        {"one zero", {0x00}},
        {"one ff", {0xFF}},
        {"one byte", {0x5A}},
        {"zeros", repeated(1000, 0x00)},
        {"ff run", repeated(1000, 0xFF)},
        {"constant", repeated(333, 0x37)},
        {"random", random_bytes(5000, 1)},
        {"small alphabet", random_bytes(3000, 2, 5)},
        {"flat runs", flat_runs(64000, 3)},
        {"mixture", concat({repeated(65, 0), random_bytes(130, 4), repeated(64, 0xFF),
                            random_bytes(200, 5, 16), repeated(129, 9)})},
    };
    Bytes down;  // each value one below the last, with repeats: delta down fills
    // Run lengths go from 1 (v = 140) to 70 (v = 139), so fills of a single value, of exactly 64
    // and beyond 64 all occur.
    for (int v = 200; v > 100; --v) down.insert(down.end(), size_t(1 + v % 70), uint8_t(v));
    cases.push_back({"steps down", down});
    Bytes up;
    // Multiplying by 3 modulo 256 repeats no value, so plain packing finds nothing to reuse, while
    // nearly every difference is 3.
    for (int v = 0; v < 256; ++v) up.push_back(uint8_t(v * 3));
    cases.push_back({"ramp", up});
    // More distinct lone values than the table holds: some must go as
    // literals of one byte. Lone in the values themselves (plain) and in
    // their differences (delta).
    Bytes lone, held;
    for (int k = 1; k <= 30; ++k) {
        lone.push_back(uint8_t(k * 7));
        lone.insert(lone.end(), 10, 0);
        // Successive values differ by 7 * k, so each of the 30 differences occurs once, followed
        // by nine zeros. That is twice what the 15-byte table can hold.
        held.insert(held.end(), 10, uint8_t(k * (k + 1) / 2 * 7));
    }
    cases.push_back({"lone values", lone});
    cases.push_back({"held values", held});
    std::mt19937 rng(6);
    for (int k = 0; k < 40; ++k) {
        const size_t n = 1 + rng() % 130;
        cases.push_back({"short " + std::to_string(k),
                         k % 2 ? random_bytes(n, 100 + k, 4) : flat_runs(n, 200 + k)});
    }
    return cases;
}

}  // namespace

TEST(Encoder, RoundTripsBothDecodings) {
    for (const Packing packing : {Packing::plain, Packing::delta}) {
        for (const Case& c : round_trip_cases()) {
            SCOPED_TRACE(c.name + (packing == Packing::plain ? " plain" : " delta"));
            const Bytes block = pack_block(c.data, packing);
            // The decoder consumes the block to its last byte and gives back
            // exactly the data: nothing is left over or missing at the end.
            EXPECT_EQ(decode(block, packing), c.data);
        }
    }
}

TEST(Encoder, UsesEveryControlRangeAtBothEndsOfItsCounts) {
    for (const Packing packing : {Packing::plain, Packing::delta}) {
        SCOPED_TRACE(packing == Packing::plain ? "plain" : "delta");
        // Counts are pooled over all cases but kept apart for each packing, so plain blocks cannot
        // cover for a control that delta blocks lack.
        std::map<int, std::set<size_t>> seen;
        for (const Case& c : round_trip_cases())
            for (const Control& control : controls_of(pack_block(c.data, packing)))
                seen[control.range].insert(control.count);
        for (int range = 0; range < 4; ++range) {
            SCOPED_TRACE(range);
            EXPECT_TRUE(seen[range].count(1));
            EXPECT_TRUE(seen[range].count(64));
        }
    }
}

TEST(Encoder, PacksRunsIntoTheFewestControls) {
    struct Expect {
        std::string name;
        Bytes data;
        Packing packing;
        size_t stream_bytes;
    };
    // In delta form a down fill lowers the value once and then holds it, so a single control
    // covers all 64 bytes. With 70 bytes held, a zero fill has to carry the last 6.
    const Bytes down_step = concat({{0x40}, repeated(64, 0x3F)});  // one step down, held
    const std::vector<Expect> cases = {
        {"64 zeros", repeated(64, 0), Packing::plain, 1},
        {"65 zeros", repeated(65, 0), Packing::plain, 2},
        {"128 ff", repeated(128, 0xFF), Packing::plain, 2},
        {"held colour", repeated(64, 0x20), Packing::delta, 3},  // literal 20h, fill 63
        {"step down", down_step, Packing::delta, 3},             // literal 40h, down fill 64
        {"long step down", concat({{0x40}, repeated(70, 0x3F)}), Packing::delta, 4},
        {"table values", {0x11, 0x22, 0x11, 0x22, 0x11, 0x22}, Packing::plain, 4},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.name);
        const Bytes block = pack_block(e.data, e.packing);
        // The size must match exactly, so even a shorter encoding fails and the expected number
        // has to change with it.
        EXPECT_EQ(block.size(), 15 + e.stream_bytes);
        EXPECT_EQ(decode(block, e.packing), e.data);
    }
}

TEST(Encoder, BlocksDecodeInPlaceFromLaterInTheSameBuffer) {
    struct InPlace {
        std::string name;
        Bytes data;
        Packing packing;
        size_t load_offset;
    };
    const std::vector<InPlace> cases = {
        // A port picture: loaded 32,000 bytes into a 64 KiB area, decoded to its start.
        {"port picture", flat_runs(108 * 75, 7), Packing::delta, 32000},
        // A catalogue ship picture: loaded 32,768 bytes in.
        {"ship picture", flat_runs(30000, 8), Packing::delta, 32768},
    };
    for (const InPlace& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes block = pack_block(c.data, c.packing);
        // 0xEE is none of the colours flat_runs() uses, so a byte the decoder leaves unwritten
        // cannot pass for data.
        Bytes area(65536, 0xEE);
        ASSERT_LE(c.load_offset + block.size(), area.size());
        std::copy(block.begin(), block.end(), area.begin() + long(c.load_offset));
        // decode() would write to a fresh buffer, so this calls unpack_into() with source and
        // target in the same area. The outputs, 8,100 and 30,000 bytes, end before the blocks
        // begin.
        const auto n = testing_decode::unpack_into(
            std::span<const uint8_t>(area.data() + c.load_offset, block.size()), area.data(),
            area.size(), c.packing);
        ASSERT_TRUE(n);
        EXPECT_EQ(*n, c.data.size());
        EXPECT_TRUE(std::equal(c.data.begin(), c.data.end(), area.begin()));
    }
}
