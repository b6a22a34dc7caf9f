// The office screen: the closed office, the furnishings, clerk and contract
// markers, the idle remarks and the rows of the market board.
#include <gtest/gtest.h>

#include "office_art.h"
#include "port/contracts.h"
#include "port/fixture.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "state/image.h"
#include "ui/hotspots.h"
#include "ui/menu.h"

namespace {

constexpr uint16_t COFFEE = 4, SALT = 3;

// Moves the pointer and leaves it there; a result of 0 means that no hotspot covers the point. The
// hotspots must already be set up by entering the screen.
uint16_t hotspot_at(OfficeRig& r, int x, int y) {
    r.g.ui.pointer_x = uint16_t(x);
    r.g.ui.pointer_y = uint16_t(y);
    return find_hotspot_at_pointer(r.g);
}

TEST(ClosedOffice, ShowsItsPictureAndOffersOnlyLeave) {
    OfficeRig r;
    r.port().port_flags |= PORT_OFFICE_CLOSED;
    // A contract with goods open would put up a marker in an open office, so this shows that the
    // closed one ignores it.
    r.offer_contract(0, COFFEE, 100, 100);
    enter_office_screen(r.g);
    const sampledata::Canvas closed = sampledata::closed_office();
    // Compares a grid of points in the 170 lines above the menu, every 7th line and every 5th
    // column.
    for (int y = 0; y < 170; y += 7)
        for (int x = 0; x < 320; x += 5)
            ASSERT_EQ(r.g.core.back_buffer[size_t(y * 320 + x)], closed.at(x, y)) << x << ", " << y;
    EXPECT_EQ(menu_items(r.g), std::vector<uint16_t>{ITEM_CLOSED_LEAVE});
    EXPECT_EQ(r.g.music.current_song, (SongId{SongId::SONG_FILE, OFFICE_MUSIC_CLOSED}));
    EXPECT_EQ(r.g.core.message_text, 0);
    EXPECT_EQ(r.g.ui.animation_list[0], nullptr);
    // Only the menu answers: not the clerk's place, not the markers' places.
    EXPECT_EQ(hotspot_at(r, 150, 60), 0);
    EXPECT_EQ(hotspot_at(r, 110, 150), 0);
    EXPECT_EQ(hotspot_at(r, 30, 174), ITEM_CLOSED_LEAVE);
}

TEST(OpenOffice, DrawsTheFurnishingsAndGreetsWithTheClerkAndTheMainMenu) {
    OfficeRig r;
    enter_office_screen(r.g);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_OFFICE);
    EXPECT_EQ(menu_items(r.g), (std::vector<uint16_t>{ITEM_BUY, ITEM_SELL, ITEM_LEAVE}));
    // Sixteen texts, 0xF1 to 0x100, may come first and eight, 0x105 to 0x10C, may wait behind
    // them. The test accepts whichever is chosen.
    EXPECT_GE(r.g.core.message_text, 0xF1);
    EXPECT_LE(r.g.core.message_text, 0x100);
    EXPECT_GE(r.g.core.next_message, 0x105);
    EXPECT_LE(r.g.core.next_message, 0x10C);
    EXPECT_EQ(r.g.ui.scene.current_speaker, r.port().clerk_speaker);

    // Port 1's first furnishing is drawn where the table puts it.
    const FurnishingObject& first = furnishing_objects[r.port().furnishings[0] - 1];
    const sampledata::Canvas picture = sampledata::furnishing_pictures()[first.sprite];
    int checked = 0;
    // Colour 0 is see-through and is skipped. Only the first 200 other pixels are compared, though
    // checked goes on counting, and the check after the loop fails if the picture had none.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.at(x, y) != 0 && checked++ < 200) {
                ASSERT_EQ(r.g.core.back_buffer[first.screen_pos + y * 320 + x], picture.at(x, y));
            }
    EXPECT_GT(checked, 0);

    // The clerk answers on his picture's rectangle with the port's remark.
    const FurnishingObject& clerk = furnishing_objects[r.port().clerk_object - 1];
    // screen_pos is a linear offset into lines of 320 pixels: 12850 would be x 50, y 40, probed
    // here at 52, 42 to land inside the rectangle.
    EXPECT_EQ(hotspot_at(r, clerk.screen_pos % 320 + 2, clerk.screen_pos / 320 + 2), HOTSPOT_CLERK);
    // The greeting left two texts behind, and said() would return one of them if the click said
    // nothing.
    r.forget_messages();
    r.click(HOTSPOT_CLERK);
    EXPECT_EQ(r.said(), 0xB5 + r.port().clerk_remark);
}

