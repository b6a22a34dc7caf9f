// The headless runner's script: lines of "at FRAME action ..." turned into the
// headless host's scheduled input.
#pragma once

#include <istream>
#include <string>

#include "hosts/headless_host.h"

// Schedules every line of the script on the host. On a bad line returns false
// with "line N: ..." in *error. A shot that cannot be written clears *shots_ok.
// A line longer than MAX_SCRIPT_LINE bytes is a bad line. *quits tells
// whether the script has a quit line.
bool load_script(std::istream& in, HeadlessHost& host, bool* shots_ok, std::string* error,
                 bool* quits = nullptr);
constexpr size_t MAX_SCRIPT_LINE = 65536;

// The script file at path: a regular file with a quit line (a run without
// one would never end), loaded as load_script does; false with a message.
bool load_script_file(const std::string& path, HeadlessHost& host, bool* shots_ok, std::string* error);

// s with control bytes and what is not UTF-8 written as \xNN, for the terminal.
std::string printable(const std::string& s);

// The game finds its data as GR_VESK beside the program; false with a message
// when dir is not such a directory.
bool check_data_directory(const std::string& dir, std::string* error);
