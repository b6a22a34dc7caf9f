// The port menu's row of icons over the map, its handler, and the port
// information view that it and the map open.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "map/map_fixture.h"
#include "core/display.h"
#include "core/timer.h"
#include "map/map_screens.h"
#include "ui/pointer.h"
#include "state/image.h"
#include "ui/context.h"

namespace {

struct PortMenu : MapRig {
    std::array<HotspotEntry, 3> squares{};

    PortMenu() {
        install_numbered_hau(g);
        g.state.image.header.map_section = 4;
        enter_map_screen(g);
        g.state.current_port_index = 6;  // port 7
    }
    // A map list holding only port 7's square at (x, y).
    void square_at(int x, int y) {
        squares = {{{int16_t(7 + NODE_HOTSPOT_BASE), uint16_t(x), uint16_t(y), 9, 9, 0, 0}}};
        g.ui.hotspot_table = squares.data();
        g.ui.hotspot_table_size = uint16_t(squares.size());
    }
    const HotspotEntry& icon(int i) const { return g.map.port_menu_hotspots[size_t(i)]; }
};

struct RowCase {
    int anchor_x, anchor_y;
    bool yard, office;
    int x, y;
    std::vector<int> icons;  // the ids of entries 0 to 3, in order
};

}  // namespace

TEST(PortMenuRow, IsPlacedAboveItsPortWithinTheScreen) {
    const RowCase cases[] = {
        {126, 60, false, false, 110, 38, {0x0B, 0x0C, -1, -1}},   // two icons, width 40
        {126, 60, true, true, 90, 38, {0x0B, 0x0C, 0x0D, 0x0E}},  // four icons, width 80
        {126, 60, false, true, 100, 38, {0x0B, 0x0C, -1, 0x0E}},  // the warehouse moves up
        {126, 38, false, false, 110, 50, {0x0B, 0x0C, -1, -1}},   // near the top: below the square
        {210, 46, false, false, 194, 58, {0x0B, 0x0C, -1, -1}},   // top right: 34 down
        {210, 14, false, false, 194, 60, {0x0B, 0x0C, -1, -1}},   // top right: 68 down in all
        {20, 60, true, true, 10, 38, {0x0B, 0x0C, 0x0D, 0x0E}},   // left edge
        {270, 60, false, false, 254, 38, {0x0B, 0x0C, -1, -1}},   // ends at 294: stays
        {280, 60, false, false, 274, 38, {0x0B, 0x0C, -1, -1}},   // would end at 304: ends at 314
    };
    for (const RowCase& k : cases) {
        PortMenu r;
        r.square_at(k.anchor_x, k.anchor_y);
        r.g.state.current_yard = k.yard ? 1 : 0;
        r.g.state.current_office = k.office ? 1 : 0;
        open_port_menu(r.g);
        const std::string where = std::to_string(k.anchor_x) + "," + std::to_string(k.anchor_y);
        EXPECT_EQ(r.g.core.current_screen, SCREEN_PORT_MENU) << where;
        int x = k.x;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.icon(i).id, k.icons[size_t(i)]) << where << " icon " << i;
            EXPECT_EQ(r.icon(i).y, k.y) << where;
            if (k.icons[size_t(i)] < 0) continue;
            EXPECT_EQ(r.icon(i).x, x) << where << " icon " << i;
            x += 20;
        }
        EXPECT_EQ(r.icon(4).id, 0x0F);  // the close entry covers the screen
        EXPECT_EQ(r.icon(4).width, 320);
        EXPECT_EQ(r.g.map.saved_map_hotspots, r.squares.data());
    }
}

TEST(PortMenuRow, APortWithoutASquareHangsTheRowAtTheDefaultAnchor) {
    PortMenu r;
    r.square_at(0, 0);
    r.squares[0].id = int16_t(9 + NODE_HOTSPOT_BASE);  // some other port
    open_port_menu(r.g);
    EXPECT_EQ(r.icon(0).x, 64);
    EXPECT_EQ(r.icon(0).y, 98);
}

