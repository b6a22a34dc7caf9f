// The best voyages: which arrivals set a record, what a record changes, the
// newspaper on the virtual clock and the records screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "flow/record_time.h"
#include "flow/records_fixture.h"
#include "flow/records_screens.h"
#include "game.h"
#include "sim/ship_day.h"
#include "sim/sim_vars.h"
#include "state/image.h"
#include "ui/context.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

// Text arguments end at '#', so the bytes after it are left out. Without a '#' the whole array is
// taken.
std::string arg(const TextArg& a) {
    return std::string(a.begin(), std::find(a.begin(), a.end(), '#'));
}

TEST(RecordTime, DaysHoursAndMinutes) {
    struct Case {
        uint16_t ticks, days, hours, minutes;
    };
    // A day is 179 ticks: 7,760 is 43 days (7,697) and 63 ticks over, which make 8 hours 27
    // minutes. 82 ticks give 10 hours 60 minutes, so the minutes may read 60 without a carry into
    // the hours. 65,535 is the largest count the type holds, 366 days and 21 ticks.
    for (const Case& c : {Case{7760, 43, 8, 27}, Case{4676, 26, 2, 57}, Case{82, 0, 10, 60},
                          Case{0, 0, 0, 0}, Case{179, 1, 0, 0}, Case{65535, 366, 2, 49}}) {
        const RecordTime t = split_record_time(c.ticks);
        EXPECT_EQ(t.days, c.days) << c.ticks;
        EXPECT_EQ(t.hours, c.hours) << c.ticks;
        EXPECT_EQ(t.minutes, c.minutes) << c.ticks;
    }
}

// The end nodes of up to two sea segments in stored order, which need not be the order sailed. An
// a1 of 0 means that there is no second leg.
struct Legs {
    uint8_t a0, b0, a1, b1;
};

// An arrival of player 2's first ship.
struct Voyage {
    // The rig comes first because the references below are bound into its game, and members are
    // initialized in the order they are declared.
    RecordsRig r;
    Game& g = r.g;
    PlayerRecord& owner = g.state.image.player_table[1];
    ShipRecord& ship = owner.ships[0];

    explicit Voyage(const Texts& texts = {}) : r(texts) {
        std::memcpy(ship.ship_name, "swift gull\0\0\0\0\0\0", 16);
        std::memcpy(owner.player_name, "hannah\0\0\0\0", 10);
        std::memcpy(owner.company_name, "gull lines\0\0\0\0\0\0", 16);
        // A value whose sixteenth is easy to follow: 3500 / 16 is 218, so a record makes it 3718.
        ship.ship_value = 3500;
        GameHeader& h = g.state.image.header;
        h.date_day = 28;
        h.date_month = 3;
        h.date_year = 1861;
    }
    // A voyage over the legs {a0, b0} then {a1, b1} (none when a1 is 0) of our own graph.
    void sail(Legs legs, int16_t arrived_at, uint16_t ticks) {
        auto& seg = g.state.sea_segments;
        // Segments 10 and 11 of the game's own graph are overwritten, so the nodes, and with them
        // the origin, depend on the test alone and not on the built-in sea map.
        seg[10].node_a = legs.a0;
        seg[10].node_b = legs.b0;
        seg[11].node_a = legs.a1;
        seg[11].node_b = legs.b1;
        ship.route[0] = 10;
        ship.route[1] = legs.a1 == 0 ? ROUTE_END : 11;
        ship.route[2] = ROUTE_END;
        ship.location = arrived_at;
        ship.voyage_ticks = ticks;
    }
    // The key is set relative to the current frame, so this works at any point of the clock.
    // Without a key a record's newspaper would run its full time.
    uint16_t arrive() {
        // A key ends the newspaper soon.
        r.host.key_at(r.m.frame_number() + 5, platform::Key::Space);
        return check_voyage_record(g, ship, owner);
    }
};

