// The speaker's message: say a text now or after the current one, and the
// pass's message step that draws it and starts the queued one.
#pragma once

#include <cstdint>

struct Game;

// Timer ticks of a message's phases.
constexpr uint16_t MESSAGE_SHOW_TICKS = 40;
constexpr uint16_t SHOW_MESSAGE_DELAY = 7;
constexpr uint16_t QUEUE_MESSAGE_DELAY = 9;

// Both ignore text 0 and numbers with bit 15 set. show_message cuts the
// current text short; queue_message says the text after it (replacing a text
// queued before).
void show_message(Game& g, uint16_t text);
void queue_message(Game& g, uint16_t text);
// Once per pass after the screen handlers: draws the current message on the
// draw page once its delay has run out, and ends it when its time is up.
void run_message_step(Game& g);

// The screen position (y * 320 + x) of a line of `text` centred on centre_x
// in row y: 8 when it would start left of the screen, ending at x 312 when it
// would reach further, and never left of x 0.
uint16_t centre_text(Game& g, uint16_t text, uint16_t centre_x, uint16_t y);
