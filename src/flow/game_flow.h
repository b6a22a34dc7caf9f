// The dialogues of the game flow that the start menu hands over to.
#pragma once

#include <cstdint>

struct Game;

// The options screen with its saved games. As a dialogue of the start menu
// or of the game's end, options_caller_flag is 1 while it runs; afterwards a
// negative value means the return or new-game button, anything else a load.
void run_options_screen(Game& g);
// One auction per player of a new game of two or more; ends on the world map.
void run_opening_auctions(Game& g);
