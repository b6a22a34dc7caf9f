#include "platform/opl_synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/audio_analysis.h"

using platform::OPL_SAMPLE_RATE;
using platform::OplSynth;

namespace {

constexpr uint64_t MS = 1'000'000;
constexpr double FULL = 8192;  // the peak of one operator at full level

// Operator register offsets of channel c: modulator, carrier.
int mod_off(int c) { return (c % 3) + 8 * (c / 3); }
int car_off(int c) { return mod_off(c) + 3; }

struct Voice {
    uint8_t car_20 = 0x21;  // sustained, multiple 1
    uint8_t car_40 = 0x00;
    uint8_t car_60 = 0xF0;  // instant attack, no decay
    uint8_t car_80 = 0x0F;  // sustain at full level, fastest release
    uint8_t car_e0 = 0;
    uint8_t mod_20 = 0x21, mod_40 = 0x3F, mod_60 = 0xF0, mod_80 = 0x0F;  // silent modulator
    uint8_t c0 = 0x00;
};

void set_voice(OplSynth& s, int c, const Voice& v, uint64_t t = 0) {
    s.write(uint8_t(0x20 + car_off(c)), v.car_20, t);
    s.write(uint8_t(0x40 + car_off(c)), v.car_40, t);
    s.write(uint8_t(0x60 + car_off(c)), v.car_60, t);
    s.write(uint8_t(0x80 + car_off(c)), v.car_80, t);
    s.write(uint8_t(0xE0 + car_off(c)), v.car_e0, t);
    s.write(uint8_t(0x20 + mod_off(c)), v.mod_20, t);
    s.write(uint8_t(0x40 + mod_off(c)), v.mod_40, t);
    s.write(uint8_t(0x60 + mod_off(c)), v.mod_60, t);
    s.write(uint8_t(0x80 + mod_off(c)), v.mod_80, t);
    s.write(uint8_t(0xC0 + c), v.c0, t);
}

void key_on(OplSynth& s, int c, int fnum, int block, uint64_t t = 0) {
    s.write(uint8_t(0xA0 + c), uint8_t(fnum & 0xFF), t);
    s.write(uint8_t(0xB0 + c), uint8_t(0x20 | (block << 2) | (fnum >> 8)), t);
}

void key_off(OplSynth& s, int c, int fnum, int block, uint64_t t) {
    s.write(uint8_t(0xB0 + c), uint8_t((block << 2) | (fnum >> 8)), t);
}

std::vector<int16_t> render(OplSynth& s, uint64_t t_ns, int rate) {
    std::vector<int16_t> out;
    s.render_until(t_ns, rate, out);
    return out;
}

}  // namespace

// A held note's pitch is F-number x 49,716 / 2^(20 - block), at the chip's
// rate and after resampling, over the whole range of blocks.
TEST(OplSynth, HeldNotePitchFollowsFnumberAndBlock) {
    struct Case { int fnum, block, rate; };
    const Case cases[] = {
        {0x16B, 1, OPL_SAMPLE_RATE}, {0x16B, 4, OPL_SAMPLE_RATE}, {0x2AE, 4, 44100},
        {0x241, 2, 48000}, {0x1CA, 6, 44100}, {0x202, 0, 44100},
    };
    for (const Case& k : cases) {
        OplSynth s;
        set_voice(s, 0, Voice{});
        key_on(s, 0, k.fnum, k.block);
        auto out = render(s, 1000 * MS, k.rate);
        ASSERT_EQ(out.size(), size_t(k.rate));
        double want = audio::note_frequency(k.fnum, k.block);
        double got = audio::measured_frequency(out, out.size() / 10, out.size(), k.rate);
        EXPECT_NEAR(got, want, want * 0.01) << "fnum " << k.fnum << " block " << k.block;
        EXPECT_GT(audio::peak(out, 0, out.size()), 0.9 * FULL);
    }
}

// The frequency multiple: 0 is one half, 1 the note itself, 15 fifteen times.
TEST(OplSynth, FrequencyMultiple) {
    const std::pair<uint8_t, double> cases[] = {{0, 0.5}, {2, 2.0}, {5, 5.0}, {15, 15.0}};
    for (auto [mult, factor] : cases) {
        OplSynth s;
        Voice v;
        v.car_20 = uint8_t(0x20 | mult);
        set_voice(s, 0, v);
        key_on(s, 0, 0x181, 3);
        auto out = render(s, 500 * MS, 44100);
        double want = audio::note_frequency(0x181, 3) * factor;
        EXPECT_NEAR(audio::measured_frequency(out, 2000, out.size(), 44100), want, want * 0.01);
    }
}

