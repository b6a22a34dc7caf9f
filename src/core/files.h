// Files of the data directory, interrupt vectors, the clock value and the
// program's one way out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/machine.h"

struct Game;

// Every file is read or written whole, relative to the data directory, with
// 16-bit counts (at most 65,535 bytes).

// Reads up to `max` bytes of the file into `dest`. Returns the bytes read; 0
// when the file cannot be opened or read or is empty (`dest` then untouched
// on a missing file). Optional files are read with it.
uint16_t read_data_file(Game& g, const char* name, uint8_t* dest, size_t max);
// Creates or truncates the file and writes `count` bytes. Returns the bytes
// written (a short write returns its count); 0 when it cannot be created or written.
uint16_t write_data_file(Game& g, const char* name, const uint8_t* source, uint16_t count);
// Writes the file whole or not at all: the bytes go to a temporary file in the
// target's directory, which is flushed and renamed over the target only when
// every byte was written; otherwise it is removed and the target stays as it
// was. Returns `count`, or 0 with *problem (when given) saying what failed.
uint16_t write_data_file_atomic(Game& g, const char* name, const uint8_t* source,
                                uint16_t count, const char** problem = nullptr);
// Creates a sub-directory of the data directory; false when it cannot (also
// when it exists already, as DOS has it).
bool make_data_directory(Game& g, const char* name);
// One line on stderr naming the data file and what is wrong with it; the
// program goes on.
void report_data_file(const char* name, const char* problem);
// Reads a required file into an area of `dest_size` bytes. Returns the bytes
// read (1 to 65,535); a file that is missing, empty or larger than the area
// ends the program with a message naming it.
uint16_t load_data_file(Game& g, const char* name, uint8_t* dest, size_t dest_size);

platform::FarPtr get_interrupt_vector(Game& g, uint8_t number);
void set_interrupt_vector(Game& g, uint8_t number, platform::FarPtr handler);

// The only source of random values: seconds in the high byte, (hundredths +
// seconds) mod 256 in the low byte. Callers take the bits they need.
uint16_t get_clock_random(Game& g);

// Stops the music, puts interrupt 8 back if it was hooked, returns to text
// mode and ends the program with `code`.
[[noreturn]] void exit_program(Game& g, int code = 0);
// Ends the program with one line on stderr naming the data file and what is
// wrong with it ("missing or empty", "too large", "malformed", ...), code 1.
[[noreturn]] void fail_data_file(Game& g, const char* name, const char* problem);
// Ends the program with one line on stderr, code 1.
[[noreturn]] void fail_program(Game& g, const char* message);
