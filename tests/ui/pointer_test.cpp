/*
 * Feeds mouse and key input to a test machine and checks where the pointer goes, which hotspot is
 * pressed or clicked and what the cursor covers on the page. Mouse tests call init_mouse and then
 * poll directly; keyboard tests strike keys and run whole passes. The pending key, the pointer
 * position and the hotspot index stay in g.ui between passes, so the number of passes after a
 * strike is part of what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/rig.h"
#include "ui/command_keys.h"
#include "ui/dirty_rects.h"
#include "ui/fixtures.h"
#include "ui/hotspots.h"
#include "ui/pointer.h"

namespace {

using platform::Key;

// One pass's pointer services, as the main loop calls them.
void pass(Game& g) {
    // Reading keys comes first and click tracking last, so that a key struck before the pass can
    // press a hotspot within it: one pass after Space, both the button and the pressed hotspot are
    // expected to be set.
    handle_command_keys(g);
    poll_pointer(g);
    track_button_clicks(g);
}

struct KeyboardRig : Rig {
    std::vector<HotspotEntry> table;
    // The entries move into the rig before they are registered, because the hotspot code goes on
    // reading this table: a test may edit it later without registering it again. It must therefore
    // live as long as g uses it.
    void use_table(std::vector<HotspotEntry> entries) {
        table = std::move(entries);
        set_hotspot_table(g, table);
    }
    void at(uint16_t x, uint16_t y) {
        g.ui.pointer_x = x;
        g.ui.pointer_y = y;
    }
};

// The height is 199 - y, held between 1 and 24: y 176 gives 23, y 190 gives 9, and y 199 gives 1
// rather than 0.
TEST(Pointer, CursorRowsNearTheBottom) {
    const std::pair<int, int> cases[] = {{0, 24}, {174, 24}, {175, 24}, {176, 23},
                                         {190, 9}, {198, 1}, {199, 1}};
    for (const auto& [y, rows] : cases) {
        Rig r;
        init_mouse(r.g);
        // The mouse counts two units for each pixel across but one for each row, so 200 becomes
        // pointer_x 100 while y is unchanged.
        r.machine->set_mouse(200, y, 0);
        poll_pointer(r.g);
        EXPECT_EQ(r.g.ui.cursor_height, rows) << y;
        EXPECT_EQ(r.g.ui.pointer_y, y);
        EXPECT_EQ(r.g.ui.pointer_x, 100);
        const int top = std::min(y, 199);
        EXPECT_EQ(r.g.ui.cursor_offset, top * 320 + 100);
        const DirtyRect& listed = draw_page_dirty_list(r.g)[0];
        EXPECT_EQ(listed.offset, r.g.ui.cursor_offset);
        EXPECT_EQ(listed.width, 16);
        EXPECT_EQ(listed.height, rows);
    }
}

TEST(Pointer, CursorIsCutAtTheRightEdge) {
    KeyboardRig r;
    install_hau(r.g, {solid_picture(16, 24, 9)});
    fill_pages(*r.machine, 0);
    // Placing the keyboard pointer on this entry puts it at x 308.
    r.use_table({{1, 296, 50, 24, 10, 0, 0}, {0, 0, 0, 0, 0, 0, 0}});
    r.machine->press_key(Key::LeftShift);
    strike_key(*r.machine, Key::Down);
    pass(r.g);
    r.machine->release_key(Key::LeftShift);
    ASSERT_EQ(r.g.ui.pointer_x, 308);
    ASSERT_EQ(r.g.ui.pointer_y, 55);
    draw_pointer_cursor(r.g);
    for (int x = 308; x < 320; ++x) EXPECT_EQ(draw_page_pixel(r.g, x, 55), 9) << x;
    EXPECT_EQ(draw_page_pixel(r.g, 307, 55), 0);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(draw_page_pixel(r.g, x, 56), 0) << x;  // no wrap
    const DirtyRect& listed = draw_page_dirty_list(r.g)[0];
    // 320 - 308 leaves 12 of the 16 columns, and the dirty rectangle shrinks with them. The height
    // stays 24 because row 55 is far from the bottom.
    EXPECT_EQ(listed.width, 12);
    EXPECT_EQ(listed.height, 24);
}

TEST(Pointer, CursorDrawsItsRowsWithColourZeroTransparent) {
    Rig r;
    TestPicture arrow = solid_picture(16, 24, 0);
    // One pixel of colour 7 in each row, a column further right each time, gives every drawn row
    // both a set pixel and a transparent neighbour to check.
    for (int row = 0; row < 24; ++row) arrow.pixels[row * 16 + row % 16] = 7;
    install_hau(r.g, {arrow});
    fill_pages(*r.machine, 3);
    init_mouse(r.g);
    r.machine->set_mouse(2 * 101, 190, 0);
    poll_pointer(r.g);
    draw_pointer_cursor(r.g);
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(draw_page_pixel(r.g, 101 + row, 190 + row), 7) << row;
        EXPECT_EQ(draw_page_pixel(r.g, 102 + row, 190 + row), 3) << row;
    }
    EXPECT_EQ(draw_page_pixel(r.g, 110, 199), 3);  // the 10th row is not drawn
}

// A first strike is worth two steps, taken one per pass. Striking the same key while it is still
// pending adds seven, so 102 becomes 109, and the ten passes leave some over to show that it stops
// there.
TEST(KeyboardPointer, ArrowKeyCounts) {
    KeyboardRig r;
    r.at(100, 50);
    strike_key(*r.machine, Key::Right);
    pass(r.g);
    EXPECT_EQ(r.g.ui.pointer_x, 101);  // the pass that reads the key
    pass(r.g);
    EXPECT_EQ(r.g.ui.pointer_x, 102);  // and the next
    pass(r.g);
    EXPECT_EQ(r.g.ui.pointer_x, 102);
    strike_key(*r.machine, Key::Right);  // a repeat of the pending key: seven steps
    for (int i = 0; i < 10; ++i) pass(r.g);
    EXPECT_EQ(r.g.ui.pointer_x, 109);
}

TEST(KeyboardPointer, ArrowKeysStopAtTheEdges) {
    struct Case {
        Key key;
        // The right stop, 304, is 320 less the 16 columns of the cursor, so the arrow keys never
        // cut it there. The lower stop is the last row, 199, where one cursor row is left. A jump
        // to a hotspot is not held to 304.
        uint16_t x, y, end_x, end_y;
    };
    // Each key is struck twice: eight steps, more than the room left.
    const Case cases[] = {{Key::Right, 300, 50, 304, 50},
                          {Key::Up, 100, 3, 100, 0},
                          {Key::Left, 3, 50, 0, 50},
                          {Key::Down, 100, 195, 100, 199}};
    for (const Case& c : cases) {
        KeyboardRig r;
        r.at(c.x, c.y);
        strike_key(*r.machine, c.key);
        strike_key(*r.machine, c.key);
        for (int i = 0; i < 12; ++i) pass(r.g);
        EXPECT_EQ(r.g.ui.pointer_x, c.end_x);
        EXPECT_EQ(r.g.ui.pointer_y, c.end_y);
    }
}

// The key stays pending after its two steps are used up, which is what lets a later strike count
// as a repeat. The first pass reads it, the next ten keep it and the one after clears it.
TEST(KeyboardPointer, PendingKeyIsDroppedOnTheEleventhPassWithoutAKey) {
    KeyboardRig r;
    strike_key(*r.machine, Key::Left);
    pass(r.g);
    for (int i = 0; i < 10; ++i) {
        pass(r.g);
        EXPECT_NE(r.g.ui.pending_pointer_key, 0) << i;
    }
    pass(r.g);
    EXPECT_EQ(r.g.ui.pending_pointer_key, 0);
}

TEST(KeyboardPointer, ShiftStepsThroughEnabledEntriesAndWraps) {
    KeyboardRig r;
    // An id of 0 ends the table. A negative id disables an entry, but the entry keeps its index,
    // so the last one here is still number 2.
    r.use_table({{1, 0, 0, 10, 10, 0, 0},
                 {2, 20, 0, 10, 10, 0, 0},
                 {-3, 40, 0, 10, 10, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0}});
    auto shift_key = [&](Key k) {
        r.machine->press_key(Key::LeftShift);
        strike_key(*r.machine, k);
        pass(r.g);
        r.machine->release_key(Key::LeftShift);
    };
    shift_key(Key::Down);
    EXPECT_EQ(r.g.ui.keyboard_hotspot, 1);
    EXPECT_EQ(r.g.ui.pointer_x, 25);  // the entry's centre
    EXPECT_EQ(r.g.ui.pointer_y, 5);
    EXPECT_EQ(r.g.ui.pending_pointer_key, 0);
    shift_key(Key::Down);  // past the last enabled entry: the first
    EXPECT_EQ(r.g.ui.keyboard_hotspot, 0);
    shift_key(Key::Up);  // back past the first: the last, though disabled
    EXPECT_EQ(r.g.ui.keyboard_hotspot, 2);
    EXPECT_EQ(r.g.ui.pointer_x, 45);
    shift_key(Key::Up);
    EXPECT_EQ(r.g.ui.keyboard_hotspot, 1);

    shift_key(Key::Left);  // any other key with Shift stays pending
    EXPECT_EQ(r.g.ui.keyboard_hotspot, 1);
    EXPECT_NE(r.g.ui.pending_pointer_key, 0);
}

TEST(KeyboardPointer, DigitsJumpToLabelledMenuLines) {
    KeyboardRig r;
    r.use_table({{0x12D, 24, 170, 100, 10, 0x12D, 1},
                 {0x12E, 24, 180, 60, 10, 0, 1},  // no label
                 {0x12F, 24, 190, 80, 10, 0x12F, 1},
                 {0, 0, 0, 0, 0, 0, 0}});
    r.at(5, 5);
    strike_key(*r.machine, Key::Digit2);
    pass(r.g);
    EXPECT_EQ(r.g.ui.pointer_x, 5);
    EXPECT_EQ(r.g.ui.pending_pointer_key, 2);  // stays pending

    // The jump goes to the entry's centre, 24 + 100 / 2 = 74 and 170 + 10 / 2 = 175, and uses up
    // the key; a digit that finds no line stays pending.
    strike_key(*r.machine, Key::Digit1);
    pass(r.g);
    EXPECT_EQ(r.g.ui.keyboard_hotspot, 0);
    EXPECT_EQ(r.g.ui.pointer_x, 74);
    EXPECT_EQ(r.g.ui.pointer_y, 175);
    EXPECT_EQ(r.g.ui.pending_pointer_key, 0);

    r.table[1].label_text = 0x12E;
    r.table[0].id = -1;  // a disabled first line stops the digit 2 as well
    strike_key(*r.machine, Key::Digit2);
    pass(r.g);
    EXPECT_EQ(r.g.ui.pointer_y, 175);
    r.table[0].id = 0x12D;
    strike_key(*r.machine, Key::Digit2);
    pass(r.g);
    EXPECT_EQ(r.g.ui.keyboard_hotspot, 1);
    EXPECT_EQ(r.g.ui.pointer_y, 185);
}

TEST(KeyboardPointer, HeldSpaceClicksElevenPassesAfterTheLastRepeat) {
    KeyboardRig r;
    r.use_table({{7, 0, 0, 100, 100, 0, 0}, {0, 0, 0, 0, 0, 0, 0}});
    r.at(50, 50);
    strike_key(*r.machine, Key::Space);
    pass(r.g);
    EXPECT_EQ(r.g.ui.pointer_buttons, 1);
    EXPECT_EQ(r.g.ui.pressed_hotspot, 7);
    pass(r.g);
    pass(r.g);
    // The repeat starts the wait again. Without it three passes would already have counted, and
    // the click would come at i == 8 in the loop below.
    strike_key(*r.machine, Key::Space);  // the BIOS repeats the held key
    pass(r.g);
    for (int i = 1; i <= 10; ++i) {
        pass(r.g);
        EXPECT_EQ(r.g.core.clicked_hotspot, 0) << i;
    }
    pass(r.g);
    EXPECT_EQ(r.g.core.clicked_hotspot, 7);
    EXPECT_EQ(r.g.ui.pressed_buttons, 1);

    r.g.core.clicked_hotspot = 0;
    strike_key(*r.machine, Key::Enter);  // Enter is the right button
    pass(r.g);
    EXPECT_EQ(r.g.ui.pressed_buttons, 2);
}

TEST(Pointer, AButtonThatEndedSomethingIsNotANewPress) {
    Rig r;
    init_mouse(r.g);
    r.machine->set_mouse(100, 50, 2);
    EXPECT_EQ(read_mouse_buttons(r.g), 0x100);
    // The left button joins the right one that is still down, and even that reads as nothing: the
    // earlier press has to end first.
    r.machine->set_mouse(100, 50, 3);
    EXPECT_EQ(read_mouse_buttons(r.g), 0);  // still held: not a new press
    poll_pointer(r.g);
    EXPECT_EQ(r.g.ui.pointer_buttons, 0);
    // A poll with all buttons up must come between for the next press to count. That press is then
    // seen by poll_pointer and still reported by read_mouse_buttons afterwards.
    r.machine->set_mouse(100, 50, 0);
    poll_pointer(r.g);
    r.machine->set_mouse(100, 50, 1);
    poll_pointer(r.g);
    EXPECT_EQ(r.g.ui.pointer_buttons, 1);
    EXPECT_EQ(read_mouse_buttons(r.g), 1);
}

// init_mouse is not called here, so the button that is down on the machine must not be reported.
TEST(Pointer, NoMouseReadsNoButtons) {
    Rig r;
    r.machine->set_mouse(100, 50, 1);
    EXPECT_EQ(read_mouse_buttons(r.g), 0);
}

}  // namespace
