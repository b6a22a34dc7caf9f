// The OPL2 synthesiser. Each operator is a phase accumulator reading a
// log-sine table, plus an envelope in attenuation units; the two are added in
// the log domain and turned back into a linear sample through an exp table,
// so a sample costs a few table lookups and no multiplications.
#include "platform/opl_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr int ENV_FRAC = 15;                   // fraction bits of the envelope
constexpr int32_t ENV_ONE = 1 << ENV_FRAC;     // one unit: 0.1875 dB
constexpr int32_t ENV_MAX = 511 << ENV_FRAC;   // about 96 dB: silent
constexpr uint16_t SILENT = 0x1FFF;            // log value past every bit of the exp table
constexpr uint16_t NEGATIVE = 0x8000;          // sign bit of a log value
constexpr uint64_t NS = 1'000'000'000ull;
constexpr size_t MAX_PENDING = 1u << 15;       // writes held while nobody renders
constexpr int32_t MIX_GAIN = 2;                // an operator at full level peaks at 8,192

// Frequency multiple, doubled so that the 1/2 setting stays an integer.
constexpr uint8_t MULT2[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 24, 24, 30, 30};
// Vibrato: eight steps of 1,024 samples, about 6.1 Hz.
constexpr int VIBRATO_PATTERN[8] = {0, 1, 2, 1, 0, -1, -2, -1};
// Tremolo: a triangle of 210 steps of 64 samples, about 3.7 Hz, 4.8 dB or 1 dB deep.
constexpr int TREMOLO_STEPS = 210;
constexpr int TREMOLO_DEEP = 26, TREMOLO_SHALLOW = 5;
// Attack is exponential; this factor makes rate 4 take about 2.8 s from silence.
constexpr uint32_t ATTACK_SCALE = 93;

struct Tables {
    uint16_t wave[4][1024];  // log2 attenuation of |wave| in 1/256 octave, sign in bit 15
    uint16_t exp[256];       // 4096 * 2^(-i/256)
    uint8_t key_level[8][16];  // key scaling at 6 dB per octave, 0.75 dB units

    Tables() {
        uint16_t quarter[256];
        for (int i = 0; i < 256; ++i) {
            double s = std::sin((i + 0.5) * std::numbers::pi / 512.0);
            quarter[i] = static_cast<uint16_t>(std::lround(-std::log2(s) * 256.0));
        }
        for (int i = 0; i < 256; ++i)
            exp[i] = static_cast<uint16_t>(std::lround(4096.0 * std::exp2(-i / 256.0)));
        for (int idx = 0; idx < 1024; ++idx) {
            int q = idx >> 8, w = idx & 255;
            uint16_t rising = quarter[w], falling = quarter[255 - w];
            uint16_t mag = (q & 1) ? falling : rising;
            wave[0][idx] = q >= 2 ? uint16_t(mag | NEGATIVE) : mag;  // sine
            wave[1][idx] = q >= 2 ? SILENT : mag;                     // half sine
            wave[2][idx] = mag;                                       // absolute sine
            wave[3][idx] = (q & 1) ? SILENT : rising;                 // quarter pulses
        }
        for (int block = 0; block < 8; ++block)
            for (int hi = 0; hi < 16; ++hi) {
                int base = hi ? 24 + static_cast<int>(std::lround(8.0 * std::log2(hi))) : 0;
                key_level[block][hi] = static_cast<uint8_t>(std::max(0, base - 8 * (7 - block)));
            }
    }
};

const Tables TABLES;

// Envelope steps per sample at effective rate r (1 to 63), 1/2^15 units: each
// four rates double the speed, the two low bits add quarters.
int32_t rate_step(int r) { return (4 + (r & 3)) << (r >> 2); }

uint64_t samples_at(uint64_t t_ns, uint64_t rate) {
    return t_ns / NS * rate + (t_ns % NS) * rate / NS;
}

uint64_t chip_sample_of(uint64_t t_ns) {
    return t_ns / NS * OPL_SAMPLE_RATE + ((t_ns % NS) * OPL_SAMPLE_RATE + NS - 1) / NS;
}

}  // namespace

