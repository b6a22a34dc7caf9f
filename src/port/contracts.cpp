/*
 * Hands over goods that contracts ask for at the current port, and runs the scene in which a
 * contract on offer is presented. Both parts work from current_port_index and the zero-terminated
 * ship_list, which must be filled beforehand. deliver_contract_cargo looks for a contract due here
 * and lets deliver_from_ships unload one hold for it. run_contract_offer finds the contract behind
 * a map marker, stores its offset, remark and menu in g.port, and then runs its own frame loop
 * until the player leaves or board_ship succeeds.
 */
#include "port/contracts.h"

#include <algorithm>

#include "core/display.h"
#include "core/packed.h"
#include "game.h"
#include "port/office.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "ui/animation.h"
#include "ui/command_keys.h"
#include "ui/dirty_rects.h"
#include "ui/films.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

constexpr char SCENE_PICTURE[] = "FLM\\Film_21.PAC";
constexpr char SCENE_BANK[] = "FLM\\Film_22.PAC";
constexpr uint16_t SCENE_TEXT_COLOURS = 0x4A7C;
constexpr uint16_t SCENE_BUBBLE_X = 125, SCENE_BUBBLE_Y = 21;
constexpr uint16_t SCENE_SAY_TICKS = 60, SCENE_NEXT_TICKS = 80;
constexpr uint16_t SCENE_SLOTS = 3;
constexpr uint16_t TEXT_PORT_NAME_BASE = 0x50;  // + port number

// ITEM_GOODS_LEAVE and TEXT_DESTINATION_STATE share the number 0x388 without clashing: the first
// is compared with clicks, the second is a base for queued texts.
enum : uint16_t {
    ITEM_REPEAT = 0x385,
    ITEM_PASSENGERS_LEAVE = 0x387,
    ITEM_GOODS_LEAVE = 0x388,
    ITEM_TAKE = 0x38E,
    TEXT_GOODS_REMARK = 0x386,
    TEXT_PASSENGER_REMARK = 0x38F,
    TEXT_DESTINATION_STATE = 0x388,  // + the destination's port_status
    TEXT_CHOOSE_SHIP = 0x391,
    TEXT_NO_FREE_BERTHS = 0x392,
    TEXT_SHIP_TOO_WORN = 0x394,
};
// A worst wear of exactly 30 may still board; 31 is refused.
constexpr uint8_t WORN_LIMIT = 30;
constexpr uint16_t SHOWN_DEMANDS = 6;

uint16_t current_port_number(Game& g) { return uint16_t(g.state.current_port_index + 1); }

// The sum is made in 64 bits and held at the int32_t limits, so a purse of 2,147,483,000 plus
// 1,000 stops at 2,147,483,647 instead of wrapping.
int32_t plus_money(int32_t balance, int64_t amount) {
    return int32_t(std::clamp<int64_t>(balance + amount, INT32_MIN, INT32_MAX));
}

// A text's words up to its '#' into a text argument.
void copy_text_to_arg(Game& g, uint16_t text, TextArg& arg) {
    const std::span<const uint8_t> bytes = text_bytes(g, text);
    size_t n = 0;
    // Stops one byte short of the argument's size, so there is always room for the closing '#'; a
    // longer text is cut.
    for (; n + 1 < arg.size() && n < bytes.size() && bytes[n] != '#' && bytes[n] != 0; ++n) arg[n] = bytes[n];
    arg[n] = '#';
}

// Only the first matching entry among the port's shown demands is lowered, and the tonnage counts
// only if there is one. The quantity may go negative: 40 less 60 leaves -20. The floor at
// INT16_MIN keeps the narrowing from wrapping.
void lower_demand(Game& g, uint16_t goods, uint16_t n) {
    GameState& image = g.state.image;
    const PortRecord& port = port_record(image, current_port_number(g));
    for (uint16_t i = 0; i < SHOWN_DEMANDS && port.demands[i] != 0; ++i) {
        MarketEntry* e = find_demand_entry(image, port.demands[i]);
        if (e == nullptr || e->goods != goods) continue;
        e->quantity = int16_t(std::max(int{e->quantity} - n, int{INT16_MIN}));
        add_traded_tonnage(g, goods, n);
        return;
    }
}

