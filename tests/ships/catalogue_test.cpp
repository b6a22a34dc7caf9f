// The ship catalogues: paging, the data sheet, the naming, the purchase, the
// yard taking a ship back, and the page turn.
#include <gtest/gtest.h>

#include <cstring>

#include "containers.h"
#include "ship_art.h"
#include "ships/catalogue.h"
#include "ships/fixture.h"
#include "ships/ship_screens.h"
#include "ships/yard_handover.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "support/exit_code.h"
#include "ui/planar.h"
#include "ui/text.h"

namespace {

// Puts a ship with 500000 in its purse in slot 0, opens the shipyard and clicks on to the wanted
// catalogue. Screen 0 stays in the shipyard, so that a test can change the yard's lists or the
// picture files before a catalogue first reads them.
struct Catalogue : ShipsRig {
    explicit Catalogue(uint16_t screen = SCREEN_NEW_BUILD, bool own_data = false) : ShipsRig(1, own_data) {
        ship(0, 1, 500000);
        enter_shipyard_screen(g);
        if (screen != 0) click(screen == SCREEN_NEW_BUILD ? 0x1F5 : 0x1F6);
    }
    uint64_t frames() const { return host.frames_seen(); }
    // The page rows of unpack_scratch as they stand.
    std::vector<uint8_t> page() const {
        // Returned as a copy because the next compose_catalogue_page draws over the same rows, and
        // tests compare the two.
        const uint8_t* p = g.core.unpack_scratch.data();
        return {p, p + CATALOGUE_PAGE_ROWS * CATALOGUE_WIDTH};
    }
    bool back_buffer_shows_page() const {
        return std::memcmp(g.core.back_buffer.data(), g.core.unpack_scratch.data(),
                           CATALOGUE_PAGE_ROWS * CATALOGUE_WIDTH) == 0;
    }
    void override_text(uint16_t number, const std::string& text) {
        // The '#' marks the end of a text; callers pass the words without it.
        const std::string t = text + "#";
        set_text_override(g, number, std::span(reinterpret_cast<const uint8_t*>(t.data()), t.size()));
    }
};

TEST(Catalogue, NextAndPreviousStopAtTheEndsOfTheTypes) {
    Catalogue r(0);
    const uint8_t types[10] = {5, 6, 9};
    // All ten bytes are copied, so zeros follow the third type and the list ends at index 2.
    std::memcpy(r.yard().buildable_types, types, 10);
    r.click(0x1F5);
    ASSERT_EQ(r.g.core.current_screen, SCREEN_NEW_BUILD);
    // A page turn uses up frames, so an unchanged count shows that the click started none, which
    // the index alone would not tell.
    uint64_t before = r.frames();
    r.click(0x250);  // previous from the first
    EXPECT_EQ(r.frames(), before);
    EXPECT_EQ(r.g.ships.catalogue_index, 0);
    r.click(0x24F);
    r.click(0x24F);
    EXPECT_EQ(r.g.ships.catalogue_index, 2);
    before = r.frames();
    r.click(0x24F);  // next from the third
    EXPECT_EQ(r.frames(), before);
    EXPECT_EQ(r.g.ships.catalogue_index, 2);
    r.click(0x250);
    EXPECT_EQ(r.g.ships.catalogue_index, 1);
}

TEST(Catalogue, UsedShipsSkipAnEmptyEntry) {
    Catalogue r(0);
    ShipyardRecord& y = r.yard();
    // Entry 1 is copied to entry 2 before it is cleared; the other way round both would be empty
    // and there would be nothing to skip to.
    y.used_ships[2] = y.used_ships[1];
    y.used_ships[2].ship_type = 9;
    y.used_ships[1] = ShipTemplate{};
    r.click(0x1F6);
    ASSERT_EQ(r.g.core.current_screen, SCREEN_USED_SHIPS);
    EXPECT_EQ(r.g.ships.catalogue_index, 0);
    r.click(0x200);
    EXPECT_EQ(r.g.ships.catalogue_index, 2);
    const uint64_t before = r.frames();
    r.click(0x200);
    EXPECT_EQ(r.frames(), before);
    r.click(0x250);
    EXPECT_EQ(r.g.ships.catalogue_index, 0);
}

TEST(Catalogue, BuildingDaysFollowTheCapacity) {
    struct Case {
        uint8_t type;
        uint16_t ticks;
        const char* days;
    };
    // Type 2's time does not fit a signed word; it is kept and shown unsigned.
    for (const Case c : {Case{1, 24276, "135"}, Case{5, 14132, "78"}, Case{2, 33332, "186"}}) {
        Catalogue r;
        compose_catalogue_page(r.g, c.type);
        // A day has 179 ticks and the part day is dropped: 14132 / 179 gives 78, 33332 / 179 gives
        // 186. Read as a signed word, 33332 would be -32204.
        EXPECT_EQ(r.g.ships.build_ticks, c.ticks);
        EXPECT_EQ(arg(r.g.ui.text_arg_i), c.days);
        const int32_t price = ship_type_record(r.g.state.image, c.type).type_price;
        // The type's price counts in tens and the deposit is a quarter of it: 4000 for type 5
        // makes 10000. Multiplying before dividing keeps the remainder from being lost early.
        EXPECT_EQ(r.g.state.money_amount, price * 10 / 4);
    }
}

// A page drawn with the sheet's texts is the page drawn with the words expected.
TEST(Catalogue, TheSheetShowsCapacityAndAge) {
    struct Case {
        uint16_t age_days;
        uint16_t text;
        const char* words;
    };
    {
        Catalogue r;
        compose_catalogue_page(r.g, 1);
        const auto shown = r.page();
        // Spelling out the finished line and getting the same pixels proves both the text number
        // and the figure filled into it.
        r.override_text(0x1A2, "capacity: 1.197 tons");
        compose_catalogue_page(r.g, 1);
        EXPECT_TRUE(shown == r.page());
    }
    // 363 days are still under one year and 728 are already two, which fits a year of 364 days but
    // not one of 365.
    for (const Case c : {Case{363, 0x1AD, "years at sea: under 1"}, Case{728, 0x1AC, "years at sea: 2"}}) {
        Catalogue r(SCREEN_USED_SHIPS);
        ShipTemplate& u = r.yard().used_ships[0];
        u.age_days = c.age_days;
        compose_catalogue_page(r.g, u.ship_type);
        const auto shown = r.page();
        r.override_text(0x1AC, c.words);
        r.override_text(0x1AD, c.words);
        compose_catalogue_page(r.g, u.ship_type);
        EXPECT_TRUE(shown == r.page()) << c.age_days;
        // Up to here both texts held the same words, so either could have been drawn. Spoiling the
        // one that should not be in use settles which it was.
        r.override_text(c.text == 0x1AC ? 0x1AD : 0x1AC, "x");
        compose_catalogue_page(r.g, u.ship_type);
        EXPECT_TRUE(shown == r.page()) << "the other text is not the one shown";
    }
}

// Types keys into the naming field once the naming page is up.
void name_ship(Catalogue& r, const std::string& typed) {
    // The keys are booked for later frames before the click, because the naming runs to its end
    // inside that click. Enter comes 40 frames plus 4 for each character after the typing starts,
    // so that a long name is in before it.
    const uint64_t at = r.frames() + 100;
    if (!typed.empty()) r.host.type_at(at, typed);
    r.host.key_at(at + 40 + 4 * typed.size(), platform::Key::Enter);
    r.click(0x251);
}

TEST(Catalogue, EnterOnAnEmptyNameTurnsBackToTheType) {
    Catalogue r;
    r.click(0x24F);
    name_ship(r, "");
    EXPECT_EQ(r.g.core.current_screen, SCREEN_NEW_BUILD);
    EXPECT_EQ(r.g.ships.catalogue_index, 1);
    // Compared with a fresh drawing of the type at index 1, so that anything left over from the
    // naming page would show.
    const auto shown = r.page();
    compose_catalogue_page(r.g, r.yard().buildable_types[1]);
    EXPECT_TRUE(shown == r.page());
    EXPECT_TRUE(r.back_buffer_shows_page());
    EXPECT_EQ(r.g.ships.lobby_message, 0x227);
}

TEST(Catalogue, ANameOfSixteenKeepsFifteenAndNoStaleByte) {
    Catalogue r;
    // Fills the argument with x first, so that a byte the naming fails to overwrite would turn up
    // in the ship's name.
    r.g.ui.text_arg_j.fill('x');
    // Sixteen characters are typed; the p is dropped because the last byte of the name has to stay
    // zero.
    name_ship(r, "ab1defghijklmnop");
    ASSERT_EQ(r.g.core.current_screen, SCREEN_SHIPYARD);
    EXPECT_EQ(r.said(), 0x211);
    EXPECT_TRUE(r.menu_offers(0x1FB));
    EXPECT_EQ(r.g.state.money_limit, 40000);  // type 5
    EXPECT_EQ(r.g.state.money_amount, 10000);
    r.click(0x1FB);
    // Slot 0 holds the rig's own ship, so the new one goes into slot 1.
    const ShipRecord& s = r.player().ships[1];
    const uint8_t expected[NAME_LENGTH] = {'a', 'b', '1', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 0};
    EXPECT_EQ(std::memcmp(s.ship_name, expected, NAME_LENGTH), 0);
    EXPECT_EQ(+s.ship_type, 5);
    EXPECT_EQ(+s.state_timer, 14132);
    EXPECT_EQ(+r.player().ships[0].purse, 500000 - 10000);
}

TEST(Catalogue, ABoughtShipIsOverhauledFromItsWearBeforeTheReset) {
    Catalogue r(0);
    ShipTemplate& u = r.yard().used_ships[0];
    u.hull_damage = 40;
    u.fouling = 30;
    u.rigging_damage = 20;
    // A copy, because u refers to the yard's entry, which the purchase empties.
    const ShipTemplate offered = u;
    r.g.state.money_amount = 0;
    // Worked out from wear of 40, 30 and 20. The purchase leaves 8, 0 and 0 on the ship, so
    // finding these same days in its timer shows that the estimate was taken before the reset.
    const uint16_t days = estimate_overhaul(r.g, offered);
    ASSERT_GT(days, 4);
    r.click(0x1F6);
    r.click(0x201);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_SHIPYARD);
    EXPECT_EQ(r.said(), 0x225);
    const ShipRecord& s = r.player().ships[1];
    EXPECT_EQ(std::memcmp(s.ship_name, offered.ship_name, NAME_LENGTH), 0);
    EXPECT_EQ(+s.hull_damage, 8);
    EXPECT_EQ(+s.fouling, 0);
    EXPECT_EQ(+s.rigging_damage, 0);
    EXPECT_EQ(+s.ship_state, SHIP_IN_REPAIR);
    EXPECT_EQ(+s.location, -1);
    EXPECT_EQ(+s.state_timer, days * 179);
    EXPECT_EQ(arg(r.g.ui.text_arg_j), std::to_string(days));
    // The purse pays ten times the ship's value and nothing for the overhaul, which is not booked
    // under repair costs either.
    EXPECT_EQ(+r.player().ships[0].purse, 500000 - offered.ship_value * 10);
    EXPECT_EQ(r.yard().used_ships[0].ship_name[0], 0);
    EXPECT_EQ(+r.yard().dock_jobs, 2);
    EXPECT_EQ(+r.player().repair_costs, 0);
}