// Total level and sustain level attenuate in 0.75 dB and 3 dB steps; the peak follows.
TEST(OplSynth, LevelsAttenuate) {
    struct Case { uint8_t car_40, car_60, car_80; double db; };
    const Case cases[] = {
        {0x00, 0xF0, 0x0F, 0.0},
        {0x08, 0xF0, 0x0F, 6.0},    // total level 8 x 0.75 dB
        {0x20, 0xF0, 0x0F, 24.0},
        {0x00, 0xFF, 0x4F, 12.0},   // fast decay to sustain level 4 x 3 dB
    };
    for (const Case& k : cases) {
        OplSynth s;
        Voice v;
        v.car_40 = k.car_40;
        v.car_60 = k.car_60;
        v.car_80 = k.car_80;
        set_voice(s, 0, v);
        key_on(s, 0, 0x200, 4);
        auto out = render(s, 500 * MS, OPL_SAMPLE_RATE);
        double want = FULL * std::pow(10.0, -k.db / 20.0);
        double got = audio::peak(out, out.size() / 2, out.size());
        EXPECT_NEAR(got, want, want * 0.06) << "40h " << int(k.car_40);
    }
}

// Key scaling softens higher notes by 6, 3 or 1.5 dB per octave (40h bits
// 7-6 = 3, 1, 2) and leaves the lowest notes alone.
TEST(OplSynth, KeyScaleLevelPerOctave) {
    auto peak_of = [](uint8_t car_40, int fnum, int block) {
        OplSynth s;
        Voice v;
        v.car_40 = car_40;
        set_voice(s, 0, v);
        key_on(s, 0, fnum, block);
        auto out = render(s, 1000 * MS, OPL_SAMPLE_RATE);
        return double(audio::peak(out, out.size() / 2, out.size()));
    };
    const std::pair<uint8_t, double> cases[] = {{0xC0, 6.0}, {0x40, 3.0}, {0x80, 1.5}, {0x00, 0.0}};
    for (auto [reg, db] : cases) {
        double drop = 20 * std::log10(peak_of(reg, 0x200, 3) / peak_of(reg, 0x200, 4));
        EXPECT_NEAR(drop, db, 0.5) << "40h " << int(reg);
    }
    EXPECT_GT(peak_of(0xC0, 0x030, 0), 0.97 * FULL);
}

// Attack and release take their time; a key-off ends the note.
TEST(OplSynth, EnvelopeAttackAndRelease) {
    OplSynth s;
    Voice v;
    v.car_60 = 0x10;  // attack rate 1: about two seconds from silence to full
    v.car_80 = 0x05;  // release rate 5
    set_voice(s, 0, v);
    key_on(s, 0, 0x200, 4);
    key_off(s, 0, 0x200, 4, 3000 * MS);
    auto out = render(s, 6000 * MS, OPL_SAMPLE_RATE);
    const size_t sec = OPL_SAMPLE_RATE;
    int early = audio::peak(out, sec / 20, sec / 10);
    int mid = audio::peak(out, sec, sec + sec / 10);
    int full = audio::peak(out, 2 * sec + sec / 2, 3 * sec);
    EXPECT_LT(early, mid);
    EXPECT_LT(mid, full);
    EXPECT_GT(full, 0.95 * FULL);
    int releasing = audio::peak(out, 3 * sec + sec / 4, 3 * sec + sec / 2);
    EXPECT_GT(releasing, 10);
    EXPECT_LT(releasing, full);
    EXPECT_EQ(audio::peak(out, 5 * sec, 6 * sec), 0);
}

// A non-sustained envelope (20h bit 5 clear) goes on at the release rate
// after the decay, though the key stays down.
TEST(OplSynth, PercussiveEnvelopeDiesWithKeyDown) {
    OplSynth s;
    Voice v;
    v.car_20 = 0x01;
    v.car_60 = 0xF8;
    v.car_80 = 0x28;
    set_voice(s, 0, v);
    key_on(s, 0, 0x200, 4);
    auto out = render(s, 3000 * MS, OPL_SAMPLE_RATE);
    EXPECT_GT(audio::peak(out, 0, 500), 0.75 * FULL);
    EXPECT_EQ(audio::peak(out, 2 * OPL_SAMPLE_RATE, out.size()), 0);
}

// Key scale rate (20h bit 4) speeds the envelope up for higher notes: the
// same decay ends sooner in block 7 with it than without it.
TEST(OplSynth, KeyScaleRateSpeedsUpHighNotes) {
    auto level_after = [](uint8_t car_20, int block) {
        OplSynth s;
        Voice v;
        v.car_20 = car_20;
        v.car_60 = 0xF3;  // decay rate 3 towards sustain level 15
        v.car_80 = 0xF0;
        set_voice(s, 0, v);
        key_on(s, 0, 0x200, block);
        auto out = render(s, 700 * MS, OPL_SAMPLE_RATE);
        return audio::peak(out, out.size() - 2000, out.size());
    };
    EXPECT_LT(level_after(0x31, 7), level_after(0x21, 7) / 4);
    EXPECT_NEAR(level_after(0x31, 0), level_after(0x21, 0), level_after(0x21, 0) / 5);
}

