// Paying accounts of the port screens.
#include "state/accounts.h"

#include "game.h"
#include "state/image.h"
#include "state/money.h"
#include "ui/format.h"
#include "ui/menu.h"

namespace {

// The holder of the balance that current_account names.
struct Holder {
    // At most one of the two pointers is set. Both stay null when current_account is 0 or leads to
    // no record.
    ShipRecord* ship = nullptr;
    OfficeRecord* office = nullptr;
};

bool none(const Holder& h) { return h.ship == nullptr && h.office == nullptr; }

// The account is a record's offset plus SHIP_PURSE_OFFSET or OFFICE_CASH_OFFSET, so taking that
// constant off again must land exactly on a ship or an office.
Holder paying_holder(Game& g) {
    uint16_t at = g.state.current_account;
    Holder h;
    if (at == 0) return h;
    // Comparing before subtracting keeps the 16-bit difference from wrapping round to a high
    // offset.
    if (at >= SHIP_PURSE_OFFSET) h.ship = find_ship_record(g.state.image, static_cast<uint16_t>(at - SHIP_PURSE_OFFSET));
    if (h.ship == nullptr && at >= OFFICE_CASH_OFFSET)
        h.office = find_office_record(g.state.image, static_cast<uint16_t>(at - OFFICE_CASH_OFFSET));
    return h;
}

void set_balance(Game& g, int32_t balance) {
    Holder h = paying_holder(g);
    if (h.ship != nullptr) h.ship->purse = balance;
    if (h.office != nullptr) h.office->office_cash = balance;
}

OfficeRecord* current_office(Game& g) { return find_office_record(g.state.image, g.state.current_office); }

// `position` must be a filled slot of account_ships. The index is stored doubled, so position 3
// becomes 6, and select_next_account halves it again.
void pay_from_ship(Game& g, int position) {
    g.state.current_account = static_cast<uint16_t>(g.state.account_ships[position] + SHIP_PURSE_OFFSET);
    g.state.account_index = static_cast<uint16_t>(2 * position);
}

// Callers check current_office() first, since the sum names an account only if the office exists.
void pay_from_office(Game& g) {
    g.state.current_account = static_cast<uint16_t>(g.state.current_office + OFFICE_CASH_OFFSET);
    g.state.account_index = OFFICE_PAYS;
}

}  // namespace

// An empty purse gives 0 too, so debit_account and credit_account ask none() whether anybody pays.
int32_t account_balance(Game& g) {
    Holder h = paying_holder(g);
    if (h.ship != nullptr) return h.ship->purse;
    if (h.office != nullptr) return h.office->office_cash;
    return 0;
}

ShipRecord* paying_ship(Game& g) { return paying_holder(g).ship; }

// Ships are packed to the front in fleet order, and the first 0 ends the list for the other
// functions. The first ship pays by default, the office only when no ship is listed.
void build_account_list(Game& g) {
    StateVars& st = g.state;
    PlayerRecord& player = current_player(g);
    const int port = st.current_port_index + 1;
    st.account_ships.fill(0);
    int listed = 0;
    for (ShipRecord& ship : player.ships) {
        if (!ship_in_use(ship)) continue;  // a free slot never pays, whatever it still holds
        bool lying_here = ship.location == port;
        // A negative location is the same port: with current_port_index 4, a ship at -5 counts if
        // its state is above SHIP_BUILDING.
        bool in_repair_dock = ship.ship_state > SHIP_BUILDING && ship.location == -port;
        if (lying_here || in_repair_dock) st.account_ships[listed++] = image_offset_of(st.image, &ship);
    }
    if (listed > 0) {
        pay_from_ship(g, 0);
    } else if (current_office(g) != nullptr) {
        pay_from_office(g);
    } else {
        // Nobody here can pay: no account, rather than the last port's.
        st.current_account = 0;
        st.account_index = 0;
    }
}

// Steps through the listed ships, then the office, then back to the first ship. With two ships and
// an office, account_index runs 0, 2, OFFICE_PAYS, 0.
void select_next_account(Game& g) {
    StateVars& st = g.state;
    bool office = current_office(g) != nullptr;
    // Past this test, a missing office means slot 0 holds a ship, which the last branch below
    // relies on.
    if (st.account_ships[0] == 0 && !office) return;
    int next = st.account_index == OFFICE_PAYS ? 0 : st.account_index / 2 + 1;
    if (next < FLEET_SIZE && st.account_ships[next] != 0)
        pay_from_ship(g, next);
    else if (office)
        pay_from_office(g);
    else
        pay_from_ship(g, 0);

    g.core.full_redraw_frames = 2;
    g.core.message_text = 0;
    g.core.next_message = 0;
    g.core.message_show_ticks = 0;
    g.core.message_delay_ticks = 0;
    refresh_menu(g, 0);
}

void select_account_of_holder(Game& g) {
    StateVars& st = g.state;
    // A current ship that is not listed leaves the account unchanged; the office is not tried in
    // its place.
    if (st.current_ship != 0) {
        for (int i = 0; i < FLEET_SIZE && st.account_ships[i] != 0; ++i) {
            if (st.account_ships[i] == st.current_ship) {
                pay_from_ship(g, i);
                return;
            }
        }
    } else if (st.selected_office == st.current_office && current_office(g) != nullptr) {
        pay_from_office(g);
    }
}

AccountComparison compare_account_balance(Game& g, int32_t amount) {
    // Worked out in 64 bits, so `covers` is decided before the difference is clamped.
    int64_t difference = int64_t{account_balance(g)} - amount;
    return {clamp_to_s32(difference), difference >= 0};
}

bool debit_account(Game& g, int32_t amount) {
    // Without a holder the balance reads 0, and a debit of 0 would pass as paid.
    if (none(paying_holder(g))) return false;
    AccountComparison c = compare_account_balance(g, amount);
    if (!c.covers) return false;
    set_balance(g, c.difference);
    format_account_balance(g);
    return true;
}

void credit_account(Game& g, int32_t amount) {
    if (none(paying_holder(g))) return;
    // A balance of 2,000,000,000 plus 500,000,000 stops at 2,147,483,647 instead of wrapping.
    set_balance(g, clamp_to_s32(int64_t{account_balance(g)} + amount));
    format_account_balance(g);
}

void format_account_balance(Game& g) { format_money(account_balance(g), g.ui.text_arg_m); }