TEST(Voyages, OnlyAFasterVoyageFromTheRecordsOriginSetsIt) {
    // Built-in record 2: port 15 to port 2 in 4,676 ticks.
    struct Case {
        const char* what;
        Legs legs;
        int16_t location;
        uint16_t ticks;
        bool record;
    };
    // The shared node tells which way a leg was sailed: {50, 15} then {50, 2} still starts at 15.
    // A lone leg has no such node and counts only as stored, from a to b, so {2, 15} arriving at 2
    // sets nothing although 4,675 beats 4,676.
    const Case cases[] = {
        {"faster", {15, 50, 50, 2}, 2, 4675, true},
        {"equal time", {15, 50, 50, 2}, 2, 4676, false},
        {"the other way", {2, 50, 50, 15}, 15, 100, false},
        {"first leg sailed backwards", {50, 15, 50, 2}, 2, 4675, true},
        {"second leg sailed backwards", {15, 50, 2, 50}, 2, 4675, true},
        {"single leg", {15, 2, 0, 0}, 2, 4675, true},
        {"single leg backwards", {2, 15, 0, 0}, 2, 4675, false},
        {"elsewhere", {15, 50, 50, 3}, 3, 10, false},
    };
    for (const Case& c : cases) {
        // A new rig for each case, because a record set by one row would change the time that the
        // next row has to beat.
        Voyage fresh;
        fresh.sail(c.legs, c.location, c.ticks);
        const VoyageRecord before = fresh.g.state.image.voyage_records[1];
        EXPECT_EQ(fresh.arrive(), c.record ? 0xFFFF : 0) << c.what;
        const VoyageRecord& after = fresh.g.state.image.voyage_records[1];
        EXPECT_EQ(+after.record_ticks, c.record ? c.ticks : +before.record_ticks) << c.what;
        EXPECT_EQ(+fresh.ship.ship_value, c.record ? 3718 : 3500) << c.what;
    }
}

TEST(Voyages, ARecordTakesTheShipOwnerAndTimeAndRaisesTheValueUpToTheTop) {
    // The gain is a sixteenth, rounded down and held at the 16-bit top. 15 gains nothing, and
    // 62000 + 3875 would be 65875, so it stops at 65535 instead of wrapping round to a tiny value.
    for (const auto& [value, raised] : {std::pair<uint16_t, uint16_t>{3500, 3718}, {15, 15},
                                        {62000, 65535}, {65535, 65535}}) {
        Voyage fresh;
        fresh.ship.ship_value = value;
        // Bytes beyond every name's end must not reach the record's other fields.
        std::memset(fresh.owner.company_name, 'q', 16);
        // Built-in record 1 runs from port 1 to port 14 in 7,760 ticks, so 7,000 beats it.
        fresh.sail({1, 50, 50, 14}, 14, 7000);
        EXPECT_EQ(fresh.arrive(), 0xFFFF);
        EXPECT_EQ(+fresh.ship.ship_value, raised) << value;
        const VoyageRecord& v = fresh.g.state.image.voyage_records[0];
        EXPECT_EQ(+v.record_ticks, 7000);
        EXPECT_EQ(0, std::memcmp(v.ship_name, "swift gull\0\0\0\0\0\0", 16));
        EXPECT_EQ(0, std::memcmp(v.captain_name, "hannah\0\0\0\0", 10));
        EXPECT_EQ(0, std::memcmp(v.company_name, "qqqqqqqqqqqqqqqq", 16));
        EXPECT_EQ(+v.origin, 1);
        EXPECT_EQ(+v.destination, 14);
    }
}

