// The runner's script lines as the headless host schedules them.
#include "hosts/headless_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/rig.h"
#include "support/temp_dir.h"

using namespace platform;

namespace {

// Feeds the text to load_script as if it were a script file, and hands the message on only when
// the caller asks for it.
bool load(Rig& r, const std::string& text, std::string* error = nullptr) {
    std::istringstream in(text);
    bool shots_ok = true;
    std::string e;
    bool ok = load_script(in, r.host, &shots_ok, &e);
    if (error) *error = e;
    return ok;
}

}  // namespace

TEST(HeadlessScript, BadLinesNameTheirLine) {
    // Several of these miss by one step: columns end at 319, so 320 is outside, and a button may
    // follow click but not move.
    const char* bad[] = {
        "at x key f1",      "at 1 key f11",  "at 1 key",
        "at 1 click 320 5", "at 1 click 5",  "at 1 move 1 2 right",
        "at 1 shot",        "at 1 quit now", "in 1 quit",
        "at 1 fly",         "at -1 quit",    "at 1 type \x01",
    };
    for (const char* line : bad) {
        Rig r;
        std::string error;
        EXPECT_FALSE(load(r, std::string("# comment\n\n") + line + "\n", &error)) << line;
        EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
    }
}

TEST(HeadlessScript, KeysTypingAndClicksArriveAtTheirFrames) {
    Rig r;
    ASSERT_TRUE(load(r,
                     "at 3 key F1\nat 3 key shift+a\n  at 4 type Hi #1\nat 5 key #\n"
                     "at 6 click 100 50 right\nat 20 move 7 8\nat 30 quit\n"));
    // Reading a key waits until one arrives, so the frame number afterwards is the frame the key
    // was scheduled for.
    EXPECT_EQ(r.m.bios_read_key(), keys::F1);
    EXPECT_EQ(r.m.frame_number(), 3u);
    // The high byte is the scan code and the low byte the character: 1E is the A key, 41 a capital
    // A.
    EXPECT_EQ(r.m.bios_read_key(), 0x1E41);
    std::vector<uint16_t> typed;
    // Five characters from the typed text and one from "key #". A # inside a line is text and
    // starts no comment.
    for (int i = 0; i < 6; ++i) typed.push_back(r.m.bios_read_key());
    EXPECT_EQ(typed, (std::vector<uint16_t>{0x2348, 0x1769, 0x3920, 0x0423, 0x0231, 0x0423}));
    r.m.mouse_reset();
    r.m.idle_until(retrace_start_ns(6));
    MouseState s = r.m.mouse_read();
    EXPECT_EQ(s.buttons, 2);
    // The mouse driver counts 640 units across, so column 100 reads as 200, while rows read
    // unchanged.
    EXPECT_EQ(s.x, 200);
    EXPECT_EQ(s.y, 50);
    r.m.idle_until(retrace_start_ns(20));
    s = r.m.mouse_read();
    EXPECT_EQ(s.buttons, 0);
    EXPECT_EQ(s.x, 14);
    EXPECT_EQ(s.y, 8);
    // The wait aims past frame 30, but the quit cuts it short at that frame's start.
    EXPECT_THROW(r.m.idle_until(retrace_start_ns(31)), ProgramExit);
    EXPECT_EQ(r.host.now_ns(), retrace_start_ns(30));
}

TEST(HeadlessScript, ShotWritesTheShownPicture) {
    TempDir d;
    Rig r;
    std::string file = d.str() + "/p.png";
    ASSERT_TRUE(load(r, "at 2 shot " + file + "\n"));
    r.m.idle_until(retrace_start_ns(3));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(HeadlessScript, DataDirectoryMustBeNamedForTheGame) {
    TempDir d;
    std::filesystem::create_directory(d.path / "gr_vesk");
    std::filesystem::create_directory(d.path / "data");
    std::string error;
    // Lower case and a closing slash are accepted; an existing directory of another name is not.
    EXPECT_TRUE(check_data_directory(d.str() + "/gr_vesk/", &error));
    EXPECT_FALSE(check_data_directory(d.str() + "/data", &error));
    EXPECT_FALSE(check_data_directory(d.str() + "/none", &error));
}
