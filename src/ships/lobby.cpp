// The shipyard lobby: the counter where ships are ordered, bought, paid for,
// sold and sent to the repair yard.
#include <algorithm>
#include <cstring>

#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "map/map_screens.h"
#include "map/ship_lists.h"
#include "music/music.h"
#include "ships/lobby.h"
#include "ships/ship_screens.h"
#include "ships/ships_common.h"
#include "ships/ships_tables.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/animation.h"
#include "ui/context.h"
#include "ui/format.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/talking_heads.h"

namespace {

constexpr uint16_t CLERK_SPEAKER = 0x0F;
constexpr uint16_t LOBBY_SONG = 1;
constexpr uint16_t MESSAGE_COLOURS = 0x570;
constexpr uint16_t LABEL_COLOURS = 0x4A27;

enum : uint16_t {
    ITEM_NEW_SHIP = 0x1F5,
    ITEM_USED_SHIPS = 0x1F6,
    ITEM_REPAIR = 0x1F7,
    ITEM_SELL = 0x1F8,
    ITEM_REPEAT_OFFER = 0x1F9,
    ITEM_ACCEPT_OFFER = 0x1FA,
    ITEM_ORDER = 0x1FB,
    ITEM_REPEAT_QUESTION = 0x1FC,
    ITEM_CHANGE_AMOUNT = 0x1FD,
    ITEM_PAY = 0x1FE,
    ITEM_INSTALMENTS = 0x1FF,
};

enum : uint16_t {
    TEXT_BACK_IN_LOBBY = 0x20B,
    TEXT_ORDERED = 0x20C,
    TEXT_ORDER_QUESTION = 0x211,
    TEXT_NO_FREE_SLOT = 0x212,
    TEXT_NO_USED_SHIP = 0x224,
    TEXT_BUILDS_NOTHING = 0x228,
    TEXT_GREETING = 0x317,
    TEXT_YARD_FULL = 0x32E,
    TEXT_SHIP_SHORT = 0x162,
    TEXT_OFFICE_SHORT = 0x163,
};

void say(Game& g, uint16_t text) { show_message(g, text); }

void install_lobby_menu(Game& g) { set_menu(g, g.ui.scene.menu_lists.lobby_menu); }

bool yard_is_full(Game& g) { return yard_here(g).dock_jobs >= YARD_JOB_LIMIT; }

void open_repair_yard(Game& g) {
    if (yard_is_full(g)) return say(g, TEXT_YARD_FULL);
    enter_repair_yard_screen(g);
}

// The tests run from the yard to the player's fleet, and the first that fails answers with its own
// message and leaves the lobby as it is. A zero in the first entry of buildable_types is enough to
// say that the yard builds nothing.
void open_new_build(Game& g) {
    ShipyardRecord& yard = yard_here(g);
    if (yard.buildable_types[0] == 0) return say(g, TEXT_BUILDS_NOTHING);
    if (yard.dock_jobs >= YARD_JOB_LIMIT) return say(g, TEXT_YARD_FULL);
    const uint16_t slot = first_free_fleet_slot(g);
    if (slot == 0) return say(g, TEXT_NO_FREE_SLOT);
    // Kept for place_order, which writes the new ship's record into this slot once the deposit is
    // paid.
    g.ships.free_fleet_slot = slot;
    enter_catalogue_screen(g, SCREEN_NEW_BUILD);
}

void open_used_ships(Game& g) {
    ShipyardRecord& yard = yard_here(g);
    // Index 0 is a valid used ship, so -1 stands for none found. The loop ends at the first slot
    // whose name is not empty.
    int first = -1;
    for (int i = 0; i < USED_SHIP_SLOTS && first < 0; ++i)
        if (yard.used_ships[i].ship_name[0] != 0) first = i;
    if (first < 0) return say(g, TEXT_NO_USED_SHIP);
    g.ships.catalogue_index = uint16_t(first);
    const uint16_t slot = first_free_fleet_slot(g);
    if (slot == 0) return say(g, TEXT_NO_FREE_SLOT);
    g.ships.free_fleet_slot = slot;
    enter_catalogue_screen(g, SCREEN_USED_SHIPS);
}

// The order of the ship named in the new-build catalogue: the deposit is
// in money_amount, the name in text_arg_j.
void place_order(Game& g) {
    ShipyardRecord& yard = yard_here(g);
    current_item(g) = yard.yard_name_text;
    // The index is held to the ten entries 0 to 9, so an index of 12 would read entry 9.
    const uint8_t type = yard.buildable_types[std::min<uint16_t>(g.ships.catalogue_index, 9)];
    ShipRecord* ship = ship_at(g, g.ships.free_fleet_slot);
    // These checks come before the debit, so a type out of range or a slot already taken ends the
    // order without costing money.
    if (type < 1 || type > SHIP_TYPE_COUNT || ship == nullptr || ship_in_use(*ship)) return;
    if (!debit_account(g, g.state.money_amount))
        return say(g, g.state.account_index == OFFICE_PAYS ? TEXT_OFFICE_SHORT : TEXT_SHIP_SHORT);

    *ship = ShipRecord{};
    // Fills just the template part of the record. The fields outside it keep the values of the
    // fresh record until they are set below.
    static_cast<ShipTemplate&>(*ship) = ship_type_record(g.state.image, type).ship_template;
    ++yard.dock_jobs;
    // The same location value is how ship_building_here later finds the ship. Delivery negates it
    // to put the ship in the port.
    ship->location = location_in_yard_here(g);
    ship->state_timer = g.ships.build_ticks;
    ship->hull_damage = 8;
    ship->builder_yard = uint8_t(yard.yard_name_text - YARD_NAME_TEXT_BASE);
    // Whole months, rounded down, and written before the message is shown.
    format_number16(uint16_t(g.ships.build_ticks / MONTH_TICKS), g.ui.text_arg_i);
    // ship_value counts in tens, the unit pay_instalment adds in: a deposit of 50000 is stored as
    // 5000. The debit above takes the full amount.
    ship->ship_value = uint16_t(g.state.money_amount / 10);
    std::memcpy(ship->ship_name, g.ui.text_arg_j.data(), NAME_LENGTH);
    say(g, TEXT_ORDERED);
    install_lobby_menu(g);
}

void back_to_lobby_menu(Game& g) {
    say(g, TEXT_BACK_IN_LOBBY);
    // The instalment dialog fills the ship list with ships under construction, so the list is
    // built again for the ships in port.
    list_ships_in_port(g);
    install_lobby_menu(g);
}

bool instalment_menu_shown(Game& g) {
    return g.ui.scene.menu_list == g.ui.scene.menu_lists.instalment_menu.data();
}

}  // namespace

