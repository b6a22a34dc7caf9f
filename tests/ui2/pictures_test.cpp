// Whole pictures through the real pass: a speaker saying a text over a
// three-line bottom menu with both arrows, and film messages. With
// SEALANES_PICTURES set to a directory, the shown pages are written there as PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "colours.h"
#include "core/display.h"
#include "core/files.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "core/timer.h"
#include "hosts/headless_host.h"
#include "scene_fixture.h"
#include "ui/command_keys.h"
#include "ui/dirty_rects.h"
#include "ui/films.h"
#include "ui/hotspots.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/pointer.h"
#include "ui/talking_heads.h"

namespace {

using namespace sampledata::colour;

constexpr uint16_t SPEAKER = 16;  // mouth at (126, 103)
constexpr uint16_t SAID = 0x295;
// The low byte, 21h, is the colour in which the message's pixels are counted below.
constexpr uint16_t MESSAGE_COLOURS = 0x0121;

// Without the variable this does nothing, so an ordinary run writes no files. With it, a picture
// that cannot be written fails the test but lets it go on.
void keep_picture(const platform::Machine& m, const std::string& name) {
    const char* dir = std::getenv("SEALANES_PICTURES");
    if (dir == nullptr) return;
    EXPECT_TRUE(write_png(std::string(dir) + "/" + name, m));
}

// A room with a man behind a counter whose mouth lies where speaker 16's is.
void draw_room(Game& g) {
    // Later shapes cover earlier ones: the counter, from row 140 down, hides the lower part of the
    // coat. The head is centred on x = 134, the middle of the 16-pixel mouth that starts at x =
    // 126.
    sampledata::Canvas c(320, 200, WALL);
    c.fill(0, 140, 320, 60, FLOOR);
    c.fill(104, 116, 60, 40, COAT);
    c.disc(134, 102, 13, SKIN);
    c.fill(121, 86, 27, 6, HAIR);
    c.set(129, 99, BLACK);
    c.set(139, 99, BLACK);
    c.fill(60, 140, 200, 8, TIMBER);
    c.fill(64, 148, 192, 22, TIMBER_DARK);
    std::copy(c.pixels().begin(), c.pixels().end(), g.core.back_buffer.begin());
}

void nothing(Game&) {}
void talking_screen_handler(Game& g) {
    animate_talking_head(g);
}

// The entries are matched to stages by position, so the unused places must be filled with nothing
// to keep the others where they belong.
const MainLoopRoutines TALKING_SCREEN = {
    flush_keyboard,
    restore_dirty_rects,
    {handle_command_keys, poll_pointer, nothing, nothing, nothing},
    {track_button_clicks, nothing, nothing},
    {talking_screen_handler, nothing, nothing, nothing, nothing, nothing, nothing, nothing, nothing,
     nothing, nothing, nothing},
    run_message_step,
    draw_pointer_cursor,
};

struct Pictures : ::testing::Test {
    DataRig data{toolkit_data()};
    Game& g = data.g;
    platform::Machine& m = data.rig.m;
    std::array<HotspotEntry, MENU_ENTRIES + 1> table{};
    // Six items and the closing 0. Item 13Ah has no override below, so its text comes from the
    // game's sample texts.
    std::array<uint16_t, 7> menu{0x259, 0x25D, 0x25C, 0x25A, 0x13A, 0x25B, 0};

