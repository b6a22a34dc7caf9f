// The lobby's money dialogs: instalments on ships the yard builds for the
// player, and the sale of a ship lying in the port to the yard.
#include <algorithm>

#include "game.h"
#include "map/ship_lists.h"
#include "ships/lobby.h"
#include "ships/ships_common.h"
#include "ships/yard_handover.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "ui/format.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace {

enum : uint16_t {
    TEXT_CHOOSE_SHIP = 0x209,
    TEXT_NOTHING_TO_SELL = 0x20A,
    TEXT_PAID = 0x20E,
    TEXT_NOTHING_BUILDING = 0x216,
    TEXT_NOTHING_OWED = 0x217,
    TEXT_INSTALMENT = 0x218,
    TEXT_INSTALMENT_IN_FULL = 0x219,
    TEXT_OFFER = 0x21A,
    TEXT_CARGO_ABOARD = 0x21B,
    TEXT_OFFER_WITH_PURSE = 0x21D,
    TEXT_NOBODY_TAKES_MONEY = 0x21F,
    TEXT_SOLD_TO_OFFICE = 0x221,
    TEXT_SOLD_TO_SHIP = 0x222,
    TEXT_SOLD_PART_PAID = 0x22B,
    TEXT_SOLD_PAID_OFF = 0x22D,
    TEXT_CREW_ABOARD = 0x22F,
    TEXT_PASSENGERS_ABOARD = 0x231,
    TEXT_NOTHING_PAID = 0x1C5,
    TEXT_SHIP_SHORT = 0x162,
    TEXT_OFFICE_SHORT = 0x163,
};

constexpr int32_t LOWEST_OFFER = 2000;
constexpr uint16_t LOCKED = 0xFFFF;

void say(Game& g, uint16_t text) { show_message(g, text); }
void install_lobby_menu(Game& g) { set_menu(g, g.ui.scene.menu_lists.lobby_menu); }

ShipRecord& current_ship(Game& g) {
    ShipRecord* ship = ship_at(g, g.state.current_ship);
    if (ship == nullptr) throw std::logic_error("no ship chosen");
    return *ship;
}

// A ship the yard no longer has to finish or wait for: it lies in the port.
void deliver(Game& g, ShipRecord& ship) {
    ship.ship_state = SHIP_IN_SERVICE;
    ship.location = int16_t(-ship.location);
    ship.state_timer = 0;
    ship.voyage_ticks = 0;
    uint16_t& jobs = yard_here(g).dock_jobs;
    if (jobs > 0) --jobs;
}

// Offers the ships of ship_list: none says `none`, one is taken at once,
// several are offered in choice_menu.
void choose_ship(Game& g, uint16_t none, void (*take)(Game&), bool queue_question) {
    const uint16_t n = build_choice_menu(g);
    if (n == 0) return say(g, none);
    if (n == 1) {
        g.state.current_ship = g.state.ship_list[0];
        return take(g);
    }
    set_menu(g, g.ui.scene.choice_menu);
    if (queue_question)
        queue_message(g, TEXT_CHOOSE_SHIP);
    else
        say(g, TEXT_CHOOSE_SHIP);
}

}  // namespace

// ---- instalments ------------------------------------------------------------

void start_instalments(Game& g) {
    g.ships.dialog_mode = 1;
    list_ships_building_here(g);
    choose_ship(g, TEXT_NOTHING_BUILDING, propose_instalment, false);
}

void propose_instalment(Game& g) {
    StateVars& st = g.state;
    const int32_t rest = rest_owed(g, current_ship(g));
    if (rest <= 0) return say(g, TEXT_NOTHING_OWED);
    st.money_limit = rest;
    format_money(rest * 10, g.ui.text_arg_j);
    const int32_t balance = account_balance(g);
    const int32_t proposal = balance < rest * 10 ? balance / 10 : rest;
    st.money_amount = proposal;
    format_money(proposal * 10, g.ui.text_arg_i);
    say(g, TEXT_INSTALMENT);
    set_menu(g, g.ui.scene.menu_lists.instalment_menu);
}

void change_instalment(Game& g) {
    StateVars& st = g.state;
    int32_t step = std::max<int32_t>(st.money_limit / 16, 1);
    if (g.ui.pressed_buttons == 2) step = -step;
    int32_t amount = st.money_amount + step;
    uint16_t text;
    if (amount <= 0) {
        amount = 0;
        text = TEXT_NOTHING_PAID;
    } else {
        amount = std::min(amount, st.money_limit);
        text = amount == st.money_limit ? TEXT_INSTALMENT_IN_FULL : TEXT_INSTALMENT;
    }
    st.money_amount = amount;
    format_money((st.money_limit - amount) * 10, g.ui.text_arg_j);
    format_money(amount * 10, g.ui.text_arg_i);
    say(g, text);
    refresh_menu(g, 0);
}

