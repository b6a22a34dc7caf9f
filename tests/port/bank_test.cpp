// The bank: entry at the head office, the loan offer and its limits, taking
// a loan, the repayment, and the soundness rules the bank relies on.
#include <gtest/gtest.h>

#include <cstring>

#include "bank_art.h"
#include "core/core_vars.h"
#include "port/bank.h"
#include "port/fixture.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/format.h"
#include "ui/menu.h"

namespace {

// Plays the bank by setting a clicked line and mouse button and calling its handler, then reads
// the last message, the menu, the money limit and amount, and the records of player, office and
// ship. Opening a loan or repayment sets limit and amount, step lines change the amount, and the
// take or confirm line books it, so the clicks of a test depend on their order. Entry values the
// company and lists the ships in port, which decides what must be set before it and what after.
// The last test checks the soundness rules on the image without entering the bank.
const std::vector<uint16_t> MAIN_MENU = {ITEM_LOAN, ITEM_REPAY, ITEM_LEAVE};
// The rig's head office pays.
const std::vector<uint16_t> LOAN_MENU = {ITEM_LOAN_STEP, ITEM_TAKE_LOAN, TEXT_OFFICE_PAYS, ITEM_LOAN_BACK};
// Expected with a ship in port, whose purse then pays; clicking its line hands the payment to the
// office.
const std::vector<uint16_t> REPAY_MENU = {ITEM_REPAY_STEP, ITEM_REPAY_CONFIRM, TEXT_SHIP_PAYS, ITEM_REPAY_BACK};

TextArg money(int32_t tenths) {
    TextArg t{};
    format_money(tenths, t);
    return t;
}

struct BankRig : OfficeRig {
    // Pass false to add ships or switch the player first, since entry builds the ship list and
    // values the company.
    explicit BankRig(bool enter_now = true) {
        if (enter_now) enter();
    }
    void enter() {
        enter_bank_screen(g);
        forget_messages();
    }
    // Calls the handler directly, without mouse events. On a step line button 1 raises the amount
    // and button 2 lowers it.
    void click(uint16_t id, uint16_t buttons = 1) {
        g.ui.pressed_buttons = buttons;
        g.core.clicked_hotspot = id;
        handle_bank_screen(g);
    }
    // The loan offer with this company value (entry has valued the company).
    void offer_loan(int32_t worth) {
        player().net_worth = worth;
        click(ITEM_LOAN);
    }
};

TEST(BankEntry, WorksAtTheHeadOfficeWithItsPictureAndMenu) {
    OfficeRig r;
    r.office().office_port = 3;
    r.g.state.current_port_index = 0;
    ShipRecord& there = r.add_ship(2, 1000, 0, 4000);
    there.location = 3;
    r.add_ship(1).location = 1;  // lies elsewhere: it cannot pay here
    enter_bank_screen(r.g);

    EXPECT_EQ(r.g.core.current_screen, SCREEN_BANK);
    // Port numbers in the records count from 1, the index from 0: port 3 is index 2.
    EXPECT_EQ(r.g.state.current_port_index, 2);
    EXPECT_EQ(r.g.state.current_office, office_record_offset(0, 0));
    EXPECT_EQ(r.g.state.ship_list[0], ship_record_offset(0, 2));
    EXPECT_EQ(r.g.state.ship_list[1], 0);
    EXPECT_EQ(paying_ship(r.g), &there);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);
    EXPECT_EQ(r.g.core.message_text, 0xF1);
    EXPECT_EQ(r.g.music.current_song, (SongId{SongId::SONG_FILE, 2}));
    EXPECT_GT(r.player().net_worth, 0);
    ASSERT_NE(r.g.ui.animation_list[0], nullptr);

    const sampledata::Canvas room = sampledata::bank_room();
    for (int y = 0; y < 170; y += 9)
        for (int x = 0; x < 320; x += 7) {
            if (y >= sampledata::BANK_PEN_Y && y < sampledata::BANK_PEN_Y + sampledata::BANK_PEN_SIZE) continue;
            ASSERT_EQ(r.g.core.back_buffer[size_t(y * 320 + x)], room.at(x, y)) << x << ", " << y;
        }

