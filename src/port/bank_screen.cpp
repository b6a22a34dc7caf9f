// The bank at the head office: a loan against the company value, and its
// repayment from a ship's purse or the head office's cash.
#include <algorithm>

#include "core/packed.h"
#include "game.h"
#include "map/map_screens.h"
#include "map/ship_lists.h"
#include "music/music.h"
#include "port/bank.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/valuation.h"
#include "ui/animation.h"
#include "ui/films.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/talking_heads.h"

namespace {

constexpr char BANK_FILE[] = "BAN.PAC";
constexpr char BANK_ANIMATION_FILE[] = "BANIM.PAC";
constexpr uint16_t BANK_PEN_SLOT = 0x99A;
constexpr uint16_t BANK_SPEAKER = 22;
constexpr int16_t BANK_SONG = 2;
constexpr uint16_t BANK_TEXT_COLOURS = 0x0540;
constexpr uint16_t TEXT_GREETING = 0xF1;
constexpr uint16_t DAYS_PER_YEAR = 365;
constexpr int32_t TERM_PERIODS = 91;  // eight-day periods in the term

MenuList& bank_main_menu(Game& g) { return g.ui.scene.menu_lists.bank_main_menu; }

// Both amount menus share step_amount and switch_account, which tell them apart by comparing the
// address of the menu list on show.
bool repay_menu_on_show(Game& g) { return g.ui.scene.menu_list == g.ui.scene.menu_lists.repay_menu.data(); }

// The division comes first and drops the fraction, as in period_interest: 100,000 gives 273 per
// period and 273 * 91 = 24,843 for the term. An amount below 365 shows 0. Only the new amount
// counts here, not debt already owed.
void set_term_interest(Game& g, int32_t amount) {
    format_money((amount / DAYS_PER_YEAR) * TERM_PERIODS, g.ui.text_arg_i);
}

// Relies on the net_worth that enter_bank_screen has worked out. A debt above half of it ends the
// visit with the refusal film, while a debt equal to half still passes. A running term blocks a
// new loan, but old debt whose term has run out does not.
void offer_loan(Game& g) {
    PlayerRecord& p = current_player(g);
    const int32_t half = p.net_worth / 2;
    if (half - p.loan_debt < 0) {
        play_film_message(g, loan_refusal_film);
        return enter_map_screen(g);
    }
    if (p.loan_days_left != 0) return show_message(g, TEXT_TERM_RUNNING);
    const int32_t limit = loan_limit(half, p.loan_debt);
    StateVars& st = g.state;
    // The limit is also the opening amount, so the menu starts at the most the bank will lend.
    st.money_limit = st.money_amount = limit;
    format_money(limit, g.ui.text_arg_j);
    set_term_interest(g, limit);
    set_menu(g, g.ui.scene.menu_lists.loan_menu);
    show_message(g, TEXT_LOAN_OFFER);
}

// Holds the sum between 0 and the money_limit set when the menu was opened: with a limit of 5,000,
// a step of 1,000 from 4,500 stops at 5,000.
void step_amount(Game& g) {
    StateVars& st = g.state;
    const int32_t step = money_step(g);
    int32_t amount = st.money_amount + step;
    uint16_t text = TEXT_LOAN_OFFER;
    if (amount <= 0) {
        amount = 0;
        text = TEXT_AMOUNT_ZERO;
    } else {
        amount = std::min(amount, st.money_limit);
    }
    st.money_amount = amount;
    format_money(amount, g.ui.text_arg_j);
    if (repay_menu_on_show(g)) {
        // The same text argument holds the debt that would remain here, but the term's interest in
        // the loan menu.
        format_money(current_player(g).loan_debt - amount, g.ui.text_arg_i);
        show_message(g, amount == 0 ? TEXT_AMOUNT_ZERO : TEXT_REPAYMENT_STEP);
        return refresh_menu(g, 0);
    }
    set_term_interest(g, amount);
    refresh_menu(g, 0);
    show_message(g, text);
}

void take_loan(Game& g) {
    const int32_t amount = g.state.money_amount;
    // A loan of nothing would start a term that blocks every loan.
    if (amount <= 0) return show_message(g, TEXT_AMOUNT_ZERO);
    PlayerRecord& p = current_player(g);
    // The old debt stays owed: the new loan comes on top of it.
    p.loan_debt += amount;
    // The term starts afresh for the whole debt, old and new.
    p.loan_days_left = LOAN_TERM_DAYS;
    credit_account(g, amount);
    // Must follow the addition above, so that the interest covers both loans: 36,500 owed plus
    // 73,000 new gives 109,500 / 365 = 300 per period.
    p.loan_interest = period_interest(p.loan_debt);
    show_message(g, TEXT_LOAN_TAKEN);
    set_menu(g, bank_main_menu(g));
}

void offer_repayment(Game& g) {
    const PlayerRecord& p = current_player(g);
    if (p.loan_debt == 0) return show_message(g, TEXT_NO_DEBT);
    const uint16_t text = p.loan_days_left != 0 ? TEXT_REPAY_IN_TERM : TEXT_REPAY_AFTER_TERM;
    StateVars& st = g.state;
    // With 80,000 owed and 50,000 in the account, both the opening amount and the limit are
    // 50,000.
    st.money_amount = st.money_limit = std::min(int32_t{p.loan_debt}, account_balance(g));
    format_money(st.money_amount, g.ui.text_arg_j);
    show_message(g, text);
    set_menu(g, g.ui.scene.menu_lists.repay_menu);
}

// Pays the amount chosen in the repay menu. A part payment lowers the interest but leaves the days
// of the term as they were.
void repay(Game& g) {
    const int32_t amount = g.state.money_amount;
    if (amount == 0) {
        show_message(g, TEXT_NOTHING_REPAID);
        return set_menu(g, bank_main_menu(g));
    }
    format_money(amount, g.ui.text_arg_j);
    // The amount never exceeds the balance, so the debit always goes through.
    debit_account(g, amount);
    PlayerRecord& p = current_player(g);
    p.loan_debt -= amount;
    uint16_t text = TEXT_REPAYMENT_STEP;
    if (p.loan_debt <= 0) {
        p.loan_debt = 0;
        // With no days left, offer_loan will lend again.
        p.loan_days_left = 0;
        text = TEXT_DEBT_REPAID;
    } else {
        format_money(p.loan_debt, g.ui.text_arg_i);
        p.loan_interest = period_interest(p.loan_debt);
    }
    show_message(g, text);
    set_menu(g, bank_main_menu(g));
}

void back_to_bank_menu(Game& g, uint16_t text) {
    show_message(g, text);
    set_menu(g, bank_main_menu(g));
}

void switch_account(Game& g) {
    // The repayment limit depends on the account's balance, so the offer is made again for the new
    // account. This discards any amount the player had stepped to.
    select_next_account(g);
    if (repay_menu_on_show(g)) offer_repayment(g);
}

void act_on(Game& g, uint16_t id) {
    switch (id) {
        case ITEM_LOAN: return offer_loan(g);
        case ITEM_LOAN_STEP:
        case ITEM_REPAY_STEP: return step_amount(g);
        case ITEM_TAKE_LOAN: return take_loan(g);
        case ITEM_LOAN_BACK: return back_to_bank_menu(g, TEXT_BACK_FROM_LOAN);
        case ITEM_REPAY: return offer_repayment(g);
        case ITEM_REPAY_CONFIRM: return repay(g);
        case ITEM_REPAY_BACK: return back_to_bank_menu(g, TEXT_BACK_FROM_REPAYMENT);
        case TEXT_SHIP_PAYS:
        case TEXT_OFFICE_PAYS: return switch_account(g);
        case ITEM_LEAVE: return enter_map_screen(g);
        case uint16_t(MENU_UP_ID): return refresh_menu(g, -1);
        case uint16_t(MENU_DOWN_ID): return refresh_menu(g, 1);
        default: return;
    }
}

}  // namespace

