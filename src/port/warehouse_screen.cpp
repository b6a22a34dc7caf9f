// The warehouse: entry with the room's look, the dispatch of its menus, the
// money moved between the office cash and the purses, and closing the office.
#include <algorithm>
#include <string>

#include "core/packed.h"
#include "game.h"
#include "map/map_screens.h"
#include "music/music.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "port/warehouse.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/money.h"
#include "state/rule_tables.h"
#include "ui/animation.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/talking_heads.h"
#include "ui/text.h"

namespace {

// Runs the warehouse room: entry loads the picture, slots and speaker for the office's look, and
// the handler then animates the room and passes each click to act_on. Goods items go on to the
// goods dialogs; the money dialogs and the closing of the office are handled here. Both money
// dialogs share money_limit, money_amount and limit_text, which their opening step fills,
// step_money changes and pay_over or pay_in reads. Payments are capped again by what the payer
// holds at that moment.
constexpr char WAREHOUSE_ANIMATION_FILE[] = "LAG_ANI.PAC";
constexpr uint16_t WAREHOUSE_TEXT_COLOURS = 0x0121;

auto& menus(Game& g) { return g.ui.scene.menu_lists; }

OfficeRecord* office(Game& g) { return find_office_record(g.state.image, g.state.current_office); }

// The head office is the player's first office record, recognised by its address.
bool at_head_office(Game& g) {
    return g.state.current_office != 0 && office(g) == &current_player(g).offices[0];
}

bool office_pays(Game& g) { return g.state.account_index == OFFICE_PAYS; }

void draw_company_line(Game& g, const WarehouseLook& look) {
    if (look.line_colours == 0) return;
    UiVars& ui = g.ui;
    // The text target is shared by all drawing, so the old one is put back afterwards.
    const TextTarget target = ui.text_target_segment;
    ui.text_target_segment = TextTarget::BackBuffer;
    draw_text(g, TEXT_COMPANY_LINE, centre_text(g, TEXT_COMPANY_LINE, look.line_x, look.line_y), look.line_colours);
    ui.text_target_segment = target;
}

void start_room_slots(Game& g, const WarehouseLook& look) {
    auto& slots = g.port.warehouse_slots;
    std::array<AnimationSlot*, WAREHOUSE_LOOK_SLOTS> listed{};
    size_t n = 0;
    for (uint8_t k : look.slots) {
        // Unused places are skipped and the rest packed together, so the list handed on has no
        // gaps.
        if (k == NO_SLOT) continue;
        // The room runs on copies, which leaves the built-in table as it was for the next entry.
        slots[n] = WAREHOUSE_SLOTS[k];
        listed[n] = &slots[n];
        ++n;
    }
    set_animation_list(g, std::span<AnimationSlot* const>(listed.data(), n));
}

void cancel(Game& g) {
    // start_cash_to_ship may have set the mode to CASH_DIALOG; leaving through cancel has to undo
    // that.
    g.port.dialog_mode = 0;
    back_to_warehouse_menu(g, TEXT_CANCELLED);
}

// ---- office cash to a ship -------------------------------------------------

void start_cash_to_ship(Game& g) {
    StateVars& st = g.state;
    const OfficeRecord* o = office(g);
    // An empty account list means there is no ship that could receive the cash.
    if (st.account_ships[0] == 0 || o == nullptr) return show_message(g, TEXT_NO_SHIP_TO_PAY);
    st.money_limit = st.money_amount = o->office_cash;
    st.limit_text = TEXT_CASH_STEP;
    format_money(o->office_cash, g.ui.text_arg_j);
    if (o->office_cash == 0) return show_message(g, TEXT_NO_CASH);
    // The office cannot pay itself. If it is the selected account, one step moves on to a ship; if
    // the office is still selected after that, there is no receiver.
    if (office_pays(g)) select_next_account(g);
    if (office_pays(g)) return show_message(g, TEXT_NO_SHIP_TO_PAY);
    show_message(g, TEXT_CASH_OFFER);
    // Set only once the dialog really opens, so the refusals above leave the mode alone.
    g.port.dialog_mode = CASH_DIALOG;
    set_menu(g, menus(g).cash_to_ship_menu);
}

// The receiving ship: the office is passed over.
void switch_receiving_ship(Game& g) {
    select_next_account(g);
    // One extra step is enough to pass over the office's single place in the round.
    if (office_pays(g)) select_next_account(g);
}

void pay_over(Game& g) {
    OfficeRecord* o = office(g);
    // Refused before the mode is cleared, so the dialog stays open.
    if (office_pays(g) || o == nullptr) return show_message(g, TEXT_OFFICE_CANNOT_RECEIVE);
    g.port.dialog_mode = 0;
    const int32_t cash = o->office_cash;
    // The cash is read again, and a larger chosen amount is cut to it: 800 chosen with 500 in the
    // office pays 500.
    const int32_t amount = std::min(g.state.money_amount, cash);
    // Taken from the office and credited to the selected account in the same amount, so no money
    // appears or is lost here.
    o->office_cash -= amount;
    credit_account(g, amount);
    back_to_warehouse_menu(g, TEXT_MOVED);
}

// ---- a ship's money to the office ------------------------------------------

void offer_next_purse(Game& g) {
    StateVars& st = g.state;
    // Goes round as the ship offer for loading does: from the cursor to the end, then once more
    // from the start if a purse has been offered before.
    for (int pass = 0; pass < 2; ++pass) {
        for (uint16_t i = st.list_cursor; i < FLEET_SIZE && st.account_ships[i] != 0; ++i) {
            const ShipRecord* s = find_ship_record(st.image, st.account_ships[i]);
            // Ships with nothing in the purse are passed over.
            if (s == nullptr || s->purse == 0) continue;
            g.port.ship_found = 1;
            st.current_ship = st.account_ships[i];
            // The next call goes on behind this ship.
            st.list_cursor = uint16_t(i + 1);
            st.money_limit = st.money_amount = s->purse;
            st.limit_text = TEXT_PURSE_STEP;
            format_money(s->purse, g.ui.text_arg_j);
            format_money(s->purse, g.ui.text_arg_i);
            show_message(g, TEXT_PURSE_OFFER);
            return set_menu(g, menus(g).money_to_office_menu);
        }
        // Next ship goes round again, once one has been offered.
        if (g.port.ship_found == 0) break;
        st.list_cursor = 0;
    }
    back_to_warehouse_menu(g, TEXT_NO_PURSE);
}

void start_money_to_office(Game& g) {
    // Both are reset together: a fresh dialog starts at the first ship and has offered none yet.
    g.state.list_cursor = 0;
    g.port.ship_found = 0;
    offer_next_purse(g);
}

void pay_in(Game& g) {
    ShipRecord* s = find_ship_record(g.state.image, g.state.current_ship);
    OfficeRecord* o = office(g);
    if (s == nullptr || o == nullptr) return back_to_warehouse_menu(g, TEXT_NO_PURSE);
    const int32_t purse = s->purse;
    // The upper bound is kept at 0 or more because std::clamp needs its bounds in order; a
    // negative purse therefore pays in nothing.
    const int32_t amount = std::clamp(g.state.money_amount, 0, std::max(purse, 0));
    s->purse -= amount;
    // Added in 64 bits and then limited, so very large office cash stops at the 32-bit maximum and
    // does not turn negative.
    o->office_cash = clamp_to_s32(int64_t{o->office_cash} + amount);
    back_to_warehouse_menu(g, s->purse == 0 ? TEXT_PURSE_EMPTIED : TEXT_MOVED);
}

void step_money(Game& g) {
    StateVars& st = g.state;
    const int32_t step = money_step(g);
    // The sum is formed in 64 bits before it is limited, so a big step near the maximum cannot
    // overflow.
    const int32_t amount = std::clamp<int64_t>(int64_t{st.money_amount} + step, 0, std::max(st.money_limit, 0));
    st.money_amount = amount;
    // The step text set when the dialog opened also tells cash from purse.
    const bool cash = st.limit_text == TEXT_CASH_STEP;
    // For a purse the ship's present money takes the place of the limit, provided the ship is
    // still found.
    int32_t whole = st.money_limit;
    if (!cash)
        if (const ShipRecord* s = find_ship_record(st.image, st.current_ship)) whole = s->purse;
    uint16_t text = st.limit_text;
    // Zero is tested first, so a payer with nothing gets the "nothing" text and not the "all"
    // text.
    if (amount == 0)
        text = TEXT_NOTHING;
    else if (amount == whole)
        text = cash ? TEXT_ALL_THE_CASH : TEXT_ALL_THE_PURSE;
    // The first figure is what stays behind: 250 out of 1000 shows 750 here and 250 as the amount.
    format_money(whole - amount, g.ui.text_arg_i);
    format_money(amount, g.ui.text_arg_j);
    show_message(g, text);
    refresh_menu(g, 0);
}

// ---- closing the office ----------------------------------------------------

void ask_to_close(Game& g) {
    if (at_head_office(g)) return show_message(g, TEXT_HEAD_OFFICE_STAYS);
    const OfficeRecord* o = office(g);
    if (o == nullptr) return;
    uint16_t text = TEXT_CLOSE_EMPTY;
    // The gravest warning wins: goods in store replace the cash text, which itself replaces the
    // plain one.
    if (o->office_cash != 0) {
        text = TEXT_CLOSE_WITH_CASH;
        format_money(o->office_cash, g.ui.text_arg_j);
    }
    for (int i = 0; i < STORE_SLOTS; ++i)
        if (o->store_goods[i] != 0) text = TEXT_CLOSE_WITH_GOODS;
    show_message(g, text);
    auto& menu = g.ui.scene.choice_menu;
    menu.fill(0);
    menu[0] = ITEM_CLOSE_FOR_GOOD;
    menu[1] = ITEM_CANCEL;
    set_menu(g, menu);
}

void close_office(Game& g) {
    OfficeRecord* o = office(g);
    // The head office is refused here as well as in the question, since the confirmation arrives
    // as a click of its own.
    if (o == nullptr || at_head_office(g)) return;
    *o = OfficeRecord{};  // its goods and cash go with it
    // Nothing may be paid into or out of the freed record.
    StateVars& st = g.state;
    st.current_office = st.selected_office = 0;
    // Comes after the record is wiped and the office numbers are cleared, so the list is built
    // from the new state.
    build_account_list(g);
    enter_map_screen(g);
}

void act_on(Game& g, uint16_t id) {
    // Goods and ships come as ranges of numbers, so they are sorted out before the single items.
    if (id >= 1 && id <= GOODS_COUNT) return take_loading_goods(g, id);
    if (id >= ITEM_FIRST_SHIP && id <= ITEM_LAST_SHIP) return take_unloading_ship(g, id);
    switch (id) {
        case ITEM_UNLOAD: return start_unloading(g);
        case ITEM_NEXT_HOLD: return offer_next_hold(g);
        case ITEM_UNLOAD_CONFIRM: return unload(g);
        case ITEM_LOAD: return start_loading(g);
        case ITEM_NEXT_LOADING_SHIP: return offer_next_loading_ship(g);
        case ITEM_LOAD_CONFIRM: return load(g);
        case ITEM_GOODS_STEP: return step_goods_quantity(g);
        case ITEM_CASH_TO_SHIP: return start_cash_to_ship(g);
        // These two items are also texts: the menu line that names the payer doubles as the
        // switch.
        case TEXT_SHIP_PAYS:
        case TEXT_OFFICE_PAYS: return switch_receiving_ship(g);
        case ITEM_CASH_STEP:
        case ITEM_PURSE_STEP: return step_money(g);
        case ITEM_PAY_OVER: return pay_over(g);
        case ITEM_MONEY_TO_OFFICE: return start_money_to_office(g);
        case ITEM_NEXT_PURSE: return offer_next_purse(g);
        case ITEM_PAY_IN: return pay_in(g);
        case ITEM_CLOSE_OFFICE: return ask_to_close(g);
        case ITEM_CLOSE_FOR_GOOD: return close_office(g);
        case ITEM_CANCEL: return cancel(g);
        case ITEM_WAREHOUSE_LEAVE: return enter_map_screen(g);
        case uint16_t(MENU_UP_ID): return refresh_menu(g, -1);
        case uint16_t(MENU_DOWN_ID): return refresh_menu(g, 1);
        default: return;
    }
}

}  // namespace

