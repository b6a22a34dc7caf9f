// The map's overlays: flags, fleet marks, route markers, decorations, and
// the repair of everything they draw onto the page.
#include <gtest/gtest.h>

#include "containers.h"
#include "core/display.h"
#include "core/packed.h"
#include "map/map_fixture.h"
#include "map/map_screens.h"
#include "map/overlays.h"
#include "marker_art.h"
#include "state/image.h"
#include "support/exit_code.h"
#include "ui/dirty_rects.h"
#include "ui/hotspots.h"
#include "ui/pointer.h"

namespace {

// Draws the map overlays on a rig and checks two results: pixels in the page or back buffer, and
// rectangles recorded in the draw page's dirty list. Choosing a section swaps in its hotspot list,
// which supplies the squares the overlays hang on, and empties the dirty list so that later
// entries come from the drawing under test. Tests set a tick counter to 0 to make the next
// animation step due. With numbered pictures installed, a pixel's value tells which picture was
// drawn; the repair test does without them and compares page with back buffer. The last test feeds
// damaged marker banks to the decoder and expects an exit.
struct Overlays : MapRig {
    explicit Overlays(uint16_t section = 4, bool numbered = true) {
        if (numbered) install_numbered_hau(g);
        set_section(section);
    }
    void set_section(uint16_t section) {
        // The tests' section numbers are even while the lists count from 0: section 4 takes list
        // 1, section 8 list 3.
        set_hotspot_table(g, g.map.hotspot_lists[section / 2 - 1]);
        draw_page_dirty_list(g).fill({});
    }
    PortRecord& port(int p) { return port_record(g.state.image, p); }
    std::vector<DirtyRect> rects() {
        std::vector<DirtyRect> out;
        // A width of 0 marks an unused entry, so the result holds the recorded rectangles in list
        // order.
        for (const DirtyRect& d : draw_page_dirty_list(g))
            if (d.width != 0) out.push_back(d);
        return out;
    }
};

// The list stores a position as one linear page offset: (128, 24) is 24 * 320 + 128 = 7808. Just
// the low byte of the height is compared.
bool same(const DirtyRect& a, int x, int y, int w, int h) {
    return a.offset == y * 320 + x && a.width == w && (a.height & 0xFF) == h;
}

}  // namespace

TEST(OfficeFlags, NeighbouringPortsWaveOutOfStepAndThePhaseMovesWithItsTicks) {
    Overlays r;
    r.player().offices[0].office_port = 1;  // square (126, 35)
    r.player().offices[4].office_port = 2;  // square (139, 43)
    r.player().offices[6].office_port = 30; // no square in section 4
    // The offsets are added to the port's square: (126, 35) plus (2, -11) puts this flag at (128,
    // 24).
    r.port(1).flag_dx = 2;
    r.port(1).flag_dy = -11;
    r.port(2).flag_dx = 0;
    r.port(2).flag_dy = 0;
    r.g.core.flag_ticks = 0;
    draw_office_flags(r.g);
    EXPECT_EQ(r.g.map.flag_frame, 1);
    EXPECT_EQ(r.g.core.flag_ticks, 3);
    // Both ends of the flag's top row, x 128 and 143, show picture 0x37 + 1. Port 2's flag is one
    // picture further, 0x39, in the same pass.
    EXPECT_EQ(r.page(128, 24), 0x38);
    EXPECT_EQ(r.page(143, 24), 0x38);
    EXPECT_EQ(r.page(139, 43), 0x39);
    const auto rects = r.rects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_TRUE(same(rects[0], 128, 24, 16, 11));
    EXPECT_TRUE(same(rects[1], 139, 43, 16, 11));

    // With ticks left the flags are drawn again but the phase stays at 1.
    r.g.core.flag_ticks = 2;  // not yet
    draw_office_flags(r.g);
    EXPECT_EQ(r.g.map.flag_frame, 1);
    r.g.core.flag_ticks = 0;
    // Clearing the ticks after each draw makes every pass a step: the phase goes 1, 2, 3, 0, and
    // port 1's flag returns to picture 0x37.
    for (int k = 0; k < 3; ++k) {
        draw_office_flags(r.g);
        r.g.core.flag_ticks = 0;
    }
    EXPECT_EQ(r.g.map.flag_frame, 0);  // round to 0 after 3
    EXPECT_EQ(r.page(128, 24), 0x37);
}

