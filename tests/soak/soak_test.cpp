// The random-input soak over every screen, from new games and from a saved
// game. SEALANES_SOAK_FRAMES (frames per case) and SEALANES_SOAK_SEED (the
// seed of the run) change the fixed figures; tools/soak runs many seeds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak/soak_driver.h"
#include "support/child.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t CASE_FRAMES = 50000;  // four cases: 200,000 frames under the sanitizers
#else
constexpr uint64_t CASE_FRAMES = 15000;
#endif

uint64_t from_environment(const char* name, uint64_t otherwise) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == 0) return otherwise;
    return std::strtoull(v, nullptr, 10);
}

struct SoakCase {
    const char* name;
    uint64_t seed;
    bool from_saved_game;
};

class Soak : public testing::TestWithParam<SoakCase> {};

TEST_P(Soak, RandomInputFindsNoFault) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    const SoakCase& c = GetParam();
    SoakOptions options;
    options.seed = from_environment("SEALANES_SOAK_SEED", 0) * 16 + c.seed;
    options.frames = from_environment("SEALANES_SOAK_FRAMES", CASE_FRAMES);
    options.from_saved_game = c.from_saved_game;
    const SoakReport report = run_soak(options);
    std::printf("soak %s, seed %llu: %s\n", c.name, static_cast<unsigned long long>(options.seed),
                report.summary().c_str());
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    EXPECT_GE(report.frames, options.frames);
    EXPECT_GT(report.turn_changes, 0);
    if (c.from_saved_game) {
        EXPECT_TRUE(report.saved_game_loaded);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak,
                         testing::Values(SoakCase{"NewGame1", 1, false}, SoakCase{"NewGame2", 2, false},
                                         SoakCase{"NewGame3", 3, false}, SoakCase{"SavedGame", 4, true}),
                         [](const testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

}  // namespace