// Unloads at most one hold per call, the first in list order with the right goods. With 100 open
// and 60 in the hold, 60 are delivered and 40 stay open for a later call. The caller has checked
// that something is still open.
bool deliver_from_ships(Game& g, ContractRecord& contract) {
    StateVars& s = g.state;
    for (uint16_t i = 0; i < FLEET_SIZE && s.ship_list[i] != 0; ++i) {
        ShipRecord* ship = find_ship_record(s.image, s.ship_list[i]);
        if (ship == nullptr) continue;
        for (int h = 0; h < CARGO_HOLDS; ++h) {
            if (ship->cargo_goods[h] != contract.kind) continue;
            s.current_item = contract.kind;
            const uint16_t n = std::min<uint16_t>(contract.open_amount, ship->cargo_quantities[h]);
            contract.open_amount = uint16_t(contract.open_amount - n);
            ship->cargo_quantities[h] = uint16_t(ship->cargo_quantities[h] - n);
            // An emptied hold loses its goods number too, so the next call passes over it and
            // finds the next one.
            if (ship->cargo_quantities[h] == 0) ship->cargo_goods[h] = ship->cargo_prices[h] = ship->cargo_perish[h] = 0;
            format_number16(n, g.ui.text_arg_j);
            s.trade_quantity = n;
            const int64_t pay = int64_t{n} * contract.pay_per_unit;
            ship->purse = plus_money(ship->purse, pay);
            PlayerRecord& player = current_player(g);
            player.trade_income = plus_money(player.trade_income, pay);
            format_money(int32_t(std::min<int64_t>(pay, INT32_MAX)), g.ui.text_arg_i);
            // The message arguments and trade state are filled in before the film plays, since its
            // message may draw on them.
            play_film_message(g, delivery_film);
            lower_demand(g, contract.kind, n);
            return true;
        }
    }
    return false;
}

// Says a text in the scene: the agent's slot starts its gesture again.
void say_in_scene(Game& g, uint16_t text) {
    // The slot is null when the list has no third animation; the text is then said without the
    // gesture.
    if (AnimationSlot* slot = g.ui.scene.listed_slots[SCENE_SLOTS - 1]) slot->words[SLOT_DELAY] = slot->words[SLOT_FRAME_POS] = 0;
    queue_message(g, text);
    // Set after queueing, so that the scene's own display time is the one that stands.
    g.core.message_show_ticks = SCENE_SAY_TICKS;
}

void set_up_scene(Game& g) {
    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    set_hotspot_table(g, g.port.contract_hotspots);
    // Drops texts and clicks left from the previous screen; a stale click would otherwise be taken
    // as an answer in the offer loop.
    c.message_text = c.next_message = c.clicked_hotspot = 0;
    c.current_screen = SCREEN_CONTRACT;
    ui.hotspot_origin_x = ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;
    load_screen_pictures(g, SCENE_PICTURE, SCENE_BANK);
    if (const FilmDescriptor* film = find_film(g, delivery_film)) {
        set_animation_list(g, {film->slots[0], film->slots[1], film->slots[2]});
        if (AnimationSlot* slot = ui.scene.listed_slots[SCENE_SLOTS - 1])
            slot->words[SLOT_DELAY] = slot->words[SLOT_FRAME_POS] = 0;
    }
    ui.text_colour_table[0] = SCENE_TEXT_COLOURS;
    ui.scene.bubble_x = SCENE_BUBBLE_X;
    ui.scene.bubble_y = SCENE_BUBBLE_Y;
    // contract_menu must already point at the goods or passenger menu, so the caller chooses it
    // before this call.
    set_menu(g, {g.port.contract_menu, MENU_LIST_WORDS});
}

