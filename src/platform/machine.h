// The PC the game was written for: DOS, BIOS, VGA, mouse driver, PC timer and
// FM chip, as far as the game uses them. The game reaches the machine only
// through this class; a Host (SDL window or headless script) connects it to the
// real world. Nothing here knows anything of the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Host;
class OplChip;

// Thrown by dos_terminate (and when the host asks to quit); caught by main and tests.
struct ProgramExit {
    int code;
};

// A real-mode far pointer, as DOS get/set interrupt vector hands it over.
struct FarPtr {
    uint16_t offset = 0;
    uint16_t segment = 0;
    bool operator==(const FarPtr&) const = default;
};

// DOS Get System Time.
struct DosTime {
    uint8_t hours, minutes, seconds, hundredths;
};

struct MouseState {
    uint16_t buttons;  // bit 0 left, bit 1 right
    uint16_t x;        // 0..639 in this mode
    uint16_t y;        // 0..199
};

// Timing constants of the machine.
constexpr double RETRACE_HZ = 70.086;
constexpr uint64_t NS_PER_SECOND = 1'000'000'000ull;
constexpr uint64_t PIT_HZ_NUM = 1'193'182;  // timer ticks per second = PIT_HZ_NUM / 65536
constexpr uint64_t PIT_DIVISOR = 65'536;
// A wait this short is shorter than the system's sleeps: on a real clock the
// machine takes it as done and runs ahead, within the host's wait lead.
constexpr uint64_t SHORT_WAIT_NS = 1'000'000;

// Nanoseconds of machine time at which retrace number n starts (n = 0 at time 0).
uint64_t retrace_start_ns(uint64_t n);
// Nanoseconds at which timer tick number n (1-based) falls due.
uint64_t tick_due_ns(uint64_t n);
// The retrace period (frame) that machine time t lies in.
uint64_t frame_at_ns(uint64_t t);
// A 6-bit DAC component as the monitor's 8-bit level (63 is 255).
constexpr uint8_t dac_level_8bit(uint8_t v6) { return uint8_t((v6 << 2) | (v6 >> 4)); }

// VGA port numbers the game uses.
enum : uint16_t {
    PORT_SEQ_INDEX = 0x3C4,
    PORT_SEQ_DATA = 0x3C5,
    PORT_DAC_READ_INDEX = 0x3C7,
    PORT_DAC_WRITE_INDEX = 0x3C8,
    PORT_DAC_DATA = 0x3C9,
    PORT_GC_INDEX = 0x3CE,
    PORT_GC_DATA = 0x3CF,
    PORT_CRTC_INDEX = 0x3D4,
    PORT_CRTC_DATA = 0x3D5,
    PORT_INPUT_STATUS = 0x3DA,
};

// PC BIOS key words (scan code << 8 | character) for the keys the game reads.
namespace keys {
constexpr uint16_t F1 = 0x3B00, F2 = 0x3C00, F3 = 0x3D00, F4 = 0x3E00, F5 = 0x3F00,
                   F6 = 0x4000, F7 = 0x4100, F8 = 0x4200, F9 = 0x4300, F10 = 0x4400;
constexpr uint16_t TAB = 0x0F09, ENTER = 0x1C0D, ESC = 0x011B, BACKSPACE = 0x0E08,
                   SPACE = 0x3920;
constexpr uint16_t UP = 0x4800, DOWN = 0x5000, LEFT = 0x4B00, RIGHT = 0x4D00,
                   PGUP = 0x4900, PGDN = 0x5100, HOME = 0x4700, END = 0x4F00;
}  // namespace keys

// Host-side key identities, turned into BIOS key words by the machine.
enum class Key : uint16_t {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Backspace, Escape, Tab, Hash, Minus, Plus, Comma, Period, Slash,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Up, Down, Left, Right, PageUp, PageDown, Home, End,
    LeftShift, RightShift, Control, Alt,
};

// The BIOS key word for a key with or without Shift (0 when the key gives none).
uint16_t bios_key_word(Key key, bool shift);

class Machine {
public:
    explicit Machine(Host& host);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Host& host() { return host_; }

    // ---- time -------------------------------------------------------------
    // Machine time in nanoseconds since the machine was made.
    uint64_t now_ns();
    // Retrace periods begun since start (frame counter of the headless scripts).
    uint64_t frame_number();

    // ---- CPU ----------------------------------------------------------------
    void cli();  // mask interrupts: ticks falling due are held back
    void sti();  // unmask; held-back ticks are delivered at the next machine call
    bool interrupts_masked() const { return masked_; }

