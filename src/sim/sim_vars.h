// Variables of the sim subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct SimVars {
    // Not 0: the day loop stops after the current day (not saved).
    uint16_t day_loop_stop = 0;

    // World updates: kept by the running program, not saved with a game.
    int16_t demand_shock_countdown = 0;
    uint16_t demand_shock_index = 0;  // 2 x an entry of the shock list
    uint16_t season_bit = 0;          // 0x80 for the year's first eighth ... 0x01 for its last
};
