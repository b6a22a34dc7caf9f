/*
 * Checks how a mouse press and release become a click on a hotspot, and when the pressed look is
 * drawn. Each test sets the mouse, polls the pointer and then tracks the buttons, since tracking
 * works on what the poll has stored. The press lives in g.ui.pressed_hotspot between passes, and
 * the result ends in g.core.clicked_hotspot. Wiping the pages between passes tells a look drawn
 * just now from one left over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/rig.h"
#include "ui/dirty_rects.h"
#include "ui/fixtures.h"
#include "ui/hotspots.h"
#include "ui/pointer.h"

namespace {

constexpr uint8_t LOOK_COLOUR = 0x77;

// Button A (id 5) shows HAU picture 1 while pressed; B (id 6) has no look.
struct ClickRig : Rig {
    // Read as id, x, y, width, height, a zero here, and the number of the look (0 for none).
    // Button A covers columns 10 to 29 and rows 10 to 19. The entry of zeros ends the table.
    std::vector<HotspotEntry> table{
        {5, 10, 10, 20, 10, 0, 1},
        {6, 50, 10, 20, 10, 0, 0},
        {0, 0, 0, 0, 0, 0, 0},
    };
    ClickRig() {
        // Picture 1 is the second one, 20 by 10 like button A, so its colour fills the whole
        // button.
        install_hau(g, {solid_picture(16, 24, 1), solid_picture(20, 10, LOOK_COLOUR)});
        set_hotspot_table(g, table);
        init_mouse(g);
        fill_pages(*machine, 0);
    }
    // One pass's pointer poll and click tracking with the mouse at (x, y).
    void pass(int x, int y, uint16_t buttons) {
        // The mouse counts two units per page column, so x is doubled: column 15 is sent as 30.
        // Rows are sent as they are.
        machine->set_mouse(2 * x, y, buttons);
        poll_pointer(g);
        track_button_clicks(g);
    }
    bool look_shown() const { return draw_page_pixel(g, 15, 15) == LOOK_COLOUR; }
    void wipe_look() { fill_pages(*machine, 0); }
};

constexpr int ON_A = 15, ON_B = 55, OFF = 200;

TEST(Clicks, PressAndReleaseOverTheSameHotspot) {
    struct Case {
        const char* name;
        std::vector<int> xs;  // x of the press, the moves while held, then the release
        uint16_t click;
    };
    const Case cases[] = {
        {"press and release on A", {ON_A, ON_A}, 5},
        {"off and back before the release", {ON_A, OFF, ON_A, ON_A}, 5},
        {"released elsewhere", {ON_A, OFF, OFF}, 0},
        {"released on another hotspot", {ON_A, ON_B}, 0},
        {"pressed on nothing, released on A", {OFF, ON_A, ON_A}, 0},
    };
    for (const Case& c : cases) {
        ClickRig r;
        // Every x but the last is a pass with the button down; the last is the release. {ON_A,
        // OFF, OFF} presses at 15, holds at 200 and releases at 200.
        for (size_t i = 0; i + 1 < c.xs.size(); ++i) r.pass(c.xs[i], 15, 1);
        r.pass(c.xs.back(), 15, 0);
        EXPECT_EQ(r.g.core.clicked_hotspot, c.click) << c.name;
        EXPECT_EQ(r.g.ui.pressed_hotspot, 0) << c.name;
    }
}

// A press starts when the buttons go from none to one. Going from 1 straight to 2 keeps the first
// press, and letting go of everything then completes it.
TEST(Clicks, SwitchingButtonsAtOnceIsNoChange) {
    ClickRig r;
    r.pass(ON_A, 15, 1);
    r.pass(ON_A, 15, 2);  // left up, right down in one poll
    EXPECT_EQ(r.g.ui.pressed_buttons, 1);
    r.pass(ON_A, 15, 0);
    EXPECT_EQ(r.g.core.clicked_hotspot, 5);

    ClickRig both;
    both.pass(ON_A, 15, 3);  // from none to both
    EXPECT_EQ(both.g.ui.pressed_hotspot, 0);
    EXPECT_EQ(both.g.ui.previous_pointer_buttons, 0);
}

// At (12, 12) three entries overlap: the negative id is passed over and 9 comes before 5. Column
// 20 lies past the last column of 9, which is 14, so 5 is found.
TEST(Clicks, FirstEnabledEntryWins) {
    ClickRig r;
    r.table = {{-8, 0, 0, 100, 100, 0, 0},  // disabled, hides nothing
               {9, 10, 10, 5, 5, 0, 0},
               {5, 10, 10, 20, 10, 0, 1},
               {0, 0, 0, 0, 0, 0, 0}};
    set_hotspot_table(r.g, r.table);
    r.machine->set_mouse(2 * 12, 12, 0);
    poll_pointer(r.g);
    EXPECT_EQ(find_hotspot_at_pointer(r.g), 9);
    r.machine->set_mouse(2 * 20, 12, 0);
    poll_pointer(r.g);
    EXPECT_EQ(find_hotspot_at_pointer(r.g), 5);
    // The origin is added to the pointer's row: 18 + 2 = 20, one below button A's last row, 19.
    r.g.ui.hotspot_origin_y = 2;  // route planning's pointer points 2 rows lower
    r.machine->set_mouse(2 * 20, 18, 0);
    poll_pointer(r.g);
    EXPECT_EQ(find_hotspot_at_pointer(r.g), 0);
}

TEST(Clicks, PressedLookWhileHeldOnTheButtonOnly) {
    ClickRig r;
    r.pass(ON_A, 15, 1);
    EXPECT_TRUE(r.look_shown());
    r.wipe_look();
    r.pass(ON_A, 16, 1);
    EXPECT_TRUE(r.look_shown());  // drawn again on every pass while held
    r.wipe_look();
    // Emptied so that a rectangle found below can only come from the pass that left the button.
    r.g.ui.dirty_rect_lists = {};
    r.pass(OFF, 15, 1);
    EXPECT_FALSE(r.look_shown());
    // Both pages repair the button's rectangle.
    for (const DirtyList& list : r.g.ui.dirty_rect_lists) {
        bool found = false;
        for (const DirtyRect& e : list) found |= e.offset == 10 * 320 + 10 && e.width == 20;
        EXPECT_TRUE(found);
    }
}

TEST(Clicks, ReleaseDuringFullRedrawCancelsThePress) {
    ClickRig r;
    r.pass(ON_A, 15, 1);
    ASSERT_EQ(r.g.ui.pressed_hotspot, 5);
    // While a full redraw is pending the release only clears the press. The passes after it, with
    // the count at 1 and then 0, must not bring back the look or a click.
    r.g.core.full_redraw_frames = 2;
    r.pass(ON_A, 15, 0);
    EXPECT_EQ(r.g.ui.pressed_hotspot, 0);
    r.g.core.full_redraw_frames = 1;
    r.pass(ON_A, 15, 0);
    r.g.core.full_redraw_frames = 0;
    r.wipe_look();
    r.pass(ON_A, 15, 0);
    EXPECT_FALSE(r.look_shown());  // no stuck pressed look
    EXPECT_EQ(r.g.core.clicked_hotspot, 0);
}

// With the button still down during the redraw the press stays or is taken up again, so a later
// release counts as a click.
TEST(Clicks, ButtonHeldThroughFullRedrawIsPressedAgain) {
    ClickRig r;
    r.pass(ON_A, 15, 1);
    r.g.core.full_redraw_frames = 1;
    r.pass(ON_A, 15, 1);
    EXPECT_EQ(r.g.ui.pressed_hotspot, 5);
    r.g.core.full_redraw_frames = 0;
    r.pass(ON_A, 15, 1);
    r.pass(ON_A, 15, 0);
    EXPECT_EQ(r.g.core.clicked_hotspot, 5);
}

TEST(Clicks, HeldButtonAfterAPageEndedByItNeedsANewPress) {
    ClickRig r;
    r.pass(ON_A, 15, 1);
    ignore_held_buttons(r.g);  // the page that took the press has ended
    EXPECT_EQ(r.g.ui.pressed_hotspot, 0);
    // Several passes, because a press wrongly taken up from the held button could show one pass
    // late.
    for (int i = 0; i < 3; ++i) r.pass(ON_A, 15, 1);
    EXPECT_EQ(r.g.ui.pressed_hotspot, 0);
    r.wipe_look();
    r.pass(ON_A, 15, 0);
    EXPECT_EQ(r.g.core.clicked_hotspot, 0);
    EXPECT_FALSE(r.look_shown());
    r.pass(ON_A, 15, 1);
    r.pass(ON_A, 15, 0);
    EXPECT_EQ(r.g.core.clicked_hotspot, 5);

    ClickRig film;  // a film ended by the button through read_mouse_buttons
    film.machine->set_mouse(2 * ON_A, 15, 1);
    // Reading the buttons this way marks them as already seen, so the next pass finds no new
    // press.
    ASSERT_EQ(read_mouse_buttons(film.g), 1);
    film.pass(ON_A, 15, 1);
    film.pass(ON_A, 15, 0);
    EXPECT_EQ(film.g.core.clicked_hotspot, 0);
}

TEST(Clicks, InertOnTheCalendarAndWithoutATable) {
    ClickRig r;
    r.g.core.current_screen = SCREEN_CALENDAR;
    r.pass(ON_A, 15, 1);
    r.pass(ON_A, 15, 0);
    EXPECT_EQ(r.g.core.clicked_hotspot, 0);

    ClickRig none;
    set_hotspot_table(none.g, {});
    none.pass(ON_A, 15, 1);
    none.pass(ON_A, 15, 0);
    EXPECT_EQ(none.g.core.clicked_hotspot, 0);
}

TEST(Clicks, PressFromAReplacedTableDrawsNothing) {
    ClickRig r;
    r.pass(ON_A, 15, 1);
    // Id 6 takes exactly the rectangle that id 5 had. The look and the click must therefore follow
    // the id of the press, not the place under the pointer.
    std::vector<HotspotEntry> other{{6, 10, 10, 20, 10, 0, 1}, {0, 0, 0, 0, 0, 0, 0}};
    set_hotspot_table(r.g, other);
    r.wipe_look();
    r.g.ui.dirty_rect_lists = {};
    r.pass(ON_A, 15, 1);  // id 5 is no longer in the table
    EXPECT_FALSE(r.look_shown());
    r.pass(ON_A, 15, 0);
    EXPECT_EQ(r.g.core.clicked_hotspot, 0);
}

}  // namespace