    // ---- I/O ports ----------------------------------------------------------
    uint8_t in8(uint16_t port);
    void out8(uint16_t port, uint8_t value);
    void out16(uint16_t port, uint16_t value);  // low byte to port, high byte to port + 1

    // ---- video memory at segment A000 ----------------------------------------
    // offset is from A000:0000 (page 1 begins at 0x4000). Writes go to every
    // plane enabled in the sequencer map mask; reads come from the plane of the
    // graphics controller's read map select.
    void vram_write(uint16_t offset, uint8_t value);
    uint8_t vram_read(uint16_t offset) const;
    // count vram_writes in one call: byte i of source * stride goes to offset
    // + i (stride 0 writes one byte count times). The map mask is read once
    // per run of writes between two services of the clock, which fall where
    // they would between single writes.
    void vram_write_run(uint16_t offset, const uint8_t* source, uint32_t count, uint32_t stride = 1);
    // Direct plane access for the host's picture and for tests.
    const uint8_t* plane(int p) const;
    uint8_t* plane_for_test(int p);

    // ---- BIOS ---------------------------------------------------------------
    void bios_set_video_mode(uint8_t mode);  // int 10h AH=0: 13h or 3
    uint8_t video_mode() const { return video_mode_; }
    void bios_set_dac_block(uint8_t first, uint16_t count, const uint8_t* rgb);  // int 10h AX=1012h
    bool bios_key_available(uint16_t* key_word = nullptr);  // int 16h AH=1 (does not remove)
    uint16_t bios_read_key();                               // int 16h AH=0 (waits)
    uint8_t bios_shift_flags();                             // int 16h AH=2

    // ---- mouse driver (int 33h) -----------------------------------------------
    uint16_t mouse_reset();  // 0xFFFF installed, 0 none
    MouseState mouse_read();
    void mouse_set_position(uint16_t x, uint16_t y);
    void mouse_set_horizontal_range(uint16_t min_x, uint16_t max_x);

    // ---- DOS (int 21h) ---------------------------------------------------------
    // The environment block: strings, a double zero, the word 1, the program path.
    // Made from the host's program path (again when it changes) unless one was set.
    const std::vector<uint8_t>& environment_block() const;
    void set_environment_block(std::vector<uint8_t> block);
    // Handles are >= 5; a negative result is a DOS error code, negated.
    int dos_open(const char* path);    // 3Dh, read only
    int dos_create(const char* path);  // 3Ch, create or truncate
    int dos_read(int handle, uint8_t* buffer, uint16_t count);         // 3Fh
    int dos_write(int handle, const uint8_t* buffer, uint16_t count);  // 40h
    void dos_close(int handle);                                        // 3Eh
    bool dos_delete(const char* path);                                 // 41h
    bool dos_commit(int handle);  // 68h: the file's data onto the disk
    bool dos_make_directory(const char* path);                         // 39h
    // 56h, but a file of the new name is replaced in the same step (a
    // directory is not: renaming onto one fails).
    bool dos_rename(const char* old_path, const char* new_path);
    FarPtr dos_get_vector(uint8_t number);                             // 35h
    void dos_set_vector(uint8_t number, FarPtr vector);                // 25h
    DosTime dos_get_time();                                            // 2Ch
    [[noreturn]] void dos_terminate(uint8_t code);                     // 4Ch: throws ProgramExit

    // The host file a DOS path names: '\' as '/', each component matched
    // without regard to case; components that do not exist keep their spelling.
    std::string host_path(const char* dos_path) const;

    // ---- interrupt handlers ------------------------------------------------------
    // Gives a program routine an address that can be put into a vector.
    FarPtr register_handler(std::function<void()> handler);
    // Runs the routine behind a vector, as a far jump or call to it would.
    void invoke(FarPtr vector);

    // ---- FM chip -------------------------------------------------------------
    OplChip& opl();
    void set_opl_port(uint16_t base);  // the address port the chip answers at (388h)

    // ---- the stand-in clock value -------------------------------------------------
    // Seed of the hundredths jitter (0 = the hundredths follow the clock exactly).
    // Until these are set, the host's start_time_of_day() and clock_seed() count.
    void set_clock_jitter_seed(uint32_t seed) {
        jitter_ = seed;
        jitter_set_ = true;
    }
    // Time of day at machine time 0, in hundredths of a second since midnight.
    void set_start_time_of_day(uint32_t hundredths) {
        start_tod_cs_ = hundredths;
        start_tod_set_ = true;
    }

