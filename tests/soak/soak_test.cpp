// The random-input soak over every screen, from new games and from a saved
// game. SEALANES_SOAK_FRAMES (frames per case) and SEALANES_SOAK_SEED (the
// seed of the run) change the fixed figures; tools/soak runs many seeds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "soak/soak_driver.h"
#include "support/child.h"

namespace {

// Five cases: 200,000 frames in each build, under the sanitizers too. The
// turns, the load and the game's end come within them.
constexpr uint64_t CASE_FRAMES = 40000;

uint64_t from_environment(const char* name, uint64_t otherwise) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == 0) return otherwise;
    return std::strtoull(v, nullptr, 10);
}

struct SoakCase {
    const char* name;
    uint64_t seed;
    bool from_saved_game;
    bool near_game_end;
};

// The case's name, not its bytes, in the test's listed name.
void PrintTo(const SoakCase& c, std::ostream* out) { *out << c.name; }

class Soak : public testing::TestWithParam<SoakCase> {};

TEST_P(Soak, RandomInputFindsNoFault) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    const SoakCase& c = GetParam();
    SoakOptions options;
    options.seed = from_environment("SEALANES_SOAK_SEED", 0) * 16 + c.seed;
    options.frames = from_environment("SEALANES_SOAK_FRAMES", CASE_FRAMES);
    options.from_saved_game = c.from_saved_game;
    options.near_game_end = c.near_game_end;
    const SoakReport report = run_soak(options);
    std::printf("soak %s, seed %llu: %s\n", c.name, static_cast<unsigned long long>(options.seed),
                report.summary().c_str());
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    EXPECT_GE(report.frames, options.frames);
    if (options.frames < CASE_FRAMES) return;  // a short run may end before it plays a turn
    EXPECT_GT(report.turn_changes, 0);
    if (c.from_saved_game) {
        EXPECT_TRUE(report.saved_game_loaded);
    }
    if (c.near_game_end) {
        EXPECT_GT(report.games_ended, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak,
                         testing::Values(SoakCase{"NewGame1", 1, false, false}, SoakCase{"NewGame2", 2, false, false},
                                         SoakCase{"NewGame3", 3, false, false}, SoakCase{"SavedGame", 4, true, false},
                                         SoakCase{"GameEnd", 5, true, true}),
                         [](const testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

}  // namespace
