// The program: the game in an SDL window.
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>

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
    // Ctrl+C or a kill ends the game as closing its window does.
    std::signal(SIGINT, on_quit_signal);
    std::signal(SIGTERM, on_quit_signal);
    try {
        SdlHost host;
        platform::Machine machine(host);
        machine.opl().attach_synth(platform::make_opl_synth());
        auto game = std::make_unique<Game>(machine);
        run_program(*game);
    } catch (const platform::ProgramExit& e) {
        return e.code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sealanes: %s\n", e.what());
        return 1;
    }
}
