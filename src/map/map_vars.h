// Variables of the map subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct MapVars {
};