TEST(Voyages, RoutesThatNameNoLegOrOnlyOneBuiltInLegSetNoRecord) {
    Voyage v;
    Game& g = v.g;
    ShipRecord& ship = v.ship;
    PlayerRecord& owner = v.owner;
    ship.route[0] = ROUTE_END;
    ship.location = 2;
    // One tick beats every built-in time. It stays set through the loop below, so only the route
    // can be the reason for the zeros.
    ship.voyage_ticks = 1;
    EXPECT_EQ(check_voyage_record(g, ship, owner), 0);
    // No built-in record lies on a single leg, in either direction.
    for (uint8_t s = 0; s < SEA_SEGMENT_COUNT; ++s) {
        for (const bool forth : {true, false}) {
            const SeaSegment& seg = g.state.sea_segments[s];
            ship.route[0] = s;
            ship.route[1] = ROUTE_END;
            // The ship is put at either end of the segment in turn, while the stored order of the
            // nodes stays as it is.
            ship.location = forth ? seg.node_b : seg.node_a;
            EXPECT_EQ(check_voyage_record(g, ship, owner), 0) << int(s);
        }
    }
    // Comparing the whole table also catches a record that was changed although the call returned
    // 0.
    EXPECT_EQ(0, std::memcmp(g.state.image.voyage_records, builtin_game_state().voyage_records,
                             sizeof g.state.image.voyage_records));
}

TEST(Newspaper, ShowsTheTurnDateAndTheRecordOnBothPages) {
    Voyage v({{0x3A3, "*I-*J"}, {0x349 + 3, "aprilmonth"}, {0x3A9, "*E*J*I"}, {0x3AA, "*I"}});
    RecordsRig& r = v.r;
    v.sail({15, 50, 50, 2}, 2, 4000);
    // The page has to be still up at the shot on frame 100, so the key comes well after it.
    // arrive() would end the page too soon.
    r.host.key_at(200, platform::Key::Space);
    r.shoot_at(100);
    EXPECT_EQ(check_voyage_record(v.g, v.ship, v.owner), 0xFFFF);
    const auto& pic = r.shots.at(100);
    // The underline: colour 9, the headline's drawn width and one more, 10 rows down.
    const int width = line_width("28-861") + 1;
    for (int x = 88; x < 88 + width; ++x) EXPECT_EQ(pic[68 * 320 + x], 9) << x;
    // The first pixel past the line is still paper, which pins its length exactly and not just as
    // a minimum.
    EXPECT_EQ(pic[68 * 320 + 88 + width], NEWS_PAPER);
    const std::vector<uint8_t> paper(64000, NEWS_PAPER);
    // drawn_extent gives the first and last column of a row that differ from the blank paper. The
    // margin of 2 allows for glyphs that do not fill their whole cell.
    EXPECT_NEAR(drawn_extent(pic, paper, 38).first, 90, 2);
    EXPECT_NEAR(drawn_extent(pic, paper, 38).second, 90 + line_width("aprilmonth"), 2);
    // 4,000 ticks: 22 days, 8 hours, 18 minutes, after the destination's name.
    const auto name = text_bytes(v.g, 0x52);
    const std::string destination(name.begin(), std::find(name.begin(), name.end(), '#'));
    EXPECT_NEAR(drawn_extent(pic, paper, 115).second, 88 + line_width(destination + "228"), 2);
    EXPECT_NEAR(drawn_extent(pic, paper, 124).second, 88 + line_width("18"), 2);
    // Both display pages hold it.
    EXPECT_EQ(page_pixel(r.m, 0, 90, 68), 9);
    EXPECT_EQ(page_pixel(r.m, 1, 90, 68), 9);
}

