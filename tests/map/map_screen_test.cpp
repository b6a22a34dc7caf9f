// Building the map picture of a section, showing it, and its status line.
#include <gtest/gtest.h>

#include "core/startup.h"
#include "map/map_fixture.h"
#include "map/map_screens.h"
#include "map_art.h"
#include "support/exit_code.h"
#include "ui/command_keys.h"

namespace {

using Picture = std::vector<uint8_t>;
// One screen of 320 x 200, a byte for each pixel.
constexpr size_t PIXELS = 64000;

// A texture pixel that tells its row and column apart from its neighbours'.
uint8_t texture_value(unsigned row, unsigned column) { return uint8_t(1 + (column * 7 + row * 31) % 250); }

// Fills 16 rows of 320, 5120 bytes. The values run from 1 to 250, so a sea pixel is never mistaken
// for an empty 0.
void install_numbered_texture(Game& g) {
    for (unsigned r = 0; r < 16; ++r)
        for (unsigned c = 0; c < 320; ++c) g.core.sea_texture_area[r * 320 + c] = texture_value(r, c);
}

}  // namespace

// With all five pictures empty, nothing but the sea can show, so each pixel of the screen can be
// computed from the texture.
TEST(MapPicture, SeaBandsTakeTheTextureShiftedByFourColumnsEachWay) {
    MapRig r;
    install_map_pictures(r.g, {Picture(PIXELS, 0), Picture(PIXELS, 0), Picture(PIXELS, 0),
                               Picture(PIXELS, 0), Picture(PIXELS, 0)});
    install_numbered_texture(r.g);
    r.g.state.image.header.map_section = 2;
    enter_map_screen(r.g);

    // After entry the scratch area still holds the composed picture, before the status line and
    // marks that go into the back buffer.
    const auto& built = r.g.core.unpack_scratch;
    for (unsigned y = 0; y < 200; ++y) {
        for (unsigned x = 0; x < 320; ++x) {
            uint8_t want = 0;
            // The sea fills columns 4 to 315 of rows 5 to 164, which makes ten bands of 16 rows.
            // The margin of four columns keeps the shifted column within the texture: 315 + 4 =
            // 319 and 4 - 4 = 0.
            if (y >= 5 && y <= 164 && x >= 4 && x <= 315) {
                const unsigned band = (y - 5) / 16, row = (y - 5) % 16;
                // Pixel (10, 25) lies in band 1, row 4, an odd band, and so takes texture column
                // 6.
                want = texture_value(row, band % 2 == 0 ? x + 4 : x - 4);
            }
            ASSERT_EQ(built[y * 320 + x], want) << x << ", " << y;
        }
    }
}

// Colour 0 is see-through in frame and land alike. One pixel has frame over sea, one has frame
// over land, one has land alone, and one has neither, so the order of the three layers shows.
TEST(MapPicture, FrameCoversLandAndLandKeepsTheSeaOut) {
    MapRig r;
    Picture frame(PIXELS, 0), land(PIXELS, 0);
    frame[10 * 320 + 10] = 0x21;  // over the sea
    frame[20 * 320 + 20] = 0x22;  // over land
    land[20 * 320 + 20] = 0x33;
    land[30 * 320 + 30] = 0x34;
    install_map_pictures(r.g, {frame, Picture(PIXELS, 0), land, Picture(PIXELS, 0), Picture(PIXELS, 0)});
    install_numbered_texture(r.g);
    r.g.state.image.header.map_section = 4;
    enter_map_screen(r.g);

    const auto& built = r.g.core.unpack_scratch;
    EXPECT_EQ(built[10 * 320 + 10], 0x21);
    EXPECT_EQ(built[20 * 320 + 20], 0x22);
    EXPECT_EQ(built[30 * 320 + 30], 0x34);
    // Row 40 is row 3 of its band, so texture column 44 shows: 1 + (44 * 7 + 3 * 31) % 250 = 152.
    EXPECT_EQ(built[40 * 320 + 40], texture_value((40 - 5) % 16, 40 + 4));  // band 2 is shifted right
}