TEST(OfficeFlags, FlagsNearTheEdgesAreClippedWithTheirRepairAndNeverWrap) {
    struct Case {
        int16_t dx, dy;
        // A flag is 16 by 11. With dx 40 it starts at 314 and keeps 320 - 314 = 6 columns; with dx
        // -280 it starts at -6 and keeps 10; with dy -150 it starts at row -7 and keeps 4 rows.
        int x, y, w, h;  // the visible part
    };
    // Port 11's square in section 4 lies at (274, 143).
    const Case cases[] = {
        {40, 0, 314, 143, 6, 11},    // past the right edge
        {-280, 0, 0, 143, 10, 11},   // past the left edge
        {0, 50, 274, 193, 16, 7},    // past the bottom
        {0, -150, 274, 0, 16, 4},    // past the top
        {60, 0, 0, 0, 0, 0},         // wholly off the screen
    };
    for (const Case& c : cases) {
        Overlays r;
        r.player().offices[0].office_port = 11;
        r.port(11).flag_dx = c.dx;
        r.port(11).flag_dy = c.dy;
        draw_office_flags(r.g);
        const auto rects = r.rects();
        // A flag with no visible part must not leave a rectangle behind, not even an empty-looking
        // one at the edge.
        if (c.w == 0) {
            EXPECT_TRUE(rects.empty()) << c.dx;
            continue;
        }
        ASSERT_EQ(rects.size(), 1u) << c.dx;
        EXPECT_TRUE(same(rects[0], c.x, c.y, c.w, c.h)) << c.dx << " " << c.dy;
        // The opposite corners of the visible part must be painted, so a rectangle of the right
        // size over a flag drawn too small would not pass.
        EXPECT_NE(r.page(c.x, c.y), 0) << c.dx;
        EXPECT_NE(r.page(c.x + c.w - 1, c.y + c.h - 1), 0) << c.dx;
        // Nothing spilled onto the rows' other end.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (x < c.x || x >= c.x + c.w || y < c.y || y >= c.y + c.h) {
                    ASSERT_EQ(r.page(x, y), 0) << c.dx << ": " << x << ", " << y;
                }
    }
}

TEST(OfficeFlags, APortOfTwoSectionsFlagsInBothFromEachSquare) {
    // Port 11 has a square in both sections, at a different place in each; the flag must follow
    // the square of the section shown.
    const std::tuple<uint16_t, int, int> cases[] = {{4, 274, 143}, {8, 151, 21}};
    for (auto [section, x, y] : cases) {
        Overlays r(section);
        // Port 0 means the slot has no office. The used slot comes after it, so the drawing has to
        // pass over empty slots and not stop at the first.
        r.player().offices[0].office_port = 0;
        r.player().offices[2].office_port = 11;
        r.port(11).flag_dx = 3;
        r.port(11).flag_dy = -5;
        draw_office_flags(r.g);
        const auto rects = r.rects();
        ASSERT_EQ(rects.size(), 1u) << section;
        EXPECT_TRUE(same(rects[0], x + 3, y - 5, 16, 11)) << section;
    }
}

TEST(OfficeFlags, TheStaticFlagsGoIntoTheBackBufferInTheCurrentPhase) {
    Overlays r;
    r.player().offices[0].office_port = 1;
    r.port(1).flag_dx = 0;
    r.port(1).flag_dy = 0;
    // The ticks are due on purpose: the static drawing must neither advance the phase nor reload
    // the counter, and it records no repair because the page is untouched.
    r.g.core.flag_ticks = 0;
    r.g.map.flag_frame = 2;
    draw_office_flags_static(r.g);
    EXPECT_EQ(r.back(126, 35), 0x37 + 2);
    EXPECT_EQ(r.g.map.flag_frame, 2);
    EXPECT_EQ(r.g.core.flag_ticks, 0);
    EXPECT_TRUE(r.rects().empty());
    EXPECT_EQ(r.page(126, 35), 0);
}

