// The timer tick and its counters.
#include "core/timer.h"

#include "core/files.h"
#include "game.h"

namespace {

inline void count_down(uint16_t& counter) {
    if (counter != 0) --counter;
}

}  // namespace

void handle_timer_interrupt(Game& g) {
    g.machine.cli();
    CoreVars& c = g.core;
    ++c.idle_ticks;
    for (uint16_t* slot : g.ui.animation_list) {
        if (slot == nullptr) break;
        count_down(slot[1]);
    }
    count_down(c.lip_sync_ticks);
    count_down(c.film_ticks);
    count_down(c.decoration_a_ticks);
    count_down(c.decoration_b_ticks);
    count_down(c.flag_ticks);
    count_down(c.colour_cycle_countdown);
    count_down(c.calendar_step_ticks);
    // The message is shown only once its delay has run out.
    if (c.message_delay_ticks != 0)
        --c.message_delay_ticks;
    else
        count_down(c.message_show_ticks);
    g.machine.sti();
    // A jump, not a call: the previous handler ends the interrupt.
    if (c.old_timer_vector.segment != 0) g.machine.invoke(c.old_timer_vector);
}

void hook_timer_tick(Game& g) {
    if (g.core.timer_handler.segment == 0)
        g.core.timer_handler = g.machine.register_handler([&g] { handle_timer_interrupt(g); });
    g.core.old_timer_vector = get_interrupt_vector(g, TIMER_INTERRUPT);
    set_interrupt_vector(g, TIMER_INTERRUPT, g.core.timer_handler);
}
