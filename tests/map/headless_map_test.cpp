// The real program, played headless from the start menu to the map: a new
// game for one captain from port 1, then F1 to F4, a section button and F6.
#include <gtest/gtest.h>

#include <fstream>

#include "map/headless_shots.h"
#include "support/child.h"
#include "support/play_script.h"
#include "support/temp_dir.h"

namespace {

// The map window right of the fleet button, above the pointer's start (160, 100).
bool same_map(const Shot& a, const Shot& b) { return agree(a, b, 80, 14, 316, 96); }

}  // namespace

TEST(HeadlessMap, ANewGameReachesTheMapAndEachKeyShowsItsSection) {
    TempDir dir;
    PlayScript script;
    auto at = [&](const std::string& what, int gap = 80) { script.at(what, gap); };
    script.new_game_to_map();
    at("key #", 40);  // still water, so that shots of one section agree
    at("shot start.png", 40);
    for (auto [key, section] : {std::pair{"F1", "2"}, {"F2", "4"}, {"F3", "8"}, {"F4", "6"}}) {
        at(std::string("key ") + key, 30);
        at(std::string("shot section-") + section + ".png", 20);
    }
    at("click 140 175", 40);  // the section 2 button
    at("shot button.png", 20);
    at("key F6", 30);
    at("shot f6.png", 24);
    at("shot f6-later.png", 20);
    at("shot last.png", 10);
    at("quit");
    std::ofstream(dir.path / "script.txt") << script.str();

    Child child(RUNNER, {"script.txt"}, {}, dir.str());
    const int status = child.wait(std::chrono::seconds(120));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::map<std::string, Shot> shots;
    for (const char* name : {"start", "section-2", "section-4", "section-6", "section-8", "button", "f6",
                             "f6-later", "last"})
        ASSERT_TRUE(shots[name].read(dir.path / (std::string(name) + ".png"))) << name;

    // Four different sections; the start shows section 4, the home port's.
    const char* sections[] = {"section-2", "section-4", "section-6", "section-8"};
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_FALSE(same_map(shots[sections[a]], shots[sections[b]])) << sections[a] << " " << sections[b];
    for (const char* other : {"section-2", "section-6", "section-8"})
        EXPECT_FALSE(same_map(shots["start"], shots[other])) << other;
    // The section button gives F1's section; F6 without ships changes nothing.
    EXPECT_TRUE(same_map(shots["button"], shots["section-2"]));
    EXPECT_TRUE(same_map(shots["f6"], shots["button"]));
    // The decorations go on moving on the map.
    EXPECT_FALSE(agree(shots["f6"], shots["f6-later"], 29, 68, 77, 160));
}