void pay_instalment(Game& g) {
    StateVars& st = g.state;
    if (!debit_account(g, st.money_amount * 10))
        return say(g, st.account_index == OFFICE_PAYS ? TEXT_OFFICE_SHORT : TEXT_SHIP_SHORT);
    ShipRecord& ship = current_ship(g);
    ship.ship_value = uint16_t(ship.ship_value + st.money_amount);
    // Paid in full while finished and waiting: it is handed over now. A ship
    // still being built stays until its building time is up.
    if (st.money_amount >= st.money_limit && ship.ship_state == SHIP_UNPAID) deliver(g, ship);
    say(g, TEXT_PAID);
    list_ships_in_port(g);
    install_lobby_menu(g);
}

// ---- the sale ---------------------------------------------------------------

void start_ship_sale(Game& g) {
    g.ships.dialog_mode = 0;
    list_ships_in_port(g);
    choose_ship(g, TEXT_NOTHING_TO_SELL, offer_sale, true);
}

void offer_sale(Game& g) {
    StateVars& st = g.state;
    ShipRecord& ship = current_ship(g);
    st.money_amount = 0;
    estimate_wear_a_repair(g, ship);
    estimate_wear_b_repair(g, ship);
    estimate_wear_c_repair(g, ship);
    const int32_t value = int32_t(ship.ship_value) * 10 - st.money_amount;
    int32_t offer = value - value / 8;
    if (value < 0 || offer < LOWEST_OFFER) offer = LOWEST_OFFER;
    st.money_amount = offer;
    format_money(offer, g.ui.text_arg_j);

    uint16_t refusal = 0;
    if (cargo_aboard(ship))
        refusal = TEXT_CARGO_ABOARD;
    else if (ship.passengers_aboard != 0)
        refusal = TEXT_PASSENGERS_ABOARD;
    else if (ship.crew_fitness != 0)
        refusal = TEXT_CREW_ABOARD;
    if (refusal != 0) {
        say(g, refusal);
        return install_lobby_menu(g);
    }
    g.ships.limit_text = ship.purse != 0 ? TEXT_OFFER_WITH_PURSE : TEXT_OFFER;
    say(g, g.ships.limit_text);
    set_menu(g, g.ui.scene.menu_lists.sale_menu);
}

namespace {

// Whether another of the player's ships can take the money here.
bool another_paying_ship(Game& g) {
    for (uint16_t ship : g.state.account_ships) {
        if (ship == 0) break;
        if (ship != g.state.current_ship) return true;
    }
    return false;
}

// The first ship this yard builds or waits to be paid for, for the player.
ShipRecord* ship_building_here(Game& g) {
    const int16_t here = location_in_yard_here(g);
    for (ShipRecord& ship : current_player(g).ships)
        if (ship_in_use(ship) && ship.location == here &&
            (ship.ship_state == SHIP_BUILDING || ship.ship_state == SHIP_UNPAID))
            return &ship;
    return nullptr;
}

// The sale money pays (part of) what a ship in the yard still owes.
void pay_ship_in_yard(Game& g, ShipRecord& ship, int32_t money) {
    const int32_t rest = std::max<int32_t>(rest_owed(g, ship), 0);
    if (money >= rest * 10) {
        const int32_t change = money - rest * 10;
        ship.ship_value = ship_type_record(g.state.image, ship.ship_type).type_price;
        ship.purse += change;
        format_money(change, g.ui.text_arg_j);
        if (ship.ship_state == SHIP_UNPAID) {
            deliver(g, ship);
            list_ships_in_port(g);
            g.ships.lobby_locked = 0;
            g.state.current_ship = g.state.ship_list[0];
        }
        return say(g, TEXT_SOLD_PAID_OFF);
    }
    // Whole units go to the paid part; the tenths it cannot hold wait in the
    // ship's purse, so none of the money is lost.
    ship.ship_value = uint16_t(ship.ship_value + money / 10);
    ship.purse += money % 10;
    format_money((rest - money / 10) * 10, g.ui.text_arg_j);
    say(g, TEXT_SOLD_PART_PAID);
}

}  // namespace

void accept_sale(Game& g) {
    StateVars& st = g.state;
    ShipRecord& sold = current_ship(g);
    const int32_t money = st.money_amount + sold.purse;
    OfficeRecord* office = find_office_record(st.image, st.current_office);
    if (office != nullptr) {
        office->office_cash += money;
        hand_ship_to_yard(g, sold);
        list_ships_in_port(g);
        say(g, TEXT_SOLD_TO_OFFICE);
    } else if (another_paying_ship(g)) {
        hand_ship_to_yard(g, sold);
        list_ships_in_port(g);
        st.current_ship = st.account_ships[0];
        current_ship(g).purse += money;
        say(g, TEXT_SOLD_TO_SHIP);
    } else if (ShipRecord* building = ship_building_here(g)) {
        // Neither a ship nor an office is left here to pay from.
        g.ships.lobby_locked = LOCKED;
        hand_ship_to_yard(g, sold);
        pay_ship_in_yard(g, *building, money);
    } else {
        say(g, TEXT_NOBODY_TAKES_MONEY);
    }
    install_lobby_menu(g);
}