TEST(Newspaper, EndsOnTimeOnAKeyOrOnAFreshClickButNotOnAHeldButton) {
    const uint64_t full = frames_for_ticks(500);
    struct Case {
        const char* what;
        int input;  // 0 none, 1 key, 2 click, 3 button held from before, let go at 300
        uint64_t end_frame;
    };
    for (const Case& c : {Case{"nothing", 0, full}, Case{"key", 1, 100}, Case{"click", 2, 100},
                          Case{"held button", 3, full}}) {
        Voyage n;
        n.sail({15, 50, 50, 2}, 2, 4000);
        if (c.input == 1) n.r.host.key_at(100, platform::Key::A);
        if (c.input == 2) n.r.host.click_at(100, 10, 10);
        if (c.input == 3) {
            // The press is made known to the game and then marked as ignored before the newspaper
            // opens. Only a press that begins while the page is up may close it, so neither
            // holding the button nor letting it go changes the end.
            n.r.m.set_mouse(20, 20, 1);
            n.g.ui.pointer_buttons = 1;
            ignore_held_buttons(n.g);
            n.r.host.at_frame(300, [](platform::Machine& m) { m.set_mouse(20, 20, 0); });
        }
        EXPECT_EQ(check_voyage_record(n.g, n.ship, n.owner), 0xFFFF);
        EXPECT_NEAR(double(n.r.m.frame_number()), double(c.end_frame), 4.0) << c.what;
        EXPECT_EQ(n.g.core.film_ticks, 0);
        // The key that closes the page is taken out of the queue, or the next screen would react
        // to it as well.
        EXPECT_EQ(n.r.m.keys_waiting(), 0) << c.what;
        // The button that ended it clicks nothing behind it.
        if (c.input == 2) {
            EXPECT_EQ(read_mouse_buttons(n.g), 0);
        }
    }
}

// A ship of the day loop that reaches port 2 on its last leg from port 15:
// the real arrival checks the record, the newspaper runs to its key, then
// the map comes back before the ship's voyage time is cleared.
// When the map came back, the ship's voyage time then, and how often.
struct MapReturn {
    uint64_t frame = 0;
    uint16_t voyage_ticks = 0;
    int calls = 0;
};

// Sets up a ship just short of port with its own copy of the call table, in which only the return
// to the map is replaced. That hook notes the frame and the ship's voyage time, which shows the
// order of the steps on arrival. The hook's notes are static and reset by each constructor, so
// only one Arrival may be in use at a time.
struct Arrival {
    Voyage v;
    SimCalls calls = SIM_CALLS;
    static inline MapReturn map;
    static inline const ShipRecord* watched = nullptr;

    explicit Arrival(uint16_t ticks_before) {
        map = {};
        watched = &v.ship;
        calls.enter_map_screen = [](Game& g) {
            // The lambda captures nothing and so can reach only the statics. The old count is read
            // before the assignment replaces the struct.
            map = {g.machine.frame_number(), watched->voyage_ticks, map.calls + 1};
        };
        // The game keeps a pointer to this object's member, so the Arrival must stay in place for
        // as long as the game runs.
        v.g.sim.calls = &calls;
        GameState& s = v.g.state.image;
        port_record(s, 2).port_status = 1;  // no raid or seizure on arrival
        v.sail({15, 50, 50, 2}, -2, ticks_before);
        auto& seg = v.g.state.sea_segments;
        for (const int leg : {10, 11}) {
            seg[size_t(leg)].length = 60;
            seg[size_t(leg)].weather_state = 0;
        }
        v.ship.ship_type = 5;
        v.ship.base_speed = 120;
        v.ship.crew_fitness = 100;
        v.ship.last_node = 50;
        // Two legs of 60 make a way of 120. With 110 behind it and a base speed of 120, the ship
        // has ample reach for the last ten within the day.
        v.ship.distance_sailed = 120 - 10;  // ten short of port 2
    }
};

