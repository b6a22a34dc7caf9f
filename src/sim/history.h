// The historic timeline and its news.
#pragma once

struct Game;

void apply_historic_events(Game& g);
