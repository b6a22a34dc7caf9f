// Variables of the sim subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct SimVars {
};
