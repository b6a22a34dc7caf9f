// The warehouse: the room's looks, goods between holds and store, money
// between the office and the purses, and closing an office.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "port/fixture.h"
#include "port/port_screens.h"
#include "port/warehouse.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/money.h"
#include "ui/format.h"
#include "ui/menu.h"
#include "ui/text.h"
#include "warehouse_art.h"

namespace {

// The menus are compared as complete lists, so the order of the entries counts as well as their
// ids. Each ends a test's question of which dialog is open.
const std::vector<uint16_t> MAIN_MENU = {ITEM_UNLOAD, ITEM_LOAD, ITEM_WAREHOUSE_LEAVE, ITEM_CASH_TO_SHIP,
                                         ITEM_MONEY_TO_OFFICE, ITEM_CLOSE_OFFICE};
const std::vector<uint16_t> UNLOADING_MENU = {ITEM_NEXT_HOLD, ITEM_GOODS_STEP, ITEM_UNLOAD_CONFIRM, ITEM_CANCEL};
// Confirming and stepping stand in a different order here than in the unloading menu.
const std::vector<uint16_t> LOADING_MENU = {ITEM_NEXT_LOADING_SHIP, ITEM_LOAD_CONFIRM, ITEM_GOODS_STEP, ITEM_CANCEL};

// What a number buffer shows: up to its end mark.
std::string shown(const TextArg& t) {
    // Without a mark find returns the end, so the complete buffer is shown.
    return {t.begin(), std::find(t.begin(), t.end(), '#')};
}

// Formats as the dialogs do but compares as a string, so bytes after the mark do not matter.
std::string money(int32_t tenths) {
    TextArg t{};
    format_money(tenths, t);
    return shown(t);
}

std::string number(uint16_t n) {
    TextArg t{};
    format_number16(n, t);
    return shown(t);
}

struct WarehouseRig : OfficeRig {
    // The warehouse of the head office in port 1, or of a branch office there
    // (the head office then lies in port 3).
    explicit WarehouseRig(bool branch_office = false) {
        if (branch_office) {
            // The order matters: the office is copied to record 1 before record 0 is blanked and
            // becomes the head office in port 3. current_office must then point at the new record,
            // and the accounts are built last so that they pick up the office at its new place.
            player().offices[1] = office();
            office() = OfficeRecord{};
            office().office_port = 3;
            g.state.current_office = office_record_offset(0, 1);
            build_accounts();
        }
    }
    // office() gives record 0, which is the head office when the rig is built as a branch; this
    // gives the office whose warehouse is open. Closing the office sets current_office to 0, so
    // call it before that.
    OfficeRecord& here() { return *find_office_record(image(), g.state.current_office); }
    // Drops the greeting, so that said() afterwards reports the answer to a click.
    void enter() {
        enter_warehouse_screen(g);
        forget_messages();
    }
    // One click is one run of the handler. Button value 1 is the ordinary click or a step up, 2 a
    // step down.
    void click(uint16_t id, uint16_t buttons = 1) {
        g.ui.pressed_buttons = buttons;
        g.core.clicked_hotspot = id;
        handle_warehouse_screen(g);
    }
    // Fills a slot of the open warehouse, not of the head office, so it works for both kinds of
    // rig.
    void stock(int slot, uint16_t goods, uint16_t quantity, uint16_t price = 100, uint16_t perish = 0) {
        OfficeRecord& o = here();
        o.store_goods[slot] = goods;
        o.store_quantities[slot] = quantity;
        o.store_prices[slot] = price;
        o.store_perish[slot] = perish;
    }
};

// Price and perish count are set as well, because goods carry both along when they move between
// hold and store.
void load_hold(ShipRecord& s, int hold, uint16_t goods, uint16_t quantity, uint16_t price = 200, uint16_t perish = 0) {
    s.cargo_goods[hold] = goods;
    s.cargo_quantities[hold] = quantity;
    s.cargo_prices[hold] = price;
    s.cargo_perish[hold] = perish;
}

TEST(WarehouseEntry, TheLookFollowsTheHeadOfficesWealth) {
    struct Case {
        bool branch;
        uint16_t wealth, look;
    } cases[] = {{true, 3, 0}, {false, 0, 0}, {false, 1, 1}, {false, 2, 2}, {false, 3, 3}, {false, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.branch << " " << c.wealth);
        WarehouseRig r(c.branch);
        r.player().wealth_class = c.wealth;
        enter_warehouse_screen(r.g);
        const WarehouseLook& look = warehouse_looks[c.look];
        EXPECT_EQ(r.g.core.current_screen, SCREEN_WAREHOUSE);
        // Each look has its own speaker, numbered from 0x11: look 4 speaks as 0x15.
        EXPECT_EQ(r.g.ui.scene.current_speaker, 0x11 + c.look);
        EXPECT_EQ(r.said(), TEXT_WAREHOUSE_GREETING);
        EXPECT_EQ(menu_items(r.g), MAIN_MENU);
        EXPECT_EQ(r.g.music.current_song, (SongId{SongId::BANK_ENTRY, 9}));
        // Counts the slots really listed. A look may have gaps marked NO_SLOT, but the animation
        // list has none: its entries follow one another and end with a null pointer.
        size_t slots = 0;
        for (uint8_t k : look.slots) {
            if (k == NO_SLOT) continue;
            // An assertion, because the next line reads the slot that belongs to this entry.
            ASSERT_NE(r.g.ui.animation_list[slots], nullptr);
            EXPECT_EQ(r.g.ui.scene.listed_slots[slots]->sequences[0].screen_pos,
                      WAREHOUSE_SLOTS[k].sequences[0].screen_pos);
            ++slots;
        }
        EXPECT_EQ(r.g.ui.animation_list[slots], nullptr);

        // The room's picture, and on the two richest looks the company line over it.
        const sampledata::Canvas room = sampledata::warehouse_room(c.look);
        // Pixels outside the company line must equal the picture exactly. Inside the nine rows of
        // the line they are only counted, because the letters cover just a part of them.
        int changed_on_line = 0;
        for (int y = 0; y < 170; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool differs = r.g.core.back_buffer[size_t(y * 320 + x)] != room.at(x, y);
                // line_colours of 0 means that the look has no company line, and then the complete
                // picture has to match.
                const bool on_line = look.line_colours != 0 && y >= look.line_y && y < look.line_y + 9;
                if (on_line) changed_on_line += differs;
                else ASSERT_FALSE(differs) << x << ", " << y;
            }
        // Works both ways: a look with a line must have changed some pixels, one without must have
        // changed none.
        EXPECT_EQ(changed_on_line > 0, look.line_colours != 0);
    }
}

TEST(WarehouseUnloading, OneShipGoesStraightToItsFirstHoldThatFits) {
    WarehouseRig r;
    ShipRecord& s = r.add_ship(0);
    load_hold(s, 1, 4, 30, 250, 7);
    r.stock(0, 4, 10, 120, 2);
    r.g.state.limit_text = TEXT_CASH_STEP;  // left by an earlier dialog
    r.enter();
    r.click(ITEM_UNLOAD);
    EXPECT_EQ(r.said(), TEXT_SHIP_CHOSEN);
    EXPECT_EQ(menu_items(r.g), UNLOADING_MENU);
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 0));
    // Holds and slots are kept as offsets of two bytes per entry, so hold 1 is 2, while slot 0
    // stays 0.
    EXPECT_EQ(r.g.port.unload_hold, 2);
    EXPECT_EQ(r.g.state.trade_entry, 0);
    EXPECT_EQ(r.g.state.trade_quantity, 30);
    EXPECT_EQ(shown(r.g.ui.text_arg_j), number(30));
    // Opening the dialog must set its own limit text; otherwise the step below would say the text
    // left by the cash dialog.
    EXPECT_EQ(r.g.state.limit_text, TEXT_UNLOAD_STEP);
    r.click(ITEM_GOODS_STEP);  // past the limit: the step's own text
    EXPECT_EQ(r.said(), TEXT_UNLOAD_STEP);
    // text_arg_i shows what the slot would hold after the move: 10 there and 30 from the hold.
    EXPECT_EQ(shown(r.g.ui.text_arg_i), number(40));

    // Merged at the hold's price and perish counter; the hold is cleared.
    r.click(ITEM_UNLOAD_CONFIRM);
    EXPECT_EQ(r.said(), TEXT_MOVED);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);
    EXPECT_EQ(r.here().store_quantities[0], 40);
    EXPECT_EQ(r.here().store_prices[0], 250);
    EXPECT_EQ(r.here().store_perish[0], 7);
    EXPECT_EQ(s.cargo_goods[1], 0);
    EXPECT_EQ(s.cargo_quantities[1], 0);
    EXPECT_EQ(s.cargo_prices[1], 0);
}

