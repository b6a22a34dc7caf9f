// The SDL program starts with no display and ends cleanly when told to quit.
#include <gtest/gtest.h>

#include "support/child.h"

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
