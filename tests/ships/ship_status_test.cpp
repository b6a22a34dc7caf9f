// The ship status screen: its pages, the crew's wage and pace, the next-ship
// click, and what it does with a player who has no ship or a crew that stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "canvas.h"
#include "containers.h"
#include "core/packed.h"
#include "core/timer.h"
#include "generator.h"
#include "music/music.h"
#include "ships/fixture.h"
#include "ships/ship_screens.h"
#include "ships/ship_status.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "support/exit_code.h"
#include "ui/format.h"
#include "ui/messages.h"
#include "ui/text.h"

namespace {

// Opens the ship status screen on a hand-made fleet, sends it hotspot clicks and checks the game
// state, the ship records and the pixels of the back buffer. Entry picks the first named ship and
// shows page 1; clicks then turn pages, step to the next ship or, on page 3, change the crew's
// wage and pace. Pictures are checked by drawing the expected one over the buffer and seeing
// whether anything changes. The last tests cover broken picture files and the widths of the texts.
constexpr uint16_t at(int x, int y) { return uint16_t(y * 320 + x); }

// The ids the page's hotspot table carries and a click reports back. Zero is left free: it ends a
// table and also means that nothing was clicked.
constexpr int16_t PAGE_2 = 0x2001, PAGE_3 = 0x2002, LEAVE = 0x2003, NEXT_SHIP = 0x2004, PAGE_1 = 0x2005;
constexpr int16_t PACE = 0x2006, OPTION = 0x2007, WAGE_DOWN = 0x2008, WAGE_UP = 0x2009, FACE = 0x200A;

struct StatusRig {
    ShipsRig r;
    // A reference into the rig above, so the rig has to be declared first. Keeping this apart from
    // the test fixture lets a loop build a fresh rig for each case.
    Game& g = r.g;

