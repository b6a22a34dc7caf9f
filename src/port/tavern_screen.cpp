// The tavern: entry, its figure and idle remarks, the tip, the office
// purchase and money moved into a ship's purse.
#include <algorithm>

#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "map/map_screens.h"
#include "map/ship_lists.h"
#include "music/music.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "port/tavern.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/rule_tables.h"
#include "ui/animation.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/talking_heads.h"
#include "ui/text.h"
#include "ui/text_tables.h"

namespace {

constexpr char TAVERN_FILE[] = "WIR.PAC";
constexpr char TAVERN_ANIMATION_FILE[] = "WIANI.PAC";
constexpr uint16_t TAVERN_SPEAKER = 16;
constexpr int16_t TAVERN_SONG = 16;
constexpr uint16_t TAVERN_TEXT_COLOURS = 0x0121;
constexpr uint16_t TIP_PORTS = 37;  // a tip is drawn among ports 0 to 36 and the next
constexpr int TIP_DEMAND_SLOTS = 5;

auto& menus(Game& g) { return g.ui.scene.menu_lists; }

void back_to_main_menu(Game& g) { set_menu(g, menus(g).tavern_main_menu); }

// The scroll position goes back to 0 before the menu is set, so the main menu opens at its first
// entry.
void top_of_main_menu(Game& g) {
    g.ui.scene.menu_scroll = 0;
    back_to_main_menu(g);
}

// The first demand of port `index` whose premium is reached, as a tip.
int16_t tip_of_port(Game& g, uint16_t index) {
    // Ports are indexed from 0 here, while port_record counts from 1.
    const PortRecord& port = port_record(g.state.image, index + 1);
    for (int k = 0; k < TIP_DEMAND_SLOTS && port.demands[k] != 0; ++k) {
        const MarketEntry* e = find_demand_entry(g.state.image, port.demands[k]);
        if (e == nullptr) continue;
        // A threshold of 0 is passed over. The tip packs the port index into the high byte and the
        // good into the low byte, so port 3 with good 12 gives 780; 0 is left to mean no tip.
        if (e->premium_threshold != 0 && int16_t(e->premium_threshold) <= e->quantity)
            return int16_t(index * 256 + e->goods);
    }
    return 0;
}

// The price is paid before a tip is looked for and is not returned when there is none. A tip once
// found stays in the port's record, so buying again while it is there gives the same one.
void buy_tip(Game& g) {
    if (!debit_account(g, TIP_PRICE)) return show_message(g, TEXT_TIP_UNPAID);
    PortRecord& here = port_record(g.state.image, g.state.current_port_index + 1);
    if (here.tavern_tip == 0) {
        uint16_t p = get_clock_random(g) & 63;
        // Folds the draw of 0 to 63 into the port range: 50 becomes 13. Ports 0 to 26 are reached
        // by two draws each, ports 27 to 36 by one.
        if (p >= TIP_PORTS) p -= TIP_PORTS;
        int16_t tip = tip_of_port(g, p);
        // One more try with the next port; if that has no tip either, 0 is stored and the next
        // purchase draws again.
        if (tip == 0) tip = tip_of_port(g, uint16_t(p + 1));
        here.tavern_tip = tip;
    }
    if (here.tavern_tip <= 0) {
        show_message(g, TEXT_NO_TIP);
        return back_to_main_menu(g);
    }
    g.state.current_item = uint16_t(here.tavern_tip & 0xFF);
    const uint16_t port_index = uint16_t(here.tavern_tip >> 8);
    const auto name = text_bytes(g, uint16_t(TEXT_PORT_NAMES + port_index));
    TextArg& j = g.ui.text_arg_j;
    j.fill(0);
    // Copies at most one byte less than the buffer holds, so the zero fill above always leaves an
    // end to the name.
    std::copy_n(name.begin(), std::min(name.size(), j.size() - 1), j.begin());
    show_message(g, TEXT_TIP);
    back_to_main_menu(g);
}

void offer_office(Game& g) {
    StateVars& st = g.state;
    if (st.current_office != 0) return show_message(g, TEXT_OFFICE_HERE);
    const auto& offices = current_player(g).offices;
    // An office_port of 0 marks a free slot.
    const auto free = std::find_if(std::begin(offices), std::end(offices), [](const OfficeRecord& o) { return o.office_port == 0; });
    if (free == std::end(offices)) return show_message(g, TEXT_NO_OFFICE_SLOT);
    // The slot number and the price wait in trade_quantity and unit_price until buy_office uses
    // them.
    st.trade_quantity = uint16_t(free - std::begin(offices));
    st.unit_price = office_prices[st.current_port_index];
    format_money(st.unit_price, g.ui.text_arg_j);
    show_message(g, TEXT_OFFICE_OFFER);
    set_menu(g, menus(g).office_purchase_menu);
}

// Relies on offer_office having run just before, for both the slot and the price. The slot is
// filled only after the debit succeeds, so a refused payment leaves it free.
void buy_office(Game& g) {
    StateVars& st = g.state;
    if (!debit_account(g, st.unit_price)) return show_message(g, TEXT_OFFICE_UNPAID);
    OfficeRecord& slot = current_player(g).offices[st.trade_quantity];
    slot.office_port = uint16_t(st.current_port_index + 1);
    // With current_office set, offer_office turns down a second purchase in this port.
    st.current_office = image_offset_of(st.image, &slot);
    show_message(g, TEXT_OFFICE_BOUGHT);
    back_to_main_menu(g);
}

// The list ends at its first 0; a list without one counts in full.
size_t account_ship_count(Game& g) {
    const auto& ships = g.state.account_ships;
    return size_t(std::find(ships.begin(), ships.end(), uint16_t(0)) - ships.begin());
}

// Offers the account's ships in turn and starts again after the last. transfer_offered counts the
// ships since the last restart; if it is still 0 at the end of the list, the dialog gives up
// instead of going round again.
void next_transfer_ship(Game& g) {
    StateVars& st = g.state;
    const size_t count = account_ship_count(g);
    if (st.list_cursor >= count) {
        st.list_cursor = 0;
        if (g.port.transfer_offered == 0) {
            show_message(g, TEXT_TRANSFER_OFFICE_STEP);
            return back_to_main_menu(g);
        }
        g.port.transfer_offered = 0;
    }
    st.current_ship = st.account_ships[st.list_cursor++];
    st.selected_office = 0;
    ++g.port.transfer_offered;
    set_menu(g, menus(g).transfer_menu);
}

void start_transfer(Game& g) {
    StateVars& st = g.state;
    if (account_ship_count(g) < 2) {
        show_message(g, TEXT_TRANSFER_TOO_FEW);
        return top_of_main_menu(g);
    }
    // The whole balance is both the first proposal and the ceiling for step_transfer.
    st.money_amount = st.money_limit = account_balance(g);
    format_money(st.money_amount, g.ui.text_arg_j);
    format_money(st.money_amount, g.ui.text_arg_i);
    // The first round begins at the second ship: with three ships the order is 1, 2, then 0, 1, 2.
    // next_transfer_ship needs the cursor and the counter set before it runs.
    st.list_cursor = 1;
    g.port.transfer_offered = 0;
    next_transfer_ship(g);
}

void step_transfer(Game& g) {
    StateVars& st = g.state;
    const bool office_pays = paying_ship(g) == nullptr;
    const int32_t step = money_step(g);
    int32_t amount = st.money_amount + step;
    uint16_t text = office_pays ? TEXT_TRANSFER_OFFICE_STEP : TEXT_TRANSFER_STEP;
    if (amount <= 0) {
        amount = 0;
        text = TEXT_TRANSFER_ZERO;
    } else {
        // Stops at the balance: with a limit of 500, a step of 100 from 450 gives 500 and the text
        // for the full amount.
        amount = std::min(amount, st.money_limit);
        if (amount == st.money_limit) text = office_pays ? TEXT_TRANSFER_OFFICE_ALL : TEXT_TRANSFER_ALL;
    }
    st.money_amount = amount;
    // One argument shows what stays with the payer, the other what the ship receives.
    format_money(st.money_limit - amount, g.ui.text_arg_i);
    format_money(amount, g.ui.text_arg_j);
    show_message(g, text);
    refresh_menu(g, 0);
}

void pay_transfer(Game& g) {
    StateVars& st = g.state;
    uint16_t text = TEXT_TRANSFER_UNPAID;
    // The purse grows only once the paying account has been debited; a refused debit changes
    // neither.
    if (debit_account(g, st.money_amount)) {
        if (ShipRecord* ship = find_ship_record(st.image, st.current_ship)) ship->purse += st.money_amount;
        format_account_balance(g);
        text = TEXT_TRANSFER_DONE;
    }
    show_message(g, text);
    top_of_main_menu(g);
}

void switch_account(Game& g) {
    StateVars& st = g.state;
    select_next_account(g);
    // The old amount and limit belonged to the previous account, so both start again from the new
    // balance.
    st.money_amount = st.money_limit = account_balance(g);
    format_money(st.money_amount, g.ui.text_arg_j);
    format_money(st.money_amount, g.ui.text_arg_i);
    refresh_menu(g, 0);
}

void act_on(Game& g, uint16_t id) {
    if (id >= ITEM_FIRST_SHIP && id <= ITEM_LAST_SHIP) return choose_crew_ship(g, id);
    // ITEM_CREW_CANCEL is the id just below ITEM_LEVEL_1, so the difference is the level itself:
    // 0x260 gives 1 and 0x269 gives 10.
    if (id >= ITEM_LEVEL_1 && id <= ITEM_LEVEL_10) return choose_crew_level(g, uint16_t(id - ITEM_CREW_CANCEL));
    switch (id) {
        case ITEM_HIRE_CREW: return start_crew_hire(g);
        case ITEM_HIRE: return hire_crew(g);
        case ITEM_CREW_CANCEL: return cancel_crew_hire(g);
        case ITEM_BUY_TIP: return buy_tip(g);
        case ITEM_BUY_OFFICE: return offer_office(g);
        case ITEM_OFFICE_CONFIRM: return buy_office(g);
        case ITEM_MOVE_MONEY: return start_transfer(g);
        case ITEM_NEXT_SHIP: return next_transfer_ship(g);
        case ITEM_TRANSFER_STEP: return step_transfer(g);
        case ITEM_PAY: return pay_transfer(g);
        // These message ids also serve as menu items; clicking the line that names the payer
        // changes the account.
        case TEXT_SHIP_PAYS:
        case TEXT_OFFICE_PAYS: return switch_account(g);
        case ITEM_TAVERN_BACK: return back_to_main_menu(g);
        case ITEM_TAVERN_LEAVE: return enter_map_screen(g);
        case uint16_t(MENU_UP_ID): return refresh_menu(g, -1);
        case uint16_t(MENU_DOWN_ID): return refresh_menu(g, 1);
        case HOTSPOT_FIGURE: return show_message(g, TEXT_FIGURE);
        default: return;
    }
}

}  // namespace

void enter_tavern_screen(Game& g) {
    UiVars& ui = g.ui;
    begin_speaker_screen(g, g.port.tavern_hotspots, SCREEN_TAVERN);

    load_screen_pictures(g, TAVERN_FILE, TAVERN_ANIMATION_FILE);
    set_animation_list(g, {0x60A, 0x622, 0x63E, 0x666, 0x69E, 0x6BA, 0x6D4, 0x6F0});
    ui.scene.current_speaker = TAVERN_SPEAKER;
    load_speaker_heads(g, TAVERN_SPEAKER);
    ui.text_colour_table[0] = TAVERN_TEXT_COLOURS;
    queue_message(g, TEXT_TAVERN_GREETING);
    back_to_main_menu(g);
    play_song_file(g, TAVERN_SONG);
}

void handle_tavern_screen(Game& g) {
    // Leaving through act_on enters another screen, and from then on clicks are no longer taken
    // here.
    if (g.core.current_screen != SCREEN_TAVERN) return;
    if (const uint16_t id = take_speaker_click(g)) act_on(g, id);
}