TEST(WarehouseUnloading, HoldsWithoutAStoreSlotArePassedOver) {
    WarehouseRig r;
    ShipRecord& s = r.add_ship(0);
    load_hold(s, 0, 9, 50);
    load_hold(s, 2, 3, 20);
    // Slots 0 to 2 hold other goods and slot 3 holds good 3. Good 9 in hold 0 therefore has
    // nowhere to go, while hold 2 fits.
    for (int k = 0; k < 3; ++k) r.stock(k, uint16_t(10 + k), 5);
    r.stock(3, 3, 1);
    r.enter();
    r.click(ITEM_UNLOAD);
    EXPECT_EQ(r.g.port.unload_hold, 4);  // hold 0's goods have no slot
    // Slot 3 as an offset of two bytes per entry.
    EXPECT_EQ(r.g.state.trade_entry, 6);
    // The search goes round past hold 0, which still does not fit, and comes back to where it
    // started.
    r.click(ITEM_NEXT_HOLD);  // round again to the same hold
    EXPECT_EQ(r.g.port.unload_hold, 4);

    r.stock(3, 14, 5);  // every slot taken by other goods
    // The search now ends without a match after one round; the dialog closes instead of staying on
    // a hold that cannot be unloaded.
    r.click(ITEM_NEXT_HOLD);
    EXPECT_EQ(r.said(), TEXT_NO_STORE_SLOT);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);
}

