// Paying accounts: which ships and offices pay in a port, the switch between
// them, and debits and credits of the balance.
#include <gtest/gtest.h>

#include <limits>

#include "game.h"
#include "state/accounts.h"
#include "state_fixture.h"
#include "support/rig.h"

namespace {

// Checks which purse or office cash pays in a port and how money moves in and out of it. The
// fixture points the game at player 0 in port 7, and a test then places ships, and perhaps an
// office, with known sums. build_account_list turns these into a list of ship offsets and picks an
// account, and the switch, debit, credit and holder calls then work on that choice. Ships, office
// and port therefore have to be set before the list is built, and a change of port needs a new
// build.
constexpr int PORT = 7;

// The two references reach into rig, and members are built in declaration order, so rig has to
// stay declared first.
struct Accounts : ::testing::Test {
    Rig rig;
    Game& g = rig.g;
    PlayerRecord& player = g.state.image.player_table[0];

    Accounts() {
        g.state.image.header.current_player_record = player_record_offset(0);
        // The index counts from 0 while ship locations and office ports count from 1, so port 7 is
        // stored as 6.
        g.state.current_port_index = PORT - 1;
        player.offices[0] = OfficeRecord{};  // no office here unless a test opens one
    }
    // Fills slot 3 and sets current_office to that record's offset by hand, so a test calls this
    // before it builds the list.
    void open_office(int32_t cash) {
        player.offices[3].office_port = PORT;
        player.offices[3].office_cash = cash;
        g.state.current_office = office_record_offset(0, 3);
    }
    uint16_t ship_at(int slot) const { return ship_record_offset(0, slot); }
};

TEST_F(Accounts, SwitchCyclesThroughTheShipsThenTheOffice) {
    put_ship(g, 0, 1, PORT, SHIP_IN_SERVICE, 100);
    put_ship(g, 0, 4, PORT, SHIP_IN_SERVICE, 200);
    open_office(300);
    build_account_list(g);
    EXPECT_EQ(account_balance(g), 100);
    EXPECT_EQ(g.state.account_index, 0);
    select_next_account(g);
    EXPECT_EQ(account_balance(g), 200);
    // The index goes up by two per listed ship, so the second ship reads 2, although it lies in
    // slot 4.
    EXPECT_EQ(g.state.account_index, 2);
    select_next_account(g);
    EXPECT_EQ(account_balance(g), 300);
    EXPECT_EQ(g.state.account_index, OFFICE_PAYS);
    EXPECT_EQ(paying_ship(g), nullptr);
    // The office is the last stop; from there the switch wraps to the first listed ship, slot 1
    // with 100.
    select_next_account(g);
    EXPECT_EQ(account_balance(g), 100);
    EXPECT_EQ(paying_ship(g), &player.ships[1]);
}

TEST_F(Accounts, WithOneShipAndNoOfficeTheSwitchStays) {
    put_ship(g, 0, 2, PORT, SHIP_IN_SERVICE, 50);
    build_account_list(g);
    select_next_account(g);
    EXPECT_EQ(paying_ship(g), &player.ships[2]);
    EXPECT_EQ(g.state.account_index, 0);
}

TEST_F(Accounts, WhoCanPayInThePort) {
    // Location sign and state decide together: at -7 a ship in repair pays, while one in service
    // is still at sea and one being built does not.
    struct Case {
        int16_t location;
        uint8_t state;
        bool pays;
        const char* what;
    } cases[] = {
        {PORT, SHIP_IN_SERVICE, true, "lying in the port"},
        {-PORT, SHIP_IN_REPAIR, true, "in the port's repair dock"},
        {-PORT, SHIP_BUILDING, false, "under construction in the port's yard"},
        {-PORT, SHIP_UNPAID, false, "finished but not paid for"},
        {-PORT, SHIP_IN_SERVICE, false, "at sea bound for the port"},
        {PORT + 1, SHIP_IN_SERVICE, false, "lying in another port"},
    };
    for (const Case& c : cases) {
        put_ship(g, 0, 0, c.location, c.state, 10);
        build_account_list(g);
        EXPECT_EQ(g.state.account_ships[0] == ship_at(0), c.pays) << c.what;
    }
    // A free slot never pays, even with the port still in its bytes.
    put_ship(g, 0, 0, PORT).ship_name[0] = 0;
    build_account_list(g);
    EXPECT_EQ(g.state.account_ships[0], 0);
}

TEST_F(Accounts, ListIsInSlotOrderAndEnded) {
    put_ship(g, 0, 7, PORT);
    put_ship(g, 0, 2, -PORT, SHIP_IN_REPAIR);
    put_ship(g, 0, 5, PORT);
    build_account_list(g);
    EXPECT_EQ(g.state.account_ships[0], ship_at(2));
    EXPECT_EQ(g.state.account_ships[1], ship_at(5));
    EXPECT_EQ(g.state.account_ships[2], ship_at(7));
    // A zero entry ends the list, here straight after the three ships.
    EXPECT_EQ(g.state.account_ships[3], 0);
}

TEST_F(Accounts, OfficePaysWhenNoShipCan) {
    open_office(4000);
    build_account_list(g);
    EXPECT_EQ(g.state.account_index, OFFICE_PAYS);
    EXPECT_EQ(account_balance(g), 4000);
}

TEST_F(Accounts, NeitherShipNorOfficeLeavesNoAccount) {
    put_ship(g, 0, 0, PORT, SHIP_IN_SERVICE, 900);
    build_account_list(g);
    // Now at a port where the player has nothing: the last port's ship must not pay.
    g.state.current_port_index = PORT;  // port 8
    // The second build has to drop the first choice, or the ship in port 7 would go on paying in
    // port 8.
    build_account_list(g);
    EXPECT_EQ(g.state.current_account, 0);
    EXPECT_EQ(account_balance(g), 0);
    EXPECT_FALSE(debit_account(g, 1));
    // With no account the credit goes nowhere; the old ship's purse still holds 900.
    credit_account(g, 500);
    EXPECT_EQ(+player.ships[0].purse, 900);
    EXPECT_FALSE(compare_account_balance(g, 1).covers);
    select_next_account(g);
    EXPECT_EQ(g.state.current_account, 0);
}

TEST_F(Accounts, DebitTakesAtMostTheBalance) {
    put_ship(g, 0, 0, PORT, SHIP_IN_SERVICE, 1234);
    build_account_list(g);
    EXPECT_FALSE(debit_account(g, 1235));
    EXPECT_EQ(+player.ships[0].purse, 1234);
    AccountComparison c = compare_account_balance(g, 1235);
    // The difference is balance minus amount, 1234 - 1235 = -1; an exact match still covers, as
    // the next check shows.
    EXPECT_EQ(c.difference, -1);
    EXPECT_FALSE(c.covers);
    EXPECT_TRUE(compare_account_balance(g, 1234).covers);
    EXPECT_TRUE(debit_account(g, 1234));
    EXPECT_EQ(+player.ships[0].purse, 0);
    EXPECT_EQ(shown_text(g.ui.text_arg_m), money_text(0));
    credit_account(g, 70);
    EXPECT_EQ(shown_text(g.ui.text_arg_m), money_text(70));
}

TEST_F(Accounts, CreditSaturatesAtTheLargestBalance) {
    open_office(std::numeric_limits<int32_t>::max() - 10);
    build_account_list(g);
    credit_account(g, 7);
    EXPECT_EQ(+player.offices[3].office_cash, std::numeric_limits<int32_t>::max() - 3);
    // The balance is 3 below the limit, so adding 100 would overflow the 32-bit sum by 97; it
    // stops at the limit instead.
    credit_account(g, 100);
    EXPECT_EQ(+player.offices[3].office_cash, std::numeric_limits<int32_t>::max());
}

TEST_F(Accounts, SwitchCutsTheMessageAndShowsTheNewBalance) {
    put_ship(g, 0, 0, PORT);
    put_ship(g, 0, 1, PORT, SHIP_IN_SERVICE, 12345);
    build_account_list(g);
    // The four message fields start nonzero so that the zeros below can only come from the switch.
    g.core.message_text = 0x150;
    g.core.next_message = 0x151;
    g.core.message_show_ticks = 40;
    g.core.message_delay_ticks = 3;
    select_next_account(g);
    EXPECT_EQ(g.core.full_redraw_frames, 2);
    EXPECT_EQ(g.core.message_text, 0);
    EXPECT_EQ(g.core.next_message, 0);
    EXPECT_EQ(g.core.message_show_ticks, 0);
    EXPECT_EQ(g.core.message_delay_ticks, 0);
    EXPECT_EQ(shown_text(g.ui.text_arg_m), money_text(12345));
}

// The sums 1 to 4 differ, so the balance alone tells which account pays.
TEST_F(Accounts, HolderPaysOnlyWhenItCanPayHere) {
    put_ship(g, 0, 0, PORT, SHIP_IN_SERVICE, 1);
    put_ship(g, 0, 1, PORT, SHIP_IN_SERVICE, 2);
    put_ship(g, 0, 2, PORT + 1, SHIP_IN_SERVICE, 3);
    open_office(4);
    build_account_list(g);

    g.state.current_ship = ship_at(1);
    select_account_of_holder(g);
    EXPECT_EQ(account_balance(g), 2);
    EXPECT_EQ(g.state.account_index, 2);

    g.state.current_ship = ship_at(2);  // elsewhere: nothing changes
    select_account_of_holder(g);
    EXPECT_EQ(account_balance(g), 2);

    // With no current ship the selected office is the holder, and it pays because it is the office
    // of this port.
    g.state.current_ship = 0;
    g.state.selected_office = g.state.current_office;
    select_account_of_holder(g);
    EXPECT_EQ(account_balance(g), 4);
    EXPECT_EQ(g.state.account_index, OFFICE_PAYS);
}

TEST_F(Accounts, HolderNeverMakesAMissingOfficePay) {
    put_ship(g, 0, 0, PORT, SHIP_IN_SERVICE, 70);
    build_account_list(g);
    // Both office offsets are zero and so equal; that match must not count as an office, and the
    // ship goes on paying.
    g.state.current_ship = 0;
    g.state.selected_office = 0;
    g.state.current_office = 0;
    select_account_of_holder(g);
    EXPECT_EQ(paying_ship(g), &player.ships[0]);
    EXPECT_EQ(account_balance(g), 70);
}

}  // namespace
