// The repair yard: a ship lying in the port goes into the yard's dock for
// one kind of work, priced and timed by the repair estimates.
#include <algorithm>

#include "core/packed.h"
#include "game.h"
#include "map/ship_lists.h"
#include "ships/ship_screens.h"
#include "ships/ships_common.h"
#include "ships/ships_tables.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "ui/animation.h"
#include "ui/context.h"
#include "ui/format.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/talking_heads.h"

namespace {

constexpr uint16_t YARD_MASTER_SPEAKER = 0x17;
constexpr uint16_t MESSAGE_COLOURS = 0x570;

// One kind is held in repair_kind at a time: quote_for compares whole values, so two kinds added
// together match no case and quote nothing.
enum RepairKind : uint16_t { FOULING = 1, RIGGING = 2, HULL = 4, OVERHAUL = 8 };

enum : uint16_t {
    ITEM_FOULING = 0x2F9,
    ITEM_HULL = 0x2FA,
    ITEM_OVERHAUL = 0x2FB,
    ITEM_RIGGING = 0x2FC,
    ITEM_COMMISSION_FOULING = 0x2FD,
    ITEM_REPEAT_FOULING = 0x2FE,
    ITEM_REPEAT_HULL = 0x2FF,
    ITEM_COMMISSION_HULL = 0x300,
    ITEM_REPEAT_STEAM = 0x301,
    ITEM_REPEAT_SAIL = 0x302,
    ITEM_COMMISSION_STEAM = 0x303,
    ITEM_COMMISSION_SAIL = 0x304,
    ITEM_REPEAT_OVERHAUL = 0x305,
    ITEM_COMMISSION_OVERHAUL = 0x306,
};

enum : uint16_t {
    TEXT_COMMISSIONED = 0x20D,
    TEXT_LEFT_WITHOUT_WORK = 0x210,
    TEXT_CHOOSE_SHIP = 0x30D,
    TEXT_NO_SHIP = 0x30E,
    TEXT_FOULING_CARGO = 0x30F,
    TEXT_HULL_CARGO = 0x310,
    TEXT_OVERHAUL_CARGO = 0x311,
    TEXT_WHAT_ELSE = 0x313,
    TEXT_FOULING_NOT_NEEDED = 0x314,
    TEXT_FOULING_OFFER = 0x315,
    TEXT_SHIP_SHORT = 0x31B,
    TEXT_OFFICE_SHORT = 0x31C,
    TEXT_FOULING_DONE = 0x31D,
    TEXT_HULL_NOT_NEEDED = 0x31F,
    TEXT_HULL_OFFER = 0x320,
    TEXT_HULL_DONE = 0x322,
    TEXT_SAIL_OFFER = 0x323,
    TEXT_STEAM_DONE = 0x325,
    TEXT_SAIL_DONE = 0x326,
    TEXT_SAIL_NOT_NEEDED = 0x327,
    TEXT_STEAM_NOT_NEEDED = 0x328,
    TEXT_STEAM_OFFER = 0x329,
    TEXT_OVERHAUL_NOT_NEEDED = 0x32B,
    TEXT_OVERHAUL_OFFER = 0x32C,
    TEXT_WELCOME = 0x330,
};

void say(Game& g, uint16_t text) { show_message(g, text); }

MenuLists& menus(Game& g) { return g.ui.scene.menu_lists; }
void install_repair_menu(Game& g) { set_menu(g, menus(g).repair_menu); }

ShipRecord& chosen(Game& g) {
    ShipRecord* ship = ship_at(g, g.state.current_ship);
    if (ship == nullptr) throw std::logic_error("no ship chosen");
    return *ship;
}

bool sails(const ShipRecord& ship) { return ship.propulsion == 0; }

void refuse(Game& g, uint16_t text) {
    say(g, text);
    install_repair_menu(g);
}

// The days are parked in trade_quantity until commission turns them into the dock time, so nothing
// between offer and commission may overwrite them.
void offer(Game& g, uint16_t days, uint16_t text, MenuList& menu) {
    g.state.trade_quantity = days;
    say(g, text);
    set_menu(g, menu);
}

// The larger of two days plus half the smaller, as work done side by side takes.
uint16_t combined_days(uint16_t a, uint16_t b) {
    // Whole days only: 10 and 5 give 10 + 2 = 12, the odd half day being dropped.
    return uint16_t(std::max(a, b) + std::min(a, b) / 2);
}

// Wear is tested before cargo, so a sound ship is told that no work is needed even when it is
// loaded. A refusal goes back to the repair menu, an offer on to the menu of that kind.
void quote_for(Game& g, ShipRecord& ship) {
    switch (g.ships.repair_kind) {
        case FOULING:
            // Fouling of 8 is still refused; 9 is the least that gets an offer.
            if (ship.fouling <= 8) return refuse(g, TEXT_FOULING_NOT_NEEDED);
            if (cargo_aboard(ship)) return refuse(g, TEXT_FOULING_CARGO);
            return offer(g, estimate_wear_b_repair(g, ship), TEXT_FOULING_OFFER,
                         menus(g).fouling_offer_menu);
        case HULL: {
            if (ship.hull_damage <= 10) return refuse(g, TEXT_HULL_NOT_NEEDED);
            if (cargo_aboard(ship)) return refuse(g, TEXT_HULL_CARGO);
            const uint16_t hull = estimate_wear_a_repair(g, ship);
            // mend_hull clears the fouling too, so both jobs count: 12 days of hull work and 6 of
            // scraping make 15.
            const uint16_t days = combined_days(hull, estimate_wear_b_repair(g, ship));
            format_number16(days, g.ui.text_arg_i);
            return offer(g, days, TEXT_HULL_OFFER, menus(g).hull_offer_menu);
        }
        // The one kind of work that is offered with cargo aboard.
        case RIGGING: {
            if (ship.rigging_damage <= 8)
                return refuse(g, sails(ship) ? TEXT_SAIL_NOT_NEEDED : TEXT_STEAM_NOT_NEEDED);
            // This menu is shared by sail and steam, so its first two entries are rewritten for
            // the ship before the menu is installed.
            MenuList& menu = menus(g).rigging_offer_menu;
            menu[0] = sails(ship) ? ITEM_REPEAT_SAIL : ITEM_REPEAT_STEAM;
            menu[1] = sails(ship) ? ITEM_COMMISSION_SAIL : ITEM_COMMISSION_STEAM;
            return offer(g, estimate_wear_c_repair(g, ship),
                         sails(ship) ? TEXT_SAIL_OFFER : TEXT_STEAM_OFFER, menu);
        }
        case OVERHAUL: {
            const int hull = ship.hull_damage, fouled = hull + ship.fouling;
            // All three sums must be low for a refusal. Hull 10, fouling 10 and rigging 12 reach
            // 10, 20 and 32 and are refused; one more point of rigging makes 33 and brings an
            // offer.
            if (hull <= 10 && fouled <= 20 && fouled + ship.rigging_damage <= 32)
                return refuse(g, TEXT_OVERHAUL_NOT_NEEDED);
            if (cargo_aboard(ship)) return refuse(g, TEXT_OVERHAUL_CARGO);
            const uint16_t days = estimate_overhaul(g, ship);
            format_number16(days, g.ui.text_arg_i);
            return offer(g, days, TEXT_OVERHAUL_OFFER, menus(g).overhaul_offer_menu);
        }
        default: return;
    }
}

void choose_kind(Game& g, uint16_t kind) {
    // Stored before any ship is known, because a ship picked from the choice menu is quoted on a
    // later click and quote_for reads the kind from here.
    g.ships.repair_kind = kind;
    g.state.money_amount = 0;
    uint16_t last = 0;
    const uint16_t n = build_ships_in_port_menu(g, last);
    if (n == 0) return say(g, TEXT_NO_SHIP);
    if (n == 1) {
        g.state.current_ship = last;
        return quote_for(g, chosen(g));
    }
    set_menu(g, g.ui.scene.choice_menu);
    say(g, TEXT_CHOOSE_SHIP);
}

// The work paid for is done at once; the ship stays in the dock for the days.
void commission(Game& g, uint16_t done_text, void (*work)(ShipRecord&)) {
    StateVars& st = g.state;
    // Payment comes first: when it fails, the ship, the dock count and the repair costs are
    // untouched and the offer stands, since no other menu is installed.
    if (!debit_account(g, st.money_amount))
        return say(g, st.account_index == OFFICE_PAYS ? TEXT_OFFICE_SHORT : TEXT_SHIP_SHORT);
    current_player(g).repair_costs += st.money_amount;
    ++yard_here(g).dock_jobs;
    ShipRecord& ship = chosen(g);
    ship.ship_state = SHIP_IN_REPAIR;
    // A negative location keeps the port while marking the ship as no longer lying there: port 3
    // becomes -3. Negating again would put it back in port, so this must run once a job.
    ship.location = int16_t(-ship.location);
    ship.state_timer = uint16_t(st.trade_quantity * TICKS_PER_DAY);
    work(ship);
    g.ships.lobby_message = TEXT_COMMISSIONED;
    say(g, done_text);
    install_repair_menu(g);
}

void scrape(ShipRecord& s) { s.fouling = 0; }
void mend_hull(ShipRecord& s) {
    // The hull is left at 9, not 0, which is under the limit of 10 in quote_for, so a ship just
    // mended is refused further hull work.
    s.hull_damage = 9;
    s.fouling = 0;
}
void mend_rigging(ShipRecord& s) { s.rigging_damage = 0; }
void overhaul(ShipRecord& s) {
    mend_hull(s);
    mend_rigging(s);
}

void repeat_rigging_offer(Game& g) { say(g, sails(chosen(g)) ? TEXT_SAIL_OFFER : TEXT_STEAM_OFFER); }

}  // namespace