void enter_shipyard_screen(Game& g) {
    g.ui.button_label_colours = LABEL_COLOURS;
    if (g.state.current_yard == 0) return;
    list_ships_in_port(g);
    // A visit that was left from one of the yard's inner screens resumes there, before any of the
    // lobby's music, pictures or menu is set up.
    const uint16_t sub_screen = g.state.return_screen;
    if (sub_screen == SCREEN_NEW_BUILD || sub_screen == SCREEN_USED_SHIPS)
        return enter_catalogue_screen(g, sub_screen);
    if (sub_screen == SCREEN_REPAIR_YARD) return enter_repair_yard_screen(g);

    play_song_file(g, LOBBY_SONG);
    ShipsVars& s = g.ships;
    s.lobby_hotspots = SHIPS_MENU_HOTSPOTS;
    begin_ships_screen(g, s.lobby_hotspots, SCREEN_SHIPYARD);
    g.core.idle_ticks = 0;
    g.ui.scene.current_speaker = CLERK_SPEAKER;
    // A sale whose money goes to a ship in the yard can leave the lobby locked, and entering it
    // afresh lifts that.
    s.lobby_locked = 0;
    s.lobby_slots = LOBBY_ANIMATION_SLOTS;
    AnimationSlot* const slots[] = {&s.lobby_slots[0], &s.lobby_slots[1]};
    set_animation_list(g, slots);

    load_screen_pictures(g, "WER.PAC", "WANIM.PAC");
    load_speaker_heads(g, CLERK_SPEAKER);
    g.ui.text_colour_table[0] = MESSAGE_COLOURS;

    // Taken once and cleared, so that the next entry greets the player again unless another
    // message has been left.
    const uint16_t message = s.lobby_message;
    s.lobby_message = 0;
    if (message == 0) {
        current_item(g) = yard_here(g).yard_name_text;
        // The two low bits pick one of four greetings, 0x317 to 0x31A: a value of 6 gives 2, hence
        // 0x319.
        queue_message(g, uint16_t(TEXT_GREETING + (get_clock_random(g) & 3)));
        install_lobby_menu(g);
    } else if (message == TEXT_ORDER_QUESTION) {
        queue_message(g, message);
        set_menu(g, g.ui.scene.menu_lists.order_menu);
    } else {
        queue_message(g, message);
        install_lobby_menu(g);
    }
}

void handle_shipyard_screen(Game& g) {
    if (g.core.current_screen != SCREEN_SHIPYARD) return;
    animate_talking_head(g);
    run_ambient_animations(g);
    const uint16_t id = g.core.clicked_hotspot;
    if (id == 0) return;
    // Cleared before it is acted on, so one click is handled once, even if the lobby is locked and
    // ignores it.
    g.core.clicked_hotspot = 0;

    // Tested ahead of the lock, so the player can still leave a locked lobby.
    if (id == ITEM_LEAVE) return enter_map_screen(g);
    if (g.ships.lobby_locked != 0) return;
    if (is_choice_item(id)) {
        ShipRecord* ship = chosen_ship(g, id);
        if (ship == nullptr) return;
        g.state.current_ship = image_offset_of(g.state.image, ship);
        // The sale and the instalments share the choice menu. dialog_mode, set when either dialog
        // starts, tells which one the chosen ship belongs to: 0 for the sale.
        return g.ships.dialog_mode == 0 ? offer_sale(g) : propose_instalment(g);
    }
    switch (id) {
        case ITEM_REPAIR: return open_repair_yard(g);
        case ITEM_NEW_SHIP: return open_new_build(g);
        case ITEM_USED_SHIPS: return open_used_ships(g);
        case ITEM_ORDER: return place_order(g);
        case ITEM_REPEAT_QUESTION: return say(g, TEXT_ORDER_QUESTION);
        case ITEM_INSTALMENTS: return start_instalments(g);
        case ITEM_CHANGE_AMOUNT: return change_instalment(g);
        case ITEM_PAY: return pay_instalment(g);
        case ITEM_SELL: return start_ship_sale(g);
        // limit_text holds the offer text that offer_sale last chose, with or without the purse.
        case ITEM_REPEAT_OFFER: return say(g, g.ships.limit_text);
        case ITEM_ACCEPT_OFFER: return accept_sale(g);
        case ITEM_BACK: return back_to_lobby_menu(g);
        case ITEM_SHIP_PAYS:
        case ITEM_OFFICE_PAYS:
            select_next_account(g);
            // The proposal depends on the paying account's balance, so a new payer needs a new
            // one. In the other menus the change of account is enough.
            if (instalment_menu_shown(g)) propose_instalment(g);
            return;
        default: take_common_menu_item(g, id); return;
    }
}
