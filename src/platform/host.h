// What the machine needs of the outside world: a clock that it can wait on,
// input, and somewhere to show pictures and play samples. SdlHost and
// HeadlessHost implement it; the machine cannot tell them apart.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Machine;

class Host {
public:
    virtual ~Host() = default;

    // Monotonic time in nanoseconds since the machine was made.
    virtual uint64_t now_ns() = 0;
    // Returns once now_ns() >= t, or earlier when input arrived (real clock);
    // a virtual clock jumps to t, or to the next scripted event before t.
    virtual void wait_until(uint64_t t_ns) = 0;
    // Hands pending input (keys, mouse, quit) to the machine.
    virtual void pump_input(Machine& machine) = 0;
    // Called as each retrace begins, after the machine latched the shown picture.
    virtual void on_retrace(Machine& machine, uint64_t frame) = 0;
    // The program's own path, as the environment block carries it.
    virtual std::string program_path() = 0;
    // Time of day at machine time 0, hundredths of a second since midnight.
    virtual uint32_t start_time_of_day() = 0;
    // Seed for the clock value's hundredths (0: follow the clock exactly).
    virtual uint32_t clock_seed() = 0;
    virtual bool has_mouse() { return true; }
    // How far the machine's time may run ahead of now_ns() instead of
    // waiting: waits shorter than SHORT_WAIT_NS (too short for a real clock's
    // sleeps) are taken as done at once while the machine stays within this
    // lead. 0: every wait goes to wait_until.
    virtual uint64_t wait_lead_ns() { return 0; }
    // The program moved the mouse driver's pointer (x 0..639, y 0..199); a
    // host with a pointer of its own may move it there too.
    virtual void warp_mouse(int /*x640*/, int /*y200*/) {}
};

}  // namespace platform
