// The bottom menu: scrolling, arrows, disabled lines, line widths and the
// paying-account item.
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "scene_fixture.h"
#include "state/accounts.h"
#include "state/state_fixture.h"
#include "ui/hotspots.h"

namespace {

// Item i's text below ends in i + 1 letters, so the lines have different widths and a width taken
// from another item would show.
constexpr uint16_t ITEM = 0x100;  // items 0x100 to 0x10B
constexpr uint8_t UP_COLOUR = 0x56, DOWN_COLOUR = 0x57, OLD = 0x33;

using List = std::array<uint16_t, MENU_LIST_WORDS>;

// Fills the first n words with ids 100h, 101h and so on and leaves the rest 0; the first 0 ends
// the menu.
List items(int n) {
    List l{};
    for (int i = 0; i < n; ++i) l[size_t(i)] = uint16_t(ITEM + i);
    return l;
}

// Picture n is filled with colour n, so a single pixel of the back buffer tells which picture was
// copied there.
std::vector<sampledata::Canvas> hau_pictures() {
    std::vector<sampledata::Canvas> pictures;
    for (int n = 0; n < PICTURE_DOWN_ARROW + 1; ++n) pictures.emplace_back(16, 12, uint8_t(n));
    return pictures;
}

// The back buffer starts in colour OLD and the menu clears to 0, so rows it redrew can be told
// from rows it left alone. set_menu writes ids, label texts and widths into the table itself, and
// the tests read them there.
struct Menu : ::testing::Test {
    Rig rig;
    Game& g = rig.g;
    std::array<HotspotEntry, 7> table{};

    Menu() {
        install_fonts(g);
        Texts texts{{TEXT_SHIP_PAYS, "paid by *Z: *M"},
                    {TEXT_OFFICE_PAYS, "paid by the office: *M"}};
        for (int i = 0; i < 12; ++i)
            texts[uint16_t(ITEM + i)] = "item number " + std::string(size_t(i + 1), 'i');
        install_texts(g, texts);
        install_hau(g, hau_pictures());
        std::copy(MENU_HOTSPOTS.begin(), MENU_HOTSPOTS.end(), table.begin());
        table[5] = {0x2007, 300, 10, 16, 16, 0, 0};  // a button of the screen's own
        set_hotspot_table(g, table);
        std::fill(g.core.back_buffer.begin(), g.core.back_buffer.end(), OLD);
    }

