// A machine on a headless host with a fresh Game on it, for tests.
// The host may still be configured after the rig is made (data directory,
// time of day, clock seed, script): the machine reads them when it needs them.
#pragma once

#include <memory>

#include "game.h"
#include "hosts/headless_host.h"
#include "platform/machine.h"

struct Rig {
    HeadlessHost host;
    std::unique_ptr<platform::Machine> machine = std::make_unique<platform::Machine>(host);
    std::unique_ptr<Game> game = std::make_unique<Game>(*machine);
    Game& g = *game;
    platform::Machine& m = *machine;
};
