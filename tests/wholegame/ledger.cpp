/*
 * Turns successive snapshots of the companies' money into faults. Calls that take a state first
 * run compare, which books the change since the last snapshot under the phase in on_turn_ (a
 * player, or -1 for the days) and makes the new state the baseline. In a turn the residue collects
 * in unexplained_, which close_turn holds against shown_; between turns purse losses and wages add
 * up until begin_turn compares them. A turn runs begin_turn, polls, close_turn, end_turn.
 */
#include "wholegame/ledger.h"

#include <algorithm>

#include "sim/daily_checks.h"
#include "sim/turns.h"

CompanyMoney CompanyMoney::of(const PlayerRecord& p) {
    CompanyMoney m;
    for (const OfficeRecord& o : p.offices) m.offices += o.office_cash;
    for (int i = 0; i < FLEET_SIZE; ++i) {
        m.in_use[size_t(i)] = ship_in_use(p.ships[i]);
        m.purse[size_t(i)] = p.ships[i].purse;
        m.owed[size_t(i)] = p.ships[i].wages_owed;
        m.in_service[size_t(i)] = p.ships[i].ship_state == SHIP_IN_SERVICE;
        m.location[size_t(i)] = p.ships[i].location;
        m.purses += p.ships[i].purse;
    }
    m.income = p.trade_income;
    m.expenses = p.trade_expenses;
    m.repairs = p.repair_costs;
    m.wages = p.wages_paid;
    m.debt = p.loan_debt;
    m.taxes = p.taxes_due;
    for (int y = 0; y < WORTH_HISTORY_YEARS; ++y) m.history[size_t(y)] = p.worth_history[y];
    return m;
}

void Ledger::compare(const GameState& s) {
    // The year closes on its last day: a look on that day, or one after the
    // date passed it (the day count starts again before the year's number moves on).
    const int day = s.header.year_ticks / TICKS_PER_DAY, last_day = YEAR_END_TICKS / TICKS_PER_DAY;
    // A last_year_ of 0 marks the first look, with no earlier day to judge by. A day number that
    // falls, say from 300 to 2, shows the restart even when no poll landed on the last day.
    const bool year_end = last_year_ != 0 && (day >= last_day || s.header.date_year != last_year_ ||
                                              day < last_day_ || (last_day_ < last_day && day >= last_day));
    last_year_ = s.header.date_year;
    last_day_ = day;
    for (int k = 0; k < PLAYER_COUNT; ++k) {
        const PlayerRecord& p = s.player_table[k];
        const CompanyMoney now = CompanyMoney::of(p);
        CompanyMoney& was = last_[size_t(k)];
        // Until the first begin_turn, and for a company out of the game, only the baseline moves
        // on and nothing is judged.
        if (!started_ || !player_in_game(p)) {
            was = now;
            continue;
        }
        const std::string who = "company " + std::to_string(k + 1) + ": ";
        // The year's sums start again from 0 when the year closes.
        const bool closed = year_end || now.history != was.history;
        // The sums only grow within a year; at its close they start again from 0.
        auto grown = [](int32_t now_sum, int32_t was_sum) {
            // A sum that got smaller has restarted, so its new value is the growth: 900 then 40
            // gives 40, 900 then 950 gives 50.
            return now_sum < was_sum ? int64_t(now_sum) : int64_t(now_sum) - was_sum;
        };
        const int64_t d_income = grown(now.income, was.income), d_expenses = grown(now.expenses, was.expenses);
        const int64_t d_repairs = grown(now.repairs, was.repairs), d_wages = grown(now.wages, was.wages);
        const int64_t d_offices = now.offices - was.offices, d_purses = now.purses - was.purses;
        int64_t left_fleet = 0;  // purses of ships that left the fleet
        for (size_t i = 0; i < FLEET_SIZE; ++i)
            if (was.in_use[i] && !now.in_use[i]) left_fleet += was.purse[i];

        if (on_turn_ == k) {
            // A crew that sails takes the wages still owed to it.
            int64_t owed_paid = 0;
            for (size_t i = 0; i < FLEET_SIZE; ++i)
                if (was.in_use[i] && was.location[i] > 0 && now.location[i] < 0 && now.in_service[i]) owed_paid += was.owed[i];
            unexplained_ += owed_paid;
            // Trade, repairs and loans cancel out: 500 paid from a purse and booked as expenses
            // leaves 0, and a loan of 1000 raises cash and debt alike. An outlay of 3000 in none
            // of these sums leaves -3000, which shown(-3000) must match.
            unexplained_ += d_offices + d_purses - (d_income - d_expenses - d_repairs) - (int64_t(now.debt) - was.debt);
        } else if (on_turn_ >= 0) {
            if (d_offices != 0 || d_purses != 0)
                faults.push_back(who + "money moved on another company's turn by " + std::to_string(d_offices + d_purses));
        } else {
            for (size_t i = 0; i < FLEET_SIZE; ++i)
                if (now.in_use[i] && was.in_use[i] && now.purse[i] > was.purse[i])
                    faults.push_back(who + "a purse grew by " + std::to_string(now.purse[i] - was.purse[i]) +
                                     " while the days ran");
            if (d_offices > 0) faults.push_back(who + "office cash grew by " + std::to_string(d_offices) + " while the days ran");
            if (d_offices < 0) {
                // Taken from the snapshot before the close, and capped by the cash there: 500 due
                // from 300 in the offices allows a fall of exactly 300.
                const int64_t taxes = std::min<int64_t>(was.taxes, was.offices);
                if (!closed || -d_offices != taxes)
                    faults.push_back(who + "office cash fell by " + std::to_string(-d_offices) +
                                     (closed ? " at the year's close, taxes due " + std::to_string(was.taxes)
                                             : " with no year's close"));
            }
            // A lost ship's purse is no payment: purses down 350, with a ship gone that held 300,
            // leave a drop of 50 to set against wages.
            day_drop_[size_t(k)] += -d_purses - left_fleet;
            day_wages_[size_t(k)] += d_wages;
        }
        was = now;
    }
}

void Ledger::poll(const GameState& s) { compare(s); }

// Comparing before on_turn_ changes books the last moves of the days to the days. On the first
// call started_ is still false, so it only sets the baseline.
void Ledger::begin_turn(const GameState& s, int player) {
    compare(s);
    if (on_turn_ < 0)
        for (int k = 0; k < PLAYER_COUNT; ++k) {
            // The wages of arriving crews come from their purses; nothing else does.
            if (day_drop_[size_t(k)] > day_wages_[size_t(k)])
                faults.push_back("company " + std::to_string(k + 1) + ": purses fell by " +
                                 std::to_string(day_drop_[size_t(k)]) + " for wages of " +
                                 std::to_string(day_wages_[size_t(k)]));
        }
    day_drop_.fill(0);
    day_wages_.fill(0);
    started_ = true;
    on_turn_ = player;
    unexplained_ = shown_ = 0;
}

void Ledger::close_turn(const GameState& s, const std::string& when) {
    compare(s);
    if (on_turn_ >= 0 && unexplained_ != shown_)
        faults.push_back(when + ": company " + std::to_string(on_turn_ + 1) + "'s money moved by " +
                         std::to_string(unexplained_) + " beyond trade, repairs and loans, the screens showed " +
                         std::to_string(shown_));
    unexplained_ = shown_ = 0;
}

// The comparison must come before on_turn_ drops to -1, or the player's last moves would be judged
// by the rules of the days.
void Ledger::end_turn(const GameState& s) {
    compare(s);
    on_turn_ = -1;
}
