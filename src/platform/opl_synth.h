// Our FM synthesiser: the OPL2's nine two-operator melodic channels, rendered
// from the register writes at the chip's own rate and resampled for the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/opl_chip.h"

namespace platform {

// The chip's sample rate: its 3.579545 MHz clock divided by 72.
constexpr int OPL_SAMPLE_RATE = 49716;

class OplSynth final : public FmSynth {
public:
    OplSynth();

    void write(uint8_t reg, uint8_t value, uint64_t t_ns) override;
    void render_until(uint64_t t_ns, int sample_rate, std::vector<int16_t>& out) override;

private:
    enum Stage : uint8_t { ATTACK, DECAY, SUSTAIN, RELEASE, OFF };

    struct Operator {
        // Register fields.
        int32_t am_mask = 0;  // all ones with tremolo
        bool vib = false, sustained = false, ksr = false;
        uint8_t mult = 0, ksl = 0, tl = 0, ar = 0, dr = 0, sl = 0, rr = 0, wave = 0;
        // Worked out from the registers and the channel's frequency.
        uint32_t inc_base = 0;  // phase step without vibrato
        uint32_t inc = 0;
        int32_t base_att = 0;  // total level + key scaling, envelope units
        bool attack_instant = false;
        uint32_t attack_mul = 0;
        int32_t decay_step = 0, release_step = 0, sustain_env = 0;
        // Running state.
        uint32_t phase = 0;
        int32_t env = 0;  // attenuation, envelope units << ENV_FRAC
        Stage stage = OFF;
        int32_t out0 = 0, out1 = 0;  // last two outputs, for feedback
    };

    struct Channel {
        uint16_t fnum = 0;
        uint8_t block = 0;
        bool key = false;
        uint8_t feedback = 0;
        bool additive = false;
        Operator op[2];  // 0 modulator, 1 carrier
    };

    struct Pending {
        uint64_t sample;  // chip sample before which the write takes effect
        uint8_t reg, value;
    };

    void apply(uint8_t reg, uint8_t value);
    void update_operator(Channel& ch, Operator& op);
    void update_rates(const Channel& ch, Operator& op);
    void update_vibrato();
    void key_on(Operator& op);
    void key_off(Operator& op);
    static void step_envelope(Operator& op);
    static int32_t operator_output(const Operator& op, int32_t modulation, int32_t tremolo,
                                   uint8_t wave_mask);
    void produce(uint64_t upto);  // chip samples up to (not including) index upto
    void render_channel(Channel& ch, int32_t* acc, int n);

    Channel ch_[9];
    uint8_t wave_mask_ = 0;  // 3 once register 01h enables the waveforms
    bool note_select_ = false;
    bool deep_tremolo_ = false, deep_vibrato_ = false;
    uint32_t lfo_counter_ = 0;
    int32_t tremolo_ = 0;
    int vibrato_step_ = 0;

    std::vector<Pending> pending_;
    size_t pending_head_ = 0;
    uint64_t generated_ = 0;  // chip samples made so far
    std::vector<int16_t> chip_buf_;  // chip samples from index chip_base_ on
    uint64_t chip_base_ = 0;
    int rate_ = 0;
    uint64_t out_count_ = 0;  // output samples made at rate_, counted from time 0
    uint64_t last_t_ = 0;
    std::vector<int16_t> discard_;
};

std::unique_ptr<FmSynth> make_opl_synth();

}  // namespace platform
