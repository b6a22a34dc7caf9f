// The headless runner's script: lines of "at FRAME action ..." turned into the
// headless host's scheduled input.
#pragma once

#include <istream>
#include <string>

#include "hosts/headless_host.h"

// Schedules every line of the script on the host. On a bad line returns false
// with "line N: ..." in *error. A shot that cannot be written clears *shots_ok.
bool load_script(std::istream& in, HeadlessHost& host, bool* shots_ok, std::string* error);

// The game finds its data as GR_VESK beside the program; false with a message
// when dir is not such a directory.
bool check_data_directory(const std::string& dir, std::string* error);