    ShipRecord& crewed(int slot, uint8_t wage) {
        ShipRecord& s = r.ship(slot, 1, 1000);
        s.crew_fitness = 80;
        s.crew_experience = 0;
        s.wage_level = wage;
        s.pace_setting = 2;
        return s;
    }
    // The lowest wage the crew takes: three less and it leaves.
    uint8_t lowest_taken_wage(const ShipRecord& s) {
        // Starting at 3 leaves room for one step down, which is 3, without passing below 0.
        uint8_t w = 3;
        while (compute_crew_pay_satisfaction(g, s, w) == 0) ++w;
        return w;
    }
    void click(int16_t id) {
        g.core.clicked_hotspot = uint16_t(id);
        handle_ship_status_screen(g);
    }
    void open_crew_page() {
        enter_ship_status_screen(g);
        click(PAGE_3);
    }
    // Whether the back buffer already shows bank entry n at (x, y).
    bool shows(uint16_t n, int x, int y) {
        // If drawing the entry once more changes no pixel, it was already there. The buffer is put
        // back either way, so a failed look does not spoil later checks.
        const auto before = g.core.back_buffer;
        draw_picture_bank_entry(g, n, at(x, y));
        const bool same = g.core.back_buffer == before;
        g.core.back_buffer = before;
        return same;
    }
    bool has_colour(int x, int y, int w, int h, std::initializer_list<uint8_t> colours) const {
        for (int row = y; row < y + h; ++row)
            for (int col = x; col < x + w; ++col)
                if (std::find(colours.begin(), colours.end(), g.core.back_buffer[at(col, row)]) != colours.end())
                    return true;
        return false;
    }
    int16_t hotspot_id(size_t i) const { return g.ships.status_hotspots[i].id; }
};

struct Status : ::testing::Test, StatusRig {};

TEST_F(Status, ThePageButtonsTurnThePagesAndLeaveGoesToTheMap) {
    r.ship(4);
    r.ship(7);
    enter_ship_status_screen(g);
    EXPECT_EQ(g.core.current_screen, SCREEN_SHIP_STATUS);
    EXPECT_EQ(g.state.current_ship, r.offset_of(&r.player().ships[4]));
    EXPECT_EQ(g.state.list_cursor, 4);  // the slot, not the list position
    EXPECT_EQ(g.music.current_song, (SongId{SongId::SONG_FILE, 0}));
    EXPECT_EQ(g.ui.animation_list[0], nullptr);
    struct Step {
        int16_t click;
        uint16_t page;
        std::vector<int16_t> table;
    };
    const std::vector<int16_t> first = {PAGE_2, PAGE_3, LEAVE, NEXT_SHIP, 0};
    // The first step clicks nothing and checks the page that entry itself shows. The closing 0 is
    // compared too, which proves that the five crew buttons of page 3 are gone again on page 1.
    const Step steps[] = {
        {0, 1, first},
        {PAGE_2, 2, {PAGE_1, PAGE_3, LEAVE, NEXT_SHIP, 0}},
        {PAGE_3, 3, {PAGE_2, PAGE_1, LEAVE, NEXT_SHIP, PACE, OPTION, WAGE_DOWN, WAGE_UP, FACE, 0}},
        {PAGE_1, 1, first},
    };
    for (const Step& s : steps) {
        if (s.click != 0) click(s.click);
        EXPECT_EQ(g.core.clicked_hotspot, 0);
        EXPECT_EQ(g.ships.status_page, s.page);
        EXPECT_EQ(g.core.full_redraw_frames, 2);
        for (size_t i = 0; i < s.table.size(); ++i) EXPECT_EQ(hotspot_id(i), s.table[i]) << s.page << " " << i;
    }
    click(LEAVE);
    EXPECT_EQ(g.core.current_screen, SCREEN_MAP);
}

TEST_F(Status, TheNextShipWrapsToTheFirstSlotAndWithOneShipStaysOnIt) {
    r.ship(2);
    r.ship(9);
    // A value that cannot be there by chance, so that the reset to 0 by the next-ship click shows.
    g.state.selected_office = 0x1234;
    enter_ship_status_screen(g);
    click(PAGE_3);
    click(NEXT_SHIP);
    EXPECT_EQ(g.state.list_cursor, 9);
    EXPECT_EQ(g.ships.status_page, 3);  // the same page for the next ship
    click(NEXT_SHIP);
    EXPECT_EQ(g.state.list_cursor, 2);
    EXPECT_EQ(g.state.current_ship, r.offset_of(&r.player().ships[2]));
    EXPECT_EQ(g.state.selected_office, 0);

    // An empty name makes slot 9 unused. With one ship left the click must lead back to it and
    // leave the picture as it was.
    r.player().ships[9].ship_name[0] = 0;
    const auto shown = g.core.back_buffer;
    click(NEXT_SHIP);
    EXPECT_EQ(g.state.list_cursor, 2);
    EXPECT_EQ(g.state.current_ship, r.offset_of(&r.player().ships[2]));
    EXPECT_EQ(g.core.back_buffer, shown);
}

TEST_F(Status, TheWageStepsStopAtTheTopAndTheBottom) {
    struct Case {
        uint8_t wage;
        int16_t button;
        uint8_t after;
    };
    // 2 down is 0, which no crew takes: it leaves and the ship's wage is 0.
    for (const Case& c : {Case{236, WAGE_UP, 239}, Case{239, WAGE_UP, 239}, Case{237, WAGE_UP, 237},
                          Case{2, WAGE_DOWN, 0}}) {
        // A step is 3 and the top is 239. From 236 the step just fits; from 237 it would give 240
        // and is refused altogether, not cut to 239. Downwards it is cut instead: 2 becomes 0, and
        // the crew goes.
        StatusRig t;
        ShipRecord& s = t.crewed(0, c.wage);
        t.open_crew_page();
        t.click(c.button);
        EXPECT_EQ(+s.wage_level, c.after) << +c.wage;
        EXPECT_EQ(+t.g.ships.edited_wage, c.after) << +c.wage;
        EXPECT_EQ(s.crew_fitness != 0, c.after != 0) << +c.wage;
    }
}

TEST_F(Status, TheCrewLeavesWhenTheWageSatisfiesNobodyAndThePageShowsNoCrew) {
    ShipRecord& s = crewed(0, 0);
    // At this wage one step down satisfies nobody. The 300 owed can be met from the purse of 1000,
    // so the crew is paid off and goes, leaving 700.
    s.wage_level = lowest_taken_wage(s);
    s.wages_owed = 300;
    open_crew_page();
    EXPECT_TRUE(has_colour(61, 138, 50, 13, {0x20, 0x37, 0x30}));  // the bars of a crew
    EXPECT_FALSE(shows(15, 143, 118));

    click(WAGE_DOWN);
    EXPECT_EQ(s.crew_fitness, 0);
    EXPECT_EQ(s.wage_level, 0);
    EXPECT_EQ(s.pace_setting, 0);
    EXPECT_EQ(s.wages_owed, 0);
    EXPECT_EQ(+s.purse, 700);  // its wages paid first
    EXPECT_EQ(g.core.current_screen, SCREEN_SHIP_STATUS);
    EXPECT_EQ(g.ships.status_page, 3);
    EXPECT_EQ(g.state.available_quantity, 0);
    EXPECT_TRUE(shows(15, 143, 118));
    EXPECT_FALSE(shows(12, 143, 118));
    EXPECT_FALSE(has_colour(61, 138, 50, 13, {0x20, 0x37, 0x30}));
}

TEST_F(Status, TheFaceFollowsTheSatisfactionAndAGatheringCrewHasItsOwn) {
    ShipRecord& s = crewed(0, 0);
    struct Case {
        int8_t fitness;
        uint8_t satisfaction_of;  // the wage: the lowest taken one + this
        uint16_t face;
    };
    const uint8_t lowest = lowest_taken_wage(s);
    open_crew_page();
    // The lowest accepted wage gives face 8, and 200 more, held at the top wage of 239, gives 12.
    // A negative fitness marks a crew still gathering and shows face 16 even at that high wage, so
    // it is looked at before the satisfaction.
    for (const Case& c : {Case{80, 0, 8}, Case{80, 200, 12}, Case{-5, 200, 16}}) {
        s.crew_fitness = c.fitness;
        s.wage_level = uint8_t(std::min(lowest + c.satisfaction_of, 239));
        draw_ship_status_page_3(g);
        EXPECT_TRUE(shows(c.face, 143, 118)) << c.face;
    }
}

TEST_F(Status, AShipAtSeaIgnoresTheCrewButtonsWhileOneInTheDockTakesThem) {
    struct Case {
        const char* what;
        int16_t location;
        uint8_t state;
        bool takes;
    };
    // Location alone does not decide: both the ship at sea and the one in the dock have a negative
    // one. Where clicks count, the wage goes 60, 63, 60 and the pace 2, 3, 1. The option sets bit
    // 0x80 beside the pace, giving 0x83, and the bit survives the second pace click as 0x81.
    for (const Case& c : {Case{"at sea", -3, SHIP_IN_SERVICE, false}, Case{"in the repair dock", -1, SHIP_IN_REPAIR, true},
                          Case{"lying in port", 1, SHIP_IN_SERVICE, true}}) {
        StatusRig t;
        ShipRecord& s = t.crewed(0, 60);
        s.location = c.location;
        s.ship_state = c.state;
        s.voyage_ticks = 400;
        t.open_crew_page();
        t.click(WAGE_UP);
        t.click(PACE);
        t.click(OPTION);
        t.click(FACE);
        EXPECT_EQ(+s.wage_level, c.takes ? 63 : 60) << c.what;
        EXPECT_EQ(+s.pace_setting, c.takes ? 0x83 : 2) << c.what;
        t.click(WAGE_DOWN);
        t.click(PACE);
        EXPECT_EQ(+s.wage_level, 60) << c.what;
        EXPECT_EQ(+s.pace_setting, c.takes ? 0x81 : 2) << c.what;  // pace 3 goes round to 1
        EXPECT_EQ(s.crew_fitness, 80) << c.what;
    }
}

// Page 1 beside the free room: the passengers and where they go, or the free berths.
TEST_F(Status, BerthsShowTheirPassengersOrHowManyAreFree) {
    ShipRecord& s = r.ship(0);
    s.passenger_berths = 12;
    ContractRecord& contract = g.state.image.contract_table[3];
    contract.destination = 5;
    struct Case {
        uint16_t aboard, contract, text, item;
        const char* number;
    };
    for (const Case& c : {Case{0, 0, 0x1AB, 0, "12"}, Case{9, r.offset_of(&contract), 0x1A8, 0x55, "9"}}) {
        s.passengers_aboard = c.aboard;
        s.passenger_contract = c.contract;
        enter_ship_status_screen(g);
        const auto shown = g.core.back_buffer;
        // Wipes the line, x 150 to 311, and writes the expected text there; the buffer must come
        // out as the screen had drawn it. With 9 aboard the number is the passengers, not the 3
        // free berths, and destination 5 appears as item 0x55.
        for (int y = 111; y < 120; ++y) std::fill_n(g.core.back_buffer.begin() + at(150, y), 162, 0x60);
        format_number16(c.aboard != 0 ? c.aboard : 12, g.ui.text_arg_j);
        g.state.current_item = c.item;
        draw_text(g, c.text, centre_text(g, c.text, 230, 111), 0x6009);
        EXPECT_EQ(g.core.back_buffer, shown) << std::hex << c.text;
    }
}

TEST_F(Status, TheRestOwedOnAShipInTheYardIsWorkedOutWide) {
    // 50000 - 1000 = 49000 is more than a signed 16-bit number can hold.
    ship_type_record(g.state.image, 1).type_price = 50000;
    r.ship_in_yard(0, 1, SHIP_BUILDING, 1000);
    enter_ship_status_screen(g);
    EXPECT_EQ(arg(g.ui.text_arg_j), "49.000,00");  // 49,000 units, never a negative sum
}

TEST_F(Status, WithoutANamedShipTheScreenInFrontKeepsItsSongAndItsPictures) {
    // Song, screen, bank contents and bank file are given recognisable values first. Entering
    // without a ship has to give up before it loads or changes these, as the screen in front goes
    // on using them.
    play_song_file(g, 3);
    const SongId song = g.music.current_song;
    g.core.current_screen = SCREEN_OFFICE;
    g.core.bank_length = 4;
    std::memcpy(g.core.bank_area.data(), "bank", 4);
    set_bank_file(g, "KOANI.PAC");
    g.core.screen_changed = 0;
    enter_ship_status_screen(g);
    EXPECT_EQ(g.core.current_screen, SCREEN_OFFICE);
    EXPECT_EQ(g.core.screen_changed, 0);
    EXPECT_EQ(g.music.current_song, song);
    EXPECT_TRUE(g.music.old_music_vector.has_value());  // still playing
    EXPECT_EQ(g.core.bank_length, 4u);
    EXPECT_EQ(std::memcmp(g.core.bank_area.data(), "bank", 4), 0);
    EXPECT_STREQ(g.core.bank_file.data(), "KOANI.PAC");
}

// A crew that cannot be paid off with cargo aboard stays; the screen comes
// back on the ship being edited, and no other ship takes its wage or pace.
TEST_F(Status, AStayingCrewBringsTheScreenBackToTheShipBeingEdited) {
    r.ship(0);
    ShipRecord& edited = crewed(3, 0);
    // One step down loses the crew's consent, but the purse of 100 cannot meet the 500 owed and
    // there is cargo aboard. The lowered wage is therefore kept while the crew, its pace and its
    // claim remain.
    edited.wage_level = lowest_taken_wage(edited);
    edited.wages_owed = 500;
    edited.purse = 100;
    edited.cargo_goods[1] = 4;
    edited.cargo_quantities[1] = 10;
    const uint8_t lowered = uint8_t(edited.wage_level - 3);
    hook_timer_tick(g);  // the film runs for its time
    enter_ship_status_screen(g);
    // Entry starts on slot 0, so the edited ship is reached by a click. A return to the first ship
    // instead of slot 3 would then be noticed.
    click(NEXT_SHIP);
    click(PAGE_3);
    click(WAGE_DOWN);

    EXPECT_EQ(g.core.current_screen, SCREEN_SHIP_STATUS);
    EXPECT_EQ(g.state.current_ship, r.offset_of(&edited));
    EXPECT_EQ(g.state.list_cursor, 3);
    EXPECT_EQ(g.ships.status_page, 3);
    EXPECT_EQ(hotspot_id(4), PACE);
    EXPECT_EQ(edited.crew_fitness, 80);  // the crew and its claim stay
    EXPECT_EQ(edited.wages_owed, 500);
    EXPECT_EQ(+edited.wage_level, lowered);
    EXPECT_EQ(+edited.pace_setting, 2);
    const ShipRecord& first = r.player().ships[0];
    EXPECT_EQ(+first.wage_level, 0);
    EXPECT_EQ(+first.pace_setting, 0);
    // What is shown is the edited ship's crew page.
    const auto shown = g.core.back_buffer;
    redraw_ship_status(g);
    EXPECT_EQ(g.core.back_buffer, shown);
}

TEST(StatusPictures, ABrokenPictureFileEndsTheProgramNamingIt) {
    const std::vector<sampledata::Canvas> pictures = sampledata::status_pictures();
    std::vector<sampledata::Canvas> small_screen = pictures;
    small_screen[0] = sampledata::Canvas(100, 100, 1);
    const sampledata::Bytes whole = sampledata::picture_bank(pictures);
    sampledata::Bytes cut = whole;
    cut.resize(cut.size() / 2);
    // The purses' entries (17 and 18) named past the file's end.
    sampledata::Bytes outside = whole;
    // An entry takes two bytes at the start of the file, so entry 17 lies in bytes 34 and 35.
    for (size_t n : {17, 18}) outside[2 * n] = 0xF0, outside[2 * n + 1] = 0xFF;
    const std::pair<const char*, sampledata::Bytes> cases[] = {
        {"entry 0 not the screen", sampledata::picture_bank(small_screen)},
        {"entries outside the file", outside},
        {"cut short", cut},
    };
    for (const auto& [what, bytes] : cases) {
        ShipsRig r(1, true);
        r.ship(0);
        r.write("STA.PAC", bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(exit_code_of([&] {
                      enter_ship_status_screen(r.g);
                      // The remaining pages are opened as well, because a bad entry may not matter
                      // until the page that draws it comes up.
                      for (int16_t id : {PAGE_2, PAGE_3}) {
                          r.g.core.clicked_hotspot = uint16_t(id);
                          handle_ship_status_screen(r.g);
                      }
                  }),
                  1)
            << what;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("STA.PAC"), std::string::npos) << what;
    }
}

// The words stay inside their places: the pace and the option in the marks
// from x 253, the wage bill of the largest crew at the highest wage in its 60
// pixels from x 184, every place line in its box (x 20 to 300), the builder
// with the berths short of the class at x 194, every cargo line inside the panel.
TEST_F(Status, TheWordsFitTheirPlaces) {
    uint16_t flag = 0;
    auto width = [&](uint16_t text) { return measure_text(g, text, 0, flag); };
    for (uint16_t text : {0x188, 0x189, 0x18A, 0x18B}) EXPECT_LE(256 + width(text), 291) << text;
    EXPECT_LE(184 + width(0x18C), 253);
    uint16_t crew = 0;
    for (int t = 1; t <= SHIP_TYPE_COUNT; ++t) crew = std::max(crew, ship_type_record(g.state.image, t).crew_size);
    // The largest crew of any ship type times the top wage of 239 gives the longest bill; 184 + 60
    // pixels set the limit of 244.
    format_money(int32_t(crew) * 239, g.ui.text_arg_j);
    EXPECT_LE(184 + width(0x18E), 244);

    r.ship(0);
    enter_ship_status_screen(g);
    // The arguments are part of the measured text, so the longest numbers expected are put in
    // before measuring, here three digits, and the place lines are then tried with each port.
    format_number16(999, g.ui.text_arg_j);
    for (uint16_t port = 0; port < PORT_COUNT; ++port) {
        g.state.current_port_index = port;
        for (uint16_t text : {0x17E, 0x17F, 0x19C, 0x198, 0x1A0, 0x197}) EXPECT_LE(width(text), 280) << text << " " << port;
    }
    format_number16(99, g.ui.text_arg_j);
    for (uint16_t yard = 0; yard < SHIPYARD_COUNT; ++yard) {
        // The builders' names are consecutive items from 0x23B, one for each yard.
        g.state.current_item = uint16_t(0x23B + yard);
        EXPECT_LE(25 + width(0x1AA), 194) << yard;
    }
    format_number16(9999, g.ui.text_arg_j);
    format_money(99999, g.ui.text_arg_i);
    for (uint16_t goods = 1; goods <= GOODS_COUNT; ++goods) {
        g.state.current_item = goods;
        EXPECT_LE(128 + width(0x17D), 312) << goods;
    }
}

}  // namespace