// The inner max keeps the upper bound from falling below the lower one, which std::clamp requires.
// With half_worth 5,000,000 and debt 20,000,000 the ceiling of 23,920,639 leaves 3,920,639.
int32_t loan_limit(int32_t half_worth, int32_t debt) {
    return std::clamp<int32_t>(half_worth, 0, std::max<int32_t>(LOAN_DEBT_CEILING - debt, 0));
}

uint16_t period_interest(int32_t debt) {
    // Without the clamp the cast would wrap: a debt of 365 * 65,536 would cost 0 instead of
    // 65,535.
    return uint16_t(std::clamp<int32_t>(debt / DAYS_PER_YEAR, 0, 0xFFFF));
}

void enter_bank_screen(Game& g) {
    UiVars& ui = g.ui;
    StateVars& st = g.state;
    begin_speaker_screen(g, g.port.bank_hotspots, SCREEN_BANK);

    load_screen_pictures(g, BANK_FILE, BANK_ANIMATION_FILE);
    set_animation_list(g, {BANK_PEN_SLOT});
    ui.scene.current_speaker = BANK_SPEAKER;
    load_speaker_heads(g, BANK_SPEAKER);
    play_song_file(g, BANK_SONG);
    ui.text_colour_table[0] = BANK_TEXT_COLOURS;
    queue_message(g, TEXT_GREETING);
    set_menu(g, bank_main_menu(g));

    // offer_loan reads this result, so it has to be ready before the first click is handled.
    compute_net_worth(g);

    OfficeRecord& head = current_player(g).offices[0];
    st.current_office = image_offset_of(st.image, &head);
    // office_port counts from 1 and the index from 0: port 5 becomes index 4.
    st.current_port_index = uint16_t(head.office_port - 1);
    list_ships_in_port(g);
    select_account_of_holder(g);
}

void handle_bank_screen(Game& g) {
    if (g.core.current_screen != SCREEN_BANK) return;
    if (const uint16_t id = take_speaker_click(g)) act_on(g, id);
}
