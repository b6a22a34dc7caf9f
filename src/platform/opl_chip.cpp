// The FM chip's register file and its two timers; the sound itself is the
// synthesiser's, which receives every register write with its time.
#include "platform/opl_chip.h"

namespace platform {

namespace {

constexpr uint64_t TIMER1_STEP_NS = 80'000;
constexpr uint64_t TIMER2_STEP_NS = 320'000;

constexpr uint8_t STATUS_IRQ = 0x80, STATUS_T1 = 0x40, STATUS_T2 = 0x20;
constexpr uint8_t CTRL_RESET = 0x80, CTRL_MASK_T1 = 0x40, CTRL_MASK_T2 = 0x20;
constexpr uint8_t CTRL_START_T1 = 0x01, CTRL_START_T2 = 0x02;

// Whether a timer started at `start` with count register `count` overflowed
// (it does so every (256 - count) steps, reloading) in (from, to].
bool overflowed(uint64_t start, uint8_t count, uint64_t step, uint64_t from, uint64_t to) {
    uint64_t period = (256 - count) * step;
    auto overflows = [&](uint64_t t) { return t < start ? 0 : (t - start) / period; };
    return overflows(to) > overflows(from);
}

}  // namespace

OplChip::OplChip() = default;
OplChip::~OplChip() = default;

void OplChip::write_address(uint8_t reg, uint64_t t_ns) {
    update_timers(t_ns);
    address_ = reg;
}

void OplChip::write_data(uint8_t value, uint64_t t_ns) {
    apply(address_, value, t_ns);
}

uint8_t OplChip::read_status(uint64_t t_ns) {
    update_timers(t_ns);
    return status_;
}

// A flag rises at each overflow of its timer while the timer runs unmasked;
// masking and starting change only at writes, so looking at each write is exact.
void OplChip::update_timers(uint64_t t_ns) {
    if (t_ns <= timers_checked_ns_) return;
    uint8_t ctrl = regs_[4];
    uint64_t from = timers_checked_ns_;
    if (timer1_running_ && !(ctrl & CTRL_MASK_T1) &&
        overflowed(timer1_start_ns_, regs_[2], TIMER1_STEP_NS, from, t_ns))
        status_ |= STATUS_T1;
    if (timer2_running_ && !(ctrl & CTRL_MASK_T2) &&
        overflowed(timer2_start_ns_, regs_[3], TIMER2_STEP_NS, from, t_ns))
        status_ |= STATUS_T2;
    if (status_ & (STATUS_T1 | STATUS_T2)) status_ |= STATUS_IRQ;
    timers_checked_ns_ = t_ns;
}

void OplChip::apply(uint8_t reg, uint8_t value, uint64_t t_ns) {
    update_timers(t_ns);
    if (log_on_) log_.push_back({reg, value, t_ns});
    if (synth_) synth_->write(reg, value, t_ns);
    if (reg == 4 && (value & CTRL_RESET)) {
        // The reset bit clears the flags and leaves the rest of the register.
        status_ = 0;
        return;
    }
    if (reg == 4) {
        bool start1 = value & CTRL_START_T1, start2 = value & CTRL_START_T2;
        if (start1 && !timer1_running_) timer1_start_ns_ = t_ns;
        if (start2 && !timer2_running_) timer2_start_ns_ = t_ns;
        timer1_running_ = start1;
        timer2_running_ = start2;
    }
    regs_[reg] = value;
}

void OplChip::attach_synth(std::unique_ptr<FmSynth> synth) {
    synth_ = std::move(synth);
}

}  // namespace platform