    std::vector<int16_t> ids() const {
        std::vector<int16_t> out;
        for (int i = 0; i < MENU_ENTRIES; ++i) out.push_back(table[size_t(i)].id);
        return out;
    }
    uint8_t back(int x, int y) const { return g.core.back_buffer[size_t(y * 320 + x)]; }
    bool row_band_blank(int y) const {
        for (int r = y; r < y + 10; ++r)
            for (int x = 0; x < 320; ++x)
                if (back(x, r) != 0) return false;
        return true;
    }
};

// The pixels at (0, 171) and (0, 185) are the top-left corners of the up and down arrows. Two
// items fit in the three lines, so neither arrow is drawn.
TEST_F(Menu, TwoItemsShowNoArrowsAndAnEmptyThirdLine) {
    List l = items(2);
    table[2].label_text = ITEM + 7;  // left from an earlier menu
    set_menu(g, l);
    EXPECT_EQ(ids(), (std::vector<int16_t>{ITEM, ITEM + 1, MENU_DISABLED_ID, MENU_DISABLED_ID,
                                           MENU_DISABLED_ID}));
    EXPECT_EQ(table[2].label_text, ITEM + 7);  // kept, but not drawn
    EXPECT_TRUE(row_band_blank(190));
    EXPECT_FALSE(row_band_blank(170));
    EXPECT_EQ(back(0, 171), 0);
    EXPECT_EQ(back(0, 185), 0);
    refresh_menu(g, 1);  // PgDn changes nothing
    EXPECT_EQ(g.ui.scene.menu_scroll, 0);
    EXPECT_EQ(ids()[4], MENU_DISABLED_ID);
}

// Three of the twelve items show at once, so the scroll runs from 0 to 12 - 3 = 9, where the lines
// hold items 9, 10 and 11. An arrow that leads nowhere loses both its id and its picture. The
// tenth step down must change nothing, and of the twelve steps up from 8 the last four must not go
// below 0.
TEST_F(Menu, TwelveItemsScrollToNineWithTheArrowsThatLeadSomewhere) {
    List l = items(12);
    set_menu(g, l);
    EXPECT_EQ(ids(),
              (std::vector<int16_t>{ITEM, ITEM + 1, ITEM + 2, MENU_DISABLED_ID, MENU_DOWN_ID}));
    EXPECT_EQ(back(0, 171), 0);
    EXPECT_EQ(back(0, 185), DOWN_COLOUR);
    for (int i = 0; i < 9; ++i) refresh_menu(g, 1);
    EXPECT_EQ(g.ui.scene.menu_scroll, 9);
    EXPECT_EQ(ids(),
              (std::vector<int16_t>{ITEM + 9, ITEM + 10, ITEM + 11, MENU_UP_ID, MENU_DISABLED_ID}));
    EXPECT_EQ(back(0, 171), UP_COLOUR);
    EXPECT_EQ(back(0, 185), 0);
    refresh_menu(g, 1);
    EXPECT_EQ(g.ui.scene.menu_scroll, 9);
    refresh_menu(g, -1);
    EXPECT_EQ(ids(),
              (std::vector<int16_t>{ITEM + 8, ITEM + 9, ITEM + 10, MENU_UP_ID, MENU_DOWN_ID}));
    for (int i = 0; i < 12; ++i) refresh_menu(g, -1);
    EXPECT_EQ(g.ui.scene.menu_scroll, 0);
}

TEST_F(Menu, TheSameListKeepsItsScrollAnotherStartsAtTheTop) {
    List l = items(12);
    set_menu(g, l);
    for (int i = 0; i < 4; ++i) refresh_menu(g, 1);
    set_menu(g, l);
    EXPECT_EQ(g.ui.scene.menu_scroll, 4);
    List other = items(6);
    set_menu(g, other);
    EXPECT_EQ(g.ui.scene.menu_scroll, 0);
    for (int i = 0; i < 2; ++i) refresh_menu(g, 1);
    // A scroll of 2 would still be in range for five items (5 - 3 = 2), so the 0 expected below
    // comes from the changed length, not from a limit on the scroll.
    other[5] = 0;  // rebuilt in place with fewer items
    set_menu(g, other);
    EXPECT_EQ(g.ui.scene.menu_scroll, 0);
    EXPECT_EQ(g.ui.scene.menu_length, 5);
}

// A line's hotspot covers x from 24 up to, but not including, 24 + w: the pixel at 24 + w - 1
// hits, and the next one gives 0 for no hotspot.
TEST_F(Menu, ALineIsExactlyAsWideAsItsText) {
    List l = items(3);
    set_menu(g, l);
    for (int i = 0; i < 3; ++i) {
        const int w = line_width("item number " + std::string(size_t(i + 1), 'i'));
        EXPECT_EQ(table[size_t(i)].width, w);
        g.ui.pointer_y = uint16_t(171 + 10 * i);
        g.ui.pointer_x = uint16_t(24 + w - 1);
        EXPECT_EQ(find_hotspot_at_pointer(g), ITEM + i);
        g.ui.pointer_x = uint16_t(24 + w);  // just right of the text
        EXPECT_EQ(find_hotspot_at_pointer(g), 0);
    }
}

TEST_F(Menu, RedrawingClearsTheBottomRowsAndAsksForTheirRefresh) {
    List l = items(1);
    set_menu(g, l);
    EXPECT_EQ(back(319, 169), OLD);
    EXPECT_EQ(back(0, 170), 0);
    EXPECT_EQ(back(319, 199), 0);
    EXPECT_TRUE(row_band_blank(180));
    EXPECT_EQ(g.core.status_rows_refresh, 2);
}

TEST_F(Menu, ThePictureIsCopiedOpaqueColumnByColumn) {
    std::vector<sampledata::Canvas> pictures = hau_pictures();
    sampledata::Canvas& arrow = pictures[PICTURE_UP_ARROW];
    // The values run from 0 to 11 x 16 + 15 = 191 without repeating, so a swapped row or column
    // cannot pass unnoticed.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) arrow.set(x, y, uint8_t(y * 16 + x));  // pixel (0, 0) is 0
    install_hau(g, pictures);
    blit_picture_16x12(g, PICTURE_UP_ARROW, 50 * 320 + 101);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(back(101 + x, 50 + y), y * 16 + x) << x << "," << y;
    EXPECT_EQ(back(100, 50), OLD);
    EXPECT_EQ(back(117, 50), OLD);
}

constexpr int PORT = 7;

// Two ships and an office of player 0 in one port make three accounts to switch between.
// build_account_list comes last because it works from the ships and the office set up before it.
struct AccountItem : Menu {
    PlayerRecord& player = g.state.image.player_table[0];
    AccountItem() {
        g.state.image.header.current_player_record = player_record_offset(0);
        // The index counts ports from 0, while the port numbers in the records count from 1.
        g.state.current_port_index = PORT - 1;
        put_ship(g, 0, 1, PORT, SHIP_IN_SERVICE, 1000);
        put_ship(g, 0, 4, PORT, SHIP_IN_SERVICE, 2000);
        player.offices[3].office_port = PORT;
        player.offices[3].office_cash = 30000;
        g.state.current_office = office_record_offset(0, 3);
        build_account_list(g);
    }
};

// Three switches lead from the first ship to the one with 2000, to the office with 30000 and back
// to the ship with 1000. Amounts are kept in tenths, so 2000 reads 200,00 and 30000 reads
// 3.000,00. The item changes in the caller's own list as well as in the hotspot table.
TEST_F(AccountItem, SwitchingToTheOfficeRewritesTheItemAndBack) {
    List l = {0x131, TEXT_SHIP_PAYS, 0x130, TEXT_SHIP_PAYS};
    set_menu(g, l);
    const char* const expected_balance[] = {"200,00#", "3.000,00#", "100,00#"};
    const uint16_t expected_item[] = {TEXT_SHIP_PAYS, TEXT_OFFICE_PAYS, TEXT_SHIP_PAYS};
    for (int i = 0; i < 3; ++i) {
        select_next_account(g);
        EXPECT_EQ(l[1], expected_item[i]);
        EXPECT_EQ(l[3], TEXT_SHIP_PAYS);  // only the first is the account's
        EXPECT_EQ(table[1].label_text, expected_item[i]);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(g.ui.text_arg_m.data()),
                              std::string(expected_balance[i]).size()),
                  expected_balance[i]);
    }
}

TEST_F(Menu, WithNoPayingAccountTheBalanceReadsZero) {
    // Nines go in first, so that a balance left unwritten cannot pass for zero.
    g.ui.text_arg_m.fill('9');
    List l = {TEXT_SHIP_PAYS};
    set_menu(g, l);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g.ui.text_arg_m.data()), 5), "0,00#");
}

}  // namespace
