// The machine's clock, its events (retraces, timer ticks, typematic repeat)
// and the waits: a program that polls without doing anything else is waiting,
// so the machine sleeps (real clock) or jumps (virtual clock) to the next time
// anything it polls could change.
#include "platform/machine.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/machine_impl.h"
#include "platform/opl_chip.h"

namespace platform {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr uint64_t RETRACE_MILLIHZ = 70'086;  // RETRACE_HZ in thousandths

// Default BIOS handlers live at addresses of their own, as in a real BIOS.
constexpr FarPtr BIOS_INT8{0xFEA5, 0xF000};
constexpr FarPtr BIOS_IRET{0xFF53, 0xF000};

}  // namespace

uint64_t retrace_start_ns(uint64_t n) {
    return uint64_t(u128(n) * 1'000'000'000'000ull / RETRACE_MILLIHZ);
}

uint64_t tick_due_ns(uint64_t n) {
    return uint64_t(u128(n) * PIT_DIVISOR * NS_PER_SECOND / PIT_HZ_NUM);
}

// The retrace period that machine time t lies in.
uint64_t frame_at_ns(uint64_t t) {
    uint64_t n = uint64_t(u128(t) * RETRACE_MILLIHZ / 1'000'000'000'000ull);
    while (retrace_start_ns(n + 1) <= t) ++n;
    while (n > 0 && retrace_start_ns(n) > t) --n;
    return n;
}

Machine::Machine(Host& host)
    : host_(host),
      planes_(4 * 65536),
      shown_(320 * 200, 0x000000FFu),
      shown_idx_(320 * 200),
      impl_(std::make_unique<Impl>()) {
    set_mode_registers(3);
    impl_->vectors.fill(BIOS_IRET);
    impl_->vectors[8] = BIOS_INT8;
    impl_->handlers[far_key(BIOS_IRET)] = [] {};
    impl_->handlers[far_key(BIOS_INT8)] = [this] {
        // The BIOS tick: count, the user tick (1Ch), then the end of interrupt.
        ++impl_->bios_ticks;
        invoke(impl_->vectors[0x1C]);
    };
}

Machine::~Machine() {
    for (auto& [handle, fd] : impl_->files) dos_close_fd(fd);
}

uint64_t Machine::now_ns() {
    service();
    return impl_->t;
}

uint64_t Machine::frame_number() {
    service();
    return frame_at_ns(impl_->t);
}

void Machine::cli() {
    service();
    masked_ = true;
}

void Machine::sti() {
    masked_ = false;
}

uint32_t Machine::bios_tick_count() const {
    return impl_->bios_ticks;
}

// ---- events ------------------------------------------------------------------

void Machine::service() {
    Impl& m = *impl_;
    if (m.servicing) return;
    m.servicing = true;
    struct Reset {  // also when a host callback throws
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m.servicing};

    uint64_t host_now = host_.now_ns();
    bool moved = host_now > m.t;
    if (moved) m.t = host_now;
    if (m.t >= m.next_retrace_ns || m.repeat_key != Key::None) deliver_due_events();
    // Input at most once a millisecond of machine time: the hosts' pumps are
    // not free, and the machine is called millions of times a second.
    if (m.pump_now || !m.pumped_once || (moved && m.t - m.last_pump >= 1'000'000)) {
        m.pumped_once = true;
        m.pump_now = false;
        m.last_pump = m.t;
        host_.pump_input(*this);
    }
    m.servicing = false;  // the tick handlers call the machine in turn
    if (quit_requested_) throw ProgramExit{0};
    if (m.t >= m.next_tick_ns) deliver_ticks();
}

void Machine::deliver_due_events() {
    Impl& m = *impl_;
    if (m.t >= m.next_retrace_ns) {
        // A host that fell behind shows only the latest of the missed frames.
        uint64_t frame = frame_at_ns(m.t);
        retraces_latched_ = frame + 1;
        m.next_retrace_ns = retrace_start_ns(frame + 1);
        latch_picture();
        host_.on_retrace(*this, frame);
    }
    deliver_typematic();
}

uint64_t Machine::next_tick_due() const {
    Impl& m = *impl_;
    if (m.tick_cache_n != ticks_delivered_ + 1) {
        m.tick_cache_n = ticks_delivered_ + 1;
        m.tick_cache_ns = tick_due_ns(m.tick_cache_n);
    }
    return m.tick_cache_ns;
}

