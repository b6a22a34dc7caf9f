// The warehouse's goods: unloading a ship's hold into the office store and
// loading store goods into a ship. Goods keep their price and perish counter.
#include <algorithm>

#include "game.h"
#include "port/office.h"
#include "port/trade_rooms.h"
#include "port/warehouse.h"
#include "state/image.h"
#include "ui/format.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace {

// Moves goods between a ship's holds and the office store in two dialogs, each opened from the
// main menu and closed through back_to_warehouse_menu. An opening routine picks a ship or goods,
// an offer routine finds a place for them and fills current_item, trade_entry, trade_quantity and
// quantity_limit, step_goods_quantity changes the amount, and unload or load carries it out. The
// offer has to come first, because the later steps read those shared fields. The transfers look up
// the records again and check them before changing anything.
constexpr uint16_t QUANTITY_STEPS = 12;

auto& menus(Game& g) { return g.ui.scene.menu_lists; }

OfficeRecord* office(Game& g) { return find_office_record(g.state.image, g.state.current_office); }
ShipRecord* ship(Game& g) { return find_ship_record(g.state.image, g.state.current_ship); }

// Compares addresses, not contents: a dialog counts as open while the scene points at that very
// list.
bool on_show(Game& g, const MenuList& list) { return g.ui.scene.menu_list == list.data(); }

// Goods number 0 marks an empty hold, so the quantity is not looked at.
bool carries_goods(const ShipRecord& s) {
    for (int h = 0; h < CARGO_HOLDS; ++h)
        if (s.cargo_goods[h] != 0) return true;
    return false;
}

// The store slot for `goods`: the one holding them, else the first empty one; -1 for none.
int store_slot_for(const OfficeRecord& o, uint16_t goods) {
    // The search for a match runs to the end before an empty slot is considered, so goods are not
    // split over two slots. With slots {0, 7} and goods 7 the answer is 1, not 0.
    for (int i = 0; i < STORE_SLOTS; ++i)
        if (o.store_goods[i] == goods) return i;
    for (int i = 0; i < STORE_SLOTS; ++i)
        if (o.store_goods[i] == 0) return i;
    return -1;
}

// What a slot holds of `goods`: an empty slot holds nothing, whatever its count says.
uint16_t held_in_slot(const OfficeRecord& o, int slot, uint16_t goods) {
    return o.store_goods[slot] == goods ? o.store_quantities[slot] : 0;
}

// Reads the first hold with these goods, the same one hold_for picks.
uint16_t held_in_ship(const ShipRecord& s, uint16_t goods) {
    for (int h = 0; h < CARGO_HOLDS; ++h)
        if (s.cargo_goods[h] == goods) return s.cargo_quantities[h];
    return 0;
}

// The hold of the ship that holds `goods`, else its first empty one; -1 for none.
int hold_for(const ShipRecord& s, uint16_t goods) {
    for (int h = 0; h < CARGO_HOLDS; ++h)
        if (s.cargo_goods[h] == goods) return h;
    for (int h = 0; h < CARGO_HOLDS; ++h)
        if (s.cargo_goods[h] == 0) return h;
    return -1;
}

void offer_quantity(Game& g, uint16_t quantity) {
    // The dialog opens at its maximum, so the first useful step is downwards.
    g.state.trade_quantity = g.state.quantity_limit = quantity;
    format_number16(quantity, g.ui.text_arg_j);
}

}  // namespace

void back_to_warehouse_menu(Game& g, uint16_t text) {
    show_message(g, text);
    set_menu(g, menus(g).warehouse_main_menu);
}

void start_unloading(Game& g) {
    StateVars& st = g.state;
    auto& menu = g.ui.scene.choice_menu;
    menu.fill(0);
    size_t n = 0;
    uint16_t last = 0;
    // The fleet list ends at the first 0 or at FLEET_SIZE.
    for (uint16_t i = 0; i < FLEET_SIZE && st.ship_list[i] != 0; ++i) {
        const ShipRecord* s = find_ship_record(st.image, st.ship_list[i]);
        if (s == nullptr || !carries_goods(*s)) continue;
        // The item number carries the ship's place in ship_list, not its place in the menu. If
        // ships 0 and 2 have cargo, the menu holds ITEM_FIRST_SHIP and ITEM_FIRST_SHIP + 2, and
        // take_unloading_ship subtracts the base again.
        last = menu[n++] = uint16_t(ITEM_FIRST_SHIP + i);
    }
    menu[n] = ITEM_CANCEL;
    if (n == 0) return show_message(g, TEXT_NO_CARGO);
    // With a single candidate there is nothing to choose, so its hold is offered at once.
    if (n == 1) return take_unloading_ship(g, last);
    show_message(g, TEXT_CHOOSE_UNLOADING_SHIP);
    set_menu(g, menu);
}