OplSynth::OplSynth() {
    for (Channel& ch : ch_)
        for (Operator& op : ch.op) {
            op.env = ENV_MAX;
            update_operator(ch, op);
        }
}

std::unique_ptr<FmSynth> make_opl_synth() { return std::make_unique<OplSynth>(); }

void OplSynth::write(uint8_t reg, uint8_t value, uint64_t t_ns) {
    pending_.push_back({chip_sample_of(t_ns), reg, value});
    // Nobody renders (no audio device): keep the chip moving without output.
    if (pending_.size() - pending_head_ > MAX_PENDING) {
        render_until(t_ns, rate_ ? rate_ : OPL_SAMPLE_RATE, discard_);
        discard_.clear();
    }
}

void OplSynth::render_until(uint64_t t_ns, int sample_rate, std::vector<int16_t>& out) {
    if (sample_rate <= 0) return;
    if (sample_rate != rate_) {
        rate_ = sample_rate;
        out_count_ = samples_at(last_t_, rate_);
    }
    last_t_ = std::max(last_t_, t_ns);
    uint64_t target = samples_at(last_t_, rate_);
    if (target <= out_count_) return;
    // Each output sample is interpolated between the two chip samples before
    // its time, so that nothing later than t is needed.
    produce((target - 1) * OPL_SAMPLE_RATE / rate_ + 1);
    auto chip = [this](uint64_t k) -> int32_t {
        return k < chip_base_ ? 0 : chip_buf_[k - chip_base_];
    };
    // Output sample k lies at chip sample k * OPL_SAMPLE_RATE / rate_: i and
    // frac step on from one sample to the next instead of being divided out.
    const uint64_t rate = uint64_t(rate_);
    const uint64_t whole_step = OPL_SAMPLE_RATE / rate, frac_step = OPL_SAMPLE_RATE % rate;
    uint64_t i = out_count_ * OPL_SAMPLE_RATE / rate, frac = out_count_ * OPL_SAMPLE_RATE % rate;
    for (; out_count_ < target; ++out_count_) {
        int32_t a = i ? chip(i - 1) : 0, b = chip(i);
        out.push_back(static_cast<int16_t>(a + (int64_t(b - a) * int64_t(frac)) / rate_));
        i += whole_step;
        frac += frac_step;
        if (frac >= rate) {
            frac -= rate;
            ++i;
        }
    }
    // Keep the last two chip samples for the next call's first interpolation.
    if (chip_buf_.size() > 2) {
        size_t drop = chip_buf_.size() - 2;
        chip_buf_.erase(chip_buf_.begin(), chip_buf_.begin() + long(drop));
        chip_base_ += drop;
    }
}

// ---- registers --------------------------------------------------------------

void OplSynth::apply(uint8_t reg, uint8_t value) {
    switch (reg & 0xE0) {
    case 0x00:
        if (reg == 0x01) wave_mask_ = (value & 0x20) ? 3 : 0;
        if (reg == 0x08) {
            note_select_ = value & 0x40;
            for (Channel& ch : ch_)
                for (Operator& op : ch.op) update_rates(ch, op);
        }
        return;
    case 0x20: case 0x40: case 0x60: case 0x80: case 0xE0: {
        int off = reg & 0x1F;
        if ((off & 7) >= 6 || off >= 0x16) return;
        Channel& ch = ch_[(off >> 3) * 3 + (off & 7) % 3];
        Operator& op = ch.op[(off & 7) >= 3 ? 1 : 0];
        switch (reg & 0xE0) {
        case 0x20:
            op.am_mask = (value & 0x80) ? -1 : 0;
            op.vib = value & 0x40;
            op.sustained = value & 0x20;
            op.ksr = value & 0x10;
            op.mult = value & 0x0F;
            break;
        case 0x40:
            op.ksl = value >> 6;
            op.tl = value & 0x3F;
            break;
        case 0x60:
            op.ar = value >> 4;
            op.dr = value & 0x0F;
            break;
        case 0x80:
            op.sl = value >> 4;
            op.rr = value & 0x0F;
            break;
        default:
            op.wave = value & 3;
            break;
        }
        update_operator(ch, op);
        return;
    }
    case 0xA0:
        if (reg == 0xBD) {
            deep_tremolo_ = value & 0x80;
            deep_vibrato_ = value & 0x40;
            update_vibrato();
            return;
        }
        if ((reg & 0x0F) < 9) {
            Channel& ch = ch_[reg & 0x0F];
            if (reg < 0xB0) {
                ch.fnum = uint16_t((ch.fnum & 0x300) | value);
            } else {
                ch.fnum = uint16_t((ch.fnum & 0xFF) | ((value & 3) << 8));
                ch.block = (value >> 2) & 7;
                bool key = value & 0x20;
                if (key != ch.key) {
                    for (Operator& op : ch.op) key ? key_on(op) : key_off(op);
                    ch.key = key;
                }
            }
            for (Operator& op : ch.op) update_operator(ch, op);
        }
        return;
    case 0xC0:
        if (reg <= 0xC8) {
            Channel& ch = ch_[reg & 0x0F];
            ch.feedback = (value >> 1) & 7;
            ch.additive = value & 1;
        }
        return;
    default:
        return;
    }
}

