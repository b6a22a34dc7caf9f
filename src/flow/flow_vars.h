// Variables of the flow subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct FlowVars {
};
