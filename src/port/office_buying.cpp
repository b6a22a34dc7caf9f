// Buying in the office: a good the port supplies, where it goes, how much.
#include <algorithm>
#include <span>

#include "game.h"
#include "port/office.h"
#include "port/trade_rooms.h"
#include "port/trading.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/format.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace {

// Money as the dialog shows it; sums beyond the 32-bit range do not occur
// with 16-bit quantities and prices, but are held at its end rather than wrapped.
int32_t money_of(int64_t tenths) {
    return int32_t(std::clamp<int64_t>(tenths, INT32_MIN, INT32_MAX));
}

// The last element is left unwritten, so it keeps the 0 of the callers' fill; an item that would
// need it is dropped.
void append(std::span<uint16_t> menu, size_t& n, uint16_t item) {
    if (n + 1 < menu.size()) menu[n++] = item;
}

MarketEntry* supply_entry(Game& g) { return find_offer_entry(g.state.image, g.state.trade_entry); }

void show_buy_amounts(Game& g) {
    StateVars& s = g.state;
    format_number16(s.trade_quantity, g.ui.text_arg_j);
    format_money(money_of(int64_t{s.trade_quantity} * s.unit_price), g.ui.text_arg_i);
}

// The destination chosen: the office store (ITEM_OFFICE_STORE) or ship_list entry item - 0x11E.
void take_destination(Game& g, uint16_t item) {
    StateVars& s = g.state;
    MenuList& buy_menu = g.ui.scene.menu_lists.office_buy_menu;
    uint16_t room = 0;
    if (item == ITEM_OFFICE_STORE) {
        if (s.current_office == 0) return;
        s.selected_office = s.current_office;
        // One of current_ship and selected_office is cleared whenever the other is set.
        // compute_buy_limit tells ship from store by current_ship, so a value left from the last
        // trade would give the wrong limit text.
        s.current_ship = 0;
        select_account_of_holder(g);
        buy_menu[1] = ITEM_BUY_INTO_STORE;
        room = compute_office_room_for_good(g);
        // With no room the function ends before the limit is computed and before set_menu, so the
        // menu of the previous step stays up.
        if (room == 0) return show_message(g, TEXT_NO_SHIP_NOR_OFFICE);
    } else {
        const ShipRecord* ship = find_ship_record(s.image, s.ship_list[item - ITEM_FIRST_SHIP]);
        if (ship == nullptr) return;
        s.current_ship = s.ship_list[item - ITEM_FIRST_SHIP];
        s.selected_office = 0;
        select_account_of_holder(g);
        // Element 1 of the buy menu is the confirming item; it changes with the destination,
        // though both variants lead to confirm_purchase.
        buy_menu[1] = ITEM_BUY_INTO_SHIP;
        room = compute_ship_room_for_good(g, s.current_item, *ship);
        if (room == 0) return show_message(g, TEXT_NO_ROOM_IN_SHIP);
    }
    // compute_buy_limit starts from destination_room, so the room has to be stored before the
    // call.
    s.destination_room = room;
    compute_buy_limit(g);
    // The question is whether the account covers a single unit. The buy menu opens even if it does
    // not, which leaves the player the choice of another account; confirm_purchase refuses a
    // quantity of 0.
    if (compare_account_balance(g, s.unit_price).covers)
        show_message(g, TEXT_BUY_PROPOSAL);
    else
        show_message(g, s.current_ship != 0 ? TEXT_SHIP_CANNOT_PAY : TEXT_OFFICE_CANNOT_PAY);
    set_menu(g, buy_menu);
}

}  // namespace

// The ship goes first, and the office is looked up when no ship record is found. With neither,
// reads give 0 and writes do nothing, so callers that must store something test exists().
GoodsHolder::GoodsHolder(Game& g) {
    ship_ = find_ship_record(g.state.image, g.state.current_ship);
    if (ship_ == nullptr) office_ = find_office_record(g.state.image, g.state.selected_office);
}

uint16_t GoodsHolder::goods(int slot) const {
    return ship_ ? ship_->cargo_goods[slot] : office_ ? office_->store_goods[slot] : 0;
}

uint16_t GoodsHolder::quantity(int slot) const {
    return ship_ ? ship_->cargo_quantities[slot] : office_ ? office_->store_quantities[slot] : 0;
}

// The four arrays run in parallel, so a slot's good, quantity, price and perish value are written
// together.
void GoodsHolder::set(int slot, uint16_t goods, uint16_t quantity, uint16_t price, uint16_t perish) {
    if (ship_) {
        ship_->cargo_goods[slot] = goods;
        ship_->cargo_quantities[slot] = quantity;
        ship_->cargo_prices[slot] = price;
        ship_->cargo_perish[slot] = perish;
    } else if (office_) {
        office_->store_goods[slot] = goods;
        office_->store_quantities[slot] = quantity;
        office_->store_prices[slot] = price;
        office_->store_perish[slot] = perish;
    }
}