    // With no ship there the head office pays.
    OfficeRig bare;
    bare.office().office_port = 3;
    enter_bank_screen(bare.g);
    EXPECT_EQ(paying_ship(bare.g), nullptr);
    EXPECT_EQ(account_balance(bare.g), 70000);
}

TEST(LoanOffer, HalfTheCompanyValueWithItsTermInterestAndSteps) {
    BankRig r;
    r.offer_loan(100000);
    EXPECT_EQ(r.said(), TEXT_LOAN_OFFER);
    EXPECT_EQ(menu_items(r.g), LOAN_MENU);
    EXPECT_EQ(r.g.state.money_limit, 50000);
    EXPECT_EQ(r.g.state.money_amount, 50000);
    EXPECT_EQ(r.g.ui.text_arg_j, money(50000));
    // The division comes first and drops its fraction: 50000 / 365 = 136, times 91 = 12376.
    // Multiplying first would give 12465.
    EXPECT_EQ(r.g.ui.text_arg_i, money(12376));

    r.click(ITEM_LOAN_STEP);  // more than the limit stays at the limit
    EXPECT_EQ(r.g.state.money_amount, 50000);
    r.click(ITEM_LOAN_STEP, 2);
    // A step is a sixteenth of the limit, 50000 / 16 = 3125, so this click and the fifteen in the
    // loop below land exactly on zero.
    EXPECT_EQ(r.g.state.money_amount, 50000 - 3125);
    EXPECT_EQ(r.g.ui.text_arg_i, money((46875 / 365) * 91));
    for (int i = 0; i < 15; ++i) r.click(ITEM_LOAN_STEP, 2);
    EXPECT_EQ(r.g.state.money_amount, 0);
    EXPECT_EQ(r.said(), TEXT_AMOUNT_ZERO);

    r.click(ITEM_LOAN_BACK);
    EXPECT_EQ(r.said(), TEXT_BACK_FROM_LOAN);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);
}

TEST(LoanOffer, StepsAreTheLow16BitsOfASixteenthAndAtLeastOne) {
    // Worth 20 gives a limit of 10, whose sixteenth is 0 and is raised to 1. Worth 4000000 gives
    // 2000000 / 16 = 125000, and 125000 - 65536 = 59464 is what 16 bits keep.
    struct Case {
        int32_t worth, step;
    } cases[] = {{20, 1}, {100000, 3125}, {4000000, 59464}};  // 125,000 wraps to 59,464
    for (const Case& c : cases) {
        BankRig r;
        r.offer_loan(c.worth);
        r.click(ITEM_LOAN_STEP, 2);
        EXPECT_EQ(r.g.state.money_amount, c.worth / 2 - c.step) << c.worth;
    }
}

TEST(LoanOffer, ARunningTermOrTooMuchDebtRefuses) {
    BankRig r;
    r.player().loan_debt = 500;
    r.player().loan_days_left = 100;
    r.offer_loan(100000);
    EXPECT_EQ(r.said(), TEXT_TERM_RUNNING);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_BANK);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);

    // A debt above half the value: the refusal film, then the map.
    BankRig high;
    // One above half of 100000; a debt equal to the half is not refused, as the third case of the
    // next test shows.
    high.player().loan_debt = 50001;
    high.offer_loan(100000);
    EXPECT_EQ(high.g.core.current_screen, SCREEN_MAP);
    // The unary plus hands over a copy of the value: EXPECT_EQ takes its arguments by reference,
    // and a record field may lie off its natural alignment.
    EXPECT_EQ(+high.player().loan_debt, 50001);
}

