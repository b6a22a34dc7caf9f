// Variables of the interface toolkit, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

struct UiVars {
    // Animation slots in play: each points at a slot record's first word
    // (its delay is the second word); a null entry ends the list.
    std::array<uint16_t*, 9> animation_list{};
    uint16_t animation_cursor = 0;
};