// A step is an eighth of the whole, rounded down but at least 1: 100 gives 12, and 5 gives 1
// instead of 0. A right click makes it negative.
int quantity_step(Game& g, uint16_t whole) {
    const int step = std::max(1, whole / 8);
    return g.ui.pressed_buttons == RIGHT_BUTTON ? -step : step;
}

// Good, price and perish value stay as they are, even when the quantity becomes 0.
void GoodsHolder::set_quantity(int slot, uint16_t quantity) {
    if (ship_)
        ship_->cargo_quantities[slot] = quantity;
    else if (office_)
        office_->store_quantities[slot] = quantity;
}

void start_purchase(Game& g) {
    StateVars& s = g.state;
    // Set before anything else, because handle_good_choice, handle_ship_choice and switch_account
    // choose between buying and selling by it.
    s.trade_direction = TRADE_BUYING;
    if (s.ship_list[0] == 0 && s.current_office == 0) return return_to_office_menu(g, TEXT_NO_SHIP_NOR_OFFICE);
    const Listed listed = list_port_offers(g);
    if (listed.count == 0) return return_to_office_menu(g, TEXT_NOTHING_SUPPLIED);
    // A single good needs no menu: listed.last is passed on as if it had been clicked.
    if (listed.count == 1) return choose_good_to_buy(g, listed.last);
    show_message(g, TEXT_CHOOSE_GOOD_TO_BUY);
    set_menu(g, g.ui.scene.goods_menu);
}

Listed list_port_offers(Game& g) {
    StateVars& s = g.state;
    const PortRecord& port = port_record(s.image, s.current_port_index + 1);
    auto& menu = g.ui.scene.goods_menu;
    menu.fill(0);
    size_t n = 0;
    Listed listed;
    for (uint16_t position = 0; position < 2; ++position) {
        const MarketEntry* e = find_offer_entry(s.image, port.offers[position]);
        // A supply of 0 or less has nothing to sell.
        if (e == nullptr || e->quantity <= 0 || e->goods < 1 || e->goods > GOODS_COUNT) continue;
        append(menu, n, e->goods);
        // Remembers which of the two offers the good came from; choose_good_to_buy finds the entry
        // again through this.
        s.good_slot_map[e->goods] = position;
        listed = {uint16_t(listed.count + 1), e->goods};
    }
    append(menu, n, TEXT_BACK);
    return listed;
}

void handle_good_choice(Game& g, uint16_t goods) {
    if (g.state.trade_direction == TRADE_BUYING)
        choose_good_to_buy(g, goods);
    else
        choose_good_to_sell(g, goods);
}

void choose_good_to_buy(Game& g, uint16_t goods) {
    StateVars& s = g.state;
    const PortRecord& port = port_record(s.image, s.current_port_index + 1);
    // The mask keeps the index within the two offers whatever the map holds, and the comparison
    // below turns away a position that no longer belongs to this good.
    const MarketEntry* e = find_offer_entry(s.image, port.offers[s.good_slot_map[goods] & 1]);
    if (e == nullptr || e->goods != goods) return;
    s.current_item = goods;
    s.trade_entry = port.offers[s.good_slot_map[goods] & 1];
    s.unit_price = e->price;
    format_money(s.unit_price, g.ui.text_arg_l);
    // The stock is signed in the record and unsigned here; without the clamp a negative stock
    // would turn into a huge one.
    s.available_quantity = uint16_t(std::max<int16_t>(e->quantity, 0));
    format_number16(s.available_quantity, g.ui.text_arg_p);

    auto& menu = g.ui.scene.choice_menu;
    menu.fill(0);
    size_t n = 0;
    uint16_t count = 0, last = 0;
    if (s.current_office != 0) {
        append(menu, n, ITEM_OFFICE_STORE);
        count = 1, last = ITEM_OFFICE_STORE;
    }
    // The list ends at its first 0. The item number carries the index, so the third ship becomes
    // 0x120 and take_destination subtracts 0x11E to get 2.
    for (uint16_t i = 0; i < FLEET_SIZE && s.ship_list[i] != 0; ++i) {
        append(menu, n, uint16_t(ITEM_FIRST_SHIP + i));
        ++count, last = uint16_t(ITEM_FIRST_SHIP + i);
    }
    append(menu, n, TEXT_BACK);
    if (count == 0) return show_message(g, TEXT_NO_DESTINATION);
    if (count == 1) return take_destination(g, last);
    show_message(g, TEXT_CHOOSE_DESTINATION);
    set_menu(g, menu);
}

void handle_ship_choice(Game& g, uint16_t item) {
    if (g.state.trade_direction == TRADE_BUYING)
        take_destination(g, item);
    else if (item >= ITEM_FIRST_SHIP && item <= ITEM_LAST_SHIP)
        take_ship_as_sale_source(g, item);
}