void Machine::deliver_ticks() {
    Impl& m = *impl_;
    if (masked_ || m.in_handler || m.t < m.next_tick_ns) return;
    uint64_t due = ticks_delivered_;
    while (tick_due_ns(due + 1) <= m.t) ++due;
    if (due - ticks_delivered_ > TICK_BACKLOG_LIMIT) ticks_delivered_ = due - TICK_BACKLOG_LIMIT;
    while (ticks_delivered_ < due && !masked_) {
        ++ticks_delivered_;
        m.next_tick_ns = tick_due_ns(ticks_delivered_ + 1);
        run_interrupt(8);
    }
    m.next_tick_ns = next_tick_due();
}

void Machine::run_interrupt(uint8_t number) {
    Impl& m = *impl_;
    // The handler runs as the CPU runs one: interrupts masked, no nesting;
    // its own polls must not count towards the spin of the code it interrupted.
    struct Restore {
        Machine& mc;
        Impl::WaitState wait;
        uint32_t spin, activity;
        bool mask;
        ~Restore() {
            mc.impl_->in_handler = false;
            mc.impl_->wait = wait;
            mc.spin_count_ = spin;
            mc.activity_ = activity;
            mc.masked_ = mask;
        }
    } restore{*this, m.wait, spin_count_, activity_, masked_};
    m.in_handler = true;
    masked_ = true;
    note_activity();
    invoke(m.vectors[number]);
}

void Machine::deliver_typematic() {
    Impl& m = *impl_;
    while (m.repeat_key != Key::None && m.repeat_due <= m.t) {
        push_key_word(bios_key_word(m.repeat_key, (bios_shift_flags_now() & 3) != 0));
        m.repeat_due += TYPEMATIC_PERIOD_NS;
    }
}

// ---- waiting -------------------------------------------------------------------

bool Machine::poll(int kind, uint32_t result) {
    Impl& m = *impl_;
    // A changed answer is news: the program may act on it before it polls again.
    if (m.wait.last_result[kind] != result) spin_count_ = 0;
    m.wait.last_result[kind] = result;
    if (spin_count_ < SPIN_POLLS) ++spin_count_;
    return spin_count_ >= SPIN_POLLS;
}

uint64_t Machine::next_event_ns(bool with_status_edges) const {
    const Impl& m = *impl_;
    uint64_t next =
        m.next_retrace_ns > m.t ? m.next_retrace_ns : retrace_start_ns(frame_at_ns(m.t) + 1);
    if (!masked_ && !m.in_handler) next = std::min(next, next_tick_due());
    if (m.repeat_key != Key::None) next = std::min(next, m.repeat_due);
    if (with_status_edges) {
        // An interrupt handler is short and waits for what it polls (the
        // music tick paces its FM writes by bit 0): its edges are never ignored.
        // Ignored, bit 0 waits for bit 3's next edge, after which it counts
        // again: a program that waits twice in a row for bit 0 with nothing
        // between is slowed to the retrace's pace, never stuck, and one
        // waiting for the retrace sleeps through the frame in one go.
        bool ignore_bit0 = m.wait.ignored_bit0_edges >= 2 && !m.in_handler;
        next = std::min(next, next_status_edge(m.t, ignore_bit0));
    }
    return std::max(next, m.t + 1);
}

// Sleeps until the next event and runs it; returns the machine time at which
// the caller's poll is answered: the event's time, even if the host overslept.
uint64_t Machine::wait_and_service(bool with_status_edges) {
    Impl& m = *impl_;
    if (activity_ != m.wait.activity_at_last_wait || m.wait.woke_at_bit3_edge) {
        m.wait.ignored_bit0_edges = 0;
        m.wait.woke_at_bit0_edge = m.wait.woke_at_bit3_edge = false;
        m.wait.activity_at_last_wait = activity_;
    }
    if (m.wait.woke_at_bit0_edge) ++m.wait.ignored_bit0_edges;
    m.wait.woke_at_bit0_edge = false;
    uint64_t target = next_event_ns(with_status_edges);
    if (with_status_edges && !m.in_handler) {
        uint64_t bit3_only = next_status_edge(m.t, true);
        uint64_t others = next_event_ns(false);
        if (m.wait.ignored_bit0_edges < 2)
            m.wait.woke_at_bit0_edge = target < bit3_only && target < others;
        else
            m.wait.woke_at_bit3_edge = target == bit3_only && target < others;
    }
    sleep_until(target);
    return std::min(m.t, target);
}

// The host sleeps (or its clock jumps); whatever fell due meanwhile runs, and
// input that woke the host is taken at once.
void Machine::sleep_until(uint64_t t_ns) {
    const uint64_t lead = host_.wait_lead_ns();
    // A run of short waits (the music tick pacing its chip writes) costs no
    // sleep until the machine is a whole lead ahead of the clock.
    if (lead != 0 && t_ns <= impl_->t + SHORT_WAIT_NS && t_ns <= host_.now_ns() + lead) {
        if (impl_->t < t_ns) impl_->t = t_ns;
        service();
        return;
    }
    host_.wait_until(t_ns);
    impl_->pump_now = true;
    service();
}

