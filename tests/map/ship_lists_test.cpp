// The lists of the player's ships and the names they publish as texts.
#include <gtest/gtest.h>

#include <cstring>

#include "core/startup.h"
#include "map/map_fixture.h"
#include "map/ship_lists.h"
#include "support/exit_code.h"
#include "ui/text.h"

namespace {

// Collects the characters of text n up to the first zero or '#', so expected strings are written
// without the terminator.
std::string text_of(const Game& g, uint16_t n) {
    const auto bytes = text_bytes(g, n);
    std::string s;
    for (uint8_t b : bytes) {
        if (b == 0 || b == '#') break;
        s += char(b);
    }
    return s;
}

}  // namespace

TEST(ShipLists, AllShipsWithoutANamedShipLoadsThePicturesAndChangesNothingElse) {
    MapRig r;
    // An empty name is what marks the slot as free, whatever place it is given.
    r.ship(3, "", 4);  // a free slot
    r.g.state.current_ship = 0x4242;
    // A stale entry, so that the zero expected below must have been written by the call.
    r.g.state.ship_list[0] = r.ship_offset(7);
    list_all_ships(r.g);
    EXPECT_EQ(r.g.state.ship_list[0], 0);
    EXPECT_EQ(r.g.state.current_ship, 0x4242);
    EXPECT_EQ(text_of(r.g, SHIP_NAME_TEXT), "ship list entry0");
    // The pictures are loaded even when the list comes out empty.
    EXPECT_EQ(r.g.core.bank_length, sample_data().file("STA.PAC").size());
    EXPECT_EQ(std::string(r.g.core.bank_file.data()), "STA.PAC");
}

TEST(ShipLists, AllShipsListsEveryNamedShipInSlotOrder) {
    MapRig r;
    // Both start nonzero, so the zeros checked below show that listing resets them.
    r.g.state.selected_office = 0x777;
    r.g.state.list_cursor = 5;
    // The gaps between slots close up: slots 1, 4 and 9 become entries 0, 1 and 2, and a zero ends
    // the list.
    for (int k : {1, 4, 9}) r.ship(k, "ship " + std::to_string(k), int16_t(k));
    list_all_ships(r.g);
    const StateVars& st = r.g.state;
    EXPECT_EQ(st.ship_list[0], r.ship_offset(1));
    EXPECT_EQ(st.ship_list[1], r.ship_offset(4));
    EXPECT_EQ(st.ship_list[2], r.ship_offset(9));
    EXPECT_EQ(st.ship_list[3], 0);
    EXPECT_EQ(st.current_ship, r.ship_offset(1));
    EXPECT_EQ(st.selected_office, 0);
    EXPECT_EQ(st.list_cursor, 0);
    // Name texts go by position in the list, not by slot: slot 4 is entry 1.
    EXPECT_EQ(text_of(r.g, SHIP_NAME_TEXT + 1), "ship 4");
    EXPECT_EQ(text_of(r.g, SHIP_NAME_TEXT + 2), "ship 9");
    EXPECT_EQ(text_of(r.g, SHIP_NAME_TEXT + 3), "ship list entry3");
}

TEST(ShipLists, AMissingEmptyOrOversizedPictureFileEndsTheProgram) {
    // 65537 is one byte more than 64 KiB; the size given for "missing" is not used.
    const std::pair<const char*, size_t> cases[] = {{"missing", 0}, {"empty", 0}, {"too large", 65537}};
    for (const auto& [what, size] : cases) {
        MapRig r;
        if (std::string(what) == "missing")
            std::filesystem::remove(r.temp.path / "GR_VESK/STA.PAC");
        else
            r.temp.write("GR_VESK/STA.PAC", std::vector<uint8_t>(size, 1));
        // Each capture has to be ended by the matching get below before the next case starts
        // another.
        testing::internal::CaptureStderr();
        EXPECT_EQ(exit_code_of([&] { list_all_ships(r.g); }), 1) << what;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("STA.PAC"), std::string::npos) << what;
    }
}

TEST(ShipLists, InPortTakesShipsLyingThereAndBuildingHereTakesTheYardsShips) {
    MapRig r;
    // Places count from 1 and the port index from 0, so index 2 matches 3 and -3. Among the ships
    // at -3, ship_state decides: 1 and 2 are listed as building, 0 and 4 are not.
    r.ship(0, "lying", 3);
    r.ship(1, "bound", -3).ship_state = 0;
    r.ship(2, "building", -3).ship_state = 2;
    r.ship(3, "unpaid", -3).ship_state = 1;
    r.ship(4, "in the dock", -3).ship_state = 4;
    r.ship(5, "elsewhere", 4);
    r.ship(6, "also lying", 3);
    r.ship(7, "built there", -4).ship_state = 2;
    r.g.state.current_port_index = 2;

    list_ships_in_port(r.g);
    // A reference, so the checks after the second call read the list as refilled.
    const auto& list = r.g.state.ship_list;
    EXPECT_EQ(list[0], r.ship_offset(0));
    EXPECT_EQ(list[1], r.ship_offset(6));
    EXPECT_EQ(list[2], 0);
    EXPECT_EQ(text_of(r.g, SHIP_NAME_TEXT + 1), "also lying");
    // The port's paying accounts follow the list: lying here or in its dock.
    EXPECT_EQ(r.g.state.account_ships[0], r.ship_offset(0));
    // Slot 4 has an account here although the ship list above leaves it out.
    EXPECT_EQ(r.g.state.account_ships[1], r.ship_offset(4));
    EXPECT_EQ(r.g.state.account_ships[2], r.ship_offset(6));

    list_ships_building_here(r.g);
    EXPECT_EQ(list[0], r.ship_offset(2));
    EXPECT_EQ(list[1], r.ship_offset(3));
    EXPECT_EQ(list[2], 0);
    // Both lists publish through the same texts, so "building" has replaced "lying".
    EXPECT_EQ(text_of(r.g, SHIP_NAME_TEXT), "building");
}

TEST(ShipLists, ANameOfSixteenLettersRunsOnIntoThePlaceholdersRestAndNoFurther) {
    MapRig r;
    // A text file whose first placeholder is longer than a name.
    std::string texts(sample_data().file("VESK.Txt").begin(), sample_data().file("VESK.Txt").end());
    const size_t at = texts.find("ship list entry0#");
    ASSERT_NE(at, std::string::npos);
    // The 17 characters are the 16 of the placeholder and its '#'. A name of 16 letters covers
    // exactly "ship list entry0" and leaves " and on#" standing.
    texts.replace(at, 17, "ship list entry0 and on#");
    // The table is built from unpack_scratch and is given only a size, so the changed texts must
    // be in place first.
    std::copy(texts.begin(), texts.end(), r.g.core.unpack_scratch.begin());
    build_text_table(r.g, uint16_t(texts.size()));

    r.ship(0, "abcdefghijklmnop", 1);
    r.ship(1, "short", 1);
    r.g.state.current_port_index = 0;
    list_ships_in_port(r.g);
    EXPECT_EQ(text_of(r.g, SHIP_NAME_TEXT), "abcdefghijklmnop and on");
    // A shorter name brings its own end: nothing of the placeholder shows after its five letters.
    EXPECT_EQ(text_of(r.g, SHIP_NAME_TEXT + 1), "short");
    EXPECT_EQ(text_of(r.g, SHIP_NAME_TEXT + 2), "ship list entry2");

    // The text file itself is never written.
    EXPECT_NE(std::string(reinterpret_cast<const char*>(r.g.core.text_area.data()), r.g.core.text_area.size())
                  .find("ship list entry0 and on#"),
              std::string::npos);
}