void OplSynth::update_operator(Channel& ch, Operator& op) {
    op.inc_base = (uint32_t(ch.fnum) << ch.block) * MULT2[op.mult];
    int kl = TABLES.key_level[ch.block][ch.fnum >> 6];
    static constexpr int KSL_FACTOR[4] = {0, 2, 1, 4};  // off, 3, 1.5, 6 dB per octave
    op.base_att = (op.tl << 2) + kl * KSL_FACTOR[op.ksl];
    update_rates(ch, op);
    int v = op.vib ? VIBRATO_PATTERN[vibrato_step_] : 0;
    op.inc = op.inc_base + uint32_t((int64_t(op.inc_base) * v) >> (deep_vibrato_ ? 8 : 9));
}

void OplSynth::update_rates(const Channel& ch, Operator& op) {
    int ksn = ch.block * 2 + ((ch.fnum >> (note_select_ ? 8 : 9)) & 1);
    int offset = op.ksr ? ksn : ksn >> 2;
    auto effective = [offset](int r) { return r ? std::min(63, 4 * r + offset) : 0; };
    int ar = effective(op.ar);
    op.attack_instant = ar >= 60;
    op.attack_mul = ar ? uint32_t(rate_step(ar)) * ATTACK_SCALE : 0;
    op.decay_step = op.dr ? rate_step(effective(op.dr)) : 0;
    op.release_step = op.rr ? rate_step(effective(op.rr)) : 0;
    op.sustain_env = (op.sl == 15 ? 496 : op.sl * 16) << ENV_FRAC;  // 3 dB steps, 15 = 93 dB
}

void OplSynth::update_vibrato() {
    for (Channel& ch : ch_)
        for (Operator& op : ch.op)
            if (op.vib) update_operator(ch, op);
}

void OplSynth::key_on(Operator& op) {
    op.phase = 0;
    op.stage = ATTACK;
}

void OplSynth::key_off(Operator& op) {
    if (op.stage != OFF) op.stage = RELEASE;
}

// ---- rendering --------------------------------------------------------------

inline void OplSynth::step_envelope(Operator& op) {
    switch (op.stage) {
    case ATTACK:
        if (op.attack_instant) {
            op.env = 0;
        } else {
            if (!op.attack_mul) break;  // rate 0: the note never rises
            op.env -= int32_t((int64_t(op.env) * op.attack_mul) >> 24);
        }
        if (op.env < ENV_ONE) {
            op.env = 0;
            op.stage = DECAY;
        }
        break;
    case DECAY:
        op.env += op.decay_step;
        if (op.env >= op.sustain_env) {
            op.env = op.sustain_env;
            op.stage = op.sustained ? SUSTAIN : RELEASE;
        }
        break;
    case SUSTAIN:
        if (!op.sustained) op.stage = RELEASE;
        break;
    case RELEASE:
        op.env += op.release_step;
        if (op.env >= ENV_MAX) {
            op.env = ENV_MAX;
            op.stage = OFF;
        }
        break;
    case OFF:
        break;
    }
}

