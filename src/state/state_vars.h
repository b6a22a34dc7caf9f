// Variables of the state subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct StateVars {
};
