// The speaker's message: say a text now or after the current one, and the pass's message step.
#pragma once

#include <cstdint>

struct Game;

void show_message(Game& g, uint16_t text);
void queue_message(Game& g, uint16_t text);
void run_message_step(Game& g);
// Where text t starts when its first line is centred on x cx at row y (y * 320 + x).
uint16_t centre_text(Game& g, uint16_t text, uint16_t cx, uint16_t y);
