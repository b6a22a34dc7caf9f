// DOS: environment block, files on the host, the clock value and terminate.
#include <gtest/gtest.h>

#include "support/rig.h"
#include "support/temp_dir.h"

using namespace platform;

namespace {

// Gives the temp directory's path in DOS spelling with a closing backslash, so that a test can
// append a name directly: /tmp/ab becomes \tmp\ab\. No drive letter is put in front.
std::string dos_dir(const TempDir& d) {
    std::string p = d.str() + "/";
    for (char& c : p)
        if (c == '/') c = '\\';
    return p;
}

}  // namespace

TEST(Dos, EnvironmentBlockEndsWithTheProgramPath) {
    Rig r;
    // The block has to take the path no earlier than the first environment_block call; one built
    // along with the rig would still hold the former path.
    r.host.set_program_path("C:\\GAMES\\X.EXE");  // after the rig was made
    const std::vector<uint8_t>& env = r.m.environment_block();
    // Two zero bytes in a row end the variables. The loop stops with i on the first of them, so
    // the count word sits at i + 2, low byte first, and the path starts at i + 4.
    size_t i = 0;
    while (i + 1 < env.size() && !(env[i] == 0 && env[i + 1] == 0)) ++i;
    ASSERT_LT(i + 4, env.size());
    EXPECT_EQ(env[i + 2] | env[i + 3] << 8, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&env[i + 4])), "C:\\GAMES\\X.EXE");
    EXPECT_EQ(env.back(), 0);
    EXPECT_EQ(r.m.environment_block().data(), env.data());  // asked again, still the same
}

TEST(Dos, DataDirectoryGivesTheProgramPathBesideIt) {
    HeadlessHost h;
    h.set_data_directory("/tmp/play/GR_VESK/");
    EXPECT_EQ(h.program_path(), "\\tmp\\play\\SEALANES.EXE");
}

TEST(Dos, NamesAreFoundWithoutRegardToCase) {
    TempDir d;
    d.write("game/x.PAC", {1, 2, 3});
    Rig r;
    std::string base = dos_dir(d);
    // Directory and file name are both matched without case, and the result carries the host's
    // spelling, not the caller's.
    EXPECT_EQ(r.m.host_path((base + "GAME\\X.pac").c_str()), d.str() + "/game/x.PAC");
    int h = r.m.dos_create((base + "GAME\\X.pac").c_str());
    // Handles 0 to 4 are the DOS standard devices, so a file gets 5 or more.
    ASSERT_GE(h, 5);
    uint8_t bytes[] = {9, 8, 7, 6};
    EXPECT_EQ(r.m.dos_write(h, bytes, 4), 4);
    r.m.dos_close(h);
    EXPECT_EQ(d.read("game/x.PAC"), (std::vector<uint8_t>{9, 8, 7, 6}));
    EXPECT_FALSE(std::filesystem::exists(d.path / "GAME"));

    h = r.m.dos_open((base + "game\\X.PAC").c_str());
    ASSERT_GE(h, 5);
    uint8_t in[10] = {};
    // Asking for more than is left is no error: the count says how much came, and at the end of
    // the file it is 0.
    EXPECT_EQ(r.m.dos_read(h, in, 10), 4);
    EXPECT_EQ(in[0], 9);
    EXPECT_EQ(r.m.dos_read(h, in, 10), 0);
    r.m.dos_close(h);
    // A name that does not exist keeps its spelling, so a new file is made as named.
    EXPECT_EQ(r.m.host_path((base + "Game\\NEW.pac").c_str()), d.str() + "/game/NEW.pac");
    EXPECT_EQ(r.m.host_path((base + "NONE\\Sub\\f.x").c_str()), d.str() + "/NONE/Sub/f.x");
}

TEST(Dos, FileErrors) {
    TempDir d;
    d.write("a.txt", {1});
    Rig r;
    std::string base = dos_dir(d);
    // The negated DOS error code: 2 is file not found, and the 6 further down is an invalid
    // handle.
    EXPECT_EQ(r.m.dos_open((base + "missing.pac").c_str()), -2);
    EXPECT_LT(r.m.dos_open(base.c_str()), 0);  // a directory is no file
    EXPECT_LT(r.m.dos_create((base + "nodir\\x.pac").c_str()), 0);
    uint8_t b[1];
    EXPECT_EQ(r.m.dos_read(77, b, 1), -6);
    EXPECT_TRUE(r.m.dos_delete((base + "A.TXT").c_str()));
    EXPECT_FALSE(std::filesystem::exists(d.path / "a.txt"));
    EXPECT_FALSE(r.m.dos_delete((base + "A.TXT").c_str()));
    // Create truncates a longer file to exactly the new length.
    d.write("long.pac", std::vector<uint8_t>(100, 5));
    int h = r.m.dos_create((base + "LONG.PAC").c_str());
    EXPECT_EQ(r.m.dos_write(h, b, 1), 1);
    r.m.dos_close(h);
    EXPECT_EQ(d.read("long.pac").size(), 1u);
    // Handles are given back.
    for (int i = 0; i < 40; ++i) {
        // If dos_close kept its handle in use, a table with fewer than 40 free entries would run
        // out here.
        int k = r.m.dos_open((base + "long.pac").c_str());
        ASSERT_GE(k, 5);
        r.m.dos_close(k);
    }
}

