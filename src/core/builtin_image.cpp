// The game-state image that start-up writes to "DEF.PAC". Until the game
// state is built into the program, a zero image of the saved size stands in.
#include <array>

#include "core/startup.h"
#include "game.h"

namespace {
constexpr size_t STATE_IMAGE_SIZE = 14460;
const std::array<uint8_t, STATE_IMAGE_SIZE> placeholder_image{};
}  // namespace

std::span<const uint8_t> builtin_state_image(Game&) { return placeholder_image; }