TEST(WarehouseUnloading, AFullSlotOffersNothingAndConfirmingIsRefused) {
    WarehouseRig r;
    ShipRecord& s = r.add_ship(0);
    load_hold(s, 0, 4, 30);
    // The slot matches the good but has no room left, so the hold is still offered, with a
    // quantity of 0.
    r.stock(0, 4, OFFICE_SLOT_LIMIT);
    r.enter();
    r.click(ITEM_UNLOAD);
    EXPECT_EQ(r.g.state.trade_quantity, 0);
    r.click(ITEM_UNLOAD_CONFIRM);
    EXPECT_EQ(r.said(), TEXT_NOTHING);
    // The dialog stays open after the refusal, so another hold can be tried. Paying over an amount
    // of zero in the cash dialog is different: it closes as done.
    EXPECT_EQ(menu_items(r.g), UNLOADING_MENU);
    EXPECT_EQ(s.cargo_quantities[0], 30);
}

TEST(WarehouseUnloading, ShipsToChooseFromOrNone) {
    WarehouseRig none;
    none.add_ship(0);
    none.enter();
    none.click(ITEM_UNLOAD);
    EXPECT_EQ(none.said(), TEXT_NO_CARGO);
    EXPECT_EQ(menu_items(none.g), MAIN_MENU);

    WarehouseRig r;
    r.add_ship(0);
    load_hold(r.add_ship(1), 3, 2, 5);
    load_hold(r.add_ship(2), 0, 2, 5);
    r.enter();
    r.click(ITEM_UNLOAD);
    EXPECT_EQ(r.said(), TEXT_CHOOSE_UNLOADING_SHIP);
    // Ship 0 carries nothing and is left out. The ids go by the ship's index and not by its place
    // in the menu, so the second entry, 0x120, is ship 2.
    EXPECT_EQ(menu_items(r.g), (std::vector<uint16_t>{0x11F, 0x120, ITEM_CANCEL}));
    r.click(0x120);
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 2));
    EXPECT_EQ(r.g.state.selected_office, 0);
    r.click(ITEM_CANCEL);
    EXPECT_EQ(r.said(), TEXT_CANCELLED);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);
}

