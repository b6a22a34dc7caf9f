// The real program, played headless: a new game for one captain, then the
// balance book by F7 with every page and toggle, back to the map, and again
// by the map's button.
#include <gtest/gtest.h>

#include "map/headless_shots.h"
#include "support/temp_dir.h"

namespace {

// The page between the tabs and the buttons, pointer kept out of it.
bool same_page(const Shot& a, const Shot& b) { return agree(a, b, 0, 20, 320, 175); }
bool same_tabs(const Shot& a, const Shot& b) { return agree(a, b, 0, 0, 320, 20); }
bool same_map(const Shot& a, const Shot& b) { return agree(a, b, 80, 14, 316, 96); }

}  // namespace

TEST(HeadlessBalanceBook, F7ShowsEveryPageAndTheButtonsLeadBackToTheMap) {
    TempDir dir;
    RunnerScript script;
    auto at = [&](const std::string& what, int gap = 80) { script.at(what, gap); };
    script.start_new_game();
    at("shot map.png", 40);
    at("key F7", 40);
    at("move 300 196", 10);
    at("shot sheet.png", 20);
    const char* pages[][3] = {{"40", "8", "chart"},     {"120", "8", "ranking"}, {"196", "8", "amounts"},
                              {"270", "8", "best"},     {"196", "8", "bars"},    {"160", "188", "office"},
                              {"111", "188", "sheet2"}, {"270", "8", "best2"}};
    for (auto& p : pages) {
        at(std::string("click ") + p[0] + " " + p[1], 30);
        at("move 300 196", 10);
        at(std::string("shot ") + p[2] + ".png", 20);
    }
    at("click 209 188", 60);
    at("shot back.png", 20);
    at("click 268 173", 60);
    at("move 300 196", 10);
    at("shot button.png", 20);
    at("click 209 188", 60);
    at("shot back2.png", 20);
    at("quit");
    std::map<std::string, Shot> s;
    ASSERT_TRUE(run_for_shots(dir.path, script.text,
                              {"map", "sheet", "chart", "ranking", "amounts", "best", "bars", "office", "sheet2", "best2",
                               "back", "button", "back2"},
                              s));

    const char* distinct[] = {"sheet", "chart", "ranking", "amounts", "best", "office"};
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) EXPECT_FALSE(same_page(s[distinct[a]], s[distinct[b]])) << distinct[a] << " " << distinct[b];
    // The toggles change their tabs at once; flipping back gives the bars again.
    EXPECT_FALSE(same_tabs(s["ranking"], s["amounts"]));
    EXPECT_FALSE(same_tabs(s["amounts"], s["best"]));
    EXPECT_TRUE(same_tabs(s["sheet"], s["best2"]));
    EXPECT_TRUE(same_page(s["ranking"], s["best2"]));
    EXPECT_TRUE(same_page(s["sheet"], s["sheet2"]));
    // Leaving gives the map; the map's button opens the same sheet.
    EXPECT_TRUE(same_map(s["back"], s["map"]));
    EXPECT_TRUE(same_page(s["button"], s["sheet"]));
    EXPECT_TRUE(same_map(s["back2"], s["map"]));
}