TEST(MapPicture, ASectionOtherThan2468ShowsSection6AndStoresIt) {
    // Zero, odd numbers, even numbers past 8 and the largest 16-bit value all have to end in the
    // same section.
    for (uint16_t section : {0, 1, 3, 10, 12, 0xFFFF}) {
        MapRig r;
        std::vector<Picture> pictures;
        // Each section is filled with a colour that tells its entry, 0x10 + k, while the empty
        // frame lets it through.
        for (uint8_t k = 0; k < 5; ++k) pictures.emplace_back(PIXELS, k == 0 ? 0 : uint8_t(0x10 + k));
        install_map_pictures(r.g, pictures);
        r.g.state.image.header.map_section = section;
        enter_map_screen(r.g);
        EXPECT_EQ(r.g.state.image.header.map_section, 6) << section;
        EXPECT_EQ(r.g.core.unpack_scratch[100 * 320 + 160], 0x13) << section;  // entry 3
        // List index is section / 2 - 1, so section 6 uses list 2.
        EXPECT_EQ(r.g.ui.hotspot_table, r.g.map.hotspot_lists[2].data()) << section;
        EXPECT_EQ(find_map_view_of_port(r.g, 22), 6);
    }
}

// Each case breaks the file in another way: one byte missing from the last section, a frame of a
// single row, and a table without the entry asked for.
TEST(MapPicture, MalformedMapFilesEndTheProgramNamingTheFile) {
    struct Case {
        const char* what;
        std::vector<Picture> pictures;
    };
    const Case cases[] = {
        {"a section short of a screen", {Picture(PIXELS, 0), Picture(PIXELS, 0), Picture(PIXELS, 0),
                                          Picture(PIXELS, 0), Picture(PIXELS - 1, 0)}},
        {"a frame short of a screen", {Picture(320, 0), Picture(PIXELS, 0), Picture(PIXELS, 0),
                                        Picture(PIXELS, 0), Picture(PIXELS, 0)}},
        {"only two entries", {Picture(PIXELS, 0), Picture(PIXELS, 0)}},
    };
    for (const Case& c : cases) {
        MapRig r;
        install_map_pictures(r.g, c.pictures);
        // Section 8 is entry 4, the one that is too short in the first case and absent in the
        // last.
        r.g.state.image.header.map_section = 8;
        testing::internal::CaptureStderr();
        EXPECT_EQ(exit_code_of([&] { enter_map_screen(r.g); }), 1) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("KONTI.PAC"), std::string::npos) << c.what;
    }
}

// 5119 bytes is one less than 16 rows of 320. The other files are the sample's own, so the texture
// is the only thing that can stop the loading.
TEST(MapPicture, ASeaTextureShortOfSixteenRowsEndsTheStartUp) {
    MapRig r;
    const auto& data = sample_data();
    for (const auto& [name, bytes] : data.files())
        if (name != "MER.UNP") r.temp.write("GR_VESK/" + name, bytes);
    r.temp.write("GR_VESK/MER.UNP", std::vector<uint8_t>(5119, 1));
    testing::internal::CaptureStderr();
    EXPECT_EQ(exit_code_of([&] { load_resident_data(r.g); }), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("MER.UNP"), std::string::npos);
}

// The fields start with values that differ from those expected afterwards, so a match shows that
// entry wrote them; the route pointer's two fields are the exception and must survive.
TEST(MapScreen, EntrySetsTheMapUpAndAsksForTwoFullCopies) {
    MapRig r;
    r.g.core.current_screen = SCREEN_OFFICE;
    r.g.core.message_text = 0x44;
    r.g.core.next_message = 0x45;
    r.g.core.clicked_hotspot = 3;
    r.g.ui.hotspot_origin_y = 2;  // the route pointer stays as it is
    r.g.ui.cursor_picture = 2;
    r.g.state.image.header.map_section = 8;
    enter_map_screen(r.g);
    const Game& g = r.g;
    EXPECT_EQ(g.core.current_screen, SCREEN_MAP);
    // Section 8 takes the last list, 8 / 2 - 1 = 3.
    EXPECT_EQ(g.ui.hotspot_table, g.map.hotspot_lists[3].data());
    EXPECT_EQ(g.ui.keyboard_hotspot, 0);
    EXPECT_EQ(g.core.message_text, 0);
    EXPECT_EQ(g.core.next_message, 0);
    EXPECT_EQ(g.core.clicked_hotspot, 0);
    EXPECT_EQ(g.ui.scene.bubble_x, 160);
    EXPECT_EQ(g.ui.scene.bubble_y, 80);
    EXPECT_EQ(g.ui.text_colour_table[0], 0x4A2C);
    EXPECT_EQ(g.ui.button_label_colours, 0x201D);
    EXPECT_EQ(g.core.full_redraw_frames, 2);
    EXPECT_EQ(g.core.screen_changed, 1);
    EXPECT_EQ(g.ui.hotspot_origin_y, 2);
    EXPECT_EQ(g.ui.cursor_picture, 2);
    EXPECT_EQ(g.ui.font_segment, 1);
}