TEST(Catalogue, APurchaseTheAccountCannotPayChangesNothing) {
    Catalogue r(SCREEN_USED_SHIPS);
    r.player().ships[0].purse = 100;
    // The whole record is kept, so that a change to any byte of the yard shows, not just one to
    // the entry on offer.
    const ShipyardRecord yard = r.yard();
    r.click(0x201);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_USED_SHIPS);
    EXPECT_EQ(r.said(), 0);
    EXPECT_EQ(std::memcmp(&yard, &r.yard(), sizeof yard), 0);
    EXPECT_FALSE(ship_in_use(r.player().ships[1]));
}

TEST(YardHandover, AFullYardLosesItsCheapestShip) {
    ShipsRig r;
    // Entries 0 and 2 tie as the cheapest, and the first of them gives way. The newcomer is worth
    // only 2000, less than any of the four, and is still taken in.
    const uint16_t values[] = {3500, 4900, 3500, 6600};
    for (int i = 0; i < 4; ++i) {
        r.yard().used_ships[i].ship_value = values[i];
        // An entry whose name starts with zero counts as empty, so each needs a letter for the
        // yard to be full.
        r.yard().used_ships[i].ship_name[0] = 'u';
    }
    ShipRecord& s = r.ship(3, 2, 900);
    s.location = -1;
    s.crew_experience = 40;
    s.crew_fitness = 80;
    s.wage_level = 30;
    s.pace_setting = 2;
    s.ship_value = 2000;
    hand_ship_to_yard(r.g, s);
    const ShipTemplate& e = r.yard().used_ships[0];
    EXPECT_EQ(+e.ship_value, 2000);
    EXPECT_EQ(+e.ship_type, 2);
    EXPECT_EQ(+e.location, 1);
    // The yard's entry keeps nothing of the crew or of the settings the player made.
    EXPECT_EQ(e.crew_experience + e.crew_fitness + e.wage_level + e.pace_setting, 0);
    EXPECT_EQ(+r.yard().used_ships[2].ship_value, 3500);
    const ShipRecord zero{};
    EXPECT_EQ(std::memcmp(&s, &zero, sizeof s), 0);
}

