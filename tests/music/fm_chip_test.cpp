// The FM chip driver: its tables, the detection and the order of its writes.
#include "music/fm_chip.h"

#include <gtest/gtest.h>

#include "game.h"
#include "music_fixture.h"

namespace {

struct RegValue {
    uint8_t reg, value;
    bool operator==(const RegValue&) const = default;
};

std::vector<RegValue> regs_of(const Writes& writes) {
    std::vector<RegValue> out;
    for (const auto& w : writes) out.push_back({w.reg, w.value});
    return out;
}

void PrintTo(const RegValue& r, std::ostream* os) {
    *os << std::hex << "{" << int(r.reg) << "h=" << int(r.value) << "h}";
}

}  // namespace

TEST(FmTables, NoteTableAndOperatorOffsets) {
    EXPECT_EQ(fm_note_table[0] >> 8, 0x21);  // note 1: key on, block 0, F-number 16Bh
    EXPECT_EQ(fm_note_table[0] & 0xFF, 0x6B);
    const uint16_t fnums[12] = {0x16B, 0x181, 0x198, 0x1B0, 0x1CA, 0x1E5,
                                0x202, 0x220, 0x241, 0x263, 0x287, 0x2AE};
    for (int n = 1; n <= 96; ++n) {
        int block = (n - 1) / 12, f = fnums[(n - 1) % 12];
        EXPECT_EQ(fm_note_table[n - 1], ((0x20 + 4 * block + (f >> 8)) << 8) | (f & 0xFF)) << "note " << n;
    }
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(fm_operator_offsets[c].modulator, (c % 3) + 8 * (c / 3));
        EXPECT_EQ(fm_operator_offsets[c].carrier, fm_operator_offsets[c].modulator + 3);
    }
}

// The chip answers at one port or none; the detection tries 218h, 288h, 318h,
// 388h and keeps the first that passes the timer test, else 388h.
TEST(FmDetection, FindsTheChipWhereItAnswers) {
    struct Case { uint16_t chip_port; int16_t result; uint16_t port_in_use; };
    const Case cases[] = {
        {0x388, 0, 0x388}, {0x218, 0, 0x218}, {0x318, 0, 0x318}, {0x220, -1, 0x388},
    };
    const std::vector<RegValue> probe = {{0x04, 0x60}, {0x04, 0x80}, {0x02, 0xFF},
                                         {0x04, 0x21}, {0x04, 0x60}, {0x04, 0x80}};
    for (const Case& k : cases) {
        MusicRig r;
        r.m.set_opl_port(k.chip_port);
        EXPECT_EQ(detect_fm_chip(r.g), k.result) << std::hex << k.chip_port;
        EXPECT_EQ(r.g.music.fm_address_port, k.port_in_use);
        EXPECT_EQ(r.g.music.fm_data_port, k.port_in_use + 1);
        // The chip saw the probe of its own port only, and nothing after it.
        EXPECT_EQ(regs_of(r.take_writes()), k.result == 0 ? probe : std::vector<RegValue>{});
        EXPECT_EQ(r.g.music.probe_status_reset, k.result == 0 ? 0x00 : 0xE0);
        EXPECT_EQ(r.g.music.probe_status_timer, k.result == 0 ? 0xC0 : 0xE0);
    }
}

TEST(FmChip, SilenceWritesKeyOffsAndFastReleases) {
    MusicRig r;
    r.g.music.channel_frequency.fill(0x3123);
    r.g.music.carrier_levels.fill(0x12);
    silence_fm_chip(r.g);
    std::vector<RegValue> want = {{0x01, 0x00}};
    for (uint8_t c = 0; c < 9; ++c) want.push_back({uint8_t(0xB0 + c), 0x00});
    for (uint8_t op : {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
                       0x10, 0x11, 0x12, 0x13, 0x14, 0x15})
        want.push_back({uint8_t(0x80 + op), 0xFF});
    EXPECT_EQ(regs_of(r.take_writes()), want);
    for (int c = 0; c < 9; ++c) EXPECT_EQ(r.g.music.channel_frequency[c], 0);
    EXPECT_EQ(r.g.music.carrier_levels[4], 0x12);  // levels stay
}

TEST(FmChip, InstrumentWritesInItsOrder) {
    MusicRig r;
    const uint8_t bytes[12] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0x0B, 0x02, 0x03, 0xEE};
    std::copy(bytes, bytes + 12, r.g.music.song_area.begin() + 2 * INSTRUMENT_SIZE);
    load_fm_instrument(r.g, 2, 4);  // channel 4: carrier 0Ch, modulator 09h
    const std::vector<RegValue> want = {
        {0xB4, 0x00}, {0xC4, 0x0B}, {0x2C, 0xA0}, {0x29, 0xA1}, {0x6C, 0xA4}, {0x69, 0xA5},
        {0x8C, 0xA6}, {0x89, 0xA7}, {0xEC, 0x02}, {0xE9, 0x03}, {0x4C, 0xA2}, {0x49, 0xA3},
    };
    EXPECT_EQ(regs_of(r.take_writes()), want);
    EXPECT_EQ(r.g.music.carrier_levels[4], 0xA2);
    EXPECT_EQ(r.g.music.modulator_levels[4], 0xA3);
}