// Takes what it reads of the synthesiser as values, so that the compiler may
// keep everything in registers while the loop stores into the mix.
inline int32_t OplSynth::operator_output(const Operator& op, int32_t modulation, int32_t tremolo,
                                         uint8_t wave_mask) {
    uint32_t idx = ((op.phase >> 11) + uint32_t(modulation)) & 1023;
    uint16_t log_wave = TABLES.wave[op.wave & wave_mask][idx];
    int32_t att = (op.env >> ENV_FRAC) + op.base_att + (tremolo & op.am_mask);
    uint32_t t = (log_wave & 0x7FFF) + (uint32_t(std::min(att, 511)) << 3);
    // No branch for silence: past 31 halvings nothing of the 13-bit value is left.
    int32_t v = TABLES.exp[t & 255] >> std::min(t >> 8, 31u);
    return (log_wave & NEGATIVE) ? -v : v;
}

void OplSynth::produce(uint64_t upto) {
    int32_t acc[64];
    while (generated_ < upto) {
        while (pending_head_ < pending_.size() && pending_[pending_head_].sample <= generated_) {
            apply(pending_[pending_head_].reg, pending_[pending_head_].value);
            ++pending_head_;
        }
        if (pending_head_ && pending_head_ == pending_.size()) {
            pending_.clear();
            pending_head_ = 0;
        }
        if ((generated_ & 63) == 0) {
            int step = int((generated_ >> 6) % TREMOLO_STEPS);
            int tri = step < TREMOLO_STEPS / 2 ? step : TREMOLO_STEPS - step;
            tremolo_ = tri * (deep_tremolo_ ? TREMOLO_DEEP : TREMOLO_SHALLOW) / (TREMOLO_STEPS / 2);
        }
        if ((generated_ & 1023) == 0) {
            vibrato_step_ = int((generated_ >> 10) & 7);
            update_vibrato();
        }
        // A block runs to the next write or the next tremolo step, whichever is first.
        uint64_t end = std::min(upto, (generated_ | 63) + 1);
        if (pending_head_ < pending_.size()) end = std::min(end, pending_[pending_head_].sample);
        int n = int(end - generated_);
        std::fill(acc, acc + n, 0);
        for (Channel& ch : ch_) render_channel(ch, acc, n);
        for (int i = 0; i < n; ++i) chip_buf_.push_back(int16_t(std::clamp(acc[i] * MIX_GAIN, -32768, 32767)));
        generated_ = end;
    }
}

void OplSynth::render_channel(Channel& ch, int32_t* acc, int n) {
    // Both operators silent: nothing moves until a key-on.
    if (ch.op[0].stage == OFF && ch.op[1].stage == OFF) return;
    // Worked on as local copies: the stores into acc cannot alias them.
    Operator mod = ch.op[0];
    Operator car = ch.op[1];
    const bool additive = ch.additive;
    const int feedback_shift = ch.feedback ? 9 - ch.feedback : -1;
    const int32_t tremolo = tremolo_;
    const uint8_t wave_mask = wave_mask_;
    for (int i = 0; i < n; ++i) {
        step_envelope(mod);
        step_envelope(car);
        if (car.stage == OFF && (mod.stage == OFF || !additive)) continue;

        int32_t feedback = feedback_shift >= 0 ? (mod.out0 + mod.out1) >> feedback_shift : 0;
        int32_t m = mod.stage == OFF ? 0 : operator_output(mod, feedback, tremolo, wave_mask);
        mod.out1 = mod.out0;
        mod.out0 = m;
        mod.phase += mod.inc;
        // A full-scale modulator swings the carrier's phase by two cycles.
        int32_t c = operator_output(car, additive ? 0 : m >> 1, tremolo, wave_mask);
        car.phase += car.inc;
        acc[i] += additive ? m + c : c;
    }
    ch.op[0] = mod;
    ch.op[1] = car;
}

}  // namespace platform
