// The main loop pass.
#include "core/main_loop.h"

#include <cassert>

#include "core/display.h"
#include "flow/records_screens.h"
#include "game.h"
#include "map/map_screens.h"
#include "port/port_screens.h"
#include "ships/ship_screens.h"
#include "sim/calendar.h"
#include "ui/command_keys.h"
#include "ui/dirty_rects.h"
#include "ui/messages.h"
#include "ui/pointer.h"

const MainLoopRoutines MAIN_LOOP_ROUTINES = {
    flush_keyboard,
    restore_dirty_rects,
    {handle_command_keys, poll_pointer, handle_route_planning_screen, handle_port_menu_screen,
     handle_fleet_list_screen},
    {track_button_clicks, handle_calendar_screen, draw_calendar_wheels},
    {handle_map_screen, handle_office_screen, handle_shipyard_screen, handle_bank_screen,
     handle_repair_yard_screen, handle_new_build_screen, handle_used_ships_screen,
     handle_tavern_screen, handle_warehouse_screen, handle_ship_status_screen,
     handle_balance_book_screen, handle_records_screen},
    run_message_step,
    draw_pointer_cursor,
};

namespace {

// Whether the pass must start again. A change with no full redraw pending
// would never be cleared and the pass would start again for ever: that is a
// fault of the screen that set it; it is dropped rather than hanging the game.
bool screen_changed(Game& g) {
    CoreVars& c = g.core;
    if (c.screen_changed == 0) return false;
    if (c.full_redraw_frames == 0) {
        assert(!"screen_changed set without a full redraw");
        c.screen_changed = 0;
    }
    return true;
}

// Steps 1 to 5; false when a screen change asks for the pass to start again.
bool run_pass_steps(Game& g, const MainLoopRoutines& r) {
    CoreVars& c = g.core;
    if (c.full_redraw_frames != 0) {
        --c.full_redraw_frames;
        copy_buffer_to_page(g);
        clear_dirty_list(g);
        c.status_rows_refresh = 0;
        c.screen_changed = 0;
        r.flush_keyboard(g);
    } else {
        r.restore_dirty_rects(g);
        if (c.status_rows_refresh != 0) {
            --c.status_rows_refresh;
            copy_status_rows_to_page(g);
        }
    }
    for (PassRoutine step : r.input_and_overlays) step(g);
    if (screen_changed(g)) return false;
    for (PassRoutine step : r.clicks_and_calendar) step(g);
    if (screen_changed(g)) return false;
    for (PassRoutine handler : r.screen_handlers) {
        handler(g);
        if (screen_changed(g)) return false;
    }
    return true;
}

}  // namespace

void main_loop_pass(Game& g, const MainLoopRoutines& routines) {
    while (!run_pass_steps(g, routines)) {
    }
    routines.message_step(g);
    routines.draw_pointer_cursor(g);
    flip_page(g);
}

void main_loop(Game& g) {
    for (;;) main_loop_pass(g);
}