TEST(MapScreen, RoutePlanningStaysCurrentAndMarksTheWaypoints) {
    MapRig r;
    r.g.state.image.header.map_section = 4;  // waypoints 50 (112, 61), 51 (120, 120), 55 (278, 154)
    enter_map_screen(r.g);
    // Taken with the map screen current, when no waypoint is marked, as the picture to compare
    // with.
    const std::vector<uint8_t> plain(r.g.core.back_buffer.begin(), r.g.core.back_buffer.end());
    r.g.core.current_screen = SCREEN_ROUTE_PLANNING;
    enter_map_screen(r.g);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_ROUTE_PLANNING);
    EXPECT_EQ(std::string(r.g.core.bank_file.data()), "VERSA.PAC");  // decoded again over the frame
    // Each mark is sought in the 9 x 9 square whose top left corner is the waypoint's position;
    // one changed pixel is enough.
    for (auto [x, y] : {std::pair{112, 61}, {120, 120}, {278, 154}}) {
        bool marked = false;
        for (int dy = 0; dy < 9; ++dy)
            for (int dx = 0; dx < 9; ++dx)
                marked |= r.back(x + dx, y + dy) != plain[size_t(y + dy) * 320 + size_t(x + dx)];
        EXPECT_TRUE(marked) << x << ", " << y;
    }
    // The port squares get no mark.
    for (int dy = 0; dy < 9; ++dy)
        for (int dx = 0; dx < 9; ++dx) EXPECT_EQ(r.back(163 + dx, 41 + dy), plain[size_t(41 + dy) * 320 + size_t(163 + dx)]);
}