TEST(WarehouseSteps, AGoodsStepIsATwelfthOfTheLimitAndAtLeastOne) {
    struct Case {
        // The division rounds down: 16,383 / 12 = 1,365. For 5 and 11 it gives 0, which is raised
        // to 1, since a step of 0 would never change the quantity.
        uint16_t limit, step;
    } cases[] = {{5, 1}, {11, 1}, {120, 10}, {16383, 1365}};
    for (const Case& c : cases) {
        WarehouseRig r;
        // The hold's quantity becomes the limit because the store is empty; 16,383 is just what
        // one slot can take.
        load_hold(r.add_ship(0, 60000), 0, 4, c.limit);
        r.enter();
        r.click(ITEM_UNLOAD);
        r.click(ITEM_GOODS_STEP, 2);
        EXPECT_EQ(r.g.state.trade_quantity, c.limit - c.step) << c.limit;
        EXPECT_EQ(r.said(), TEXT_UNLOAD_STEP);
    }
    WarehouseRig r;
    load_hold(r.add_ship(0), 0, 4, 5);
    r.enter();
    r.click(ITEM_UNLOAD);
    // Five steps of 1 reach zero and the sixth has to stay there instead of wrapping the unsigned
    // quantity.
    for (int i = 0; i < 6; ++i) r.click(ITEM_GOODS_STEP, 2);
    EXPECT_EQ(r.g.state.trade_quantity, 0);
    EXPECT_EQ(r.said(), TEXT_NOTHING);
    EXPECT_EQ(shown(r.g.ui.text_arg_j), number(0));
}

TEST(WarehouseLoading, GoodsGoToTheShipsWithRoomInTurn) {
    WarehouseRig r;
    r.add_ship(0, 0);  // no room at all
    ShipRecord& a = r.add_ship(1);
    ShipRecord& b = r.add_ship(2);
    // Ship b already has 3 of these goods, at a price and perish count unlike the store's, so the
    // move shows which values remain.
    load_hold(b, 2, 6, 3, 999, 9);
    r.stock(1, 6, 40, 150, 4);
    r.enter();
    r.click(ITEM_LOAD);  // the only goods: taken at once
    EXPECT_EQ(r.said(), TEXT_LOADING_OFFER);
    EXPECT_EQ(menu_items(r.g), LOADING_MENU);
    EXPECT_EQ(r.g.state.current_item, 6);
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 1));
    // Store slot 1 as an offset of two bytes per entry.
    EXPECT_EQ(r.g.state.trade_entry, 2);
    EXPECT_EQ(r.g.state.trade_quantity, 40);
    // From a to b, then round past the full ship 0 to a again; the third click moves on to b,
    // where the step and the loading take place.
    r.click(ITEM_NEXT_LOADING_SHIP);
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 2));
    r.click(ITEM_NEXT_LOADING_SHIP);  // round again, past the full one
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 1));
    r.click(ITEM_NEXT_LOADING_SHIP);
    r.click(ITEM_GOODS_STEP, 2);
    // 40 / 12 = 3, so one step down leaves 37.
    EXPECT_EQ(r.g.state.trade_quantity, 37);
    EXPECT_EQ(shown(r.g.ui.text_arg_i), number(40));  // what the hold then holds
    EXPECT_EQ(r.said(), TEXT_LOAD_STEP);

    r.click(ITEM_LOAD_CONFIRM);
    EXPECT_EQ(r.said(), TEXT_MOVED);
    EXPECT_EQ(b.cargo_quantities[2], 40);
    // The price and perish count that arrive replace those of the hold, 999 and 9, just as in
    // unloading.
    EXPECT_EQ(b.cargo_prices[2], 150);
    EXPECT_EQ(b.cargo_perish[2], 4);
    // Part of the slot stays: 40 - 37 = 3. The slot keeps its good until the last unit is gone.
    EXPECT_EQ(r.here().store_quantities[1], 3);
    EXPECT_EQ(a.cargo_goods[0], 0);

    // The rest into a's first empty hold; the slot is cleared.
    r.click(ITEM_LOAD);
    r.click(ITEM_LOAD_CONFIRM);
    // The dialog starts again at the first ship with room, which is a, and not at b, where the
    // last one ended.
    EXPECT_EQ(a.cargo_goods[0], 6);
    EXPECT_EQ(a.cargo_quantities[0], 3);
    EXPECT_EQ(r.here().store_goods[1], 0);
    EXPECT_EQ(r.here().store_prices[1], 0);
    r.click(ITEM_LOAD);
    EXPECT_EQ(r.said(), TEXT_STORE_EMPTY);
}

