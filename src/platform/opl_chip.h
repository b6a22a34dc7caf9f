// The FM chip with the OPL2 register set: an address port and a data port,
// the status register with its two timers, and the sound it makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Renders the chip's nine melodic channels from its register writes.
class FmSynth {
public:
    virtual ~FmSynth() = default;
    // A register write made at machine time t (ns); writes come in time order.
    virtual void write(uint8_t reg, uint8_t value, uint64_t t_ns) = 0;
    // Appends mono 16-bit samples at sample_rate up to machine time t.
    virtual void render_until(uint64_t t_ns, int sample_rate, std::vector<int16_t>& out) = 0;
};

class OplChip {
public:
    struct Write {
        uint8_t reg;
        uint8_t value;
        uint64_t t_ns;
    };

    OplChip();
    ~OplChip();

    void write_address(uint8_t reg, uint64_t t_ns);
    void write_data(uint8_t value, uint64_t t_ns);
    uint8_t read_status(uint64_t t_ns);
    uint8_t reg(uint8_t index) const { return regs_[index]; }

    // Every register write, for tests; off unless enabled.
    void enable_log(bool on) { log_on_ = on; }
    std::vector<Write>& log() { return log_; }

    void attach_synth(std::unique_ptr<FmSynth> synth);
    FmSynth* synth() { return synth_.get(); }

private:
    void apply(uint8_t reg, uint8_t value, uint64_t t_ns);
    void update_timers(uint64_t t_ns);

    uint8_t address_ = 0;
    uint8_t regs_[256]{};
    uint8_t status_ = 0;
    bool timer1_running_ = false, timer2_running_ = false;
    uint64_t timer1_start_ns_ = 0, timer2_start_ns_ = 0;
    uint64_t timers_checked_ns_ = 0;  // overflows up to here are accounted for
    bool log_on_ = false;
    std::vector<Write> log_;
    std::unique_ptr<FmSynth> synth_;
};

}  // namespace platform
