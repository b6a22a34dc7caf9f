// The headless runner as a whole program: script in, pictures out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/child.h"
#include "support/temp_dir.h"

namespace {

// SEALANES_BUILD_DIR is a string literal, so the skip messages below can paste it straight onto
// other literals.
const std::string RUNNER = std::string(SEALANES_BUILD_DIR) + "/sealanes-headless";

// The constructor runs the runner to its end, so status, usage and the files in dir are final once
// a test holds the object. status is the raw wait status: test WIFEXITED before taking WEXITSTATUS
// from it.
struct RunnerRun {
    TempDir dir;
    int status = -1;
    rusage usage{};

    // Runs the script in a directory of its own; the data is the sample data
    // beside the runner unless args name another directory.
    explicit RunnerRun(const std::string& script, std::vector<std::string> extra_args = {}) {
        // The unnamed stream closes at the end of this statement, so the script is flushed to disk
        // before the child opens it.
        std::ofstream(dir.path / "script.txt") << script;
        std::vector<std::string> args{"script.txt"};
        args.insert(args.end(), extra_args.begin(), extra_args.end());
        start(args);
    }
    // The runner with exactly these arguments.
    RunnerRun(std::vector<std::string> args, std::chrono::seconds timeout) { start(args, timeout); }
    std::string stderr_text() const {
        const std::vector<uint8_t> b = dir.read("stderr.txt");
        return std::string(b.begin(), b.end());
    }

private:
    // The child works in dir, so relative names such as script.txt and out.png land there and
    // dir.read finds them afterwards.
    void start(const std::vector<std::string>& args, std::chrono::seconds timeout = std::chrono::seconds(120)) {
        Child child(RUNNER, args, {}, dir.str(), (dir.path / "stderr.txt").string());
        status = child.wait(timeout, &usage);
    }
};

// PNG stores its numbers high byte first: 00 00 01 40 gives 320. The casts come before the shifts
// so that a top byte of 0x80 or more does not shift into an int's sign bit. The caller makes sure
// that at + 3 is inside b.
uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

}  // namespace

TEST(HeadlessRunner, ShotWritesA320By200Png) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    // The comment and the blank line are there to be skipped, and the picture is due one frame
    // before the end.
    RunnerRun run("# a picture, then the end\nat 10 shot out.png\n\nat 11 quit\n",
                  {"--wav", "out.wav"});
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    std::vector<uint8_t> png = run.dir.read("out.png");
    // 24 bytes hold the 8-byte signature, the first chunk's length and name, and its width and
    // height, so the reads below stay inside.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(be32(png, 16), 320u);
    EXPECT_EQ(be32(png, 20), 200u);
    // 11 frames of sound (silence until a synthesiser is attached).
    std::vector<uint8_t> wav = run.dir.read("out.wav");
    ASSERT_GE(wav.size(), 44u);
    // After a 44-byte header each sample takes two bytes, one channel: 11 frames come to about
    // 6921 samples.
    size_t samples = (wav.size() - 44) / 2;
    EXPECT_NEAR(double(samples), 11 / 70.086 * 44100, 64.0);
}

TEST(HeadlessRunner, IdleFramesCostLittleCpu) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    // 7000 frames are about 100 seconds of machine time at 70.086 frames a second.
    RunnerRun run("at 7000 quit\n");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_LT(cpu_seconds(run.usage), 4.0 * SLOWDOWN);
}

TEST(HeadlessRunner, BadScriptLineIsAnError) {
    RunnerRun run("at 1 key f1\nat 2 jump\n");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 2);
}

TEST(HeadlessRunner, MissingDataDirectoryIsAnError) {
    // The last part of the path is the name the game wants, so what is wrong is that the directory
    // does not exist.
    RunnerRun run("at 1 quit\n", {"nowhere/GR_VESK"});
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 2);
}

