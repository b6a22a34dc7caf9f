// The end of a player's turn, and the events that choose the next turn order.
#include "game.h"
#include "sim/turns.h"
#include "state/image.h"
#include "state/valuation.h"

void end_turn(Game& g) {
    const SimCalls& calls = *g.sim.calls;
    GameState& s = g.state.image;
    GameHeader& h = s.header;
    // The stored value is what the bankruptcy test, the history and the ranking read.
    compute_net_worth(g);
    if (int16_t(h.turn_position) + 2 < 2 * int16_t(h.players_in_game)) {
        h.turn_position = uint16_t(h.turn_position + 2);
        h.current_player_index = h.turn_order[(h.turn_position / 2) % PLAYER_COUNT];
        h.current_player_record = player_record_offset(h.current_player_index);
        PlayerRecord& p = current_player(g);
        uint16_t section = p.event_map_section;
        p.event_map_section = 2;
        if (section == 2 && p.event_time >= NO_EVENT_TIME)
            section = calls.find_map_view_of_port(g, p.offices[0].office_port);
        h.map_section = section;
        calls.enter_map_screen(g);
        return;
    }
    if (run_day_loop(g)) g.core.current_screen = SCREEN_CALENDAR;
}

void register_player_event(Game& g, uint16_t time, uint16_t port, PlayerRecord& player) {
    if (time > player.event_time) return;
    player.event_time = time;
    const uint16_t section = g.sim.calls->find_map_view_of_port(g, port);
    player.event_map_section = section;
    g.sim.day_loop_stop = section;
}