    Pictures() {
        set_planar_video_mode(g);
        load_base_palette(g);
        hook_timer_tick(g);
        init_mouse(g);
        // The DataRig has already located the data directory, so files can be loaded here. The
        // length is stored before indexing, since index_hau_pictures is handed only the game.
        g.core.hau_length =
            load_data_file(g, "HAU.PAC", g.core.hau_area.data(), g.core.hau_area.size());
        index_hau_pictures(g);
        install_game_texts(g, {{0x259, "hire a crew"},
                               {0x25A, "buy a tip"},
                               {0x25B, "move money"},
                               {0x25C, "leave the tavern"},
                               {0x25D, "buy an office"},
                               {SAID, "ahoy, captain! what will it be?<DAGAJEDA"}});
    }
};

TEST_F(Pictures, ASpeakerSaysATextOverTheBottomMenu) {
    std::copy(MENU_HOTSPOTS.begin(), MENU_HOTSPOTS.end(), table.begin());
    set_hotspot_table(g, table);
    g.core.current_screen = SCREEN_TAVERN;
    g.core.full_redraw_frames = 2;
    g.ui.button_label_colours = 0x4A27;
    draw_room(g);
    g.ui.text_colour_table[0] = MESSAGE_COLOURS;
    g.ui.scene.current_speaker = SPEAKER;
    load_speaker_heads(g, SPEAKER);
    // The message waits 9 timer ticks and then stays for 40. The loop below ends at frame 70, at
    // about 0.26 ticks a frame some 18 ticks in, so the text is on the screen when the picture is
    // taken.
    queue_message(g, SAID);
    set_menu(g, menu);
    // Six items allow a scroll of up to 6 - 3 = 3, so at 1 there is more both above and below.
    refresh_menu(g, 1);  // one line down: both arrows
    data.rig.host.move_at(2, 250, 120);

    while (m.frame_number() < 70) main_loop_pass(g, TALKING_SCREEN);
    keep_picture(m, "speaker_and_menu.png");

    const uint8_t* shown = m.shown_indices();
    auto at = [&](int x, int y) { return shown[y * 320 + x]; };
    int message = 0, mouth = 0, menu_text = 0;
    const uint16_t line = g.core.message_pos;
    for (int y = line / 320; y < line / 320 + 9; ++y)
        for (int x = 0; x < 320; ++x) message += at(x, y) == (MESSAGE_COLOURS & 0xFF);
    // draw_room uses neither of these reds, so the pixels counted here come from the speaker's
    // head pictures.
    for (int y = 103; y < 115; ++y)
        for (int x = 126; x < 142; ++x) mouth += at(x, y) == DARK_RED || at(x, y) == LIGHT_RED;
    // Counting from x = 24 leaves out the arrows, which take up x = 0 to 15.
    for (int y = 170; y < 200; ++y)
        for (int x = 24; x < 320; ++x) menu_text += at(x, y) != 0;
    EXPECT_GT(message, 50);
    EXPECT_GT(mouth, 2);
    EXPECT_GT(menu_text, 300);
    auto arrow_drawn = [&](int y0) {
        int tip = 0;
        for (int y = y0; y < y0 + 12; ++y)
            for (int x = 0; x < 16; ++x) tip += at(x, y) == BRASS_LIGHT;
        return tip > 10;
    };
    EXPECT_TRUE(arrow_drawn(171));
    EXPECT_TRUE(arrow_drawn(185));
    EXPECT_EQ(table[0].id, 0x25D);
    EXPECT_EQ(table[2].id, 0x25A);
}

TEST_F(Pictures, FilmMessages) {
    struct Shot {
        uint16_t film;
        uint64_t frame;
        const char* name;
    };
    const Shot shots[] = {
        {0x4A, 60, "film_crew_not_fit.png"},      {0xE0, 300, "film_ship_sinks.png"},
        {delivery_film, 80, "film_delivery.png"}, {loan_refusal_film, 90, "film_loan_refused.png"},
        {0x11A, 120, "film_storm.png"},           {0x1C6, 460, "film_boarding.png"},
        {0x86, 150, "film_crew_ashore.png"},      {0, 100, "film_raid.png"}};
    for (const Shot& s : shots) {
        // The films run one after another on the same clock, so each shot's frame is counted from
        // the start of its own film.
        const uint64_t start = m.frame_number();
        std::vector<uint8_t> seen;
        data.rig.host.at_frame(start + s.frame, [&](platform::Machine& mm) {
            keep_picture(mm, s.name);
            seen.assign(mm.shown_indices(), mm.shown_indices() + 64000);
        });
        play_film_message(g, s.film);
        // The film is over by now; if it ended before the shot's frame, seen is still empty. The
        // assert then stops the test before the loop below reads from it.
        ASSERT_EQ(seen.size(), 64000u) << s.name;
        // What is shown is the film's picture, with its first text if it has one.
        const FilmText& t = find_film(g, s.film)->text_1;
        // Shots after frame 200 are not checked for the first text, as another text or none may
        // have followed it by then.
        if (t.number == 0 || s.frame > 200) continue;
        int text = 0;
        // A place is y x 320 + x: for (100, 40) it is 12900, and 12900 / 320 gives row 40 again.
        for (int y = t.place / 320; y < t.place / 320 + 9; ++y)
            for (int x = 0; x < 320; ++x) text += seen[size_t(y * 320 + x)] == (t.colours & 0xFF);
        EXPECT_GT(text, 30) << s.name;
    }
}

}  // namespace
