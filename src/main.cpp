// The program: the game in an SDL window.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "core/program.h"
#include "game.h"
#include "hosts/sdl_host.h"
#include "platform/machine.h"
#include "platform/opl_synth.h"

namespace {

void on_quit_signal(int) {
    SdlHost::request_quit_from_signal();
}

}  // namespace

int main() {
    // The game's paths separate with '\\': beside a directory named with one
    // it would find none of its files.
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir(exe, n > 0 ? size_t(n) : 0);
    dir.erase(std::min(dir.rfind('/'), dir.size()));
    if (dir.find('\\') != std::string::npos) {
        std::fprintf(stderr, "sealanes: a path the machine cannot name (it holds '\\'): %s\n", dir.c_str());
        return 1;
    }
    // Ctrl+C or a kill ends the game as closing its window does.
    std::signal(SIGINT, on_quit_signal);
    std::signal(SIGTERM, on_quit_signal);
    try {
        SdlHost host;
        platform::Machine machine(host);
        // Silent without an audio device: the chip answers the same either way.
        if (host.plays_sound()) machine.opl().attach_synth(platform::make_opl_synth());
        auto game = std::make_unique<Game>(machine);
        run_program(*game);
    } catch (const platform::ProgramExit& e) {
        return e.code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sealanes: %s\n", e.what());
        return 1;
    }
}
