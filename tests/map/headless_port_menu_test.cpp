// The real program, played headless: the port menu over port 1, closed by a
// click elsewhere; its first icon, the port's view, closed over another port's
// square; a left click on a port with neither ship nor office opens its view.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "map/headless_shots.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace {

// The menu's row over port 1, with a margin.
bool same_row(const Shot& a, const Shot& b) { return agree(a, b, 88, 45, 172, 69); }
// The view's text panel, clear of the pointer's places.
bool same_panel(const Shot& a, const Shot& b) { return agree(a, b, 190, 70, 300, 140); }
// The view's port picture.
bool same_picture(const Shot& a, const Shot& b) { return agree(a, b, 28, 26, 132, 97); }

}  // namespace

TEST(HeadlessPortMenu, OpensClosesAndShowsThePortsView) {
    TempDir dir;
    RunnerScript s;
    s.start_new_game();
    s.at("shot map.png", 40);
    s.at("click 130 39 right", 30);  // port 1's square
    s.at("shot menu.png", 30);
    s.at("click 250 120", 30);  // anywhere else
    s.at("shot closed.png", 30);
    s.at("click 130 39 right", 30);
    s.at("click 100 57", 40);  // the first icon
    s.at("shot view-1.png", 40);
    s.at("click 167 45", 60);  // closes the view over port 3's square
    s.at("shot after-view.png", 40);
    s.at("click 167 45", 60);  // port 3: no ship, no office
    s.at("shot view-3.png", 40);
    s.at("click 60 185", 60);  // closes it over the cash line
    s.at("shot end.png", 20);
    s.at("quit");
    std::ofstream(dir.path / "script.txt") << s.text;

    Child child(RUNNER, {"script.txt"}, {}, dir.str());
    const int status = child.wait(std::chrono::seconds(120));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::map<std::string, Shot> shots;
    for (const char* name : {"map", "menu", "closed", "view-1", "after-view", "view-3", "end"})
        ASSERT_TRUE(shots[name].read(dir.path / (std::string(name) + ".png"))) << name;

    EXPECT_FALSE(same_row(shots["menu"], shots["map"]));
    EXPECT_TRUE(same_row(shots["closed"], shots["map"]));
    EXPECT_FALSE(same_panel(shots["view-1"], shots["map"]));
    EXPECT_TRUE(same_panel(shots["after-view"], shots["map"]));  // the closing click opened nothing
    EXPECT_FALSE(same_picture(shots["view-3"], shots["view-1"]));
    EXPECT_TRUE(same_panel(shots["end"], shots["map"]));
}
