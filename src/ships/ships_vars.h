// Variables of the ships subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct ShipsVars {
    // The ship status screen's crew page: the wage and pace being set.
    uint8_t edited_wage = 0;
    uint8_t edited_pace = 0;
};