TEST(Dos, DirectoriesRenameAndCommit) {
    TempDir d;
    d.write("old.pac", {1, 2});
    d.write("Target.PAC", {7, 7, 7});
    Rig r;
    const std::string base = dos_dir(d);
    EXPECT_TRUE(r.m.dos_make_directory((base + "GAME").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(d.path / "GAME"));
    EXPECT_FALSE(r.m.dos_make_directory((base + "game").c_str()));  // exists, any case
    EXPECT_FALSE(r.m.dos_make_directory((base + "NONE\\SUB").c_str()));
    // Rename replaces a file of the new name, found without regard to case.
    EXPECT_TRUE(r.m.dos_rename((base + "OLD.PAC").c_str(), (base + "TARGET.pac").c_str()));
    EXPECT_FALSE(std::filesystem::exists(d.path / "old.pac"));
    // The replaced file keeps its own spelling, Target.PAC, and holds the two bytes of old.pac.
    EXPECT_EQ(d.read("Target.PAC"), (std::vector<uint8_t>{1, 2}));
    // Not onto a directory, not from a missing file or a directory.
    d.write("b.pac", {3});
    EXPECT_FALSE(r.m.dos_rename((base + "B.PAC").c_str(), (base + "GAME").c_str()));
    EXPECT_FALSE(r.m.dos_rename((base + "NONE.PAC").c_str(), (base + "C.PAC").c_str()));
    EXPECT_FALSE(r.m.dos_rename((base + "GAME").c_str(), (base + "C.PAC").c_str()));
    EXPECT_EQ(d.read("b.pac"), (std::vector<uint8_t>{3}));
    const int h = r.m.dos_create((base + "C.PAC").c_str());
    EXPECT_TRUE(r.m.dos_commit(h));
    r.m.dos_close(h);
    EXPECT_FALSE(r.m.dos_commit(h));
}

TEST(Dos, ClockValue) {
    Rig r;
    // The host counts in hundredths of a second, 360,000 to the hour, so this is 12:00:07.93.
    r.host.set_time_of_day(12u * 360000 + 7 * 100 + 93);
    DosTime t = r.m.dos_get_time();
    EXPECT_EQ(t.hours, 12);
    EXPECT_EQ(t.minutes, 0);
    EXPECT_EQ(t.seconds, 7);
    EXPECT_EQ(t.hundredths, 93);
    EXPECT_EQ(r.m.dos_get_time().hundredths, 93);  // same hundredth, same value
    // 1.07 s of virtual time on top of 7.93 s gives 9.00 s, so the hundredths must carry into the
    // seconds.
    r.m.idle_until(NS_PER_SECOND + 70'000'000);
    t = r.m.dos_get_time();
    EXPECT_EQ(t.seconds, 9);
    EXPECT_EQ(t.hundredths, 0);
    // Midnight wraps.
    r.host.set_time_of_day(24u * 360000 - 50);
    // The start is now half a second before midnight, and the 1.07 s already elapsed carry it to
    // 0.57 s of the next day.
    EXPECT_EQ(r.m.dos_get_time().hours, 0);
}

TEST(Dos, SeededClockValueDiffersFromCallToCall) {
    Rig r;
    r.host.set_clock_seed(12345);
    int last = -1;
    for (int i = 0; i < 1000; ++i) {
        DosTime t = r.m.dos_get_time();
        EXPECT_EQ(t.seconds, 0);
        EXPECT_LT(t.hundredths, 100);
        // The low byte of this sum must change between neighbouring calls; a value may come back
        // later. The initial -1 lies outside 0 to 255, so the first call cannot clash with it.
        int low = (t.hundredths + t.seconds) & 0xFF;
        EXPECT_NE(low, last);
        last = low;
    }
}

TEST(Dos, TerminateThrowsTheCode) {
    Rig r;
    try {
        r.m.dos_terminate(3);
        FAIL();
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 3);
    }
}

TEST(Dos, HostQuitEndsTheProgramAtItsNextCall) {
    Rig r;
    r.host.quit_at(5);
    int frames = 0;
    try {
        for (;;) {
            // Bit 3 is the vertical retrace: wait for it to begin, then for it to end, and count
            // the frame. The loop has no exit of its own; only the ProgramExit thrown out of a
            // port read ends it.
            while (!(r.m.in8(PORT_INPUT_STATUS) & 8)) {
            }
            while (r.m.in8(PORT_INPUT_STATUS) & 8) {
            }
            ++frames;
        }
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(frames, 5);  // retraces 0 to 4 ended; the call at the start of 5 threw
}
