// Selling in the office: from a ship's hold or the office store into the
// port's demand, in three price bands.
#include <algorithm>

#include "game.h"
#include "port/office.h"
#include "port/trading.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/format.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace {

// Totals are worked out in 64 bits and held at the int32_t limits here, so a huge sale stops at
// the maximum instead of wrapping to a negative sum.
int32_t money_of(int64_t tenths) { return int32_t(std::clamp<int64_t>(tenths, INT32_MIN, INT32_MAX)); }

// Market quantities are 16-bit and signed; the clamp stops them at 32767 or -32768, where a plain
// cast would flip the sign.
int16_t saturated(int value) { return int16_t(std::clamp(value, int{INT16_MIN}, int{INT16_MAX})); }

// Goes by quantities, not by goods ids, so a hold that names a good but has no units does not make
// the ship a source.
bool carries_goods(const ShipRecord& ship) {
    for (int h = 0; h < CARGO_HOLDS; ++h)
        if (ship.cargo_quantities[h] != 0) return true;
    return false;
}

bool store_holds_goods(const OfficeRecord& office) {
    for (int i = 0; i < STORE_SLOTS; ++i)
        if (office.store_quantities[i] != 0) return true;
    return false;
}

std::array<uint16_t, 4> cargo_goods_of(const ShipRecord& ship) {
    return {ship.cargo_goods[0], ship.cargo_goods[1], ship.cargo_goods[2], ship.cargo_goods[3]};
}

std::array<uint16_t, 4> store_goods_of(const OfficeRecord& office) {
    return {office.store_goods[0], office.store_goods[1], office.store_goods[2], office.store_goods[3]};
}

MarketEntry* demand_entry(Game& g) { return find_demand_entry(g.state.image, g.state.trade_entry); }

// A single good skips the menu and goes straight to its quantity proposal; otherwise the goods
// menu opens, with `extra` as its last entry.
void offer_goods_of_source(Game& g, std::array<uint16_t, 4> goods, uint16_t extra, uint16_t choose_text) {
    const Listed listed = list_cargo_goods(g, goods, extra);
    if (listed.count == 1) return choose_good_to_sell(g, listed.last);
    show_message(g, choose_text);
    set_menu(g, g.ui.scene.goods_menu);
}

// Goods ids start at 1 and the table at 0. An id outside the table is worth 0 and is not used as
// an index.
uint16_t base_price(Game& g) {
    const uint16_t goods = g.state.current_item;
    return goods >= 1 && goods <= GOODS_COUNT ? g.state.goods_table[goods - 1].base_price : 0;
}

}  // namespace

// Asks for a source only when there is a real choice. With one ship and no store, choice_menu[0]
// must be that ship, because list_sale_sources writes nothing ahead of it.
void start_sale(Game& g) {
    g.state.trade_direction = TRADE_SELLING;
    const SaleSources sources = list_sale_sources(g);
    if (sources.ships == 0 && sources.office == 0) return show_message(g, TEXT_NOTHING_TO_SELL);
    if (sources.ships == 0) return take_office_as_sale_source(g);
    if (sources.ships == 1 && sources.office == 0) return take_ship_as_sale_source(g, g.ui.scene.choice_menu[0]);
    show_message(g, TEXT_CHOOSE_SOURCE);
    set_menu(g, g.ui.scene.choice_menu);
}

// Rebuilds choice_menu from ship_list, which must be filled beforehand and ends at its first 0.
// Empty ships and an empty store are left out.
SaleSources list_sale_sources(Game& g) {
    StateVars& s = g.state;
    auto& menu = g.ui.scene.choice_menu;
    menu.fill(0);
    size_t n = 0;
    SaleSources sources;
    for (uint16_t i = 0; i < FLEET_SIZE && s.ship_list[i] != 0; ++i) {
        const ShipRecord* ship = find_ship_record(s.image, s.ship_list[i]);
        if (ship == nullptr || !carries_goods(*ship)) continue;
        // The item encodes the position in ship_list, not the row in the menu. If ships 0 and 2
        // carry goods, the rows are ITEM_FIRST_SHIP and ITEM_FIRST_SHIP + 2, and
        // take_ship_as_sale_source gets the right ship back by subtraction.
        menu[n++] = uint16_t(ITEM_FIRST_SHIP + i);
        ++sources.ships;
    }
    const OfficeRecord* office = find_office_record(s.image, s.current_office);
    if (office != nullptr && store_holds_goods(*office)) {
        menu[n++] = ITEM_STORE_SOURCE;
        sources.office = 1;
    }
    menu[n] = TEXT_BACK;
    return sources;
}