TEST(HeadlessRunner, ScriptsThatWouldNeverEndAreRefusedBeforeTheRun) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* said;
    };
    TempDir files;
    std::ofstream(files.path / "empty.txt");
    std::ofstream(files.path / "comments.txt") << "# nothing\n\n   # more nothing\n";
    std::ofstream(files.path / "noquit.txt") << "at 1 key f1\n";
    std::ofstream(files.path / "long.txt") << "at 1 quit\n# " << std::string(70000, 'x') << "\n";
    std::filesystem::create_directory(files.path / "dir");
    // Full paths, because each runner works in a directory of its own and not in this one.
    const std::string f = files.str() + "/";
    const std::vector<Case> cases = {
        {"empty", {f + "empty.txt"}, "no quit line"},
        {"comments only", {f + "comments.txt"}, "no quit line"},
        {"no quit", {f + "noquit.txt"}, "no quit line"},
        {"/dev/null", {"/dev/null"}, "not a regular file"},
        {"/dev/zero", {"/dev/zero"}, "not a regular file"},
        {"a directory", {f + "dir"}, "not a regular file"},
        {"a long line", {f + "long.txt"}, "line 2: longer than 65536 bytes"},
        {"an empty argument", {"", f + "noquit.txt"}, "argument 1 is empty"},
        {"an empty data directory", {f + "noquit.txt", ""}, "argument 2 is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal comes before any frame is run, so it gets far less than the usual 120 seconds.
        RunnerRun run(c.args, std::chrono::seconds(20));
        ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
        EXPECT_EQ(WEXITSTATUS(run.status), 2);
        const std::string said = run.stderr_text();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // One newline means one message and nothing reported after it.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST(HeadlessRunner, MessagesShowControlAndBrokenBytesEscaped) {
    // An escape sequence and the byte FF, which UTF-8 never uses, must come out as visible hex; C3
    // A9 is a valid UTF-8 letter and stays as it is.
    RunnerRun run("at 1 \x1b[31mfly\xff\xc3\xa9\n");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 2);
    EXPECT_EQ(run.stderr_text(), "sealanes-headless: script.txt: line 1: unknown action \"\\x1B[31mfly\\xFF\xc3\xa9\"\n");
}

TEST(HeadlessRunner, ADataDirectoryNamedWithABackslashIsNamedAsUnreachable) {
    TempDir d;
    // A backslash is an ordinary character in a Linux file name but separates directories in a DOS
    // path.
    std::filesystem::create_directories(d.path / "a\\b" / "GR_VESK");
    RunnerRun run("at 1 quit\n", {(d.path / "a\\b" / "GR_VESK").string()});
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 2);
    EXPECT_NE(run.stderr_text().find("a path the machine cannot name"), std::string::npos) << run.stderr_text();
}

TEST(HeadlessRunner, TheAuctionAndTheOptionsScreenCostLittleCpuWhileIdle) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    // Each script leaves well over 6000 frames without input before its quit, some 90 seconds or
    // more of machine time.
    const std::vector<std::string> scripts = {
        // The start menu's load path: the options screen, left alone.
        "at 1500 key space\nat 1620 key y\nat 8600 quit\n",
        // A game of two: its auctions run on their calls alone.
        "at 1500 key space\nat 1620 key n\nat 1640 key 2\nat 1660 type ann\nat 1700 key enter\n"
        "at 1720 key f\nat 1740 type tea\nat 1780 key enter\nat 1800 key 1\nat 1820 key y\n"
        "at 1840 type bob\nat 1880 key enter\nat 1900 key m\nat 1920 type rum\nat 1960 key enter\n"
        "at 1980 key 2\nat 2000 key y\nat 2020 key a\nat 2040 key space\nat 8600 quit\n",
    };
    for (const std::string& script : scripts) {
        RunnerRun run(script);
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 0);
        EXPECT_LT(cpu_seconds(run.usage), 4.0 * SLOWDOWN);
    }
}