// The frame services of the scene, up to the page flip.
void run_scene_frame(Game& g) {
    CoreVars& c = g.core;
    // The counter makes the full copy last over several page flips: a value of 2 covers two frames
    // in a row. The dirty list is emptied because the whole page has just been copied.
    if (c.full_redraw_frames != 0) {
        --c.full_redraw_frames;
        copy_buffer_to_page(g);
        clear_dirty_list(g);
    }
    restore_dirty_rects(g);
    if (c.status_rows_refresh != 0) {
        --c.status_rows_refresh;
        copy_status_rows_to_page(g);
    }
    handle_command_keys(g);
    poll_pointer(g);
    track_button_clicks(g);
    run_ambient_animations(g);
    // A text queued in the scene stays longer than one queued elsewhere.
    const bool next_starts =
        c.message_text != 0 && c.message_delay_ticks == 0 && c.message_show_ticks == 0 && c.next_message != 0;
    // The test above has to be taken before this step, which may move the message state on, and
    // the longer time written after it.
    run_message_step(g);
    if (next_starts) c.message_show_ticks = SCENE_NEXT_TICKS;
    // Drawn after everything else, so the cursor lies on top of the finished frame.
    draw_pointer_cursor(g);
    flip_page(g);
}

// Boards the offered contract's passengers onto ship_list entry `i`; false when the ship is too worn.
bool board_ship(Game& g, uint16_t i) {
    // All checks come before the first change, so a refusal leaves ship and contract as they were.
    StateVars& s = g.state;
    ShipRecord* ship = find_ship_record(s.image, s.ship_list[i]);
    ContractRecord* contract = find_contract_record(s.image, g.port.offered_contract);
    if (ship == nullptr || contract == nullptr) return false;
    if (find_worst_wear(g, *ship) > WORN_LIMIT) {
        say_in_scene(g, TEXT_SHIP_TOO_WORN);
        return false;
    }
    ship->passenger_contract = g.port.offered_contract;
    // Ports count from 1, so 0 matches none and the contract is no longer on offer anywhere.
    contract->offer_port = 0;
    contract->countdown = int16_t(contract->period);
    // Every berth is taken and paid, whatever the contract's amount.
    ship->passengers_aboard = ship->passenger_berths;
    // The fare is paid on boarding: 40 berths at 500 each add 20,000 to the purse.
    ship->purse = plus_money(ship->purse, int64_t{contract->pay_per_unit} * ship->passenger_berths);
    return true;
}

}  // namespace

// Returns after the first delivery, so one call plays at most one delivery film. If no listed ship
// carries the goods, the next contract is tried.
void deliver_contract_cargo(Game& g) {
    GameState& image = g.state.image;
    const PortRecord& port = port_record(image, current_port_number(g));
    for (ContractRecord& contract : image.contract_table) {
        if (contract.destination != current_port_number(g) || contract.kind >= PASSENGER_KIND ||
            contract.open_amount == 0 || port.port_status < contract.required_status)
            continue;
        if (deliver_from_ships(g, contract)) return;
    }
}

// Marker k stands for the k-th contract offered here, counted from 0 and including goods contracts
// with nothing open. For k = 2 the counter drops to 1, then 0, and at the third contract to -1,
// which ends the skipping. If that one has nothing open, the next usable one is returned.
const ContractRecord* find_marker_contract(Game& g, uint16_t k) {
    const uint16_t port = current_port_number(g);
    int counter = k;
    for (const ContractRecord& contract : g.state.image.contract_table) {
        if (contract.offer_port != port) continue;
        if (counter >= 0 && --counter >= 0) continue;
        if (contract.kind >= PASSENGER_KIND || contract.open_amount != 0) return &contract;
    }
    return nullptr;
}

Listed list_ships_with_free_berths(Game& g) {
    StateVars& s = g.state;
    auto& menu = g.ui.scene.choice_menu;
    menu.fill(0);
    size_t n = 0;
    Listed listed;
    for (uint16_t i = 0; i < FLEET_SIZE && s.ship_list[i] != 0; ++i) {
        const ShipRecord* ship = find_ship_record(s.image, s.ship_list[i]);
        if (ship == nullptr || ship->passenger_berths == 0 || ship->passenger_contract != 0) continue;
        // The id carries the position in ship_list, not the menu row: with ships 0 and 2 eligible
        // the ids are ITEM_FIRST_SHIP and ITEM_FIRST_SHIP + 2. The caller subtracts the base to
        // get the index back.
        menu[n++] = uint16_t(ITEM_FIRST_SHIP + i);
        listed = {uint16_t(listed.count + 1), uint16_t(ITEM_FIRST_SHIP + i)};
    }
    menu[n] = TEXT_SHIP_CHOICE_BACK;
    return listed;
}

