// Variables of the interface toolkit, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

// A text argument buffer: a '#'-terminated string that a text escape inserts.
using TextArg = std::array<uint8_t, 20>;

struct UiVars {
    TextArg text_arg_i{}, text_arg_j{}, text_arg_l{}, text_arg_p{}, text_arg_m{};

    // Animation slots in play: each points at a slot record's first word
    // (its delay is the second word); a null entry ends the list.
    std::array<uint16_t*, 9> animation_list{};
    uint16_t animation_cursor = 0;
};
