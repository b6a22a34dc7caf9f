// A click on a port's square sets the context the port's screens work in.
#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "core/display.h"
#include "core/timer.h"
#include "map/map_screens.h"
#include "ui/pointer.h"
#include "state/image.h"

namespace {

// Simulates clicks on port squares by writing the hotspot id and button bits directly, runs one
// pass of the map handler, and checks the state fields the port's screens read: port, office,
// ships, paying account, yard and return screen. What a click sets depends on what the player has
// there: a ship comes before an office, and a port with neither opens its view instead. Four
// fields are preset to this marker value, so a test can tell a field cleared to 0 from one the
// click left alone.
constexpr uint16_t SENTINEL = 0x1234;

// The marker values are written after the map is entered, so that entering cannot disturb them
// before the click.
struct PortClick : MapRig {
    PortClick() {
        g.state.image.header.map_section = 4;  // ports 1 to 11
        enter_map_screen(g);
        StateVars& st = g.state;
        st.current_ship = st.selected_office = st.current_yard = st.return_screen = SENTINEL;
    }
    // The right button: the port menu opens over the map, loading nothing.
    void click(uint16_t port, uint16_t buttons = 2) {
        // Port squares carry the port number plus 0x13 as their id, so port 3 is clicked as 0x16.
        g.core.clicked_hotspot = uint16_t(port + 0x13);
        g.ui.pressed_buttons = buttons;
        handle_map_screen(g);
    }
    uint16_t office_offset(int slot) const { return office_record_offset(0, slot); }
    // A port without ship or office opens its view: give it its pictures and
    // the click that closes it.
    void show_the_view_until_a_click() {
        for (const char* name : {"HAP/BILD_00.PAC", "HAP/BILD_07.PAC"})
            temp.write(std::string("GR_VESK/") + name, sample_data().file(name));
        set_planar_video_mode(g);
        hook_timer_tick(g);
        init_mouse(g);
        host.click_at(m.frame_number() + 3, 300, 190);
    }
};

}  // namespace

TEST(PortClick, AShipLyingThereHoldsTheTradeAndPays) {
    // Button bits 2 and 3: with both buttons down the click must work like the right one alone.
    for (uint16_t buttons : {2, 3}) {
        PortClick r;
        // A negative location is a ship still at sea, so this one must stay off the list although
        // it is bound for the clicked port.
        r.ship(0, "far away", -3).ship_state = 0;  // bound for port 3
        r.ship(2, "sea dog", 3);
        r.ship(5, "albatross", 3);
        r.player().offices[1].office_port = 3;
        r.click(3, buttons);
        const StateVars& st = r.g.state;
        // The index counts from 0, so port 3 is 2.
        EXPECT_EQ(st.current_port_index, 2);
        EXPECT_EQ(st.current_office, r.office_offset(1));
        // The list keeps the order of the ship slots, 2 before 5, and ends with 0; its first ship
        // becomes the current one.
        EXPECT_EQ(st.ship_list[0], r.ship_offset(2));
        EXPECT_EQ(st.ship_list[1], r.ship_offset(5));
        EXPECT_EQ(st.ship_list[2], 0);
        EXPECT_EQ(st.current_ship, r.ship_offset(2));
        // The office at the port is still recorded in current_office, but the ship holds the
        // trade, so selected_office is cleared and the ship's purse pays.
        EXPECT_EQ(st.selected_office, 0);
        EXPECT_EQ(st.current_account, r.ship_offset(2) + SHIP_PURSE_OFFSET);
        EXPECT_EQ(r.g.core.clicked_hotspot, 0);
    }
}

TEST(PortClick, AnOfficeAloneHoldsTheTradeAndPays) {
    PortClick r;
    r.player().offices[3].office_port = 5;
    r.click(5);
    const StateVars& st = r.g.state;
    EXPECT_EQ(st.current_office, r.office_offset(3));
    // Without a ship the office fills both fields, and its cash becomes the account.
    EXPECT_EQ(st.selected_office, r.office_offset(3));
    EXPECT_EQ(st.current_ship, 0);
    EXPECT_EQ(st.ship_list[0], 0);
    EXPECT_EQ(st.current_account, r.office_offset(3) + OFFICE_CASH_OFFSET);
}

TEST(PortClick, NeitherShipNorOfficeSetsThePortButKeepsHolderYardAndReturn) {
    for (uint16_t buttons : {1, 2}) {
        PortClick r;
        r.ship(1, "elsewhere", 4);
        // The port names yard 2, so the untouched current_yard below shows that this path skips
        // the yard and not that there was none.
        port_record(r.g.state.image, 7).port_flags = 2;
        r.show_the_view_until_a_click();
        r.click(7, buttons);
        EXPECT_EQ(r.g.core.current_screen, SCREEN_MAP);
        const StateVars& st = r.g.state;
        EXPECT_EQ(st.current_port_index, 6);
        EXPECT_EQ(st.current_office, 0);
        EXPECT_EQ(st.ship_list[0], 0);
        EXPECT_EQ(st.account_ships[0], 0);
        EXPECT_EQ(st.current_account, 0);
        // These four keep the marker value, while the port, office, ship list and account above
        // were written.
        EXPECT_EQ(st.current_ship, SENTINEL);
        EXPECT_EQ(st.selected_office, SENTINEL);
        EXPECT_EQ(st.current_yard, SENTINEL);
        EXPECT_EQ(st.return_screen, SENTINEL);
    }
}

TEST(PortClick, TheYardIgnoresTheClosedOfficeBitAndTakesOnly1To10) {
    const std::pair<uint16_t, int> cases[] = {
        {3, 3}, {3 | 0x80, 3}, {10, 10}, {10 | 0x80, 10}, {0, 0}, {0x80, 0}, {11, 0}, {0x7F, 0}, {0x102, 0}};
    for (auto [flags, yard] : cases) {
        PortClick r;
        r.ship(0, "sea dog", 2);
        port_record(r.g.state.image, 2).port_flags = flags;
        r.click(2);
        const StateVars& st = r.g.state;
        if (yard == 0) {
            // No yard writes 0 over the marker value in both fields, unlike a port with neither
            // ship nor office.
            EXPECT_EQ(st.current_yard, 0) << flags;
            EXPECT_EQ(st.return_screen, 0) << flags;
        } else {
            // The yard is kept as its record's offset in the state image, not as its number.
            EXPECT_EQ(st.current_yard, image_offset_of(st.image, &shipyard_record(r.g.state.image, yard))) << flags;
            EXPECT_EQ(st.return_screen, SCREEN_SHIPYARD) << flags;
        }
    }
}

TEST(PortClick, APortOfTwoSectionsIsClickedInBoth) {
    for (uint16_t section : {4, 8}) {
        // Uses the plain rig because PortClick enters the map in section 4, and here the section
        // has to be set before entering.
        MapRig r;
        r.g.state.image.header.map_section = section;
        enter_map_screen(r.g);
        r.ship(0, "sea dog", 11);
        r.g.core.clicked_hotspot = 11 + 0x13;
        r.g.ui.pressed_buttons = 2;  // the port menu: the office would need its resident files
        handle_map_screen(r.g);
        EXPECT_EQ(r.g.state.current_port_index, 10) << section;
        EXPECT_EQ(r.g.state.current_ship, r.ship_offset(0)) << section;
    }
}