TEST(Voyages, AnArrivalOfTheShipDayBeatingTheRecordShowsTheNewsAndThenTheMap) {
    // Built-in record 2: port 15 to port 2 in 4,676 ticks; the arrival day adds at most 179.
    for (const auto& [before, record] : {std::pair<uint16_t, bool>{4000, true}, {4676, false}}) {
        Arrival a(before);
        Voyage& v = a.v;
        const uint16_t price = ship_type_record(v.g.state.image, 5).type_price;
        // The day at sea first costs the ship a 4000th of its type's price. The record's sixteenth
        // is then taken from this lowered value, not from 3500.
        const uint16_t at_sea_value = uint16_t(3500 - price / 4000);
        const uint64_t start = v.r.m.frame_number();
        const uint64_t key = start + 40;
        v.r.host.key_at(key, platform::Key::Space);
        v.r.shoot_at(key - 10);

        simulate_ships_day(v.g, v.owner);

        ASSERT_EQ(+v.ship.location, 2) << before;
        EXPECT_EQ(+v.ship.voyage_ticks, 179) << "the time in port starts: " << before;
        const VoyageRecord& r2 = v.g.state.image.voyage_records[1];
        if (!record) {
            EXPECT_EQ(+r2.record_ticks, 4676);
            EXPECT_EQ(+v.ship.ship_value, at_sea_value);
            EXPECT_EQ(a.map.calls, 0);
            // No frame may pass without a record, since a page shown by mistake would move the
            // virtual clock.
            EXPECT_EQ(v.r.m.frame_number(), start) << "no newspaper";
            continue;
        }
        EXPECT_GT(+a.map.voyage_ticks, before) << "the arrival day's time counts";
        EXPECT_LE(+a.map.voyage_ticks, before + 179);
        // The time written into the record is the one the map hook saw, so the voyage time was
        // cleared only after both.
        EXPECT_EQ(+r2.record_ticks, a.map.voyage_ticks);
        EXPECT_EQ(0, std::memcmp(r2.ship_name, "swift gull\0\0\0\0\0\0", 16));
        EXPECT_EQ(0, std::memcmp(r2.company_name, "gull lines\0\0\0\0\0\0", 16));
        EXPECT_EQ(+v.ship.ship_value, at_sea_value + at_sea_value / 16);
        // The page was up until the key, and the map came after it, once.
        const auto& page = v.r.shots.at(key - 10);
        EXPECT_EQ(page[100 * 320 + 305], NEWS_PAPER);
        EXPECT_EQ(a.map.calls, 1);
        EXPECT_GE(a.map.frame, key);
    }
}

struct RecordsScreen : ::testing::Test {
    RecordsRig r{{{0x3B3, "*J"}, {0x3B4, "*I"}}};
    Game& g = r.g;
};

TEST_F(RecordsScreen, ShowsTheFirstRecordAndCyclesThroughAllSeven) {
    enter_records_screen(g);
    EXPECT_EQ(g.core.current_screen, SCREEN_RECORDS);
    EXPECT_EQ(g.core.full_redraw_frames, 2);
    // Record 1: 1 to 14 in 7,760 ticks.
    EXPECT_EQ(current_item(g), 0x51);
    EXPECT_EQ(arg(g.ui.text_arg_j), "43");
    EXPECT_EQ(arg(g.ui.text_arg_i), "27");
    const auto first_page = g.core.back_buffer;
    // The labels are part of the clean page.
    const auto label = std::count(g.core.unpack_scratch.begin() + 161 * 320,
                                  g.core.unpack_scratch.begin() + 170 * 320, uint8_t(0x1C));
    EXPECT_GT(label, 20);

    // The origins of records 2 to 7, then of record 1 again after the wrap: step 7 gives page 7 %
    // 7 = 0.
    const uint16_t origins[] = {15, 21, 14, 38, 34, 30, 1};
    for (int step = 1; step <= 7; ++step) {
        g.core.clicked_hotspot = 0x2001;
        handle_records_screen(g);
        EXPECT_EQ(g.core.clicked_hotspot, 0);
        EXPECT_EQ(g.flow.records_page, step % 7);
        EXPECT_EQ(current_item(g), 0x50 + origins[step - 1]) << step;
    }
    // After a full round the picture is the same to the pixel, so no page leaves anything of
    // itself behind on the next.
    EXPECT_EQ(g.core.back_buffer, first_page);
    // Record 2's page shows 26 days and 57 minutes.
    g.core.clicked_hotspot = 0x2001;
    handle_records_screen(g);
    EXPECT_EQ(arg(g.ui.text_arg_j), "26");
    EXPECT_EQ(arg(g.ui.text_arg_i), "57");
}