namespace {

// The leftmost and rightmost columns in rows [y, y + 9) where the picture
// differs from the one without the status line.
std::pair<int, int> drawn_columns(const MapRig& r, const std::vector<uint8_t>& before, int y) {
    // When nothing differs these values come back unchanged, with left greater than right.
    int left = 320, right = -1;
    for (int row = y; row < y + 9; ++row)
        for (int x = 0; x < 320; ++x)
            if (r.back(x, row) != before[size_t(row) * 320 + size_t(x)]) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

}  // namespace

TEST(MapScreen, CashLineEndsAtX103UnlessTooWideThenStartsAt20) {
    struct Case {
        int32_t cash;
        bool wide;  // in the sample wording "cash *M"
    };
    const Case cases[] = {{70000, false}, {1, false}, {2000000000, true}};
    for (const Case& c : cases) {
        MapRig r;
        r.player().offices[0].office_cash = c.cash;
        r.g.state.image.header.map_section = 4;
        enter_map_screen(r.g);
        // The scratch copy lacks the status line, so what differs in the back buffer from row 176
        // on is the cash text.
        const std::vector<uint8_t> before(r.g.core.unpack_scratch.begin(), r.g.core.unpack_scratch.begin() + 64000);
        const auto [left, right] = drawn_columns(r, before, 176);
        // Stops here if no text was drawn at all, since the result is then 320 and -1.
        ASSERT_LE(left, right) << c.cash;
        if (c.wide) {
            // The first coloured pixel may lie up to two columns right of the text's start at 20.
            EXPECT_GE(left, 20) << c.cash;
            EXPECT_LE(left, 22) << c.cash;
            EXPECT_GT(right, 103) << c.cash;
        } else {
            // Even the one-digit amount has to reach nearly to column 103, which shows that the
            // text is aligned by its right end.
            EXPECT_LE(right, 103) << c.cash;
            EXPECT_GE(right, 96) << c.cash;
        }
    }
}

TEST(MapView, APortInTwoSectionsGivesTheFirstOf2_4_8_6) {
    MapRig r;
    // Port 11 stands in two lists and gives 4, while 32 gives 8 and not 6, because section 8 is
    // searched before 6.
    const std::pair<uint16_t, uint16_t> cases[] = {
        {11, 4}, {23, 2}, {24, 2}, {32, 8}, {34, 8}, {35, 8}, {36, 8},  // in two sections
        {1, 4},  {12, 2}, {40, 2}, {22, 6}, {39, 6}, {25, 8}, {29, 8}};
    for (auto [port, section] : cases) EXPECT_EQ(find_map_view_of_port(r.g, port), section) << port;
    // A port no list holds.
    for (HotspotEntry& e : r.g.map.hotspot_lists[3])
        if (e.id == 25 + 0x13) e.id = 0x7000;
    // Port 25 has id 44 and gave section 8 above. With that id replaced, the search finds nothing
    // and falls back to 6. The new id is not 0, because 0 marks the end of a list.
    EXPECT_EQ(find_map_view_of_port(r.g, 25), 6);
}

TEST(MapView, ListsHoldTheButtonsThenTheSquaresThePicturesShow) {
    MapRig r;
    // The counts include the ten buttons, so section 2 has 20 squares and section 8 has 17.
    const size_t entries[] = {30, 24, 24, 27};
    for (size_t s = 0; s < 4; ++s) {
        const MapHotspotList& list = r.g.map.hotspot_lists[s];
        const sampledata::MapSection& section = sampledata::map_sections()[s];
        EXPECT_EQ(section.section, 2 * (s + 1));
        for (size_t i = 0; i < 10; ++i) EXPECT_EQ(list[i].id, int16_t(i + 1));
        // The entry after the last square has id 0, which ends the list. Both checks stop the test
        // on a mismatch, so the loop below cannot run past either list.
        ASSERT_EQ(list[entries[s]].id, 0) << s;
        ASSERT_EQ(section.squares.size(), entries[s] - 10) << s;
        for (size_t k = 0; k < section.squares.size(); ++k) {
            const HotspotEntry& e = list[10 + k];
            // A square's id is its node number plus 0x13, which keeps it clear of the button ids 1
            // to 10: node 1 has id 0x14.
            EXPECT_EQ(e.id, section.squares[k].node + 0x13);
            EXPECT_EQ(e.x, section.squares[k].x);
            EXPECT_EQ(e.y, section.squares[k].y);
            EXPECT_EQ(e.width, 9);
            EXPECT_EQ(e.height, 9);
            EXPECT_EQ(e.look, 0);
        }
    }
}

TEST(MapScreen, SectionButtonsAndF1ToF4GiveTheSameSections) {
    // The third button and F3 lead to section 8 and the fourth to 6, so sections do not simply
    // rise with the buttons.
    const std::tuple<uint16_t, platform::Key, uint16_t> cases[] = {
        {5, platform::Key::F1, 2}, {6, platform::Key::F2, 4}, {7, platform::Key::F3, 8}, {8, platform::Key::F4, 6}};
    for (auto [button, key, section] : cases) {
        MapRig by_button;
        // Starts in a section other than the one asked for, so that the change can be seen.
        by_button.g.state.image.header.map_section = section == 2 ? 4 : 2;
        enter_map_screen(by_button.g);
        // Entry has set this to 1 already; cleared, it shows that the button's handler sets it
        // again.
        by_button.g.core.screen_changed = 0;
        by_button.g.core.clicked_hotspot = button;
        handle_map_screen(by_button.g);

        MapRig by_key;
        by_key.g.state.image.header.map_section = section == 2 ? 4 : 2;
        enter_map_screen(by_key.g);
        by_key.m.press_key(key);
        // The key is up again before the handler runs, and the stroke must still count.
        by_key.m.release_key(key);
        handle_command_keys(by_key.g);

        for (MapRig* r : {&by_button, &by_key}) {
            EXPECT_EQ(r->g.state.image.header.map_section, section) << button;
            EXPECT_EQ(r->g.ui.hotspot_table, r->g.map.hotspot_lists[section / 2 - 1].data()) << button;
            EXPECT_EQ(r->g.core.screen_changed, 1);
        }
        // Both ways must give the same picture to the last pixel, status line included.
        EXPECT_TRUE(std::equal(by_button.g.core.back_buffer.begin(), by_button.g.core.back_buffer.end(),
                               by_key.g.core.back_buffer.begin()))
            << button;
    }
}

// A click made while another screen is current must stay in place, since it belongs to that
// screen. On the map, a click is used up even when its id leads nowhere.
TEST(MapScreen, TheHandlerWaitsForItsScreenAndConsumesTheClick) {
    MapRig r;
    r.g.state.image.header.map_section = 4;
    enter_map_screen(r.g);
    r.g.core.current_screen = SCREEN_OFFICE;
    r.g.core.clicked_hotspot = 5;
    handle_map_screen(r.g);
    EXPECT_EQ(r.g.core.clicked_hotspot, 5);
    EXPECT_EQ(r.g.state.image.header.map_section, 4);

    r.g.core.current_screen = SCREEN_MAP;
    // Ports 1 to 40 have ids 0x14 to 0x3B, so 0x13 and 0x3C lie just outside that range at either
    // end; 0x45 is waypoint 50.
    for (uint16_t id : {0x45, 0x54, 0x3C, 0x13, 0x4000}) {  // waypoints, a 41st port, no port
        r.g.core.clicked_hotspot = id;
        // A marker value: if the handler took one of these ids for a port, the index would no
        // longer be 7.
        r.g.state.current_port_index = 7;
        handle_map_screen(r.g);
        EXPECT_EQ(r.g.core.clicked_hotspot, 0) << id;
        EXPECT_EQ(r.g.state.current_port_index, 7) << id;
        EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP) << id;
    }
}