TEST(WarehouseLoading, SeveralGoodsOrNoRoom) {
    WarehouseRig r;
    r.add_ship(0, 0);  // no room at all
    r.stock(0, 3, 10);
    r.stock(2, 5, 10);
    r.enter();
    r.click(ITEM_LOAD);
    EXPECT_EQ(r.said(), TEXT_CHOOSE_GOODS);
    EXPECT_EQ(menu_items(r.g), (std::vector<uint16_t>{3, 5, ITEM_CANCEL}));
    // The entries are goods numbers, so the click names the good itself and not its slot. The room
    // in the ships is looked at only after this choice.
    r.click(5);
    EXPECT_EQ(r.said(), TEXT_NO_SHIP_ROOM);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);
}

TEST(WarehouseCash, ToAShipInSteps) {
    struct Case {
        int32_t cash, step;
    } cases[] = {{1600000, 34464}, {16000, 1000}, {10, 1}};
    for (const Case& c : cases) {
        WarehouseRig r;
        ShipRecord& s = r.add_ship(0, 1000, 0, 500);
        r.office().office_cash = c.cash;
        r.enter();
        r.click(ITEM_CASH_TO_SHIP);
        EXPECT_EQ(r.said(), TEXT_CASH_OFFER);
        // The mode is set while the cash dialog is open and has to be 0 again after paying or
        // cancelling, so both ways out are checked.
        EXPECT_EQ(r.g.port.dialog_mode, CASH_DIALOG);
        EXPECT_EQ(shown(r.g.ui.text_arg_j), money(c.cash));
        // The offer starts at all the cash, so a step up changes nothing and says so.
        r.click(ITEM_CASH_STEP);
        EXPECT_EQ(r.said(), TEXT_ALL_THE_CASH);
        r.click(ITEM_CASH_STEP, 2);
        EXPECT_EQ(r.g.state.money_amount, c.cash - c.step) << c.cash;
        EXPECT_EQ(r.said(), TEXT_CASH_STEP);
        // text_arg_i shows what the office keeps, which after one step down is exactly one step.
        EXPECT_EQ(shown(r.g.ui.text_arg_i), money(c.step));
        r.click(ITEM_PAY_OVER);
        EXPECT_EQ(r.said(), TEXT_MOVED);
        EXPECT_EQ(r.g.port.dialog_mode, 0);
        EXPECT_EQ(+r.office().office_cash, c.step);
        EXPECT_EQ(+s.purse, 500 + c.cash - c.step);
    }
}

TEST(WarehouseCash, RefusalsAndTheOfficeNeverReceives) {
    WarehouseRig alone;  // no ship in port
    alone.enter();
    alone.click(ITEM_CASH_TO_SHIP);
    EXPECT_EQ(alone.said(), TEXT_NO_SHIP_TO_PAY);

    WarehouseRig broke;
    broke.add_ship(0);
    broke.office().office_cash = 0;
    broke.enter();
    broke.click(ITEM_CASH_TO_SHIP);
    EXPECT_EQ(broke.said(), TEXT_NO_CASH);
    EXPECT_EQ(menu_items(broke.g), MAIN_MENU);

    WarehouseRig r;
    r.add_ship(0);
    r.add_ship(1);
    // Makes the office's own cash the current account. The office cannot pay itself here, so
    // opening the dialog has to move on to a ship.
    r.g.state.current_account = uint16_t(r.g.state.current_office + OFFICE_CASH_OFFSET);
    r.g.state.account_index = OFFICE_PAYS;
    r.enter();
    r.click(ITEM_CASH_TO_SHIP);  // the office paid: the next account is a ship
    EXPECT_EQ(paying_ship(r.g), &r.player().ships[0]);
    r.click(TEXT_SHIP_PAYS);
    EXPECT_EQ(paying_ship(r.g), &r.player().ships[1]);
    // The office is one of the accounts in the round, so it has to be skipped here as well.
    r.click(TEXT_SHIP_PAYS);  // past the office, back to the first ship
    EXPECT_EQ(paying_ship(r.g), &r.player().ships[0]);

    // Stepped down to nothing, confirming moves nothing and says it is done.
    for (int i = 0; i < 17; ++i) r.click(ITEM_CASH_STEP, 2);
    // 70,000 / 16 = 4,375, so sixteen steps reach zero and the seventeenth has to stay there.
    EXPECT_EQ(r.said(), TEXT_NOTHING);
    r.click(ITEM_PAY_OVER);
    EXPECT_EQ(r.said(), TEXT_MOVED);
    EXPECT_EQ(+r.office().office_cash, 70000);
    EXPECT_EQ(+r.player().ships[0].purse, 0);

    r.click(ITEM_CASH_TO_SHIP);
    r.click(ITEM_CANCEL);
    EXPECT_EQ(r.g.port.dialog_mode, 0);
    EXPECT_EQ(r.said(), TEXT_CANCELLED);
}