void take_unloading_ship(Game& g, uint16_t item) {
    StateVars& st = g.state;
    const uint16_t chosen = st.ship_list[item - ITEM_FIRST_SHIP];
    if (find_ship_record(st.image, chosen) == nullptr) return;
    st.current_ship = chosen;
    st.selected_office = 0;
    g.port.unload_hold = BEFORE_FIRST_HOLD;
    show_message(g, TEXT_SHIP_CHOSEN);
    offer_next_hold(g);
}

void offer_next_hold(Game& g) {
    StateVars& st = g.state;
    const ShipRecord* s = ship(g);
    const OfficeRecord* o = office(g);
    if (s == nullptr || o == nullptr) return back_to_warehouse_menu(g, TEXT_NO_STORE_SLOT);
    // unload_hold is twice the hold number. BEFORE_FIRST_HOLD read as signed is -2, which gives -1
    // here, so the first k lands on hold 0.
    const int after = int16_t(g.port.unload_hold) / 2;
    // Starts behind the hold last offered and comes to that one last, so a ship with one suitable
    // hold is offered the same hold again.
    for (int k = 1; k <= CARGO_HOLDS; ++k) {
        const int h = (after + k + CARGO_HOLDS) % CARGO_HOLDS;
        const uint16_t goods = s->cargo_goods[h];
        if (goods == 0) continue;
        const int slot = store_slot_for(*o, goods);
        if (slot < 0) continue;
        g.port.unload_hold = uint16_t(2 * h);
        // Set before the room is computed: compute_office_room_for_good gets no goods argument, so
        // it has to find them in the state.
        st.current_item = goods;
        st.trade_entry = uint16_t(2 * slot);
        st.limit_text = TEXT_UNLOAD_STEP;  // a step says this, whatever an earlier dialog left
        const uint16_t held = s->cargo_quantities[h];
        offer_quantity(g, std::min(held, compute_office_room_for_good(g)));
        return set_menu(g, menus(g).unloading_menu);
    }
    back_to_warehouse_menu(g, TEXT_NO_STORE_SLOT);
}

void unload(Game& g) {
    StateVars& st = g.state;
    const uint16_t q = st.trade_quantity;
    ShipRecord* s = ship(g);
    OfficeRecord* o = office(g);
    // Both fields hold doubled indices. An untouched BEFORE_FIRST_HOLD becomes 32767 here and
    // fails the range check below.
    const int h = g.port.unload_hold / 2, slot = st.trade_entry / 2;
    // The index checks stand before the array reads, and the goods must still be those of the
    // offer.
    const bool found = s != nullptr && o != nullptr && h < CARGO_HOLDS && slot < STORE_SLOTS &&
                       s->cargo_goods[h] == st.current_item &&
                       (o->store_goods[slot] == st.current_item || o->store_goods[slot] == 0);
    // A refusal leaves the dialog open with its quantity unchanged.
    if (q == 0 || !found || s->cargo_quantities[h] < q) return show_message(g, TEXT_NOTHING);
    // Must precede the line that names the slot's goods. An empty slot with a leftover count of 30
    // that takes 20 must end at 20, and held_in_slot gives 0 only while the slot is still unnamed.
    o->store_quantities[slot] = uint16_t(held_in_slot(*o, slot, st.current_item) + q);
    o->store_goods[slot] = st.current_item;
    // The arriving price and perish counter replace the slot's own, with no averaging: 40 stored
    // at 10 plus 5 arriving at 12 become 45 at 12.
    o->store_prices[slot] = s->cargo_prices[h];
    o->store_perish[slot] = s->cargo_perish[h];
    s->cargo_quantities[h] = uint16_t(s->cargo_quantities[h] - q);
    // Goods number 0 frees the hold for other goods.
    if (s->cargo_quantities[h] == 0) s->cargo_goods[h] = s->cargo_prices[h] = s->cargo_perish[h] = 0;
    back_to_warehouse_menu(g, TEXT_MOVED);
}

void start_loading(Game& g) {
    StateVars& st = g.state;
    const OfficeRecord* o = office(g);
    auto& menu = g.ui.scene.goods_menu;
    menu.fill(0);
    size_t n = 0;
    uint16_t last = 0;
    // A null office skips the loop and ends in the empty-store message. The menu items are the
    // goods numbers themselves, which act_on recognises by their range.
    for (int i = 0; o != nullptr && i < STORE_SLOTS; ++i)
        if (o->store_goods[i] != 0) last = menu[n++] = o->store_goods[i];
    menu[n] = ITEM_CANCEL;
    st.limit_text = TEXT_LOAD_STEP;
    // The ship search of a new loading dialog starts at the head of the fleet.
    st.list_cursor = 0;
    if (n == 0) return show_message(g, TEXT_STORE_EMPTY);
    if (n == 1) return take_loading_goods(g, last);
    show_message(g, TEXT_CHOOSE_GOODS);
    set_menu(g, menu);
}

