// The day loop: the days between the last player's turn and the next turn
// cycle, and the turn order that follows them.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "game.h"
#include "sim/ship_day.h"
#include "sim/turns.h"
#include "state/rule_tables.h"
#include "ui/context.h"

namespace {

enum class Day { Next, Stop, GameEnded };

// By value: the debt is a field of a packed record.
int32_t debt_plus(int32_t debt, int64_t amount) {
    return int32_t(std::min<int64_t>(int64_t(debt) + amount, std::numeric_limits<int32_t>::max()));
}

void run_loan_day(PlayerRecord& p) {
    if (p.loan_days_left != 0) {
        --p.loan_days_left;
        if (p.loan_days_left % 8 == 0) p.loan_debt = debt_plus(p.loan_debt, p.loan_interest);
    } else if (p.loan_debt != 0) {
        // Overdue: 1/200 of the debt a day, with a quotient wide enough for any debt.
        p.loan_debt = debt_plus(p.loan_debt, p.loan_debt / 200);
    }
}

// The options screen as a dialogue; a game loaded there goes on from its map.
void end_game(Game& g) {
    const SimCalls& calls = *g.sim.calls;
    options_caller_flag(g) = 1;
    calls.run_options_screen(g);
    const int16_t taken = int16_t(options_caller_flag(g));
    options_caller_flag(g) = 0;
    if (taken < 0) calls.run_start_menu(g);
    calls.enter_map_screen(g);
}

void run_world_updates(Game& g) {
    const SimCalls& calls = *g.sim.calls;
    GameHeader& h = g.state.image.header;
    if (--h.economy_countdown == 0) {
        h.economy_countdown = ECONOMY_PERIOD;
        calls.scale_demand_rates(g);
    }
    for (auto update : calls.daily_world_updates) update(g);
}

Day run_day(Game& g) {
    const SimCalls& calls = *g.sim.calls;
    GameState& s = g.state.image;
    GameHeader& h = s.header;
    h.year_ticks = uint16_t(h.year_ticks + TICKS_PER_DAY);
    if (h.year_ticks == YEAR_TICKS && h.date_year == h.end_year - 1) {
        calls.show_final_ranking(g);
        end_game(g);
        return Day::GameEnded;
    }
    const uint16_t year_limit = h.date_year % 4 == 0 ? LEAP_YEAR_TICKS : YEAR_TICKS;
    if (h.year_ticks >= year_limit) h.year_ticks = 0;
    ++h.pending_days;

    for (PlayerRecord& p : s.player_table) {
        if (!player_in_game(p)) continue;
        run_loan_day(p);
        simulate_ships_day(g, p);
        calls.perish_office_goods(g, p);
        calls.raid_offices(g, p);
        calls.check_bankruptcy_and_year_end(g, p);
    }
    if (h.players_in_game == 0) {
        calls.play_film_message(g, GAME_OVER_FILM);
        end_game(g);
        return Day::GameEnded;
    }
    if (h.year_ticks < YEAR_END_TICKS) {
        run_world_updates(g);
        if (h.pending_days >= DAY_LOOP_LIMIT) return Day::Stop;
    }
    return g.sim.day_loop_stop != 0 ? Day::Stop : Day::Next;
}

// Earliest event first, record order among equals; each player is placed once.
void order_turns(Game& g) {
    GameState& s = g.state.image;
    GameHeader& h = s.header;
    for (int place = 0; place < PLAYER_COUNT; ++place) {
        int taken = -1;
        for (int i = 0; i < PLAYER_COUNT; ++i) {
            const PlayerRecord& p = s.player_table[i];
            if (!player_in_game(p) || p.event_time == 0xFFFF) continue;
            if (taken < 0 || p.event_time < s.player_table[taken].event_time) taken = i;
        }
        if (taken < 0) {
            if (place == 0) break;
            taken = h.turn_order[place - 1];
        }
        s.player_table[taken].event_time = 0xFFFF;
        h.turn_order[place] = uint16_t(taken);
    }
    h.turn_position = 0;
    h.current_player_index = h.turn_order[0];
    h.current_player_record = player_record_offset(h.turn_order[0]);
    PlayerRecord& first = s.player_table[h.turn_order[0]];
    h.map_section = first.event_map_section;
    first.event_map_section = 2;
}

}  // namespace

uint16_t season_bit_of(uint16_t year_ticks) {
    uint16_t bit = 0x80;
    for (uint16_t threshold : season_thresholds) {
        if (year_ticks < threshold) break;
        bit >>= 1;
    }
    return bit;
}

bool run_day_loop(Game& g) {
    GameHeader& h = g.state.image.header;
    h.pending_days = 0;
    h.turn_position = 0;
    g.sim.day_loop_stop = 0;
    // The season is not saved: a loaded game's first days need it worked out.
    g.sim.season_bit = season_bit_of(h.year_ticks);
    for (;;) {
        const Day day = run_day(g);
        if (day == Day::GameEnded) return false;
        if (day == Day::Stop) break;
    }
    order_turns(g);
    return true;
}