uint16_t build_ships_in_port_menu(Game& g, uint16_t& last) {
    list_ships_in_port(g);
    const uint16_t n = build_choice_menu(g);
    // An empty list must not be indexed at n - 1, so the offset is then 0.
    last = n == 0 ? 0 : g.state.ship_list[n - 1];
    return n;
}

void enter_repair_yard_screen(Game& g) {
    ShipsVars& s = g.ships;
    s.repair_yard_hotspots = SHIPS_MENU_HOTSPOTS;
    // Clears the messages and any pending click, so it has to come before the welcome is queued.
    begin_ships_screen(g, s.repair_yard_hotspots, SCREEN_REPAIR_YARD);
    g.state.return_screen = SCREEN_REPAIR_YARD;
    g.core.idle_ticks = 0;

    load_screen_pictures(g, "REP.PAC", "REANI.PAC");
    s.repair_yard_slots = REPAIR_YARD_ANIMATION_SLOTS;
    AnimationSlot* const slots[] = {&s.repair_yard_slots[0], &s.repair_yard_slots[1],
                                    &s.repair_yard_slots[2], &s.repair_yard_slots[3]};
    set_animation_list(g, slots);
    g.ui.scene.current_speaker = YARD_MASTER_SPEAKER;
    load_speaker_heads(g, YARD_MASTER_SPEAKER);
    g.ui.text_colour_table[0] = MESSAGE_COLOURS;

    queue_message(g, TEXT_WELCOME);
    install_repair_menu(g);
    s.lobby_message = TEXT_LEFT_WITHOUT_WORK;
}