TEST(WarehousePurse, EachShipWithMoneyInTurnIntoTheOffice) {
    WarehouseRig r;
    r.add_ship(0, 1000, 0, 3200);
    r.add_ship(1);
    ShipRecord& docked = r.add_ship(2, 1000, 0, 160);
    docked.location = -1;  // in the repair dock: it can still pay
    docked.ship_state = SHIP_IN_REPAIR;
    // The accounts were built before the third ship's place and state were changed, so they are
    // built again.
    r.build_accounts();
    r.enter();
    r.click(ITEM_MONEY_TO_OFFICE);
    EXPECT_EQ(r.said(), TEXT_PURSE_OFFER);
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 0));
    EXPECT_EQ(shown(r.g.ui.text_arg_j), money(3200));
    // Ship 1 has an empty purse and is passed over, so the round has two stops: ships 0 and 2.
    r.click(ITEM_NEXT_PURSE);
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 2));
    r.click(ITEM_NEXT_PURSE);
    EXPECT_EQ(r.g.state.current_ship, ship_record_offset(0, 0));
    r.click(ITEM_PURSE_STEP, 2);
    // 3,200 / 16 = 200 stays with the ship.
    EXPECT_EQ(r.g.state.money_amount, 3000);
    EXPECT_EQ(r.said(), TEXT_PURSE_STEP);
    EXPECT_EQ(shown(r.g.ui.text_arg_i), money(200));
    r.click(ITEM_PAY_IN);
    EXPECT_EQ(r.said(), TEXT_MOVED);
    EXPECT_EQ(+r.office().office_cash, 73000);
    EXPECT_EQ(+r.player().ships[0].purse, 200);

    // The purse now holds 200 and the offer starts at all of it. Paying in everything gives its
    // own text instead of TEXT_MOVED.
    r.click(ITEM_MONEY_TO_OFFICE);
    r.click(ITEM_PURSE_STEP);
    EXPECT_EQ(r.said(), TEXT_ALL_THE_PURSE);
    r.click(ITEM_PAY_IN);
    EXPECT_EQ(r.said(), TEXT_PURSE_EMPTIED);

    WarehouseRig none;
    none.add_ship(0);
    none.enter();
    none.click(ITEM_MONEY_TO_OFFICE);
    EXPECT_EQ(none.said(), TEXT_NO_PURSE);
}

// The refusal comes at once, without the question that a branch office gets, although there are
// goods and cash to lose.
TEST(WarehouseClosing, TheHeadOfficeStaysWhateverItHolds) {
    WarehouseRig r;
    r.stock(0, 3, 10);
    r.enter();
    r.click(ITEM_CLOSE_OFFICE);
    EXPECT_EQ(r.said(), TEXT_HEAD_OFFICE_STAYS);
    EXPECT_EQ(menu_items(r.g), MAIN_MENU);
    EXPECT_EQ(r.office().office_port, 1);
}