TEST(FleetMarks, OnlyNamedShipsLyingInAPortOfTheSectionGetAMark) {
    Overlays r;
    r.port(1).ship_mark_dx = 3;
    r.port(1).ship_mark_dy = 4;
    // Zero offsets put any mark wrongly drawn for these ports right on their squares, where the
    // pixel count below would catch it.
    for (int p : {2, 3, 4}) r.port(p).ship_mark_dx = r.port(p).ship_mark_dy = 0;
    // The count below takes each nonzero pixel as part of a mark, so the map picture has to be
    // gone first.
    r.g.core.back_buffer.fill(0);
    r.ship(0, "sea dog", 1);
    r.ship(1, "", 2);         // a free slot that still names a port
    r.ship(2, "far", -3);     // at sea, bound for port 3
    r.ship(3, "there", 30);   // a port of another section
    r.ship(4, "also", 1);     // the same mark again
    draw_fleet_marks(r.g);
    // Square (126, 35) plus (3, 4) gives (129, 39). The mark is 12 by 7 in colour 8, so column 129
    // + 11 is its last and 129 + 12 stays empty.
    EXPECT_EQ(r.back(129, 39), 8);
    EXPECT_EQ(r.back(129 + 11, 39 + 6), 8);
    EXPECT_EQ(r.back(129 + 12, 39), 0);
    size_t marked = 0;
    for (uint8_t v : r.g.core.back_buffer) marked += v != 0;
    // Ships 0 and 4 cover the same 84 pixels; a mark for any of the other three ships would raise
    // the count.
    EXPECT_EQ(marked, 12u * 7u);
}

TEST(Decorations, TheyCycleThroughTheirPicturesOnTheirTicks) {
    Overlays r;
    std::vector<int> a, b;
    for (int k = 0; k < 7; ++k) {
        // Zero ticks on each pass make both decorations step every time, and the step comes before
        // the drawing: the first picture seen for A is 0x3C, not 0x3B.
        r.g.core.decoration_a_ticks = 0;
        r.g.core.decoration_b_ticks = 0;
        animate_map_decoration_a(r.g);
        animate_map_decoration_b(r.g);
        a.push_back(r.page(29, 141));
        b.push_back(r.page(46, 68));
    }
    // A runs through six pictures, 0x3B to 0x40, and B through five, 0x41 to 0x45, so seven passes
    // show each wrapping round.
    EXPECT_EQ(a, (std::vector<int>{0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x3B, 0x3C}));
    EXPECT_EQ(b, (std::vector<int>{0x42, 0x43, 0x44, 0x45, 0x41, 0x42, 0x43}));
    EXPECT_EQ(r.g.core.decoration_a_ticks, 3);

    // Between ticks the same picture is drawn again; only B asks for repair.
    draw_page_dirty_list(r.g).fill({});
    animate_map_decoration_a(r.g);
    animate_map_decoration_b(r.g);
    EXPECT_EQ(r.page(29, 141), 0x3C);
    EXPECT_EQ(r.page(46, 68), 0x43);
    const auto rects = r.rects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(same(rects[0], 46, 68, 12, 5));
}

TEST(RouteMarkers, OnlyNodesWithASquareHereAreMarkedAndTheFramesMove) {
    Overlays r;
    decode_marker_bank(r.g);
    auto& route = r.g.map.route_list;
    route[0] = {1, 0, 0};
    // An entry without a square is skipped and does not end the list; node 0 does that.
    route[1] = {52, 3, 10};   // a waypoint with no square anywhere
    route[2] = {50, 4, 20};   // (112, 61)
    route[3] = {30, 5, 30};   // a port of another section
    route[4] = {0, 0, 0};
    r.g.core.film_ticks = 0;
    draw_route_markers(r.g);
    EXPECT_EQ(r.g.map.marker_frame, 1);
    EXPECT_EQ(r.g.core.film_ticks, 1);
    const auto rects = r.rects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_TRUE(same(rects[0], 126, 35, 12, 9));
    EXPECT_TRUE(same(rects[1], 112, 61, 12, 9));
    const auto sprite = marker_sprite(r.g, 8);
    ASSERT_TRUE(sprite);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            // Sprite pixels lie row by row, 12 to a row. Value 0 is transparent, so those places
            // are left out of the comparison.
            const uint8_t v = sprite->pixels[size_t(y) * 12 + size_t(x)];
            if (v != 0) {
                ASSERT_EQ(r.page(112 + x, 61 + y), v);
            }
        }
}

