// The first things a player sees: logo, intro and the start menu.
#pragma once

#include <cstdint>

struct Game;

// The logo show at start-up: two halves slide together and bounce, a strip
// comes up, a colour glows and everything fades; it cannot be skipped.
void play_logo_sequence(Game& g);
// Four pictures, each faded in, held and faded out; the last one stays until
// a key or a mouse button. Input waiting at the start or between pictures
// skips the rest (the key stays in the BIOS buffer). Leaves back_buffer cleared.
void play_intro(Game& g);
// The keyboard dialogue that loads a game or sets up a new one; returns with
// the world map entered.
void run_start_menu(Game& g);

// Starting cash of every head office and auction budget, tenths.
constexpr int32_t START_CASH = 70000;
constexpr int32_t START_CASH_LARGE = 120000;
