// Every variable of the program, grouped by subsystem. A test makes a fresh
// Game (on the heap: it holds the fixed areas), so nothing leaks between tests.
#pragma once

#include "core/core_vars.h"
#include "flow/flow_vars.h"
#include "map/map_vars.h"
#include "music/music_vars.h"
#include "platform/machine.h"
#include "port/port_vars.h"
#include "ships/ships_vars.h"
#include "sim/sim_vars.h"
#include "state/state_vars.h"
#include "ui/ui_vars.h"

struct Game {
    explicit Game(platform::Machine& m) : machine(m) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Machine& machine;
    StateVars state;
    CoreVars core;
    UiVars ui;
    SimVars sim;
    MapVars map;
    PortVars port;
    ShipsVars ships;
    FlowVars flow;
    MusicVars music;
};