// Animations advance on every call while this screen is current, click or not; a click is then
// taken off and dispatched once.
void handle_repair_yard_screen(Game& g) {
    if (g.core.current_screen != SCREEN_REPAIR_YARD) return;
    run_ambient_animations(g);
    animate_talking_head(g);
    const uint16_t id = g.core.clicked_hotspot;
    if (id == 0) return;
    g.core.clicked_hotspot = 0;

    if (is_choice_item(id)) {
        ShipRecord* ship = chosen_ship(g, id);
        if (ship == nullptr) return;
        // Kept as an image offset, from which chosen finds the ship again when the work is
        // commissioned.
        g.state.current_ship = image_offset_of(g.state.image, ship);
        return quote_for(g, *ship);
    }
    switch (id) {
        case ITEM_LEAVE:
            // Set first, as enter_shipyard_screen opens the sub-screen that return_screen names
            // and would otherwise come straight back here.
            g.state.return_screen = SCREEN_SHIPYARD;
            return enter_shipyard_screen(g);
        case ITEM_FOULING: return choose_kind(g, FOULING);
        case ITEM_HULL: return choose_kind(g, HULL);
        case ITEM_RIGGING: return choose_kind(g, RIGGING);
        case ITEM_OVERHAUL: return choose_kind(g, OVERHAUL);
        case ITEM_BACK:
            current_item(g) = yard_here(g).yard_name_text;
            say(g, TEXT_WHAT_ELSE);
            return install_repair_menu(g);
        case ITEM_REPEAT_FOULING: return say(g, TEXT_FOULING_OFFER);
        case ITEM_REPEAT_HULL: return say(g, TEXT_HULL_OFFER);
        case ITEM_REPEAT_SAIL:
        case ITEM_REPEAT_STEAM: return repeat_rigging_offer(g);
        case ITEM_REPEAT_OVERHAUL: return say(g, TEXT_OVERHAUL_OFFER);
        case ITEM_COMMISSION_FOULING: return commission(g, TEXT_FOULING_DONE, scrape);
        case ITEM_COMMISSION_HULL: return commission(g, TEXT_HULL_DONE, mend_hull);
        case ITEM_COMMISSION_SAIL: return commission(g, TEXT_SAIL_DONE, mend_rigging);
        case ITEM_COMMISSION_STEAM: return commission(g, TEXT_STEAM_DONE, mend_rigging);
        case ITEM_COMMISSION_OVERHAUL: return commission(g, TEXT_FOULING_DONE, overhaul);
        default: take_common_menu_item(g, id); return;
    }
}
