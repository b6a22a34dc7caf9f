// The real program, played headless as a new captain would: F5 before there
// is a ship, a used ship bought at the home port's yard, then F5 with the
// three status pages, the click on the ship (the only one) and the way out.
#include <gtest/gtest.h>

#include "map/headless_shots.h"
#include "support/temp_dir.h"

namespace {

// The map's date box and cash box (its window has waving flags).
bool same_map(const Shot& a, const Shot& b) { return agree(a, b, 230, 8, 300, 34) && agree(a, b, 10, 168, 115, 188); }
bool same_panel(const Shot& a, const Shot& b) { return agree(a, b, 6, 110, 312, 164); }

}  // namespace

TEST(HeadlessStatus, F5WaitsForAShipThenShowsItsThreePages) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    TempDir dir;
    RunnerScript script;
    auto at = [&](const std::string& what, int gap = 80) { script.at(what, gap); };
    auto shot = [&](const std::string& name, int gap = 30) {
        at("move 300 196", 10);
        at("shot " + name + ".png", gap);
    };
    script.start_new_game();
    shot("map", 20);
    at("key F5", 60);
    shot("no-ship");
    // The port menu of port 1, its yard, the used ships: buy the first.
    for (const char* step : {"click 126 35 right", "click 138 57", "click 6 190", "click 30 192", "click 6 190"})
        at(step, 200);
    at("click 30 192", 200);
    at("click 30 192", 120);  // out of the yard
    shot("map-with-ship");
    at("key F5", 60);
    shot("voyage");
    at("click 60 182", 30);
    shot("data");
    at("click 160 184", 30);
    shot("crew");
    at("click 160 80", 30);
    shot("next");
    at("click 160 184", 30);
    shot("voyage-again");
    at("click 261 182", 80);
    shot("left");
    at("quit");
    std::map<std::string, Shot> s;
    ASSERT_TRUE(run_for_shots(dir.path, script.text,
                              {"map", "no-ship", "map-with-ship", "voyage", "data", "crew", "next", "voyage-again", "left"},
                              s));
    EXPECT_TRUE(same_map(s["no-ship"], s["map"]));  // F5 without a ship: nothing at all
    EXPECT_FALSE(same_map(s["voyage"], s["map-with-ship"]));
    EXPECT_FALSE(same_panel(s["voyage"], s["data"]));
    EXPECT_FALSE(same_panel(s["data"], s["crew"]));
    EXPECT_FALSE(same_panel(s["crew"], s["voyage"]));
    EXPECT_TRUE(agree(s["next"], s["crew"], 0, 0, 320, 200));  // the only ship, shown again
    EXPECT_TRUE(agree(s["voyage-again"], s["voyage"], 0, 0, 320, 200));
    EXPECT_TRUE(same_map(s["left"], s["map-with-ship"]));
}
