// The SDL program starts with no display and ends cleanly when told to quit.
#include <gtest/gtest.h>

#include "support/child.h"
#include "support/temp_dir.h"

TEST(SdlProgram, StartsAndEndsOnQuit) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    Child child(std::string(SEALANES_BUILD_DIR) + "/sealanes", {},
                {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(child.pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(child.running()) << "the program ended by itself";
    kill(child.pid, SIGTERM);  // reaches the game as a quit, like closing the window
    int status = child.wait(std::chrono::seconds(30));
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SdlProgram, WithoutADisplayEndsAtOnceSayingSo) {
    TempDir dir;
    const std::string err = (dir.path / "stderr.txt").string();
    // No display and no driver asked for: SDL would fall back to drawing nowhere.
    Child child(std::string(SEALANES_BUILD_DIR) + "/sealanes", {},
                {"SDL_VIDEODRIVER=", "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_AUDIODRIVER=dummy"}, "", err);
    ASSERT_GT(child.pid, 0);
    const auto start = std::chrono::steady_clock::now();
    int status = child.wait(std::chrono::seconds(30));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(int(5 * SLOWDOWN)));
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_NE(WEXITSTATUS(status), 0);
    const std::vector<uint8_t> text = dir.read("stderr.txt");
    const std::string said(text.begin(), text.end());
    EXPECT_NE(said.find("sealanes: no display\n"), std::string::npos) << said;
}