// Writes take effect at the sample of their time, not at the render call.
TEST(OplSynth, WriteTakesEffectAtItsTime) {
    OplSynth s;
    set_voice(s, 3, Voice{});
    key_on(s, 3, 0x200, 4, 250 * MS);
    key_off(s, 3, 0x200, 4, 750 * MS);
    auto out = render(s, 1000 * MS, OPL_SAMPLE_RATE);
    auto first_loud = [&](size_t from) {
        for (size_t i = from; i < out.size(); ++i)
            if (std::abs(out[i]) > 100) return i;
        return out.size();
    };
    size_t on = first_loud(0);
    EXPECT_NEAR(double(on), 0.25 * OPL_SAMPLE_RATE, 30.0);
    EXPECT_EQ(audio::peak(out, size_t(0.76 * OPL_SAMPLE_RATE), out.size()), 0);

    // The same writes rendered in many small pieces give the same samples.
    OplSynth t;
    set_voice(t, 3, Voice{});
    key_on(t, 3, 0x200, 4, 250 * MS);
    key_off(t, 3, 0x200, 4, 750 * MS);
    std::vector<int16_t> pieces;
    for (uint64_t ns = 14'268'000; ns < 1000 * MS; ns += 14'268'000) t.render_until(ns, OPL_SAMPLE_RATE, pieces);
    t.render_until(1000 * MS, OPL_SAMPLE_RATE, pieces);
    EXPECT_EQ(pieces, out);
}

// Waveforms need the enable bit of register 01h; without it every operator
// plays a sine.
TEST(OplSynth, WaveformsNeedTheEnableBit) {
    auto negative_share = [](uint8_t reg01, uint8_t wave) {
        OplSynth s;
        s.write(0x01, reg01, 0);
        Voice v;
        v.car_e0 = wave;
        set_voice(s, 0, v);
        key_on(s, 0, 0x200, 4);
        auto out = render(s, 200 * MS, OPL_SAMPLE_RATE);
        int neg = 0, pos = 0;
        for (int16_t x : out) {
            if (x < -50) ++neg;
            if (x > 50) ++pos;
        }
        return double(neg) / (neg + pos);
    };
    EXPECT_NEAR(negative_share(0x00, 1), 0.5, 0.02);
    EXPECT_NEAR(negative_share(0x20, 0), 0.5, 0.02);
    EXPECT_EQ(negative_share(0x20, 1), 0.0);  // half sine
    EXPECT_EQ(negative_share(0x20, 2), 0.0);  // absolute sine
    EXPECT_EQ(negative_share(0x20, 3), 0.0);  // quarter pulses
}

// Frequency modulation and the additive connection: a loud modulator adds
// overtones to the carrier in FM, and sounds itself when added.
TEST(OplSynth, ConnectionAndModulation) {
    auto render_voice = [](uint8_t c0, uint8_t mod_40) {
        OplSynth s;
        Voice v;
        v.c0 = c0;
        v.mod_40 = mod_40;
        v.car_40 = 0x3F;  // carrier silent
        set_voice(s, 0, v);
        key_on(s, 0, 0x200, 4);
        return render(s, 200 * MS, OPL_SAMPLE_RATE);
    };
    EXPECT_LT(audio::peak(render_voice(0x00, 0x00), 0, 20000), FULL / 100);  // FM: only the carrier sounds
    EXPECT_GT(audio::peak(render_voice(0x01, 0x00), 0, 20000), 0.9 * FULL);

    // A modulator at full level on a full carrier moves the zero crossings.
    OplSynth s;
    Voice v;
    v.mod_40 = 0x00;
    v.c0 = 0x0E;  // feedback 7 as well
    set_voice(s, 0, v);
    key_on(s, 0, 0x200, 4);
    auto out = render(s, 500 * MS, OPL_SAMPLE_RATE);
    double f = audio::measured_frequency(out, 2000, out.size(), OPL_SAMPLE_RATE);
    EXPECT_GT(f, audio::note_frequency(0x200, 4) * 1.5);
}

// Vibrato swings the pitch by about 14 cents when deep; tremolo swings the level.
TEST(OplSynth, VibratoAndTremolo) {
    OplSynth s;
    s.write(0xBD, 0xC0, 0);
    Voice v;
    v.car_20 = 0xE1;  // tremolo, vibrato, sustained
    set_voice(s, 0, v);
    key_on(s, 0, 0x200, 5);
    auto out = render(s, 2000 * MS, OPL_SAMPLE_RATE);
    double lo = 1e9, hi = 0;
    int pk_lo = 1 << 20, pk_hi = 0;
    for (size_t w = 0; w + 512 <= out.size(); w += 512) {
        double f = audio::measured_frequency(out, w, w + 512, OPL_SAMPLE_RATE);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
        int p = audio::peak(out, w, w + 512);
        pk_lo = std::min(pk_lo, p);
        pk_hi = std::max(pk_hi, p);
    }
    double base = audio::note_frequency(0x200, 5);
    EXPECT_GT(hi / base, 1.005);
    EXPECT_LT(hi / base, 1.012);
    EXPECT_LT(lo / base, 0.995);
    EXPECT_NEAR(20 * std::log10(double(pk_hi) / pk_lo), 4.8, 0.6);
}
