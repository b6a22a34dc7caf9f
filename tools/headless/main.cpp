// The headless runner: plays the program from a script into PNG pictures.
//
//   sealanes-headless SCRIPT [DATADIR] [--wav FILE]
//
// Script lines (FRAME counts retrace periods of the virtual clock from 0):
//   at FRAME key NAME        F1..F10, tab, enter, space, esc, backspace, up, down,
//                            left, right, pgup, pgdn, home, end, a..z, 0..9, #;
//                            shift+NAME holds Shift
//   at FRAME type TEXT       the rest of the line, key by key
//   at FRAME click X Y [right]
//   at FRAME move X Y        X 0..319, Y 0..199
//   at FRAME shot FILE.png   the shown picture
//   at FRAME quit
// A line whose first character other than blanks is '#' is a comment.
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/program.h"
#include "game.h"
#include "hosts/headless_host.h"
#include "hosts/headless_script.h"
#include "platform/machine.h"
#include "platform/opl_synth.h"

namespace {

std::string runner_directory() {
    std::string path(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    path.resize(n > 0 ? size_t(n) : 0);
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

int usage() {
    std::fprintf(stderr, "usage: sealanes-headless SCRIPT [DATADIR] [--wav FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script_path, data_dir, wav_path;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An empty argument would pass for a missing one and shift the rest.
        if (arg.empty()) {
            std::fprintf(stderr, "sealanes-headless: argument %d is empty\n", i);
            return 2;
        }
        if (arg == "--wav") {
            if (++i == argc || !*argv[i]) return usage();
            wav_path = argv[i];
        } else if (script_path.empty()) {
            script_path = arg;
        } else if (data_dir.empty()) {
            data_dir = arg;
        } else {
            return usage();
        }
    }
    if (script_path.empty()) return usage();
    if (data_dir.empty()) data_dir = runner_directory() + "/GR_VESK";

    HeadlessHost host;
    std::string error;
    bool shots_ok = true;
    if (!load_script_file(script_path, host, &shots_ok, &error)) {
        std::fprintf(stderr, "sealanes-headless: %s: %s\n", printable(script_path).c_str(),
                     printable(error).c_str());
        return 2;
    }
    if (!check_data_directory(data_dir, &error)) {
        std::fprintf(stderr, "sealanes-headless: %s\n", printable(error).c_str());
        return 2;
    }
    host.set_data_directory(data_dir);
    if (!wav_path.empty()) host.capture_audio(true);

    int code = 0;
    {
        platform::Machine machine(host);
        if (!wav_path.empty()) machine.opl().attach_synth(platform::make_opl_synth());
        auto game = std::make_unique<Game>(machine);
        try {
            run_program(*game);
        } catch (const platform::ProgramExit& e) {
            code = e.code;
        }
    }
    if (!wav_path.empty() && !write_wav(wav_path, host.audio(), host.audio_rate())) {
        std::fprintf(stderr, "sealanes-headless: cannot write %s\n", printable(wav_path).c_str());
        return code ? code : 1;
    }
    if (!shots_ok && code == 0) return 1;
    return code;
}
