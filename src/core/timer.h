// The timer tick: hooked onto interrupt 8 and chained to the handler before it.
#pragma once

struct Game;

constexpr unsigned char TIMER_INTERRUPT = 8;

// One tick: idle_ticks up, the animation-slot delays and the screen timers
// down to 0, then a jump to the previous handler (old_timer_vector).
void handle_timer_interrupt(Game& g);
// Keeps the current interrupt 8 in old_timer_vector and installs the tick.
void hook_timer_tick(Game& g);
