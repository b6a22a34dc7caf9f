// The whole program on the headless host, on a small data directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "containers.h"
#include "core/fixture.h"
#include "core/program.h"
#include "flow_art.h"
#include "songs.h"
#include "support/build_speed.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun : testing::Test {
    ProgramRun() : data_dir(temp.path / "GR_VESK") {
        write_resident_files(data_dir);
        // What the logo and the start menu read; a key during the logo
        // skips the intro, so it needs no pictures.
        write_file(data_dir / "QLOGO.PAC", sampledata::packed_file(sampledata::logo_package()));
        write_file(data_dir / "START.PAC", pack_delta(Bytes(64000, 0)));
        fs::create_directories(data_dir / "SND");
        write_file(data_dir / "SND" / "SND09.MVQ", sampledata::make_song(9));
        write_file(data_dir / "SND" / "SND11.MVQ", sampledata::make_song(11));
        rig.host.set_data_directory(data_dir.string());
        rig.host.key_at(1, platform::Key::Space);
    }
    // The frame at which the timer tick was hooked, once it is.
    uint64_t hooked_at = 0;
    void note_when_hooked(uint64_t frames) {
        for (uint64_t f = 1; f < frames; ++f)
            rig.host.at_frame(f, [this, f](platform::Machine&) {
                if (hooked_at == 0 && g.core.old_timer_vector.segment != 0) hooked_at = f;
            });
    }
    // Runs the program to its end; returns the exit code and keeps stderr.
    int run() {
        testing::internal::CaptureStderr();
        const int code = exit_code_of([&] { run_program(rig.g); });
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    TempDir temp;
    fs::path data_dir;
    Rig rig;
    Game& g = rig.g;
    std::string err;
};

TEST_F(ProgramRun, StartsShowsABlackScreenAndRunsTheMainLoop) {
    // Logo, then the start menu with a new game of one captain (no
    // auctions), then the main loop to the end.
    uint64_t frame = 700;
    for (const char* k : {"n", "1", "a", "enter", "f", "b", "enter", "1", "y", "a", "space"}) {
        platform::Key key;
        bool shift = false;
        ASSERT_TRUE(key_by_name(k, &key, &shift));
        rig.host.key_at(frame, key, shift);
        frame += 4;
    }
    note_when_hooked(700);
    rig.host.quit_at(840);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(err, "");

    EXPECT_EQ(read_file(data_dir / "DEF.PAC"), builtin_image_bytes());
    EXPECT_EQ(g.core.text_count, 2);
    EXPECT_EQ(g.core.hau_picture_count, 2);
    EXPECT_EQ(g.core.kon_length, read_file(data_dir / "KON.PAC").size());
    EXPECT_EQ(g.music.sound_off, 0);  // the chip answers at 388h

    // The tick ran while the main loop flipped frame after frame. (After the
    // quit every machine call ends the program again: only its state is read.)
    EXPECT_NE(g.core.old_timer_vector.segment, 0);
    EXPECT_GE(rig.host.frames_seen(), 839u);
    ASSERT_GT(hooked_at, 365u);  // after the logo
    const double ticks = double(840 - hooked_at) / 70.086 * 18.2;  // 18.2 a second
    EXPECT_GE(g.core.idle_ticks, ticks - 2);
    EXPECT_LE(g.core.idle_ticks, ticks + 2);
    const Bytes palette = fixture_palette();
    EXPECT_TRUE(std::equal(palette.begin(), palette.begin() + 168 * 3, rig.machine->dac()));
    // The map: the fixture's frame covers the whole picture in colour 1.
    EXPECT_EQ(g.core.current_screen, SCREEN_MAP);
    const uint8_t* shown = rig.machine->shown_indices();
    EXPECT_EQ(shown[100 * 320 + 160], 1);
}

TEST_F(ProgramRun, TwoStartsLeaveDefPacAsTheBuiltInImage) {
    write_file(data_dir / "DEF.PAC", Bytes(30000, 0x99));  // a longer file from elsewhere
    rig.host.quit_at(600);  // on the start menu
    EXPECT_EQ(run(), 0);
    Rig second;
    second.host.set_data_directory(data_dir.string());
    second.host.key_at(1, platform::Key::Space);
    second.host.quit_at(600);
    EXPECT_EQ(exit_code_of([&] { run_program(second.g); }), 0);
    EXPECT_EQ(read_file(data_dir / "DEF.PAC"), builtin_image_bytes());
}

TEST_F(ProgramRun, AMissingResidentFileIsNamedAndEndsWithAFailure) {
    fs::remove(data_dir / "KONTI.PAC");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(err, "sealanes: GR_VESK/KONTI.PAC: missing or empty\n");
    EXPECT_TRUE(fs::exists(data_dir / "DEF.PAC"));
    EXPECT_NE(g.machine.dos_get_vector(8), g.core.timer_handler);
    EXPECT_EQ(g.machine.video_mode(), 3);
}

// Nobody writes to or reads from the pipe: an open that waited would never end.
void expect_a_pipe_to_end_the_run(ProgramRun& t, const char* file, const char* message) {
    fs::remove(t.data_dir / file);
    ASSERT_EQ(mkfifo((t.data_dir / file).c_str(), 0644), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(t.run(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1) * SLOWDOWN);
    EXPECT_EQ(t.err, message);
}

TEST_F(ProgramRun, APipeInPlaceOfAResidentFileEndsTheRunAtOnce) {
    expect_a_pipe_to_end_the_run(*this, "KONTI.PAC", "sealanes: GR_VESK/KONTI.PAC: missing or empty\n");
}

TEST_F(ProgramRun, APipeInPlaceOfDefPacEndsTheRunAtOnce) {
    expect_a_pipe_to_end_the_run(*this, "DEF.PAC", "sealanes: GR_VESK/DEF.PAC: cannot be written\n");
}

TEST_F(ProgramRun, ABadEnvironmentBlockEndsBeforeAnythingIsWritten) {
    Bytes block = {'A', '=', 'B', 0, 0};
    put_word(block, 2);
    const std::string path = (temp.path / "SEALANES.EXE").string();
    block.insert(block.end(), path.begin(), path.end());
    block.push_back(0);
    rig.machine->set_environment_block(block);
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(fs::exists(data_dir / "DEF.PAC"));
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

}  // namespace
