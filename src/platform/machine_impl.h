// The machine's private state that the interface header need not show.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/machine.h"
#include "platform/opl_chip.h"

namespace platform {

// What a polling call asked, for telling a wait loop from work.
enum PollKind : int {
    POLL_STATUS,  // input status register 3DAh
    POLL_PORT,    // any other port
    POLL_KEY,     // key available
    POLL_SHIFT,   // shift flags
    POLL_MOUSE,   // mouse position and buttons
    POLL_KINDS,
};

// Consecutive polls with the same answers and nothing else done in between
// after which the program is taken to be waiting.
constexpr uint32_t SPIN_POLLS = 4;

// Typematic repeat of a held key.
constexpr uint64_t TYPEMATIC_DELAY_NS = 500'000'000;
constexpr uint64_t TYPEMATIC_PERIOD_NS = 100'000'000;

// Ticks older than this are dropped when the host clock jumped far ahead
// (a suspended machine), so that catching up stays short.
constexpr uint64_t TICK_BACKLOG_LIMIT = 1092;  // one minute

// Button changes kept for a program that does not read the mouse; past
// this the newest replaces the last kept.
constexpr size_t MOUSE_QUEUE_LIMIT = 32;

// The retrace period last looked at: [start, end), its retrace ending at retrace_end.
struct FrameCache {
    uint64_t start = 1, end = 0, retrace_end = 0;
};

// The input status register holds one value over [from, until): polls in a
// wait loop need no arithmetic until the next edge.
struct StatusCache {
    uint64_t from = 1, until = 0;
    uint8_t value = 0;
};

struct Machine::Impl {
    uint64_t t = 0;  // machine time, never behind the host clock once read
    uint64_t last_pump = 0;
    bool pumped_once = false;
    bool pump_now = false;
    bool servicing = false;
    bool in_handler = false;
    // When the next retrace begins and the next tick falls due, so that the
    // many calls between events need no division.
    uint64_t next_retrace_ns = 0;
    uint64_t next_tick_ns = 0;
    FrameCache frame;
    StatusCache status;
    // tick_due_ns(tick_cache_n), asked at every wait.
    uint64_t tick_cache_n = 0, tick_cache_ns = 0;

    // Spin detection: what the program's polls answered, and wakes at edges
    // of bit 0 alone that it did not act on; after two of those it is not
    // waiting for bit 0 and only bit 3 counts.
    struct WaitState {
        std::array<uint32_t, POLL_KINDS> last_result{};
        uint32_t ignored_bit0_edges = 0;
        bool woke_at_bit0_edge = false;
        bool woke_at_bit3_edge = false;  // while bit 0 was ignored
        uint32_t activity_at_last_wait = 0;
    } wait;

    // Interrupts.
    std::array<FarPtr, 256> vectors{};
    std::map<uint32_t, std::function<void()>> handlers;
    uint32_t handlers_made = 0;
    uint32_t bios_ticks = 0;

    // Keyboard.
    std::array<uint16_t, KEY_BUFFER_KEYS> keys{};
    int key_head = 0, key_count = 0;
    std::array<bool, 128> held{};
    Key repeat_key = Key::None;
    uint64_t repeat_due = 0;

    // Mouse driver.
    bool mouse_installed = false;
    int mouse_x = 320, mouse_y = 100;
    uint16_t mouse_buttons = 0;  // what the next read reports
    // Button changes behind mouse_buttons, oldest first: a press let go
    // before the program looked is still seen, then its release.
    std::deque<uint16_t> later_buttons;
    bool buttons_seen = true;
    int mouse_min_x = 0, mouse_max_x = 639;

    // The program path the environment block was built from.
    std::string env_path;

    // DOS files: handle -> host file descriptor.
    std::map<int, int> files;

    // Clock value.
    uint32_t rng = 0;
    uint32_t rng_seed = 0;
    int last_clock_low = -1;

    // FM chip.
    OplChip opl;
    uint16_t opl_port = 0x388;
};

void dos_close_fd(int fd);

// far pointer <-> map key
inline uint32_t far_key(FarPtr p) {
    return (uint32_t(p.segment) << 16) | p.offset;
}

}  // namespace platform