// Returns -1 if there is nothing to offer, 0 if the player leaves and 1 once passengers have
// boarded. Each -1 comes before set_up_scene, so the screen on show is not replaced.
int16_t run_contract_offer(Game& g, uint16_t marker) {
    StateVars& s = g.state;
    CoreVars& c = g.core;
    if (s.ship_list[0] == 0) return -1;
    const ContractRecord* contract = find_marker_contract(g, uint16_t(marker - HOTSPOT_FIRST_MARKER));
    if (contract == nullptr) return -1;

    g.port.offered_contract = image_offset_of(s.image, contract);
    format_money(contract->pay_per_unit, g.ui.text_arg_l);
    s.quantity_limit = contract->amount;
    s.current_item = contract->kind;
    const bool passengers = contract->kind >= PASSENGER_KIND;
    if (!passengers) {
        s.trade_quantity = contract->amount;
        g.port.contract_remark = TEXT_GOODS_REMARK;
        g.port.contract_menu = g.ui.scene.menu_lists.goods_contract_menu.data();
    } else {
        const Listed eligible = list_ships_with_free_berths(g);
        if (eligible.count == 0) return -1;
        const ShipRecord* last = find_ship_record(s.image, s.ship_list[eligible.last - ITEM_FIRST_SHIP]);
        // The figure shown is capped by the last eligible ship: 120 passengers and 80 berths show
        // 80.
        s.trade_quantity = std::min(contract->amount, last->passenger_berths);
        g.port.contract_remark = TEXT_PASSENGER_REMARK;
        g.port.contract_menu = g.ui.scene.menu_lists.passenger_contract_menu.data();
    }
    format_number16(s.trade_quantity, g.ui.text_arg_i);

    set_up_scene(g);
    copy_text_to_arg(g, uint16_t(TEXT_PORT_NAME_BASE + contract->destination), g.ui.text_arg_j);
    const uint16_t status = port_record(s.image, contract->destination).port_status;
    // Queued only now because set_up_scene clears the message fields. The destination's state is
    // said first, then the remark.
    queue_message(g, uint16_t(TEXT_DESTINATION_STATE + status));
    queue_message(g, g.port.contract_remark);
    c.message_show_ticks = SCENE_SAY_TICKS;
    c.full_redraw_frames = 2;

    for (;;) {
        run_scene_frame(g);
        if (c.clicked_hotspot == 0) {
            say_idle_remarks(g);
            continue;
        }
        const uint16_t id = c.clicked_hotspot;
        // Cleared before acting, so one click is answered once.
        c.clicked_hotspot = 0;
        note_click(g);
        if (id == ITEM_REPEAT) {
            say_in_scene(g, g.port.contract_remark);
            c.full_redraw_frames = 2;
        } else if (id == ITEM_PASSENGERS_LEAVE || id == ITEM_GOODS_LEAVE || id == TEXT_SHIP_CHOICE_BACK) {
            // Going back from the choice of ships also ends the whole scene, not just that menu.
            return 0;
        } else if (id == ITEM_TAKE && passengers) {
            // Listed afresh to build the choice menu. A single ship boards without a choice; if it
            // is too worn, the agent says so and the loop goes on.
            const Listed eligible = list_ships_with_free_berths(g);
            if (eligible.count == 1) {
                if (board_ship(g, uint16_t(eligible.last - ITEM_FIRST_SHIP))) return 1;
            } else if (eligible.count == 0) {
                say_in_scene(g, TEXT_NO_FREE_BERTHS);
            } else {
                set_menu(g, g.ui.scene.choice_menu);
                say_in_scene(g, TEXT_CHOOSE_SHIP);
            }
        } else if (id >= ITEM_FIRST_SHIP && id <= ITEM_LAST_SHIP && passengers) {
            if (board_ship(g, uint16_t(id - ITEM_FIRST_SHIP))) return 1;
        } else if (id == uint16_t(MENU_UP_ID) || id == uint16_t(MENU_DOWN_ID)) {
            refresh_menu(g, id == uint16_t(MENU_UP_ID) ? -1 : 1);
        }
    }
}