void take_ship_as_sale_source(Game& g, uint16_t item) {
    StateVars& s = g.state;
    const uint16_t offset = s.ship_list[item - ITEM_FIRST_SHIP];
    const ShipRecord* ship = find_ship_record(s.image, offset);
    if (ship == nullptr) return;
    // Exactly one of current_ship and selected_office is set, since GoodsHolder and the choice of
    // account depend on which one it is. Both must be written before select_account_of_holder.
    s.current_ship = offset;
    s.selected_office = 0;
    select_account_of_holder(g);
    const SaleSources sources = list_sale_sources(g);
    const bool only = sources.ships == 1 && sources.office == 0;
    // The last entry leads back when this ship is the only source, and to the other sources when
    // there are more.
    offer_goods_of_source(g, cargo_goods_of(*ship), only ? TEXT_BACK : ITEM_OTHER_SOURCE_SHIP, TEXT_CHOOSE_SHIP_GOOD);
}

void take_office_as_sale_source(Game& g) {
    StateVars& s = g.state;
    const OfficeRecord* office = find_office_record(s.image, s.current_office);
    if (office == nullptr) return;
    s.selected_office = s.current_office;
    // Clearing the ship makes GoodsHolder take the store of selected_office instead of a hold.
    s.current_ship = 0;
    select_account_of_holder(g);
    const SaleSources sources = list_sale_sources(g);
    offer_goods_of_source(g, store_goods_of(*office), sources.ships == 0 ? TEXT_BACK : ITEM_OTHER_SOURCE_STORE,
                          TEXT_CHOOSE_STORE_GOOD);
}

// Menu items are the goods ids themselves, so good_slot_map has to remember the slot of each.
// Slots {2, 0, 1, 0} give the menu 2, 1, extra_item, with map[2] = 0, map[1] = 2, a count of 2 and
// 1 as the last good. If two slots name the same good, the later one stays in the map.
Listed list_cargo_goods(Game& g, std::array<uint16_t, 4> goods, uint16_t extra_item) {
    auto& menu = g.ui.scene.goods_menu;
    menu.fill(0);
    size_t n = 0;
    Listed listed;
    for (uint16_t slot = 0; slot < 4; ++slot) {
        const uint16_t id = goods[slot];
        if (id == 0 || id > GOODS_COUNT) continue;
        menu[n++] = id;
        g.state.good_slot_map[id] = slot;
        listed = {uint16_t(listed.count + 1), id};
    }
    menu[n] = extra_item;
    return listed;
}

// Unlike start_sale, this shows the source menu even for a single source, and returns to the main
// menu when nothing is left.
void ask_sale_source(Game& g) {
    const SaleSources sources = list_sale_sources(g);
    if (sources.ships == 0 && sources.office == 0) {
        show_message(g, TEXT_NOTHING_TO_SELL_AGAIN);
        return set_menu(g, g.ui.scene.menu_lists.office_main_menu);
    }
    show_message(g, TEXT_CHOOSE_SOURCE);
    set_menu(g, g.ui.scene.choice_menu);
}

void choose_good_to_sell(Game& g, uint16_t goods) {
    StateVars& s = g.state;
    const GoodsHolder holder(g);
    // The mask keeps the index within the four slots, and the comparison below drops the choice if
    // that slot now holds another good.
    const int slot = s.good_slot_map[goods] & 3;
    if (holder.goods(slot) != goods) return;
    s.current_item = goods;
    const uint16_t held = holder.quantity(slot);
    s.available_quantity = s.trade_quantity = held;

    const PortRecord& port = port_record(s.image, s.current_port_index + 1);
    const MarketEntry* demand = nullptr;
    for (uint16_t offset : port.demands) {
        const MarketEntry* e = find_demand_entry(s.image, offset);
        if (e != nullptr && e->goods == goods) {
            demand = e;
            break;
        }
    }
    // Kept as an image offset, with 0 for no demand; compute_sale_price and confirm_sale find the
    // entry again through it.
    s.trade_entry = demand ? image_offset_of(s.image, demand) : 0;
    uint16_t text = TEXT_SELL_UNWANTED;
    if (demand != nullptr && (held <= demand->quantity || demand->quantity > 0)) {
        text = TEXT_SELL_ALL_WANTED;
        if (held > demand->quantity) {
            s.trade_quantity = uint16_t(demand->quantity);
            text = TEXT_SELL_DEMAND_PART;
        }
        // The part of the demand that pays a premium.
        const int over = int{demand->quantity} - int16_t(demand->premium_threshold);
        // Proposes only the units that earn the premium. With a demand of 50, a threshold of 30
        // and 40 units held, 20 are proposed; with 15 held, all 15 are.
        if (over > 0) {
            text = TEXT_SELL_PREMIUM_PART;
            if (over < s.trade_quantity) s.trade_quantity = uint16_t(over);
        }
    }
    // Needs trade_quantity and trade_entry in place, as the price depends on how many units fall
    // into each band.
    s.unit_price = compute_sale_price(g);
    format_money(s.unit_price, g.ui.text_arg_l);
    format_money(money_of(int64_t{s.trade_quantity} * s.unit_price), g.ui.text_arg_i);
    format_number16(s.trade_quantity, g.ui.text_arg_j);
    show_message(g, text);
    set_menu(g, g.ui.scene.menu_lists.office_sell_menu);
}

