// The main loop: one pass per displayed frame.
//
// Screen protocol, for the authors of screens:
// - An entry routine, in this order as far as its screen has the part:
//   install its hotspot table (keyboard_hotspot = its first entry); set
//   current_screen, full_redraw_frames = 2 and screen_changed = 1; clear
//   message_text, next_message and clicked_hotspot (with a speaker also
//   idle_ticks and idle_remarks_said); set the button label colours and clear
//   hotspot_origin_x/y and cursor_picture; load_screen_pictures and draw what
//   belongs to the picture into back_buffer; reset animation_cursor and fill
//   animation_list, set the speaker, load its heads and the first colour pair
//   of text_colour_table; queue_message the first text, set_menu, start the music.
// - The port menu and the turn change set only current_screen (the port menu
//   also its hotspot table): no full redraw, no screen_changed, the map
//   picture stays in back_buffer. screen_changed without a full redraw would
//   make the pass start again for ever.
// - A handler returns at once unless its screen is current; it runs the
//   screen's animations, then takes clicked_hotspot (setting it to 0) and acts.
//   A handler that enters another screen returns: the pass starts again.
#pragma once

#include <array>

struct Game;

using PassRoutine = void (*)(Game&);

// The routines of other parts of the program that the pass calls, in its order.
struct MainLoopRoutines {
    PassRoutine flush_keyboard;
    PassRoutine restore_dirty_rects;
    std::array<PassRoutine, 5> input_and_overlays;  // command keys, pointer, route planning, port menu, fleet list
    std::array<PassRoutine, 3> clicks_and_calendar;  // click tracking, turn change, date wheels
    std::array<PassRoutine, 12> screen_handlers;     // map ... best voyages
    PassRoutine message_step;
    PassRoutine draw_pointer_cursor;
};
extern const MainLoopRoutines MAIN_LOOP_ROUTINES;

// One pass: draw page up to date, input, handlers, message, pointer, flip.
// A screen change starts the pass again at once, without a flip.
void main_loop_pass(Game& g, const MainLoopRoutines& routines = MAIN_LOOP_ROUTINES);
[[noreturn]] void main_loop(Game& g);
