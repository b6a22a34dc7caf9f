// The periodic world updates of the day loop.
#pragma once

struct Game;

// The canal link worked out from the calendar date (also after a load).
void update_canal_link(Game& g);
