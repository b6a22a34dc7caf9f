// Command keys, keyboard flushing and text entry.
#pragma once

#include <cstdint>

struct Game;

void handle_command_keys(Game& g);
void flush_keyboard(Game& g);