TEST(LoanOffer, TheDebtStaysWithinWhatItsInterestCanHold) {
    // The ceiling is 23920639, the highest debt whose 365th part fits 16 bits: 65535 * 365 + 364.
    // The first case cuts half the value, 50000000, down to it; the second leaves 23920639 -
    // 23920000 = 639.
    struct Case {
        int32_t worth, debt, limit;
    } cases[] = {
        {100000000, 0, LOAN_DEBT_CEILING},
        {100000000, 23920000, 639},
        {60000000, 30000000, 0},  // a debt above the ceiling: nothing more, but no refusal
        {100000, 30000, 50000},   // under the ceiling the old debt takes nothing off
    };
    for (const Case& c : cases) {
        BankRig r;
        r.player().loan_debt = c.debt;
        r.offer_loan(c.worth);
        EXPECT_EQ(r.said(), TEXT_LOAN_OFFER) << c.worth << " " << c.debt;
        EXPECT_EQ(r.g.state.money_limit, c.limit) << c.worth << " " << c.debt;
    }
    EXPECT_EQ(period_interest(LOAN_DEBT_CEILING), 65535);
    // Division alone would give 65537 here, so the result is held at 65535 instead of wrapping.
    EXPECT_EQ(period_interest(LOAN_DEBT_CEILING + 400), 65535);
    EXPECT_EQ(period_interest(3000), 8);
}

TEST(TakeLoan, AddsToTheOldDebtAndStartsTheTerm) {
    BankRig r;
    r.player().loan_debt = 1000;  // left over after the term
    r.offer_loan(100000);
    r.click(ITEM_LOAN_STEP, 2);
    const int32_t cash = r.office().office_cash;
    r.click(ITEM_TAKE_LOAN);
    EXPECT_EQ(r.said(), TEXT_LOAN_TAKEN);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);
    EXPECT_EQ(+r.player().loan_debt, 1000 + 46875);
    EXPECT_EQ(+r.player().loan_days_left, LOAN_TERM_DAYS);
    // 47875 / 365 = 131: interest is reckoned on old and new debt together, while the cash below
    // grows by the new loan alone.
    EXPECT_EQ(+r.player().loan_interest, (1000 + 46875) / 365);
    EXPECT_EQ(+r.office().office_cash, cash + 46875);
}

TEST(TakeLoan, NothingTakesNothing) {
    BankRig r;
    r.offer_loan(100000);
    for (int i = 0; i < 16; ++i) r.click(ITEM_LOAN_STEP, 2);
    const int32_t cash = r.office().office_cash;
    r.click(ITEM_TAKE_LOAN);
    EXPECT_EQ(r.said(), TEXT_AMOUNT_ZERO);
    EXPECT_EQ(menu_items(r.g), LOAN_MENU);
    EXPECT_EQ(+r.player().loan_debt, 0);
    EXPECT_EQ(+r.player().loan_days_left, 0);
    EXPECT_EQ(+r.office().office_cash, cash);
}

TEST(Repayment, OffersWhatThePurseHoldsAndLowersTheInterest) {
    BankRig r(false);
    ShipRecord& ship = r.add_ship(0, 1000, 0, 2000);
    r.enter();
    r.player().loan_debt = 5000;
    r.player().loan_days_left = 300;
    r.player().loan_interest = 13;
    r.click(ITEM_REPAY);
    EXPECT_EQ(r.said(), TEXT_REPAY_IN_TERM);
    EXPECT_EQ(menu_items(r.g), REPAY_MENU);
    // The smaller of the debt, 5000, and the purse, 2000; a step is then 2000 / 16 = 125.
    EXPECT_EQ(r.g.state.money_limit, 2000);
    EXPECT_EQ(r.g.ui.text_arg_j, money(2000));
    r.click(ITEM_REPAY_STEP, 2);
    EXPECT_EQ(r.g.state.money_amount, 2000 - 125);
    EXPECT_EQ(r.said(), TEXT_REPAYMENT_STEP);
    EXPECT_EQ(r.g.ui.text_arg_i, money(5000 - 1875));
    r.click(ITEM_REPAY_STEP);
    r.click(ITEM_REPAY_CONFIRM);
    EXPECT_EQ(r.said(), TEXT_REPAYMENT_STEP);
    EXPECT_EQ(+r.player().loan_debt, 3000);
    // 3000 / 365 = 8, reckoned anew from what is left; the days of the term stay as they are.
    EXPECT_EQ(+r.player().loan_interest, 8);
    EXPECT_EQ(+r.player().loan_days_left, 300);
    EXPECT_EQ(+ship.purse, 0);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);

    // Switching to the office offers again from its cash: the whole debt.
    r.click(ITEM_REPAY);
    r.click(TEXT_SHIP_PAYS);
    EXPECT_EQ(r.g.state.money_limit, 3000);
    r.click(ITEM_REPAY_CONFIRM);
    EXPECT_EQ(r.said(), TEXT_DEBT_REPAID);
    EXPECT_EQ(+r.player().loan_debt, 0);
    // Repaying the last of the debt has to clear the days too, or the next loan would be refused
    // with TEXT_TERM_RUNNING.
    EXPECT_EQ(+r.player().loan_days_left, 0);
    EXPECT_EQ(+r.office().office_cash, 70000 - 3000);

    // The term is over with the debt: a loan is offered at once.
    r.click(ITEM_LOAN);
    EXPECT_EQ(r.said(), TEXT_LOAN_OFFER);
}