    // ---- for the hosts ---------------------------------------------------------
    void press_key(Key key);    // key down (typematic repeat while held)
    void release_key(Key key);  // key up
    void set_mouse(int x640, int y200, uint16_t buttons);
    void set_mouse_present(bool present) { mouse_present_ = present; }
    void request_quit() { quit_requested_ = true; }
    // The shown picture as latched at the last retrace: 320 x 200 pixels, each
    // 0xRRGGBBAA (alpha 0xFF), rows from the top.
    const uint32_t* shown_picture() const;
    // Changes whenever a latch made a new shown picture; equal numbers, equal pictures.
    uint64_t picture_serial() const { return picture_serial_; }
    // The colour indices of the shown picture (320 x 200), latched with it.
    const uint8_t* shown_indices() const { return shown_idx_.data(); }
    // The palette as 256 RGB 6-bit triples.
    const uint8_t* dac() const { return dac_; }
    // The palette latched with the shown picture.
    const uint8_t* shown_dac() const { return shown_dac_; }
    uint8_t crtc_register(uint8_t index) const { return crtc_[index & 0x1F]; }
    uint8_t sequencer_register(uint8_t index) const { return seq_[index & 7]; }
    uint8_t graphics_register(uint8_t index) const { return gc_[index & 15]; }

    // Keys waiting in the BIOS buffer (at most KEY_BUFFER_KEYS).
    int keys_waiting() const;
    static constexpr int KEY_BUFFER_KEYS = 15;  // 16 words, one always free
    // The BIOS tick count (0040:006C), advanced by the default interrupt 8 handler.
    uint32_t bios_tick_count() const;
    // Timer ticks delivered so far.
    uint64_t ticks_delivered() const { return ticks_delivered_; }

    // For tests: lets the machine run, as a program waiting in a loop would,
    // until machine time t (ticks, retraces and host input all happen).
    void idle_until(uint64_t t_ns);

    // Runs due ticks and retraces, and the host's input; called by every entry point.
    void service();

private:
    struct Impl;
    void deliver_due_events();
    void latch_picture();
    void vram_write_plain(uint16_t offset, const uint8_t* source, uint32_t count, uint32_t stride);
    uint64_t next_event_ns(bool with_status_edges) const;
    uint64_t next_tick_due() const;
    uint64_t wait_and_service(bool with_status_edges);
    void sleep_until(uint64_t t_ns);
    // Anything but a poll: the program is working, not waiting.
    void note_activity() {
        spin_count_ = 0;
        ++activity_;
    }
    bool poll(int kind, uint32_t result);
    void deliver_ticks();
    void run_interrupt(uint8_t number);
    uint8_t read_port(uint16_t port, uint64_t t);
    uint8_t input_status(uint64_t t) const;
    uint64_t next_status_edge(uint64_t t, bool ignore_bit0) const;
    void refresh_status(uint64_t t) const;
    void write_port(uint16_t port, uint8_t value);
    void set_mode_registers(uint8_t mode);
    void push_key_word(uint16_t word);
    void deliver_typematic();
    uint8_t bios_shift_flags_now() const;

    Host& host_;
    bool masked_ = false;
    bool quit_requested_ = false;
    bool mouse_present_ = true;
    uint8_t video_mode_ = 3;
    uint8_t seq_index_ = 0, gc_index_ = 0, crtc_index_ = 0;
    uint8_t seq_[8]{}, gc_[16]{}, crtc_[32]{};
    uint8_t dac_[768]{};
    uint16_t dac_write_index_ = 0;  // in bytes: colour * 3 + component
    uint16_t dac_read_index_ = 0;
    std::vector<uint8_t> planes_;  // 4 x 65,536
    mutable std::vector<uint32_t> shown_;  // 320 x 200, made from the next two on demand
    mutable bool shown_stale_ = false;
    std::vector<uint8_t> shown_idx_;  // 320 x 200
    uint8_t shown_dac_[768]{};        // the DAC at the latch
    mutable std::vector<uint8_t> env_block_;
    bool env_block_set_ = false;
    uint32_t jitter_ = 0;
    uint32_t start_tod_cs_ = 0;
    bool jitter_set_ = false, start_tod_set_ = false;
    uint32_t vram_writes_ = 0;
    // Planes, start address, mode or DAC changed since the last latch.
    bool picture_dirty_ = true;
    uint64_t picture_serial_ = 0;
    uint64_t ticks_delivered_ = 0;
    uint64_t retraces_latched_ = 0;
    uint32_t spin_count_ = 0;
    uint32_t activity_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