TEST(YardHandover, ThePortsYardIsFoundPastTheClosedOfficeBitOrNotAtAll) {
    // 0x81 is yard 1 with the closed office bit set, 0 is no yard, and 11 is a number no yard has.
    for (uint16_t flags : {uint16_t(0x81), uint16_t(0), uint16_t(11)}) {
        ShipsRig r;
        // Changed only after the rig has looked up its yard, so r.yard() still reaches yard 1 when
        // the port no longer names it.
        port_record(r.g.state.image, 1).port_flags = flags;
        const ShipyardRecord before = r.yard();
        ShipRecord& s = r.ship(0, 2);
        s.ship_value = 1234;
        hand_ship_to_yard(r.g, s);
        // The player loses the ship in all three cases, even when no yard takes it.
        EXPECT_FALSE(ship_in_use(s));
        const bool taken = r.yard().used_ships[2].ship_value == 1234;
        EXPECT_EQ(taken, flags == 0x81) << flags;
        if (!taken) {
            EXPECT_EQ(std::memcmp(&before, &r.yard(), sizeof before), 0);
        }
    }
}

TEST(Catalogue, AnOversizedPictureIsClippedToThePage) {
    Catalogue r(0, true);
    sampledata::Canvas big(200, 160, 0x33);  // at (52, 14) it would reach row 173
    r.write("SHP/SHIP_05.PAC", sampledata::packed_file(sampledata::catalogue_picture_bytes(big)));
    r.click(0x1F5);
    const uint8_t* p = r.g.core.unpack_scratch.data();
    const std::vector<uint8_t> below(p + CATALOGUE_PAGE_ROWS * CATALOGUE_WIDTH, p + SCREEN_PIXELS);
    compose_catalogue_page(r.g, 5);
    // The picture covers columns 52 to 251, so this pixel on row 167 belongs to it: clipping must
    // not cost the rows that do fit.
    EXPECT_EQ(p[167 * 320 + 60], 0x33);
    EXPECT_TRUE(std::equal(below.begin(), below.end(), p + CATALOGUE_PAGE_ROWS * CATALOGUE_WIDTH));
}