// A note keys its channel off at once and leaves the key-on to the channel
// writes; a release only clears the key-on bit; other note bytes do nothing.
TEST(FmChip, StartNoteAndRelease) {
    MusicRig r;
    auto& freq = r.g.music.channel_frequency;
    start_fm_note(r.g, 1, 2);
    EXPECT_EQ(regs_of(r.take_writes()), (std::vector<RegValue>{{0xB2, 0x00}}));
    EXPECT_EQ(freq[2], 0x216B);
    start_fm_note(r.g, 96, 2);
    EXPECT_EQ(regs_of(r.take_writes()), (std::vector<RegValue>{{0xB2, 0x00}}));
    EXPECT_EQ(freq[2], 0x3EAE);

    start_fm_note(r.g, 0x7F, 2);
    EXPECT_EQ(freq[2], 0x1EAE);
    start_fm_note(r.g, 0x7F, 5);  // no note on the channel: the word stays 0
    EXPECT_EQ(freq[5], 0);
    for (uint8_t outside : {uint8_t(0), uint8_t(97), uint8_t(0x7E)}) start_fm_note(r.g, outside, 3);
    EXPECT_EQ(freq[3], 0);
    EXPECT_TRUE(r.take_writes().empty());
}

// 36 writes, channels 8 down to 0, each a register pair paced by two
// blanking waits: about 2.3 ms in all.
TEST(FmChip, ChannelWritesOrderAndPace) {
    MusicRig r;
    auto& mv = r.g.music;
    for (int c = 0; c < 9; ++c) {
        mv.channel_frequency[c] = uint16_t(0x2100 + c);
        mv.carrier_levels[c] = uint8_t(0x30 + c);
        mv.modulator_levels[c] = uint8_t(0x40 + c);
    }
    write_fm_channels(r.g);
    Writes w = r.take_writes();
    std::vector<RegValue> want;
    for (int c = 8; c >= 0; --c) {
        want.push_back({uint8_t(0xA0 + c), uint8_t(c)});
        want.push_back({uint8_t(0xB0 + c), 0x21});
        want.push_back({uint8_t(0x40 + fm_operator_offsets[c].carrier), uint8_t(0x30 + c)});
        want.push_back({uint8_t(0x40 + fm_operator_offsets[c].modulator), uint8_t(0x40 + c)});
    }
    EXPECT_EQ(regs_of(w), want);
    ASSERT_EQ(w.size(), 36u);
    const double line_ns = 1e9 / platform::RETRACE_HZ / 449;  // a VGA scan line, about 31.8 us
    for (size_t i = 1; i < w.size(); ++i) EXPECT_GE(double(w[i].t_ns - w[i - 1].t_ns), 1.95 * line_ns);
    EXPECT_GE(w.back().t_ns - w.front().t_ns, 2'200'000u);
    EXPECT_LE(w.back().t_ns - w.front().t_ns, 4'000'000u);
}

// The pause after a port access ends at the start of a blanking interval,
// also when pauses follow each other with no port write between them (the
// end of every music tick): within a scan line in the tick's handler, and
// well within a frame in the main program.
TEST(FmChip, PausesEndAtBlankingStarts) {
    MusicRig r;
    const double line_ns = 1e9 / platform::RETRACE_HZ / 449;
    std::vector<uint64_t> in_handler;
    auto pauses = [&r](std::vector<uint64_t>& took) {
        for (int i = 0; i < 4; ++i) {
            const uint64_t before = r.m.now_ns();
            wait_after_fm_write(r.g);
            took.push_back(r.m.now_ns() - before);
            EXPECT_EQ(r.m.in8(platform::PORT_INPUT_STATUS) & 1, 1);
        }
    };
    const platform::FarPtr user_tick = r.m.dos_get_vector(0x1C);
    r.m.dos_set_vector(0x1C, r.m.register_handler([&] { pauses(in_handler); }));
    r.run_through_tick(1);
    ASSERT_EQ(in_handler.size(), 4u);
    for (size_t i = 1; i < 4; ++i) EXPECT_LE(double(in_handler[i]), 1.01 * line_ns) << "pause " << i;

    r.m.dos_set_vector(0x1C, user_tick);
    std::vector<uint64_t> in_main;
    r.m.out8(0x388, 0x01);
    pauses(in_main);
    // Pauses with nothing between look like a wait for the retrace: slowed
    // to its pace, never stuck.
    for (uint64_t took : in_main) EXPECT_LT(took, 1'000'000'000 / 70);
}
