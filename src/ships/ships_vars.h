// Variables of the ships subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct ShipsVars {
};