// Units fill the bands from the dearest down: above the threshold at price plus a sixteenth, then
// the rest of the demand at price, then the base price. With demand 50, threshold 30, price 160
// and base price 100, 60 units bring 20 x 170 + 30 x 160 + 10 x 100 = 9200, an average of 153.
uint16_t compute_sale_price(Game& g) {
    StateVars& s = g.state;
    const uint16_t q = s.trade_quantity;
    int64_t remaining = q, total = 0;
    if (const MarketEntry* demand = demand_entry(g)) {
        int64_t d = demand->quantity;
        const int64_t threshold = int16_t(demand->premium_threshold);
        const int64_t price = demand->price;
        if (d > threshold) {
            const int64_t p = std::min(d - threshold, remaining);
            total += p * (price + price / 16);
            d -= p;
            remaining -= p;
        }
        // Earlier sales can leave the demand negative; without the check on d, n would be negative
        // too and take money off the total.
        if (remaining > 0 && d >= 0) {
            const int64_t n = std::min(d, remaining);
            total += n * price;
            remaining -= n;
        }
    }
    total += remaining * base_price(g);
    s.money_amount = money_of(total);
    // A quantity of 0 would divide by zero, so its price is 0.
    return q == 0 ? 0 : uint16_t(std::min<int64_t>(total / q, 0xFFFF));
}

void step_sale_quantity(Game& g) {
    StateVars& s = g.state;
    int q = s.trade_quantity + quantity_step(g, s.available_quantity);
    uint16_t text = TEXT_SELL_STEP;
    if (q <= 0) {
        q = 0;
        text = TEXT_SELL_NONE;
    } else if (q > s.available_quantity) {
        q = s.available_quantity;
        text = TEXT_SELL_ALL_WANTED;
    }
    s.trade_quantity = uint16_t(q);
    show_message(g, text);
    format_number16(s.trade_quantity, g.ui.text_arg_j);
    // Uses the truncated average, as confirm_sale does, so it can fall short of money_amount: 60
    // units at 153 show 9180, not 9200.
    format_money(money_of(int64_t{s.trade_quantity} * compute_sale_price(g)), g.ui.text_arg_i);
    set_menu(g, g.ui.scene.menu_lists.office_sell_menu);
}

void confirm_sale(Game& g) {
    StateVars& s = g.state;
    if (s.trade_quantity == 0) return show_message(g, TEXT_ZERO_QUANTITY);
    GoodsHolder holder(g);
    const int slot = s.good_slot_map[s.current_item] & 3;
    if (!holder.exists() || holder.goods(slot) != s.current_item) return;
    // The slot is read again and caps the quantity, so the units left below cannot go under zero.
    const uint16_t q = std::min(s.trade_quantity, holder.quantity(slot));
    s.trade_quantity = q;
    s.available_quantity = uint16_t(s.available_quantity - std::min(s.available_quantity, q));

    // The truncated average times the units, as the proposal showed it.
    const int32_t revenue = money_of(int64_t{compute_sale_price(g)} * q);
    credit_account(g, revenue);
    PlayerRecord& player = current_player(g);
    player.trade_income = money_of(int64_t{player.trade_income} + revenue);

    // The demand may change only after the revenue is worked out, because compute_sale_price reads
    // its quantity to split the bands.
    if (MarketEntry* demand = demand_entry(g)) {
        // May go below zero: 25 units sold into a demand of 10 leave -15.
        demand->quantity = saturated(demand->quantity - q);
        add_traded_tonnage(g, s.current_item, q);
    } else {
        // Without a demand, the units join the port's own offer of this good if it has one. No
        // traded tonnage is counted on this path.
        const PortRecord& port = port_record(s.image, s.current_port_index + 1);
        for (uint16_t offset : port.offers) {
            MarketEntry* supply = find_offer_entry(s.image, offset);
            if (supply == nullptr || supply->goods != s.current_item) continue;
            supply->quantity = saturated(supply->quantity + q);
            break;
        }
    }

    const uint16_t left = uint16_t(holder.quantity(slot) - q);
    if (left == 0)
        holder.set(slot, 0, 0, 0, 0);  // the slot is free for another good
    else
        holder.set_quantity(slot, left);
    format_number16(left, g.ui.text_arg_i);
    uint16_t text = holder.is_ship() ? (left == 0 ? TEXT_HOLD_EMPTIED : TEXT_HOLD_LEFT)
                                     : (left == 0 ? TEXT_STORE_EMPTIED : TEXT_STORE_LEFT);
    return_to_office_menu(g, text);
}
