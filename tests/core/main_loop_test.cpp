// The main loop pass: order of its steps, full redraws, status rows and screen changes.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/fixture.h"
#include "core/main_loop.h"

namespace {

// Every routine the pass calls is replaced by a recorder that logs its name
// and runs the action a test gave it.
const char* const NAMES[] = {
    "flush_keyboard", "restore_dirty_rects", "command_keys", "poll_pointer", "route_planning",
    "port_menu", "fleet_list", "track_clicks", "calendar", "calendar_wheels", "map", "office",
    "shipyard", "bank", "repair_yard", "new_build", "used_ships", "tavern", "warehouse",
    "ship_status", "balance_book", "records", "message", "pointer_cursor"};

// The recorders are free functions with nowhere to keep test state, so the log and the actions are
// globals; the MainLoop constructor clears them for every test.
std::vector<std::string> calls;
std::map<std::string, std::function<void(Game&)>> actions;

// The name is logged before the action runs, so a routine that changes the screen still appears in
// calls.
template <int N>
void record(Game& g) {
    calls.emplace_back(NAMES[N]);
    if (auto it = actions.find(NAMES[N]); it != actions.end()) it->second(g);
}

// The braces set the groups: 2 to 6 input, 7 to 9 clicks, 10 to 21 screens. NAMES has to keep this
// order and its 24 entries, or the logged names stop fitting the slots.
template <int... I>
MainLoopRoutines recorders(std::integer_sequence<int, I...>) {
    PassRoutine r[] = {record<I>...};
    return {r[0], r[1], {r[2], r[3], r[4], r[5], r[6]}, {r[7], r[8], r[9]},
            {r[10], r[11], r[12], r[13], r[14], r[15], r[16], r[17], r[18], r[19], r[20], r[21]},
            r[22], r[23]};
}

const MainLoopRoutines ROUTINES = recorders(std::make_integer_sequence<int, 24>());

std::vector<std::string> names(int first, int last) { return {NAMES + first, NAMES + last + 1}; }

std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pixel (x, y) of the page at video offset `page`.
uint8_t page_pixel(const platform::Machine& m, uint16_t page, int x, int y) {
    // Each address holds four neighbouring pixels, one per plane, and a row is 80 addresses: (319,
    // 199) is plane 3, offset 15,999.
    return m.plane(x % 4)[page + 80 * y + x / 4];
}

struct MainLoop : testing::Test {
    MainLoop() {
        calls.clear();
        actions.clear();
        g.core.colour_cycle_countdown = 0xFFFF;
    }
    Rig rig;
    Game& g = rig.g;
    void pass() { main_loop_pass(g, ROUTINES); }
};

TEST_F(MainLoop, AQuietPassRunsEveryStepInOrderAndFlipsOnce) {
    const uint64_t frame = rig.machine->frame_number();
    pass();
    EXPECT_EQ(calls, names(1, 23));
    // The pass drew into the page at 4000h and then showed it: the CRTC start address has high
    // byte 40h, and drawing moves to the page at segment A000h.
    EXPECT_EQ(g.core.draw_page_segment, 0xA000);
    EXPECT_EQ(rig.machine->crtc_register(0x0C), 0x40);
    EXPECT_EQ(rig.machine->frame_number(), frame + 1);
}

TEST_F(MainLoop, AFullRedrawCopiesTheWholePictureAndCancelsRefreshAndChange) {
    g.core.full_redraw_frames = 2;
    g.core.screen_changed = 1;
    g.core.status_rows_refresh = 2;
    g.core.back_buffer.fill(0x21);
    pass();
    // flush_keyboard takes the place of restore_dirty_rects here, as the whole picture is copied
    // anyway.
    EXPECT_EQ(calls, cat({"flush_keyboard"}, names(2, 23)));
    EXPECT_EQ(g.core.full_redraw_frames, 1);
    EXPECT_EQ(g.core.status_rows_refresh, 0);
    EXPECT_EQ(g.core.screen_changed, 0);
    EXPECT_EQ(page_pixel(*rig.machine, 0x4000, 0, 0), 0x21);
    EXPECT_EQ(page_pixel(*rig.machine, 0x4000, 319, 199), 0x21);
    EXPECT_EQ(page_pixel(*rig.machine, 0, 0, 0), 0);
}

TEST_F(MainLoop, AHandlerThatEntersAScreenStartsThePassAgainWithoutAFlip) {
    // The office handler enters a screen whose picture is all 0x33.
    actions["office"] = [](Game& g) {
        // Without this guard the restarted pass would enter the screen again and restart once
        // more.
        if (g.core.current_screen == SCREEN_SHIPYARD) return;
        g.core.current_screen = SCREEN_SHIPYARD;
        g.core.full_redraw_frames = 2;
        g.core.screen_changed = 1;
        g.core.back_buffer.fill(0x33);
    };
    const uint64_t frame = rig.machine->frame_number();
    pass();
    // The log breaks off right after office, index 11; the restart then runs to the end, and only
    // that run flips.
    EXPECT_EQ(calls, cat(names(1, 11), cat({"flush_keyboard"}, names(2, 23))));
    EXPECT_EQ(rig.machine->frame_number(), frame + 1);
    pass();
    EXPECT_EQ(g.core.full_redraw_frames, 0);
    // Both pages now hold the new screen; the next pass repairs dirty rectangles only.
    for (uint16_t page : {0, 0x4000}) {
        EXPECT_EQ(page_pixel(*rig.machine, page, 0, 0), 0x33);
        EXPECT_EQ(page_pixel(*rig.machine, page, 319, 199), 0x33);
    }
    calls.clear();
    pass();
    EXPECT_EQ(calls, names(1, 23));
}

TEST_F(MainLoop, ScreenChangesInTheInputAndClickStepsStartAgainAfterTheirGroup) {
    for (const char* step : {"command_keys", "track_clicks"}) {
        SCOPED_TRACE(step);
        calls.clear();
        actions.clear();
        bool done = false;
        actions[step] = [&done](Game& g) {
            if (done) return;
            done = true;
            g.core.full_redraw_frames = 2;
            g.core.screen_changed = 1;
        };
        pass();
        // 6 is fleet_list and 9 is calendar_wheels: the change is acted on after the last routine
        // of the group, not straight after the step that made it.
        const int group_end = std::string(step) == "command_keys" ? 6 : 9;
        EXPECT_EQ(calls, cat(names(1, group_end), cat({"flush_keyboard"}, names(2, 23))));
        // The restarted pass used one of the two redraws; clearing the other lets the next step
        // begin with restore_dirty_rects.
        g.core.full_redraw_frames = 0;
    }
}

TEST_F(MainLoop, StatusRowsAreCopiedInTheNextTwoPassesOnly) {
    auto& bb = g.core.back_buffer;
    g.core.status_rows_refresh = 2;
    bb.fill(0x44);  // rows above 170 must not be copied
    std::fill(bb.begin() + 170 * 320, bb.end(), 0x55);
    pass();
    EXPECT_EQ(page_pixel(*rig.machine, 0x4000, 7, 170), 0x55);
    EXPECT_EQ(page_pixel(*rig.machine, 0x4000, 7, 169), 0);
    EXPECT_EQ(page_pixel(*rig.machine, 0, 7, 170), 0);
    pass();
    EXPECT_EQ(page_pixel(*rig.machine, 0, 7, 199), 0x55);
    EXPECT_EQ(g.core.status_rows_refresh, 0);
    // New contents after the count has reached 0 must stay off both pages, so the last checks
    // still find 55h.
    std::fill(bb.begin() + 170 * 320, bb.end(), 0x66);
    pass();
    pass();
    EXPECT_EQ(page_pixel(*rig.machine, 0x4000, 7, 170), 0x55);
    EXPECT_EQ(page_pixel(*rig.machine, 0, 7, 170), 0x55);
}

TEST_F(MainLoop, AScreenChangeWithoutAFullRedrawDoesNotSpinForEver) {
    g.core.screen_changed = 1;
    g.core.full_redraw_frames = 0;
    // In a debug build the pass dies in a child process and this one's state is untouched. With
    // NDEBUG the statement runs here, which is why the checks below exist only then.
    EXPECT_DEBUG_DEATH(pass(), "screen_changed set without a full redraw");
#ifdef NDEBUG
    // Without the assertion the change is dropped and the pass goes on to its flip.
    EXPECT_EQ(g.core.screen_changed, 0);
    EXPECT_EQ(calls, cat(names(1, 6), names(1, 23)));
    EXPECT_EQ(g.core.draw_page_segment, 0xA000);
#endif
}

}  // namespace
