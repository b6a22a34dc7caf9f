// Film messages on the virtual clock: their texts in turn, their end on
// time, on a key and on a mouse button, and their slots put back afterwards.
#include "films.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/display.h"
#include "core/timer.h"
#include "music/music.h"
#include "scene_fixture.h"
#include "ui/animation.h"
#include "ui/films.h"
#include "ui/hotspots.h"
#include "ui/pointer.h"

namespace {

constexpr double TICKS_PER_FRAME = 1193182.0 / 65536.0 / 70.086;

std::vector<uint8_t> shown(const platform::Machine& m) {
    return {m.shown_indices(), m.shown_indices() + 64000};
}

struct Films : ::testing::Test {
    DataRig data{toolkit_data()};
    Game& g = data.g;
    HeadlessHost& host = data.rig.host;
    platform::Machine& m = data.rig.m;
    std::map<uint64_t, std::vector<uint8_t>> shots;

    Films() {
        install_texts(g,
                      {{0x2B6, "aaaa"}, {0x2B7, "bbbbbbbbbbbbbbbbbbbbbbbb"}, {0x2C7, "bankrupt"}});
        set_planar_video_mode(g);
        hook_timer_tick(g);
        init_mouse(g);
    }
    void shoot_at(uint64_t frame) {
        host.at_frame(frame, [this, frame](platform::Machine& mm) { shots[frame] = shown(mm); });
    }
    // Film 4Ah shows its texts at (100, 40) in colour 7.
    static bool light_grey_in(const std::vector<uint8_t>& pic, int x0, int x1) {
        for (int y = 40; y < 49; ++y)
            for (int x = x0; x < x1; ++x)
                if (pic[size_t(y * 320 + x)] == 7) return true;
        return false;
    }
    uint64_t frames_for_ticks(int ticks) const { return uint64_t(ticks / TICKS_PER_FRAME); }
};

TEST_F(Films, TextOneThenTextTwoThenNoneUntilTheTimeIsUp) {
    const int narrow = line_width("aaaa"), wide = line_width("bbbbbbbbbbbbbbbbbbbbbbbb");
    for (int ticks : {30, 95, 155}) shoot_at(frames_for_ticks(ticks));
    play_film_message(g, 0x4A);
    const uint64_t end = m.frame_number();
    EXPECT_NEAR(double(end), double(frames_for_ticks(180)), 6.0);
    const auto& first = shots.at(frames_for_ticks(30));
    EXPECT_TRUE(light_grey_in(first, 100 - narrow / 2, 100 + narrow / 2));
    EXPECT_FALSE(light_grey_in(first, 0, 100 - narrow / 2 - 2));
    EXPECT_TRUE(
        light_grey_in(shots.at(frames_for_ticks(95)), 100 - wide / 2, 100 - narrow / 2 - 2));
    EXPECT_FALSE(light_grey_in(shots.at(frames_for_ticks(155)), 0, 320));
    EXPECT_EQ(g.core.film_ticks, 0);
    EXPECT_EQ(g.music.current_song, (SongId{SongId::SONG_FILE, 4}));
}

TEST_F(Films, AKeyEndsTheFilmAndIsUsedUp) {
    host.key_at(100, platform::Key::A);
    play_film_message(g, 0x4A);
    EXPECT_LE(m.frame_number(), 102u);
    EXPECT_FALSE(m.bios_key_available());
    EXPECT_EQ(g.core.film_ticks, 0);
}

TEST_F(Films, AButtonThatEndsTheFilmClicksNothingAfterIt) {
    std::array<HotspotEntry, 2> table{{{0x30, 40, 40, 30, 30, 0, 0}, {}}};
    host.click_at(100, 50, 50);  // held for a few frames
    play_film_message(g, 0x4A);
    EXPECT_LE(m.frame_number(), 102u);
    set_hotspot_table(g, table);
    g.core.full_redraw_frames = 0;
    auto passes = [&](int n) {
        for (int i = 0; i < n; ++i) {
            poll_pointer(g);
            track_button_clicks(g);
            flip_page(g);
        }
    };
    passes(12);  // the button is let go over the hotspot
    EXPECT_EQ(g.core.clicked_hotspot, 0);
    host.click_at(m.frame_number() + 2, 50, 50);
    passes(12);
    EXPECT_EQ(g.core.clicked_hotspot, 0x30);  // a new click works
}

TEST_F(Films, TheGameOverFilmShowsOnlyItsPicture) {
    play_song_file(g, 2);
    shoot_at(frames_for_ticks(100));
    play_film_message(g, 0x17E);
    EXPECT_NEAR(double(m.frame_number()), double(frames_for_ticks(200)), 6.0);
    EXPECT_EQ(g.music.current_song.kind, SongId::NO_SONG);
    const std::vector<uint8_t> picture(g.core.back_buffer.begin(), g.core.back_buffer.end());
    EXPECT_EQ(shots.at(frames_for_ticks(100)), picture);
}

TEST_F(Films, AnInOrderSlotStartsAgainWithItsFirstSequenceAtEachShowing) {
    // Film 1C6h: slot AAEh shows its first frame for 90 ticks, then its two
    // sequences; the film puts its words back when it ends.
    const AnimationSlot& slot = *find_animation_slot(g, 0xAAE);
    const sampledata::Canvas waiting = sampledata::film_scene(9, 6).crop(160, 80, 64, 48);
    auto region = [&](const std::vector<uint8_t>& pic) {
        sampledata::Canvas c(64, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) c.set(x, y, pic[size_t((80 + y) * 320 + 160 + x)]);
        return c.pixels();
    };
    for (int showing = 0; showing < 2; ++showing) {
        const uint64_t start = m.frame_number();
        shots.clear();
        shoot_at(start + frames_for_ticks(50));
        shoot_at(start + frames_for_ticks(120));
        play_film_message(g, 0x1C6);
        EXPECT_EQ(region(shots.at(start + frames_for_ticks(50))), waiting.pixels()) << showing;
        EXPECT_NE(region(shots.at(start + frames_for_ticks(120))), waiting.pixels()) << showing;
        EXPECT_EQ(slot.words[SLOT_MODE], 2);
        EXPECT_EQ(slot.words[SLOT_DELAY], 90);
        EXPECT_EQ(slot.words[SLOT_FRAME_POS], 0);
    }
    // The film's slots stay listed until the next screen lists its own.
    EXPECT_EQ(g.ui.animation_list[1], slot.words.data());
    EXPECT_EQ(g.ui.animation_list[2], nullptr);
}

TEST_F(Films, TheBankruptcyFilmShowsTheTextsSetBeforeIt) {
    find_film(g, 0x196)->text_1.number = 0x2B6;
    shoot_at(frames_for_ticks(20));
    play_film_message(g, 0x196);
    // Text 1 in colour pair 8149h at (150, 32): "aaaa" in body colour 49h.
    const auto& pic = shots.at(frames_for_ticks(20));
    const int w = line_width("aaaa");
    int body = 0;
    for (int y = 32; y < 41; ++y)
        for (int x = 150 - w / 2; x < 150 + w / 2 + 1; ++x)
            body += pic[size_t(y * 320 + x)] == 0x49;
    EXPECT_GT(body, 10);
}

TEST_F(Films, AnUnknownFilmShowsNothing) {
    const uint64_t before = m.frame_number();
    play_film_message(g, 0x123);
    EXPECT_EQ(m.frame_number(), before);
}

}  // namespace

namespace {

TEST_F(Films, EveryFilmPlaysFromTheSampleData) {
    // Each film's picture, bank and song load, and every frame its slots
    // play exists in its bank (a missing one would end the program).
    for (const FilmDescriptor& film : BUILTIN_FILMS) {
        host.key_at(m.frame_number() + 120, platform::Key::A);
        EXPECT_NO_THROW(play_film_message(g, film.id)) << std::hex << film.id;
        for (int i = 0; i < int(FILM_SLOT_LIMIT) && film.slots[size_t(i)] != 0; ++i)
            EXPECT_NE(find_animation_slot(g, film.slots[size_t(i)]), nullptr)
                << std::hex << film.id;
    }
}

}  // namespace
