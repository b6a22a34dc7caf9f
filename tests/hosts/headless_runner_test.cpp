// The headless runner as a whole program: script in, pictures out.
#include <gtest/gtest.h>

#include <fstream>

#include "support/child.h"
#include "support/temp_dir.h"

namespace {

const std::string RUNNER = std::string(SEALANES_BUILD_DIR) + "/sealanes-headless";

struct RunnerRun {
    TempDir dir;
    int status = -1;
    rusage usage{};

    // Runs the script in a directory of its own; the data is the sample data
    // beside the runner unless args name another directory.
    explicit RunnerRun(const std::string& script, std::vector<std::string> extra_args = {}) {
        std::ofstream(dir.path / "script.txt") << script;
        std::vector<std::string> args{"script.txt"};
        args.insert(args.end(), extra_args.begin(), extra_args.end());
        Child child(RUNNER, args, {}, dir.str());
        status = child.wait(std::chrono::seconds(120), &usage);
    }
};

uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

}  // namespace

TEST(HeadlessRunner, ShotWritesA320By200Png) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    RunnerRun run("# a picture, then the end\nat 10 shot out.png\n\nat 11 quit\n",
                  {"--wav", "out.wav"});
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    std::vector<uint8_t> png = run.dir.read("out.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(be32(png, 16), 320u);
    EXPECT_EQ(be32(png, 20), 200u);
    // 11 frames of sound (silence until a synthesiser is attached).
    std::vector<uint8_t> wav = run.dir.read("out.wav");
    ASSERT_GE(wav.size(), 44u);
    size_t samples = (wav.size() - 44) / 2;
    EXPECT_NEAR(double(samples), 11 / 70.086 * 44100, 64.0);
}

TEST(HeadlessRunner, IdleFramesCostLittleCpu) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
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
    RunnerRun run("at 1 quit\n", {"nowhere/GR_VESK"});
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 2);
}

TEST(HeadlessRunner, TheAuctionAndTheOptionsScreenCostLittleCpuWhileIdle) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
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
