// The fleet list over the map: its rows, its icons, which ships can be
// chosen, and closing it again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/display.h"
#include "core/main_loop.h"
#include "hosts/headless_host.h"
#include "map/map_fixture.h"
#include "map/map_screens.h"
#include "map/overlays.h"
#include "map/ship_lists.h"
#include "ui/command_keys.h"
#include "ui/hotspots.h"

namespace {

// Starts each test on a drawn map and keeps a copy of it. The two redraw fields are cleared last,
// so whatever a test finds in them was set by the list and not by the map.
struct FleetList : MapRig {
    FleetList() {
        g.state.image.header.map_section = 4;
        enter_map_screen(g);
        map_picture.assign(g.core.back_buffer.begin(), g.core.back_buffer.end());
        g.core.screen_changed = 0;
        g.core.full_redraw_frames = 0;
    }
    std::vector<uint8_t> map_picture;

    // Whether sprite n's pixels stand in back_buffer at (x, y).
    bool sprite_at(uint16_t n, int x, int y) {
        decode_marker_bank(g);  // the list's own decoding is still there, but be sure
        const auto s = marker_sprite(g, n);
        if (!s) return false;
        for (int r = 0; r < s->height; ++r)
            for (int c = 0; c < s->width; ++c) {
                const uint8_t v = s->pixels[size_t(r) * s->width + size_t(c)];
                // Pixel value 0 is transparent and may have anything behind it; every other pixel
                // must match exactly.
                if (v != 0 && back(x + c, y + r) != v) return false;
            }
        return true;
    }
};

}  // namespace

TEST(FleetListScreen, WithoutShipsNothingHappensButTheTwoLoads) {
    FleetList r;
    // The table is compared by address: with no ships, the map's own hotspots must stay in force.
    HotspotEntry* table = r.g.ui.hotspot_table;
    enter_fleet_list_screen(r.g);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
    EXPECT_EQ(r.g.ui.hotspot_table, table);
    EXPECT_EQ(r.g.core.screen_changed, 0);
    EXPECT_TRUE(std::equal(r.map_picture.begin(), r.map_picture.end(), r.g.core.back_buffer.begin()));
    EXPECT_EQ(std::string(r.g.core.bank_file.data()), "VERSA.PAC");
}

TEST(FleetListScreen, TenFitShipsFillTheTableAndTheListGrowsUpToRow33) {
    FleetList r;
    for (int k = 0; k < 10; ++k) {
        // Positive locations put all ten in port, and the propulsion alternates so that both
        // in-port icons, 3 and 12, are seen.
        ShipRecord& s = r.ship(k, "ship " + std::to_string(k), int16_t(k + 1));
        s.crew_fitness = 50;
        s.propulsion = uint8_t(k % 2);
    }
    HotspotEntry* map_table = r.g.ui.hotspot_table;
    // Set to something other than 0 so that the clearing checked below can be seen.
    r.g.state.current_yard = 0x48;
    enter_fleet_list_screen(r.g);

    const auto& h = r.g.map.fleet_hotspots;
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(h[k].id, 0x11E + k);
        EXPECT_EQ(h[k].x, 99);
        // The head is at 33 and each row is 9 high, so the rows start at 42 and the last at 123,
        // right above the foot at 132.
        EXPECT_EQ(h[k].y, 33 + 9 * (k + 1));
        EXPECT_EQ(h[k].width, 202);
        EXPECT_EQ(h[k].height, 9);
        EXPECT_EQ(h[k].label_text, 0x11E + k);
        EXPECT_EQ(h[k].look, 1);
        EXPECT_TRUE(r.sprite_at(k % 2 ? 12 : 3, 181, 33 + 9 * (k + 1))) << k;
    }
    // After the rows comes one entry over the whole screen, whose id closes the list, and then an
    // entry with id 0.
    EXPECT_EQ(h[10].id, 0x4000);
    EXPECT_EQ(h[10].width, 320);
    EXPECT_EQ(h[10].height, 200);
    EXPECT_EQ(h[11].id, 0);
    EXPECT_TRUE(r.sprite_at(0, 91, 33));
    EXPECT_TRUE(r.sprite_at(1, 91, 132));

    const Game& g = r.g;
    EXPECT_EQ(g.core.current_screen, SCREEN_FLEET_LIST);
    EXPECT_EQ(g.ui.hotspot_table, g.map.fleet_hotspots.data());
    // The map's table is remembered here because closing the list has to put it back.
    EXPECT_EQ(g.map.saved_hotspot_table, map_table);
    EXPECT_EQ(g.state.current_ship, r.ship_offset(9));  // the last row drawn
    EXPECT_EQ(g.state.current_yard, 0);
    EXPECT_EQ(g.core.full_redraw_frames, 2);
    EXPECT_EQ(g.core.screen_changed, 1);
    EXPECT_EQ(g.ui.button_label_colours, 0x201D);
}