TEST(PortMenuHandler, DrawsItsIconsEachPassAndClosesOnAnyOtherClick) {
    PortMenu r;
    HotspotEntry* map_list = r.g.ui.hotspot_table;
    r.g.state.current_yard = 1;
    open_port_menu(r.g);  // port 7's square at (141, 93): the row at (115, 71)
    handle_port_menu_screen(r.g);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.page(115 + 20 * i, 71), 0x48 + i) << i;
    EXPECT_EQ(r.g.ui.hotspot_table, r.g.map.port_menu_hotspots.data());

    r.g.core.full_redraw_frames = 0;
    r.g.core.clicked_hotspot = 0x0F;
    handle_port_menu_screen(r.g);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
    EXPECT_EQ(r.g.ui.hotspot_table, map_list);
    EXPECT_EQ(r.g.core.full_redraw_frames, 2);
    EXPECT_EQ(r.g.core.clicked_hotspot, 0);
}

namespace {

// The view needs its pictures and the scripted mouse button that ends it.
struct PortView : MapRig {
    PortView() {
        for (int n = 0; n <= 40; ++n) {
            char name[24];
            std::snprintf(name, sizeof name, "GR_VESK/HAP/BILD_%02d.PAC", n);
            temp.write(name, sample_data().file(name + 8));
        }
        g.state.image.header.map_section = 4;
        enter_map_screen(g);
        g.state.current_port_index = 2;  // port 3
        set_planar_video_mode(g);
        hook_timer_tick(g);
        init_mouse(g);
    }
    // Shows the view until a click `frames` frames on; returns the export
    // line as the view showed it, a frame before the click.
    std::vector<uint8_t> show_until_click_after(int frames) {
        std::vector<uint8_t> seen;
        const uint64_t now = m.frame_number();
        host.at_frame(now + uint64_t(frames) - 1, [&](platform::Machine&) { seen = export_line(); });
        host.click_at(now + uint64_t(frames), 300, 190);
        show_port_info_screen(g);
        return seen;
    }
    // The export line's value, right of its label.
    std::vector<uint8_t> export_line() const {
        std::vector<uint8_t> out;
        for (int y = 102; y < 111; ++y)
            for (int x = 140; x < 300; ++x) out.push_back(back(x, y));
        return out;
    }
    MarketEntry& offer(int i) {
        return *find_offer_entry(g.state.image, port_record(g.state.image, 3).offers[i]);
    }
};

}  // namespace

TEST(PortView, ShowsThePortUntilAButtonAndBringsTheMapBack) {
    PortView r;
    const uint64_t start = r.m.frame_number();
    r.show_until_click_after(20);
    EXPECT_GE(r.m.frame_number(), start + 20);
    EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
    EXPECT_EQ(options_caller_flag(r.g), 0);
    EXPECT_EQ(r.g.core.full_redraw_frames, 2);  // the map came back
    // The closing button is not taken for a click on the map.
    EXPECT_TRUE(r.g.ui.buttons_held_over);
}

TEST(PortView, TheExportIsTheLargerOfferAndNothingWhenBothAreEmpty) {
    auto line = [](int q0, int q1, uint16_t goods0, uint16_t goods1) {
        PortView r;
        r.offer(0).quantity = int16_t(q0);
        r.offer(0).goods = goods0;
        r.offer(1).quantity = int16_t(q1);
        r.offer(1).goods = goods1;
        return r.show_until_click_after(3);
    };
    EXPECT_EQ(line(50, 50, 4, 9), line(50, 0, 4, 9));  // a tie: the first
    EXPECT_EQ(line(10, 60, 4, 9), line(0, 60, 4, 9));  // the larger one
    EXPECT_EQ(line(-1, 60, 4, 9), line(60, 0, 4, 9));  // unsigned: -1 is the larger
    EXPECT_NE(line(0, 0, 4, 9), line(60, 0, 4, 9));    // both empty: the label alone
}