void take_loading_goods(Game& g, uint16_t goods) {
    g.state.current_item = goods;
    // Until a ship has been offered, a fruitless search ends after one pass.
    g.port.ship_found = 0;
    offer_next_loading_ship(g);
}

void offer_next_loading_ship(Game& g) {
    StateVars& st = g.state;
    const OfficeRecord* o = office(g);
    const int slot = o != nullptr ? store_slot_for(*o, st.current_item) : -1;
    // store_slot_for may answer with an empty slot, so the match has to be checked again.
    if (slot < 0 || o->store_goods[slot] != st.current_item) return back_to_warehouse_menu(g, TEXT_NO_SHIP_ROOM);
    // The first pass runs from the cursor to the end of the fleet, the second from the start. With
    // room in ships 0 and 2, repeated calls offer 0, 2 and 0 again.
    for (int pass = 0; pass < 2; ++pass) {
        for (uint16_t i = st.list_cursor; i < FLEET_SIZE && st.ship_list[i] != 0; ++i) {
            const ShipRecord* s = find_ship_record(st.image, st.ship_list[i]);
            const uint16_t room = s != nullptr ? compute_ship_room_for_good(g, st.current_item, *s) : 0;
            if (room == 0) continue;
            g.port.ship_found = 1;
            st.current_ship = st.ship_list[i];
            st.list_cursor = uint16_t(i + 1);
            st.trade_entry = uint16_t(2 * slot);
            const uint16_t stored = o->store_quantities[slot];
            offer_quantity(g, std::min(stored, room));
            show_message(g, TEXT_LOADING_OFFER);
            return set_menu(g, menus(g).loading_menu);
        }
        // Next ship goes round again, once one has been offered.
        if (g.port.ship_found == 0) break;
        st.list_cursor = 0;
    }
    back_to_warehouse_menu(g, TEXT_NO_SHIP_ROOM);
}

void load(Game& g) {
    StateVars& st = g.state;
    const uint16_t q = st.trade_quantity;
    ShipRecord* s = ship(g);
    OfficeRecord* o = office(g);
    const int slot = st.trade_entry / 2;
    // The hold is searched for now, not remembered from the offer; a missing ship gives -1 and
    // fails the test on h below.
    const int h = s != nullptr ? hold_for(*s, st.current_item) : -1;
    const bool found = o != nullptr && h >= 0 && slot < STORE_SLOTS && o->store_goods[slot] == st.current_item &&
                       o->store_quantities[slot] >= q;
    if (q == 0 || !found) return show_message(g, TEXT_NOTHING);
    // Counted before the hold is named, so that a leftover count in an empty hold is not added.
    s->cargo_quantities[h] = uint16_t(held_in_ship(*s, st.current_item) + q);
    s->cargo_goods[h] = st.current_item;
    s->cargo_prices[h] = o->store_prices[slot];
    s->cargo_perish[h] = o->store_perish[slot];
    o->store_quantities[slot] = uint16_t(o->store_quantities[slot] - q);
    if (o->store_quantities[slot] == 0) o->store_goods[slot] = o->store_prices[slot] = o->store_perish[slot] = 0;
    back_to_warehouse_menu(g, TEXT_MOVED);
}

void step_goods_quantity(Game& g) {
    StateVars& st = g.state;
    // A twelfth of the limit, rounded down but at least 1: a limit of 100 steps by 8, a limit of 5
    // by 1.
    int32_t step = std::max(st.quantity_limit / QUANTITY_STEPS, 1);
    if (g.ui.pressed_buttons == RIGHT_BUTTON) step = -step;
    int32_t quantity = st.trade_quantity + step;
    uint16_t text = st.limit_text;
    if (quantity <= 0) {
        quantity = 0;
        text = TEXT_NOTHING;
    }
    // Stepping up stops at the limit: from 92 with a step of 8 it reaches 100 and stays there.
    quantity = std::min<int32_t>(quantity, st.quantity_limit);
    st.trade_quantity = uint16_t(quantity);
    format_number16(st.trade_quantity, g.ui.text_arg_j);
    uint32_t receiver = 0;
    // The open menu tells which side receives: the ship when loading, otherwise the store slot.
    if (on_show(g, menus(g).loading_menu)) {
        if (const ShipRecord* s = ship(g)) receiver = held_in_ship(*s, st.current_item);
    } else if (const OfficeRecord* o = office(g); o != nullptr && st.trade_entry / 2 < STORE_SLOTS) {
        receiver = held_in_slot(*o, st.trade_entry / 2, st.current_item);
    }
    // Shows what the receiver would hold afterwards, held at 65535 so that the 16-bit figure
    // cannot wrap.
    format_number16(uint16_t(std::min<uint32_t>(receiver + st.trade_quantity, 0xFFFF)), g.ui.text_arg_i);
    show_message(g, text);
    refresh_menu(g, 0);
}
