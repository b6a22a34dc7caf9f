// Variables of the port subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct PortVars {
};