TEST(FleetListScreen, EachStateHasItsIconAndOnlyFitCrewsInPortCanBeChosen) {
    struct Case {
        int16_t location;
        uint8_t state;
        int8_t fitness;
        uint8_t propulsion;
        uint16_t icon;
        bool selectable;
    };
    // A negative location is a ship bound for that port, and its state picks the icon. In port the
    // fitness decides: 1 is enough to be chosen, 0 and -1 are not and have an icon each.
    // Propulsion changes the icon only of a ship that can be chosen.
    const Case cases[] = {
        {-3, 0, 50, 0, 4, false},  {-3, 1, 50, 0, 6, false}, {-3, 2, 50, 0, 6, false},
        {-3, 4, 50, 0, 5, false},  {3, 0, 50, 0, 3, true},   {3, 0, 1, 0, 3, true},
        {3, 0, 15, 1, 12, true},   {3, 0, 0, 0, 13, false},  {3, 0, -1, 0, 14, false},
    };
    for (const Case& c : cases) {
        FleetList r;
        // Slots 0 and 1 stay empty, yet the ship is expected in the first row: rows follow the
        // ships found, not the slots.
        ShipRecord& s = r.ship(2, "lone", c.location);
        s.ship_state = c.state;
        s.crew_fitness = c.fitness;
        s.propulsion = c.propulsion;
        enter_fleet_list_screen(r.g);
        // Works out to 123, the row right above the foot.
        const int y = 141 - 9 * 3 + 9;  // one ship: head at 114
        EXPECT_TRUE(r.sprite_at(c.icon, 181, y)) << c.location << " " << +c.state << " " << +c.fitness;
        // A ship that cannot be chosen gets a row but no hotspot, so the whole-screen entry moves
        // up to its place and id 0 follows at once.
        EXPECT_EQ(r.g.map.fleet_hotspots[0].id, c.selectable ? 0x11E : 0x4000) << c.icon;
        EXPECT_EQ(r.g.map.fleet_hotspots[1].id, c.selectable ? 0x4000 : 0) << c.icon;
    }
}

TEST(FleetListScreen, TheConditionIsWhatTheWorstWearLeaves) {
    FleetList r;
    // Fouling gives 90 / 2 = 45, more than the hull's 30 and the rigging's 12, so 100 - 45 = 55 is
    // left. The three are not added up.
    ShipRecord& s = r.ship(0, "worn", 1);
    s.fouling = 90;  // counts half
    s.hull_damage = 30;
    s.rigging_damage = 12;
    enter_fleet_list_screen(r.g);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.g.ui.text_arg_j.data()), 3), "55#");
}

TEST(FleetListScreen, LyingInAPortAndBoundForItShowTheSamePortName) {
    std::vector<std::vector<uint8_t>> names;
    // The sign tells lying in port from sailing there; the port number is the same.
    for (int16_t location : {7, -7}) {
        FleetList r;
        r.ship(0, "same", location).crew_fitness = 0;  // both drawn in the colours of a ship not to choose
        enter_fleet_list_screen(r.g);
        std::vector<uint8_t> part;
        // The part of the single row, 70 x 9 pixels, where the port's name stands. It leaves out
        // the icon, which differs between the two ships.
        for (int y = 123; y < 132; ++y)
            for (int x = 211; x < 281; ++x) part.push_back(r.back(x, y));
        names.push_back(part);
    }
    EXPECT_EQ(names[0], names[1]);
}