// The second player's debt lies on no 4-byte boundary of the image.
TEST(Repayment, TheSecondPlayersDebtIsOfferedLikeTheFirsts) {
    BankRig r(false);
    GameState& s = r.image();
    // Copied whole so that the second player has a head office with its cash. Index, record offset
    // and current office must all move to this player before the accounts are built and the bank
    // is entered.
    s.player_table[1] = s.player_table[0];
    s.header.current_player_index = 1;
    s.header.current_player_record = player_record_offset(1);
    r.g.state.current_office = office_record_offset(1, 0);
    r.build_accounts();
    r.enter();
    s.player_table[1].loan_debt = 90000;
    s.player_table[1].loan_days_left = 300;
    r.click(ITEM_REPAY);
    EXPECT_EQ(r.said(), TEXT_REPAY_IN_TERM);
    EXPECT_EQ(r.g.state.money_limit, 70000);
}

TEST(Repayment, WithoutDebtOrMoneyNothingHappens) {
    BankRig r;
    r.click(ITEM_REPAY);
    EXPECT_EQ(r.said(), TEXT_NO_DEBT);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);

    r.player().loan_debt = 800;  // after the term, from an empty office
    r.office().office_cash = 0;
    r.click(ITEM_REPAY);
    EXPECT_EQ(r.said(), TEXT_REPAY_AFTER_TERM);
    EXPECT_EQ(r.g.state.money_amount, 0);
    // Confirming zero goes back to the main menu, unlike taking a zero loan, which keeps its menu
    // open.
    r.click(ITEM_REPAY_CONFIRM);
    EXPECT_EQ(r.said(), TEXT_NOTHING_REPAID);
    EXPECT_EQ(+r.player().loan_debt, 800);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);
    r.click(ITEM_REPAY);
    r.click(ITEM_REPAY_BACK);
    EXPECT_EQ(r.said(), TEXT_BACK_FROM_REPAYMENT);
    r.click(ITEM_LEAVE);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
}

TEST(BankSoundness, APlayerNeedsAHeadOfficePortAndAKnownWealthClass) {
    OfficeRig r;
    EXPECT_TRUE(is_game_state_sound(r.image()));
    r.player().wealth_class = 5;
    EXPECT_FALSE(is_game_state_sound(r.image()));
    // Back to 4, the highest class that passes, so that the port alone fails the next check.
    r.player().wealth_class = 4;
    r.office().office_port = 0;
    EXPECT_FALSE(is_game_state_sound(r.image()));
    // A player out of the game is not looked at.
    r.office().office_port = 1;
    PlayerRecord& absent = r.image().player_table[2];
    // A name of zero bytes marks the slot as out of the game, so its bad port and class do not
    // count against the image.
    std::memset(absent.player_name, 0, sizeof absent.player_name);
    absent.offices[0].office_port = 0;
    absent.wealth_class = 9;
    EXPECT_TRUE(is_game_state_sound(r.image()));
}

}  // namespace