TEST(WarehouseClosing, ABranchOfficeGoesWithItsGoodsAndCash) {
    struct Case {
        int32_t cash;
        bool goods;
        uint16_t text;
    } cases[] = {{0, false, TEXT_CLOSE_EMPTY}, {900, false, TEXT_CLOSE_WITH_CASH}, {900, true, TEXT_CLOSE_WITH_GOODS}};
    for (const Case& c : cases) {
        WarehouseRig r(true);
        r.here().office_cash = c.cash;
        if (c.goods) r.stock(2, 7, 10);
        r.enter();
        r.click(ITEM_CLOSE_OFFICE);
        EXPECT_EQ(r.said(), c.text);
        // With no cash the amount is not part of what is said, so the buffer is not checked.
        if (c.cash != 0) {
            EXPECT_EQ(shown(r.g.ui.text_arg_j), money(c.cash));
        }
        EXPECT_EQ(menu_items(r.g), (std::vector<uint16_t>{ITEM_CLOSE_FOR_GOOD, ITEM_CANCEL}));
    }

    // Closed for good: the record is free and nothing pays from it any more.
    WarehouseRig r(true);
    r.here().office_cash = 900;
    r.stock(2, 7, 10);
    // Points at the office about to go, so the test can see that this reference is cleared too.
    r.g.state.selected_office = r.g.state.current_office;
    r.enter();
    r.click(ITEM_CLOSE_OFFICE);
    r.click(ITEM_CLOSE_FOR_GOOD);
    const OfficeRecord empty{};
    // Compared byte for byte with a fresh record, so a field left over from the old office shows
    // up even if no other check names it.
    EXPECT_EQ(std::memcmp(&r.player().offices[1], &empty, sizeof empty), 0);
    EXPECT_EQ(r.g.state.current_office, 0);
    EXPECT_EQ(r.g.state.selected_office, 0);
    // No ship is in port, so no account is left to pay from.
    EXPECT_EQ(r.g.state.current_account, 0);
    // The warehouse went with the office, so the player leaves it for the map.
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
    // The head office in port 3 is untouched by the closing of the branch.
    EXPECT_EQ(r.office().office_port, 3);

    // With a ship in port the ship pays again.
    WarehouseRig ship(true);
    ship.add_ship(0, 1000, 0, 40);
    // The closed office is the payer at this moment, so the account has to change over to the ship
    // and may not keep pointing into the freed record.
    ship.g.state.current_account = uint16_t(ship.g.state.current_office + OFFICE_CASH_OFFSET);
    ship.g.state.account_index = OFFICE_PAYS;
    ship.enter();
    ship.click(ITEM_CLOSE_OFFICE);
    ship.click(ITEM_CLOSE_FOR_GOOD);
    EXPECT_EQ(paying_ship(ship.g), &ship.player().ships[0]);
}

}  // namespace

namespace {

TEST(WarehouseTexts, EveryLineFitsWhereItIsShown) {
    WarehouseRig r;
    ShipRecord& s = r.add_ship(0);
    // A name of wide letters, so that texts with the ship's name are measured near their worst.
    std::memcpy(s.ship_name, "wwwwwwwwwwwwwwww", 16);
    r.g.state.current_ship = ship_record_offset(0, 0);
    set_arg(r.g.ui.text_arg_i, "9.999.999,90");
    set_arg(r.g.ui.text_arg_j, "9.999.999,90");
    set_arg(r.g.ui.text_arg_m, "9.999.999,90");
    // Texts can name the current good, so each one is measured with every good in turn.
    for (uint16_t goods = 1; goods <= GOODS_COUNT; ++goods) {
        r.g.state.current_item = goods;
        for (uint16_t t : MAIN_MENU) EXPECT_LE(width(r.g, t), 280) << std::hex << t;
        // Relies on the dialog items having consecutive ids; an item numbered outside this range
        // is not measured.
        for (uint16_t t = ITEM_NEXT_HOLD; t <= ITEM_CLOSE_FOR_GOOD; ++t)
            EXPECT_LE(width(r.g, t), 280) << std::hex << t;
        for (uint16_t t = TEXT_NO_CARGO; t <= TEXT_WAREHOUSE_GREETING; ++t) {
            // Every line of a spoken text, one after the other.
            const std::span<const uint8_t> bytes = text_bytes(r.g, t);
            const std::string whole(bytes.begin(), std::find(bytes.begin(), bytes.end(), '#'));
            // rfind with position 0 looks only at the start of the text and gives 0 exactly when
            // it begins with the placeholder.
            EXPECT_NE(whole.rfind("text ", 0), 0u) << std::hex << t << " is not worded";
            size_t start = 0;
            // The <= also measures an empty line after a closing '/'. For "ab/cd" the lines start
            // at 0 and 3; the second ends at 5, the size, so start becomes 6 and the loop stops.
            while (start <= whole.size()) {
                // find gives a huge value when no '/' is left; the minimum turns it into the end
                // of the text.
                const size_t end = std::min(whole.find('/', start), whole.size());
                // Cutting out a line loses the end mark, so each line gets one of its own before
                // it is measured.
                const std::string line = whole.substr(start, end - start) + "#";
                uint16_t flag = 0;
                EXPECT_LE(measure_text_string(r.g, {reinterpret_cast<const uint8_t*>(line.data()), line.size()}, 0, flag), 304)
                    << std::hex << t << ": " << line;
                start = end + 1;
            }
        }
    }
}

}  // namespace