TEST_F(RecordsScreen, TheHandlerWaitsForItsScreenAndAClick) {
    enter_records_screen(g);
    g.core.current_screen = SCREEN_MAP;
    g.core.clicked_hotspot = 0x2001;
    handle_records_screen(g);
    // On another screen the click must stay pending for that screen's own handler. On the records
    // screen an unknown hotspot is used up, but the page stays.
    EXPECT_EQ(g.core.clicked_hotspot, 0x2001);
    EXPECT_EQ(g.flow.records_page, 0);
    g.core.current_screen = SCREEN_RECORDS;
    g.core.clicked_hotspot = 0x1234;
    handle_records_screen(g);
    EXPECT_EQ(g.core.clicked_hotspot, 0);
    EXPECT_EQ(g.flow.records_page, 0);
}

TEST(RecordsPictures, AMissingPictureEndsTheProgram) {
    for (const char* name : {"REC.PAC", "FLM/FILM_11.PAC"}) {
        Voyage v;
        // Ten ticks surely set the record, so the newspaper's picture is needed too. Both screens
        // are opened in one run, and whichever lacks its picture ends the program with code 1.
        v.sail({15, 50, 50, 2}, 2, 10);
        std::filesystem::remove(v.r.temp.path / "GR_VESK" / name);
        const int code = v.r.exit_code_of([&] {
            enter_records_screen(v.g);
            check_voyage_record(v.g, v.ship, v.owner);
        });
        EXPECT_EQ(code, 1) << name;
    }
}

}  // namespace

namespace {

TEST_F(RecordsScreen, EachButtonOfTheSamplePictureLiesUnderItsHotspot) {
    enter_records_screen(g);
    for (const HotspotEntry& h : g.flow.records_hotspots) {
        // Entries with id 0 are unused places in the table and have no button under them.
        if (h.id == 0) continue;
        for (int y = h.y; y < h.y + h.height; ++y)
            for (int x = h.x; x < h.x + h.width; ++x) {
                const uint8_t c = g.core.unpack_scratch[size_t(y * 320 + x)];
                EXPECT_TRUE(c == 0x9D || c == 0x1C || c == 0x4B) << h.id << " " << x << "," << y;
            }
        // Its label fits inside it.
        uint16_t flag = 0;
        // measure_text gives the column where a text that starts at h.x ends, so it is compared
        // with the button's right edge and not with its width.
        EXPECT_LE(measure_text(g, h.label_text, h.x, flag), h.x + h.width) << h.id;
    }
}

TEST(NewspaperWording, EveryLineEndsBeforeTheEdgeOfThePage) {
    RecordsRig r;
    Game& g = r.g;
    const TextArg widest{'m', 'm', 'm', 'm', 'm', 'm', 'm', 'm', 'm', 'm', 'm', 'm', 'm', 'm', 'm', '#'};
    // The most a time or a date shows: 366 days, 23 hours or 60 minutes, day 31 of 1879.
    const TextArg days{'8', '8', '8', '#'}, hours{'8', '8', '#'};
    for (uint16_t port = 1; port <= 40; ++port) {
        current_item(g) = uint16_t(0x50 + port);
        for (uint16_t text = 0x3A3; text <= 0x3AA; ++text) {
            // Texts 0x3A6 and 0x3A7 put a name into argument I, so they get the row of wide
            // letters. The others show a number of at most two digits there.
            g.ui.text_arg_i = text == 0x3A6 || text == 0x3A7 ? widest : hours;
            g.ui.text_arg_j = days;
            uint16_t flag = 0;
            EXPECT_LT(measure_text(g, text, 88, flag), 310) << std::hex << text << " " << std::dec << port;
        }
    }
}

}  // namespace