TEST(FleetListScreen, AShipStartsTheDepartureAndAnythingElseClosesTheList) {
    FleetList r;
    ShipRecord& ready = r.ship(0, "ready", 1);
    ready.crew_fitness = 60;
    ready.wage_level = 200;  // a crew content with its pay
    enter_fleet_list_screen(r.g);
    // Stands in for a mouse click on the first row, as the main loop is not running here.
    r.g.core.clicked_hotspot = 0x11E;
    handle_fleet_list_screen(r.g);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_ROUTE_PLANNING);
    // The handler uses up the click, so the next screen does not act on it again.
    EXPECT_EQ(r.g.core.clicked_hotspot, 0);
    EXPECT_EQ(r.g.ui.hotspot_origin_x, 0);
    EXPECT_EQ(r.g.ui.hotspot_origin_y, 2);
    EXPECT_EQ(r.g.ui.cursor_picture, 2);

    // The departure has moved the hotspot origin and changed the cursor, so both are put back
    // before the map is entered again.
    r.g.ui.hotspot_origin_y = 0;
    r.g.ui.cursor_picture = 0;
    r.g.core.current_screen = SCREEN_MAP;
    enter_map_screen(r.g);
    enter_fleet_list_screen(r.g);
    r.g.core.clicked_hotspot = 0x4000;
    handle_fleet_list_screen(r.g);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
    // The table saved on entry is in force again.
    EXPECT_EQ(r.g.ui.hotspot_table, r.g.map.hotspot_lists[1].data());
    EXPECT_EQ(r.g.core.full_redraw_frames, 2);
    // The map comes back with its fleet mark, the list gone.
    enter_map_screen(r.g);
    // A copy, since the list is about to be drawn into the same buffer.
    const std::vector<uint8_t> fresh(r.g.core.back_buffer.begin(), r.g.core.back_buffer.end());
    r.g.core.clicked_hotspot = 0;
    enter_fleet_list_screen(r.g);
    r.g.core.clicked_hotspot = 0x4000;
    handle_fleet_list_screen(r.g);
    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), r.g.core.back_buffer.begin()));

    // Elsewhere the handler does nothing.
    r.g.core.clicked_hotspot = 0x4000;
    // The map is now the current screen, so the click is not the list's to take and must still be
    // there afterwards.
    handle_fleet_list_screen(r.g);
    EXPECT_EQ(r.g.core.clicked_hotspot, 0x4000);
}

// The real pass: the map of a player with three ships, then F6.
TEST(FleetListScreen, TheMapThenF6ShowsTheListOverTheMap) {
    // Uses the plain MapRig, because the video mode and palette have to be set before the map is
    // drawn for real.
    MapRig r;
    r.temp.write("GR_VESK/COL.TAB", sample_data().file("COL.TAB"));
    set_planar_video_mode(r.g);
    load_base_palette(r.g);
    r.g.state.image.header.map_section = 4;
    ShipRecord& sail = r.ship(0, "sea dog", 1);
    sail.crew_fitness = 80;
    sail.propulsion = 0;
    // At sea, and below in port with an unfit crew: neither can be chosen, so of three rows only
    // the first ship's gets a hotspot.
    r.ship(1, "far away", -8).ship_state = 0;
    r.ship(2, "no hands", 1).crew_fitness = 0;
    enter_map_screen(r.g);
    for (int k = 0; k < 4; ++k) main_loop_pass(r.g);
    keep_picture(r.m, "fleet-list-map.png");
    const uint8_t* shown = r.m.shown_indices();
    EXPECT_EQ(shown[39 * 320 + 129], r.back(129, 39));  // the map is on show

    // The key goes in at the machine's keyboard, so the main loop itself has to read it and open
    // the list.
    r.m.press_key(platform::Key::F6);
    r.m.release_key(platform::Key::F6);
    for (int k = 0; k < 4; ++k) main_loop_pass(r.g);
    keep_picture(r.m, "fleet-list.png");
    EXPECT_EQ(r.g.core.current_screen, SCREEN_FLEET_LIST);
    shown = r.m.shown_indices();
    // The three rows stand above the foot at row 132; the head at 105.
    const auto head = marker_sprite(r.g, 0);
    ASSERT_TRUE(head);
    // Compares what the screen shows with the back buffer, so a list that was drawn but never
    // brought to the screen fails here.
    for (int y = 105; y < 141; ++y)
        for (int x = 91; x < 311; ++x) EXPECT_EQ(shown[y * 320 + x], r.back(x, y));
    EXPECT_EQ(r.g.map.fleet_hotspots[0].id, 0x11E);
    EXPECT_EQ(r.g.map.fleet_hotspots[1].id, 0x4000);
}