TEST(Repairs, APassOfFlagsDecorationRouteAndPointerLeavesNothingBehind) {
    // The 29 are 10 flags, 17 markers, one decoration and the pointer. A second flag pass adds 10
    // more.
    for (int flag_passes : {1, 2}) {  // 29 rectangles, then more than the list holds
        Overlays r(4, false);
        enter_map_screen(r.g);
        // Page and back buffer must match before anything is drawn, or the final comparison would
        // blame the overlays for an older difference.
        copy_buffer_to_page(r.g);
        draw_page_dirty_list(r.g).fill({});
        for (int k = 0; k < 10; ++k) r.player().offices[k].office_port = uint16_t(k + 1);
        // Nodes 1, 2 and 3 come twice, so markers lie on top of each other as well as near the
        // flags, and the repair must cope with overlapping rectangles.
        const uint8_t nodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 50, 51, 55, 1, 2, 3};
        for (size_t i = 0; i < 17; ++i) r.g.map.route_list[i] = {nodes[i], 0, uint16_t(i)};
        decode_marker_bank(r.g);

        poll_pointer(r.g);
        for (int k = 0; k < flag_passes; ++k) {
            r.g.core.flag_ticks = 0;
            draw_office_flags(r.g);
        }
        animate_map_decoration_b(r.g);
        draw_route_markers(r.g);
        draw_pointer_cursor(r.g);

        // Repair copies from the back buffer, so a pixel still differing afterwards was drawn
        // without being covered by a repair.
        restore_dirty_rects(r.g);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                ASSERT_EQ(r.page(x, y), r.back(x, y)) << flag_passes << ": " << x << ", " << y;
    }
}

TEST(MarkerBank, ABankThatDoesNotHoldEverySpriteEndsTheProgram) {
    using namespace sampledata;
    const auto sprites = marker_sprites();
    Bytes whole = marker_bank(sprites);
    std::vector<std::pair<const char*, Bytes>> cases;
    cases.emplace_back("fourteen sprites", marker_bank(std::vector<Canvas>(sprites.begin(), sprites.begin() + 14)));
    Bytes past = whole;
    // The bank opens with a table of 16-bit offsets, low byte first, so entry 5 sits at bytes 10
    // and 11 and now reads 0xFFF0.
    past[2 * 5] = 0xF0, past[2 * 5 + 1] = 0xFF;  // sprite 5 past the end
    cases.emplace_back("an offset past the bank", past);
    Bytes tall = whole;
    // Sprite 14's offset is read from bytes 28 and 29; the third byte at that place is its height.
    const size_t at = size_t(tall[2 * 14] | tall[2 * 14 + 1] << 8);
    tall[at + 2] = 200;  // sprite 14 taller than what follows
    cases.emplace_back("a sprite past the bank", tall);
    for (const auto& [what, bank] : cases) {
        MapRig r;
        // The damage is done before packing, so the block itself unpacks properly and it is the
        // bank's contents that get refused.
        const Bytes file = sampledata::length_block(pack_block(bank, Packing::delta));
        std::copy(file.begin(), file.end(), r.g.core.marker_area.begin());
        r.g.core.marker_length = uint16_t(file.size());
        // Capturing starts before the call because the message is written on the way out; reading
        // it ends the capture, so each case needs its own.
        testing::internal::CaptureStderr();
        EXPECT_EQ(exit_code_of([&] { decode_marker_bank(r.g); }), 1) << what;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("VERSA.PAC"), std::string::npos) << what;
    }
}
