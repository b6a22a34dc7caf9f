// Variables of the music driver, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct MusicVars {
    uint16_t sound_off = 0;  // 0xFFFF: off
};
