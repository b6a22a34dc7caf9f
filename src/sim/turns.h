// End of a player's turn and the day loop.
#pragma once

struct Game;

void end_turn(Game& g);
