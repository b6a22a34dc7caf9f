// Command keys, keyboard flushing and text entry.
#pragma once

#include <cstdint>

#include "ui/ui_vars.h"

struct Game;

// Reads at most one key per pass: a command key opens its screen, PgUp and
// PgDn scroll the bottom menu, every other key drives the keyboard pointer.
void handle_command_keys(Game& g);
// Discards every key waiting in the BIOS buffer.
void flush_keyboard(Game& g);

// Results of read_text_entry_key besides a taken character's key word.
constexpr int16_t TEXT_ENTRY_NONE = 0;
constexpr int16_t TEXT_ENTRY_BACKSPACE = 1;
constexpr int16_t TEXT_ENTRY_DONE = 13;
constexpr int16_t TEXT_ENTRY_EMPTY = -13;

// One key of a name field in `buffer`: the n typed characters, the cursor '-'
// and a zero byte. A field of limit L keeps at most L - 1 characters, so the
// name stored on Enter is the one shown. Returns TEXT_ENTRY_NONE (no key, or
// refused), TEXT_ENTRY_BACKSPACE, TEXT_ENTRY_DONE (the cursor became the
// terminating zero), TEXT_ENTRY_EMPTY (Enter on an empty field), or the key
// word of a character taken (or of a Space refused at the start, which the
// caller redraws as well).
int16_t read_text_entry_key(Game& g, TextArg& buffer, uint16_t& n, uint16_t limit);