TEST(Catalogue, BadPictureFilesEndTheProgram) {
    using sampledata::packed_file;
    const std::vector<uint8_t> garbage(300, 0xFF);
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;  // empty: the file is missing
    };
    std::vector<uint8_t> too_large_header = sampledata::catalogue_picture_bytes(sampledata::Canvas(8, 8, 1));
    // The width is stored low byte first, so 0 and then 1 read as 256 where 8 stood.
    too_large_header[0] = 0;
    too_large_header[1] = 1;  // 256 x 8 pixels claimed, 64 given
    const std::vector<Case> cases = {
        {"KAT.PAC", {}},
        {"KAT.PAC", garbage},
        {"KAT.PAC", packed_file(std::vector<uint8_t>(1000, 0x60))},
        {"SHP/SHIP_05.PAC", {}},
        {"SHP/SHIP_05.PAC", std::vector<uint8_t>(40000, 0)},
        {"SHP/SHIP_05.PAC", packed_file(std::vector<uint8_t>(40000, 1))},
        {"SHP/SHIP_05.PAC", packed_file(too_large_header)},
    };
    for (const Case& c : cases) {
        // Screen 0 leaves time to spoil the file before the click below opens the first page, that
        // of type 5, whose picture is SHIP_05.
        Catalogue r(0, true);
        if (c.bytes.empty())
            r.remove(c.file);
        else
            r.write(c.file, c.bytes);
        EXPECT_EQ(exit_code_of([&] { r.click(0x1F5); }), 1) << c.file << " " << c.bytes.size();
    }
}

