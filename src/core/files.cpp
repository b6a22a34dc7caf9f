// Whole-file access in the data directory, interrupt vectors, the clock value and exit.
#include "core/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/display.h"
#include "game.h"
#include "music/music.h"

namespace {

// Wraps the machine's DOS calls for whole files in the data directory, and ends the program in
// order. File routines build their path in the shared data_path through append_name, so a path
// holds only until the next name is appended. Optional reads report failure as 0, while
// load_data_file ends the program through fail_data_file. Fatal errors print their line first and
// then go through exit_program, which does not return.
constexpr size_t MAX_COUNT = 65535;

// Puts the name, with its zero byte, behind the data directory in data_path.
bool append_name(Game& g, const char* name) {
    const size_t length = std::strlen(name);
    auto& path = g.core.data_path;
    // The 1 is for the zero byte: with an 8-byte directory prefix, a 251-character name just fills
    // the 260 bytes. data_path_length stays the prefix length, so the next name overwrites this
    // one.
    if (g.core.data_path_length + length + 1 > path.size()) return false;
    std::memcpy(path.data() + g.core.data_path_length, name, length + 1);
    return true;
}

}  // namespace

uint16_t read_data_file(Game& g, const char* name, uint8_t* dest, size_t max) {
    if (!append_name(g, name)) return 0;
    const int handle = g.machine.dos_open(g.core.data_path.data());
    if (handle < 0) return 0;
    // Limited before the cast, because a max of 65,536 would otherwise wrap to a count of 0.
    const int read = g.machine.dos_read(handle, dest, uint16_t(std::min(max, MAX_COUNT)));
    g.machine.dos_close(handle);
    return read < 0 ? 0 : uint16_t(read);
}

uint16_t write_data_file(Game& g, const char* name, const uint8_t* source, uint16_t count) {
    if (!append_name(g, name)) return 0;
    const int handle = g.machine.dos_create(g.core.data_path.data());
    if (handle < 0) return 0;
    const int written = g.machine.dos_write(handle, source, count);
    g.machine.dos_close(handle);
    return written < 0 ? 0 : uint16_t(written);
}

uint16_t write_data_file_atomic(Game& g, const char* name, const uint8_t* source,
                                uint16_t count, const char** problem) {
    const char* failed = nullptr;
    // The temporary file lies beside the target, so that the rename stays
    // within one directory (and one disk).
    const char* base = std::strrchr(name, '\\');
    // Keeps the backslash: "A\B.DAT" gives "A\", and a name without one gives no directory part.
    const std::string directory(name, base ? size_t(base - name + 1) : 0);
    const std::string temporary = directory + "~WRITE.$$$";
    std::string target;
    int handle = -1;
    if (!append_name(g, name)) {
        failed = "path too long";
    } else {
        // Copied out because the next append_name overwrites data_path, which from then on holds
        // the temporary path used to create, rename and delete.
        target = g.core.data_path.data();
        if (!append_name(g, temporary.c_str())) failed = "path too long";
    }
    if (!failed) {
        handle = g.machine.dos_create(g.core.data_path.data());
        if (handle < 0) failed = "cannot create a temporary file";
    }
    if (!failed) {
        const int written = g.machine.dos_write(handle, source, count);
        if (written != count) failed = "cannot be written whole";
        else if (!g.machine.dos_commit(handle)) failed = "cannot be flushed";
        // Closed on success and failure alike, before the file is renamed or deleted.
        g.machine.dos_close(handle);
        if (!failed && !g.machine.dos_rename(g.core.data_path.data(), target.c_str()))
            failed = "cannot replace the old file";
        // Also reached when the rename fails, so no temporary file is left for later.
        if (failed) g.machine.dos_delete(g.core.data_path.data());
    }
    if (problem) *problem = failed;
    // A count of 0 returns 0 on success too; *problem, null on success, tells the cases apart.
    return failed ? 0 : count;
}

bool make_data_directory(Game& g, const char* name) {
    if (!append_name(g, name)) return false;
    return g.machine.dos_make_directory(g.core.data_path.data());
}

uint16_t load_data_file(Game& g, const char* name, uint8_t* dest, size_t dest_size) {
    if (!append_name(g, name)) fail_data_file(g, name, "path too long");
    const int handle = g.machine.dos_open(g.core.data_path.data());
    if (handle < 0) fail_data_file(g, name, "missing or empty");
    const size_t count = std::min(dest_size, MAX_COUNT);
    const int read = g.machine.dos_read(handle, dest, uint16_t(count));
    // A file that fills its whole area may hold more than the area: look one byte further.
    bool too_large = false;
    if (read > 0 && size_t(read) == dest_size) {
        uint8_t probe;
        // Read into a local byte, so nothing is written past dest.
        too_large = g.machine.dos_read(handle, &probe, 1) > 0;
    }
    // Closed before the checks below, since fail_data_file never comes back.
    g.machine.dos_close(handle);
    if (read <= 0) fail_data_file(g, name, "missing or empty");
    if (too_large) fail_data_file(g, name, "too large");
    return uint16_t(read);
}

platform::FarPtr get_interrupt_vector(Game& g, uint8_t number) {
    g.machine.cli();
    const platform::FarPtr vector = g.machine.dos_get_vector(number);
    g.machine.sti();
    return vector;
}

void set_interrupt_vector(Game& g, uint8_t number, platform::FarPtr handler) {
    // Interrupts stay off while the vector changes, and are on afterwards whatever their state
    // before.
    g.machine.cli();
    g.machine.dos_set_vector(number, handler);
    g.machine.sti();
}

uint16_t get_clock_random(Game& g) {
    const platform::DosTime t = g.machine.dos_get_time();
    // At 59 seconds and 99 hundredths the low byte is 158, giving 0x3B9E.
    return uint16_t((t.seconds << 8) | uint8_t(t.hundredths + t.seconds));
}

void exit_program(Game& g, int code) {
    stop_music(g);
    // Segment 0 means the timer was never hooked. A hooked vector must go back before termination,
    // or later ticks would jump into memory the program has given up.
    if (g.core.old_timer_vector.segment != 0) set_interrupt_vector(g, 8, g.core.old_timer_vector);
    restore_text_mode(g);
    g.machine.dos_terminate(uint8_t(code));
}

void report_data_file(const char* name, const char* problem) {
    std::string shown = std::string(DATA_DIR_NAME, DATA_DIR_NAME_LENGTH) + name;
    // Only the printed copy changes: "GR_VESK\COL.TAB" is shown as "GR_VESK/COL.TAB".
    std::replace(shown.begin(), shown.end(), '\\', '/');
    std::fprintf(stderr, "sealanes: %s: %s\n", shown.c_str(), problem);
}

void fail_data_file(Game& g, const char* name, const char* problem) {
    report_data_file(name, problem);
    exit_program(g, 1);
}

void fail_program(Game& g, const char* message) {
    std::fprintf(stderr, "sealanes: %s\n", message);
    exit_program(g, 1);
}