void enter_warehouse_screen(Game& g) {
    stop_music(g);
    begin_speaker_screen(g, g.port.warehouse_hotspots, SCREEN_WAREHOUSE);
    // The previous room's animations are dropped before the new pictures are loaded.
    set_animation_list(g, std::span<AnimationSlot* const>{});
    // A negative entry means the port has no song; the room is then silent, as the music was
    // stopped above.
    const int8_t song = port_music[g.state.current_port_index % PORT_COUNT];
    if (song >= 0) play_song_bank_entry(g, song);

    // A branch always has digit 0; the head office takes the company's wealth class.
    const uint16_t digit = at_head_office(g) ? current_player(g).wealth_class : 0;
    // The digit names the file; a loaded game's class is never above 4.
    const std::string file = "LAGA" + std::to_string(std::min<uint16_t>(digit, 9)) + ".PAC";
    load_screen_pictures(g, file.c_str(), WAREHOUSE_ANIMATION_FILE);

    // Slots and company line follow the loading of the pictures, because the line is drawn on top
    // of the loaded room.
    const WarehouseLook& look = warehouse_look(digit);
    start_room_slots(g, look);
    draw_company_line(g, look);
    g.ui.scene.current_speaker = look.speaker;
    load_speaker_heads(g, look.speaker);

    g.ui.text_colour_table[0] = WAREHOUSE_TEXT_COLOURS;
    queue_message(g, TEXT_WAREHOUSE_GREETING);
    set_menu(g, menus(g).warehouse_main_menu);
}

void handle_warehouse_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_WAREHOUSE) return;
    // Animations run on every call, with or without a click.
    run_ambient_animations(g);
    animate_talking_head(g);
    const uint16_t id = c.clicked_hotspot;
    // Cleared before the action, so one click acts once even if the action changes the screen.
    c.clicked_hotspot = 0;
    if (id != 0) act_on(g, id);
}