TEST(PageTurn, FrameCountsAndTheFinishedPage) {
    Catalogue r;
    uint64_t before = r.frames();
    r.click(0x24F);
    EXPECT_EQ(r.frames() - before, 76u);
    EXPECT_TRUE(r.back_buffer_shows_page());
    EXPECT_EQ(r.g.core.full_redraw_frames, 2);
    // Cleared so that the 2 found after the way back must come from the second turn.
    r.g.core.full_redraw_frames = 0;
    before = r.frames();
    r.click(0x250);
    EXPECT_EQ(r.frames() - before, 63u);
    EXPECT_TRUE(r.back_buffer_shows_page());
    EXPECT_EQ(r.g.core.full_redraw_frames, 2);
}

TEST(PageTurn, TheCornerStaysOnTheScreen) {
    Catalogue r;
    struct Seen {
        PageCorner corner;
        bool sliding;
    };
    std::vector<Seen> seen;
    const uint64_t first = r.frames();
    // Booked ahead of the clicks, because each turn runs inside its click. The two turns take 76
    // and 63 frames, 139 together, so 150 cover both.
    for (uint64_t f = first; f < first + 150; ++f)
        r.host.at_frame(f, [&](platform::Machine&) {
            seen.push_back({r.g.ships.corner, r.g.ships.turn_slow_row == 130});
        });
    r.click(0x24F);
    r.click(0x250);
    // Without a minimum the loop below could pass on an empty list.
    ASSERT_GE(seen.size(), 120u);
    int slides = 0;
    for (const Seen& s : seen) {
        const PageCorner& k = s.corner;
        EXPECT_GE(k.x, 0);
        EXPECT_GE(k.y, 0);
        EXPECT_LE(k.x + k.width, 320);
        EXPECT_LE(k.y + k.height, 200);
        if (s.sliding) {
            ++slides;
            // While it slides, the corner keeps its right edge on the edge of the screen.
            EXPECT_EQ(k.x + k.width, 320);
        }
    }
    // Counted over both turns, forward and back.
    EXPECT_EQ(slides, 11);
}

}  // namespace
