// Names into the 20-byte text argument buffers.
#pragma once

#include <cstdint>
#include <span>

#include "ui/ui_vars.h"

struct Game;

// The bytes of `field` up to its end, its first zero or '#', at most 19 of
// them, then '#': whatever the field holds, the argument stays terminated.
void copy_name_arg(TextArg& arg, std::span<const uint8_t> field);
// The name text of port `port` (text 0x50 + port) the same way.
void copy_port_name_arg(Game& g, TextArg& arg, uint16_t port);