void Machine::idle_until(uint64_t t_ns) {
    service();
    while (impl_->t < t_ns) {
        sleep_until(std::min(next_event_ns(false), t_ns));
    }
}

// ---- ports ---------------------------------------------------------------------

uint8_t Machine::in8(uint16_t port) {
    service();
    Impl& m = *impl_;
    uint8_t v = read_port(port, m.t);
    bool status = port == PORT_INPUT_STATUS;
    if (poll(status ? POLL_STATUS : POLL_PORT, (uint32_t(port) << 8) | v)) {
        v = read_port(port, wait_and_service(status));
    }
    return v;
}

void Machine::out8(uint16_t port, uint8_t value) {
    service();
    note_activity();
    write_port(port, value);
}

void Machine::out16(uint16_t port, uint16_t value) {
    out8(port, uint8_t(value));
    out8(uint16_t(port + 1), uint8_t(value >> 8));
}

uint8_t Machine::read_port(uint16_t port, uint64_t t) {
    Impl& m = *impl_;
    if (port == m.opl_port) return m.opl.read_status(t);
    switch (port) {
        case PORT_INPUT_STATUS:
            return input_status(t);
        case PORT_SEQ_INDEX:
            return seq_index_;
        case PORT_SEQ_DATA:
            return seq_[seq_index_ & 7];
        case PORT_GC_INDEX:
            return gc_index_;
        case PORT_GC_DATA:
            return gc_[gc_index_ & 15];
        case PORT_CRTC_INDEX:
            return crtc_index_;
        case PORT_CRTC_DATA:
            return crtc_[crtc_index_ & 0x1F];
        case PORT_DAC_WRITE_INDEX:
            return uint8_t(dac_write_index_ / 3);
        case PORT_DAC_DATA: {
            uint8_t v = dac_[dac_read_index_];
            dac_read_index_ = uint16_t((dac_read_index_ + 1) % 768);
            return v;
        }
        default:
            return 0xFF;  // nothing answers
    }
}

void Machine::write_port(uint16_t port, uint8_t value) {
    Impl& m = *impl_;
    if (port == m.opl_port) return m.opl.write_address(value, m.t);
    if (port == m.opl_port + 1) return m.opl.write_data(value, m.t);
    switch (port) {
        case PORT_SEQ_INDEX:
            seq_index_ = value;
            break;
        case PORT_SEQ_DATA:
            seq_[seq_index_ & 7] = value;
            break;
        case PORT_GC_INDEX:
            gc_index_ = value;
            break;
        case PORT_GC_DATA:
            gc_[gc_index_ & 15] = value;
            break;
        case PORT_CRTC_INDEX:
            crtc_index_ = value;
            break;
        case PORT_CRTC_DATA:
            crtc_[crtc_index_ & 0x1F] = value;
            picture_dirty_ = true;
            break;
        case PORT_DAC_READ_INDEX:
            dac_read_index_ = uint16_t(value * 3);
            break;
        case PORT_DAC_WRITE_INDEX:
            dac_write_index_ = uint16_t(value * 3);
            break;
        case PORT_DAC_DATA:
            if (dac_[dac_write_index_] != (value & 63)) picture_dirty_ = true;
            dac_[dac_write_index_] = value & 63;
            dac_write_index_ = uint16_t((dac_write_index_ + 1) % 768);
            break;
        default:
            break;
    }
}

// ---- interrupt vectors and handlers ------------------------------------------------

FarPtr Machine::register_handler(std::function<void()> handler) {
    Impl& m = *impl_;
    uint32_t n = m.handlers_made++;
    FarPtr p{uint16_t((n & 0xFFF) << 4), uint16_t(0x2000 + (n >> 12))};
    m.handlers[far_key(p)] = std::move(handler);
    return p;
}

void Machine::invoke(FarPtr vector) {
    auto it = impl_->handlers.find(far_key(vector));
    if (it != impl_->handlers.end()) it->second();
}

FarPtr Machine::dos_get_vector(uint8_t number) {
    service();
    note_activity();
    return impl_->vectors[number];
}

void Machine::dos_set_vector(uint8_t number, FarPtr vector) {
    service();
    note_activity();
    impl_->vectors[number] = vector;
}

// ---- FM chip ---------------------------------------------------------------------

OplChip& Machine::opl() {
    return impl_->opl;
}

void Machine::set_opl_port(uint16_t base) {
    impl_->opl_port = base;
}

}  // namespace platform