// Room, stock and money cap the quantity in that order, and limit_text names the last cap that
// lowered it. With room 50, stock 30, price 10 and balance 200, stock gives 30, which would cost
// 300, so money brings it down to 20.
void compute_buy_limit(Game& g) {
    StateVars& s = g.state;
    s.limit_text = s.current_ship != 0 ? TEXT_LIMIT_SHIP_ROOM : TEXT_LIMIT_STORE_ROOM;
    uint16_t q = s.destination_room;
    if (q > s.available_quantity) {
        q = s.available_quantity;
        s.limit_text = TEXT_LIMIT_STOCK;
    }
    const int64_t balance = account_balance(g);
    if (balance - int64_t{q} * s.unit_price < 0) {
        // A balance of 0 or less buys nothing, and the price test keeps the division from meeting
        // a zero.
        q = balance <= 0 || s.unit_price == 0 ? 0 : uint16_t(std::min<int64_t>(balance / s.unit_price, q));
        s.limit_text = TEXT_LIMIT_MONEY;
    }
    // The proposal starts at the largest possible quantity, and text P now shows this limit in
    // place of the stock.
    s.trade_quantity = s.quantity_limit = q;
    format_number16(q, g.ui.text_arg_p);
    show_buy_amounts(g);
}

void step_buy_quantity(Game& g) {
    StateVars& s = g.state;
    int q = s.trade_quantity + quantity_step(g, s.quantity_limit);
    uint16_t text = TEXT_BUY_STEP;
    if (q <= 0) {
        q = 0;
    } else if (q > s.quantity_limit) {
        // With a limit of 40 a step is 5, so a left click at 40 asks for 45, is held at 40 and
        // answers with the reason for the limit.
        q = s.quantity_limit;
        text = s.limit_text;
    }
    // Tested last so that it also covers a limit of 0, where a step up is cut back to 0.
    if (q == 0) text = TEXT_BUY_NONE;
    s.trade_quantity = uint16_t(q);
    show_message(g, text);
    show_buy_amounts(g);
    set_menu(g, g.ui.scene.menu_lists.office_buy_menu);
}

void confirm_purchase(Game& g) {
    StateVars& s = g.state;
    if (s.trade_quantity == 0) return show_message(g, TEXT_ZERO_QUANTITY);
    GoodsHolder holder(g);
    MarketEntry* supply = supply_entry(g);
    int slot = -1;
    // A slot that already holds the good is preferred; an empty one is sought only if this pass
    // finds none, so the good is not spread over two slots.
    for (int i = 0; i < 4 && slot < 0; ++i)
        if (holder.goods(i) == s.current_item) slot = i;
    for (int i = 0; i < 4 && slot < 0; ++i)
        if (holder.goods(i) == 0) slot = i;
    // Holder, supply and slot are settled before the debit, so no money is taken for goods that
    // could not be stored.
    if (!holder.exists() || supply == nullptr || slot < 0) return;

    const int32_t cost = money_of(int64_t{s.trade_quantity} * s.unit_price);
    if (!debit_account(g, cost))
        return show_message(g, holder.is_ship() ? TEXT_SHIP_CANNOT_PAY : TEXT_OFFICE_CANNOT_PAY);
    PlayerRecord& player = current_player(g);
    player.trade_expenses = money_of(int64_t{player.trade_expenses} + cost);

    supply->quantity = int16_t(std::max(int{supply->quantity} - s.trade_quantity, int{INT16_MIN}));
    // The sum is formed in 32 bits and held at 0xFFFF, since a 16-bit sum would wrap to a small
    // quantity.
    const uint16_t held = uint16_t(std::min<uint32_t>(uint32_t{holder.quantity(slot)} + s.trade_quantity, 0xFFFF));
    // Price and shelf life replace those of the whole slot: 10 units bought at 5 and 10 more at 7
    // become 20 at 7, with the perish value starting afresh.
    holder.set(slot, s.current_item, held, s.unit_price, s.goods_table[s.current_item - 1].shelf_life);
    return_to_office_menu(g, TEXT_BACK_SAID);
}

void add_traded_tonnage(Game& g, uint16_t goods, uint16_t quantity) {
    if (goods < 1 || goods > GOODS_COUNT) return;
    const uint32_t product = uint32_t{quantity} * g.state.goods_table[goods - 1].weight;
    // The 32-bit product is divided by 256 and its low 16 bits are added: 300 units of weight 512
    // give 153600, which adds 600. Adding as unsigned lets the total wrap without signed overflow.
    GameHeader& h = g.state.image.header;
    h.traded_volume = int32_t(uint32_t(h.traded_volume) + ((product >> 8) & 0xFFFF));
}
