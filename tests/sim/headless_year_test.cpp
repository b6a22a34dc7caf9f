// The real program, played headless: a new game for one captain who ends his
// turns until a year has passed. The news of April comes as a newspaper page
// and the map's year wheel moves on to the next year.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "map/headless_shots.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace {

// The page: one paper colour where no line reaches, beside the darker desk.
bool is_news_page(const Shot& s) {
    const uint32_t paper = s.at(310, 40);
    return s.at(310, 150) == paper && s.at(75, 100) == paper && s.at(200, 152) == paper && s.at(20, 100) != paper;
}

bool same_region(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

constexpr int TURNS = 24;  // about 20 days a turn: a year and some
constexpr int SHOTS_PER_TURN = 6;

}  // namespace

TEST(HeadlessYear, ACaptainEndsHisTurnsThroughTheNewsAndIntoTheNextYear) {
    TempDir dir;
    std::ostringstream script;
    int f = 1500;
    auto at = [&](const std::string& what, int gap) {
        script << "at " << f << " " << what << "\n";
        f += gap;
    };
    for (const char* step : {"key space", "key n", "key n", "key 1", "type anna", "key enter", "key f",
                             "type tea and co", "key enter", "key 1", "key y", "key a", "key space"})
        at(step, 80);
    at("key #", 40);  // still water
    at("shot start.png", 40);
    // Each turn change runs the days, turns the wheels and may show a page of
    // 500 ticks (about 1,930 frames) before the map comes back.
    for (int t = 0; t < TURNS; ++t) {
        at("key tab", 10);
        for (int k = 0; k < SHOTS_PER_TURN; ++k) at("shot t" + std::to_string(t) + "-" + std::to_string(k) + ".png", 400);
    }
    at("quit", 1);
    std::ofstream(dir.path / "script.txt") << script.str();

    Child child(RUNNER, {"script.txt"}, {}, dir.str());
    const int status = child.wait(std::chrono::seconds(240));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    Shot start, last;
    ASSERT_TRUE(start.read(dir.path / "start.png"));
    ASSERT_TRUE(last.read(dir.path / ("t" + std::to_string(TURNS - 1) + "-" + std::to_string(SHOTS_PER_TURN - 1) + ".png")));
    int pages = 0;
    for (int t = 0; t < TURNS; ++t)
        for (int k = 0; k < SHOTS_PER_TURN; ++k) {
            Shot s;
            ASSERT_TRUE(s.read(dir.path / ("t" + std::to_string(t) + "-" + std::to_string(k) + ".png")));
            pages += is_news_page(s);
        }
    EXPECT_GT(pages, 0);
    EXPECT_FALSE(is_news_page(start));
    EXPECT_FALSE(is_news_page(last));
    // The map came back, and its year wheel (right of the month) stands elsewhere.
    EXPECT_TRUE(same_region(start, last, 0, 170, 80, 200));  // the cash: nothing was spent
    EXPECT_FALSE(same_region(start, last, 275, 10, 316, 26));
}