TEST(OpenOffice, TheClerkWakesTheOfficeAnimation) {
    OfficeRig r;
    // Has to be set before the screen is entered, since the slot looked up below exists only after
    // that.
    r.port().office_animation = 0x4C0;
    enter_office_screen(r.g);
    AnimationSlot* slot = r.g.ui.scene.listed_slots[0];
    ASSERT_NE(slot, nullptr);
    // A delay other than 0, so that the 0 found afterwards must come from the click.
    slot->words[SLOT_DELAY] = 50;
    r.click(HOTSPOT_CLERK);
    EXPECT_EQ(slot->words[SLOT_DELAY], 0);
}

TEST(ContractMarkers, ShowTheContractTheyOpen) {
    constexpr uint16_t P = PASSENGER_KIND;
    struct Contract {
        uint16_t kind, open;
    };
    struct Case {
        const char* what;
        std::vector<Contract> on_offer;
        int first, second;  // contract index shown by each marker, -1 none
    };
    // Goods contracts with nothing open get no marker, while passengers are shown even with 0
    // open. A lone passenger contract in third place is expected on both markers, but in first
    // place only on the first one.
    const std::vector<Case> cases = {
        {"none", {}, -1, -1},
        {"one goods contract", {{COFFEE, 10}}, 0, -1},
        {"two goods contracts", {{COFFEE, 10}, {SALT, 5}}, 0, 1},
        {"nothing open, nothing open, passengers", {{COFFEE, 0}, {SALT, 0}, {P, 0}}, 2, 2},
        {"nothing open only", {{COFFEE, 0}}, -1, -1},
        {"passengers, then nothing open", {{P, 0}, {COFFEE, 0}}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfficeRig r;
        r.add_ship(0, 1000, 40);
        // Contract i of the case goes to table index i + 2, so the expected indexes are shifted by
        // 2 as well when the records are compared.
        for (size_t i = 0; i < c.on_offer.size(); ++i)
            r.offer_contract(int(i) + 2, c.on_offer[i].kind, 30, c.on_offer[i].open);
        enter_office_screen(r.g);
        const auto& table = r.g.port.office_hotspots;
        const int shown[2] = {c.first, c.second};
        const size_t entry[2] = {OFFICE_FIRST_MARKER_ENTRY, OFFICE_SECOND_MARKER_ENTRY};
        for (uint16_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            const ContractRecord* opened = find_marker_contract(r.g, k);
            if (shown[k] < 0) {
                EXPECT_EQ(table[entry[k]].id, -1);
                EXPECT_EQ(opened, nullptr);
                // Going on would turn the -1 into table index 1, a contract that has nothing to do
                // with the case.
                continue;
            }
            const ContractRecord& contract = r.image().contract_table[shown[k] + 2];
            // Compares addresses: it must be this very record in the table, not one with equal
            // values.
            EXPECT_EQ(opened, &contract);
            EXPECT_EQ(table[entry[k]].id, HOTSPOT_FIRST_MARKER + k);
            // The place of a marker depends only on the kind of contract, so two contracts of one
            // kind, such as coffee and salt, have their markers on the same spot.
            const uint16_t object = contract.kind == P ? PASSENGER_MARKER_OBJECT : GOODS_MARKER_OBJECT;
            EXPECT_EQ(table[entry[k]].x, furnishing_objects[object - 1].screen_pos % 320);
            EXPECT_EQ(table[entry[k]].y, furnishing_objects[object - 1].screen_pos / 320);
        }
        // Where both markers stand, the second answers.
        if (c.second >= 0 && (c.on_offer[size_t(c.first)].kind == P) == (c.on_offer[size_t(c.second)].kind == P)) {
            EXPECT_EQ(hotspot_at(r, table[OFFICE_FIRST_MARKER_ENTRY].x + 3, table[OFFICE_FIRST_MARKER_ENTRY].y + 3),
                      HOTSPOT_SECOND_MARKER);
        }
    }
}

TEST(IdleRemarks, NineAtMostThenTheFirstClickAnswersThem) {
    OfficeRig r;
    enter_office_screen(r.g);
    // One tick short of the first step of 512, so nothing may be said yet.
    r.g.core.idle_ticks = 511;
    r.forget_messages();
    handle_office_screen(r.g);
    EXPECT_EQ(r.g.port.idle_remarks_said, 0);
    for (uint16_t k = 0; k < 9; ++k) {
        // Remark k is due at (k + 1) * 512 ticks, the first at 512 and the ninth at 4608. One call
        // of the handler says one remark.
        r.g.core.idle_ticks = uint16_t((k + 1) * 512);
        r.forget_messages();
        handle_office_screen(r.g);
        EXPECT_EQ(r.said(), IDLE_REMARK_FIRST + k);
        EXPECT_EQ(r.g.port.idle_remarks_said, k + 1);
    }
    // Far beyond the tenth step at 5120, so silence here comes from the limit on remarks and not
    // from too short a wait.
    r.g.core.idle_ticks = 60000;
    r.forget_messages();
    handle_office_screen(r.g);
    EXPECT_EQ(r.said(), 0);  // 0x117 was the last

    // Even a click that hits nothing ends the idle spell: it brings the closing text and sets both
    // the remark count and the ticks back to 0.
    r.click(0x7777);  // nothing on the office answers it
    EXPECT_EQ(r.said(), TEXT_AFTER_REMARKS);
    EXPECT_EQ(r.g.port.idle_remarks_said, 0);
    EXPECT_EQ(r.g.core.idle_ticks, 0);
}

// Whether a row of the board is drawn at y: anything but the panel colour.
bool row_drawn(OfficeRig& r, int y) {
    // A row is 8 lines high and the next starts 9 lines down, so scanning from 45 ends at 52 and
    // never touches the row at 54.
    for (int row = y; row < y + 8; ++row)
        for (int x = 238; x < 311; ++x)
            if (r.g.core.back_buffer[size_t(row * 320 + x)] != 0x43) return true;
    return false;
}

TEST(MarketPanel, ListsOnlyStockAndDemandInItsRows) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int16_t>> offers;   // position, quantity
        std::vector<std::pair<int, int16_t>> demands;  // slot, quantity
        std::vector<int> drawn, empty;                 // row tops
    };
    // Offers have rows at 45 and 54, demands from 82 in steps of 9 down to 127. Skipped entries
    // leave no gap: with slots 0 and 1 at 0 and -3, slot 2 moves up to 82.
    const std::vector<Case> cases = {
        {"an offer only in the second place starts at the top", {{1, 50}}, {}, {45}, {54, 82}},
        {"an offer without stock", {{0, 0}, {1, 50}}, {}, {45}, {54}},
        {"demands of 0 or less", {}, {{0, 0}, {1, -3}, {2, 9}}, {82}, {45, 91}},
        {"demand slots 6 and 7 are never shown", {}, {{6, 9}, {7, 9}}, {}, {82}},
        {"two and six", {{0, 1}, {1, 1}}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
         {45, 54, 82, 91, 100, 109, 118, 127}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfficeRig r;
        // The loaded port brings its own offers and demands, which would otherwise fill rows that
        // the case expects to be empty.
        r.clear_market();
        for (auto [position, quantity] : c.offers) r.set_offer(position, SALT, quantity, 385);
        for (auto [slot, quantity] : c.demands) r.set_demand(slot, COFFEE, quantity, 1290, 0);
        draw_market_panel(r.g);
        for (int y : c.drawn) EXPECT_TRUE(row_drawn(r, y)) << y;
        for (int y : c.empty) EXPECT_FALSE(row_drawn(r, y)) << y;
        // Must hold for each case, including the one in which no row is drawn at all.
        EXPECT_EQ(r.g.ui.font_segment, 1);
    }
}

}  // namespace
