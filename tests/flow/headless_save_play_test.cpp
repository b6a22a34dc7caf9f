// The real program played headless: a new game of two through both auctions
// to the map, saved from the map's options button, and loaded in a second run
// from the start menu.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "core/display.h"
#include "map/headless_shots.h"
#include "state/image.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace {

uint32_t colour_at(const Shot& s, int x, int y) {
    const uint8_t* p = &s.rgb[(size_t(y) * 320 + size_t(x)) * 3];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// The water's colours, as a shot shows them: they turn on each drawn page, so
// two runs show the water in other colours of these.
std::set<uint32_t> cycled_colours() {
    std::ifstream in(std::string(SEALANES_BUILD_DIR) + "/GR_VESK/COL.TAB", std::ios::binary);
    std::vector<uint8_t> palette(768);
    in.read(reinterpret_cast<char*>(palette.data()), 768);
    std::set<uint32_t> out;
    for (int i = CYCLED_COLOUR_FIRST; i < CYCLED_COLOUR_FIRST + CYCLED_COLOUR_COUNT; ++i) {
        uint32_t rgb = 0;
        for (int k = 0; k < 3; ++k) {
            const uint8_t v = palette[size_t(3 * i + k)] & 63;
            rgb = rgb << 8 | uint32_t(v << 2 | v >> 4);
        }
        out.insert(rgb);
    }
    return out;
}

// The map window, the date and the cash box: alike but for the water's colours.
bool same_map(const Shot& a, const Shot& b) {
    static const std::set<uint32_t> water = cycled_colours();
    for (int y = 14; y < 96; ++y)
        for (int x = 80; x < 316; ++x) {
            const uint32_t ca = colour_at(a, x, y), cb = colour_at(b, x, y);
            if (ca != cb && !(water.contains(ca) && water.contains(cb))) return false;
        }
    return agree(a, b, 230, 8, 300, 34) && agree(a, b, 10, 168, 115, 188);
}

// Runs the script on the directory's own data; whether the run ended at its quit.
bool runs_to_its_end(const TempDir& dir, const std::string& script) {
    std::ofstream(dir.path / "script.txt") << script;
    Child child(RUNNER, {"script.txt", (dir.path / "GR_VESK").string()}, {}, dir.str());
    const int status = child.wait(std::chrono::seconds(120));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(HeadlessSavePlay, AGameSavedFromTheMapLoadsFromTheStartMenuToTheSameMap) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    TempDir first;
    std::filesystem::copy(std::string(SEALANES_BUILD_DIR) + "/GR_VESK", first.path / "GR_VESK",
                          std::filesystem::copy_options::recursive);
    RunnerScript s;
    for (const char* step : {"key space", "key n", "key n", "key 2", "type ann", "key enter", "key f", "type tea",
                             "key enter", "key 1", "key y", "type bob", "key enter", "key m", "type rum",
                             "key enter", "key 2", "key y", "key a"})
        s.at(step);
    s.at("key space", 140);
    // The first auction: a bid by each bidder, then the calls end it.
    s.at("click 50 184", 200);
    s.at("click 186 184", 3400);
    // The second: a bid by the second bidder, then Esc.
    s.at("click 186 184", 200);
    s.at("key esc", 300);
    s.at("key #", 60);
    s.at("shot map.png", 20);
    // The options button; a name typed and saved, the news films twice, a
    // second save deleted, the first name chosen again, and back.
    s.at("click 295 173", 120);
    s.at("shot options.png", 20);
    for (const char* step : {"click 150 172", "type voyage", "key enter", "click 225 172", "click 190 189",
                             "click 190 189", "click 150 172", "type x", "key enter", "click 225 172",
                             "click 150 158", "click 140 53"})
        s.at(step, 40);
    s.at("shot options-end.png", 10);
    s.at("click 265 189", 120);
    s.at("move 186 184", 80);
    s.at("shot map-back.png", 20);
    s.at("quit");
    ASSERT_TRUE(runs_to_its_end(first, s.text));

    const std::vector<uint8_t> saved = first.read("GR_VESK/GAME/voyage.pac");
    ASSERT_EQ(saved.size(), SAVE_STATE_SIZE);
    EXPECT_FALSE(std::filesystem::exists(first.path / "GR_VESK/GAME/voyagex.pac"));
    GameState image;
    ASSERT_TRUE(read_game_state(image, saved));
    // The running game: two captains, the auctions' ships in the second's home port.
    EXPECT_EQ(+image.header.players_in_game, 2);
    EXPECT_EQ(std::strcmp(reinterpret_cast<const char*>(image.player_table[0].player_name), "ann"), 0);
    EXPECT_EQ(std::strcmp(reinterpret_cast<const char*>(image.player_table[1].company_name), "rum"), 0);
    EXPECT_NE(+image.player_table[1].ships[0].location, 0);
    EXPECT_NE(+image.player_table[1].ships[1].location, 0);
    EXPECT_EQ(+image.header.news_films_off, 0);  // the news films button twice

    // A second run loads it from the start menu.
    TempDir second;
    std::filesystem::copy(first.path / "GR_VESK", second.path / "GR_VESK", std::filesystem::copy_options::recursive);
    RunnerScript l;
    l.at("key space", 120);
    l.at("key y", 120);
    l.at("shot load.png", 20);
    l.at("click 140 53", 40);
    l.at("click 82 172", 120);
    l.at("key #", 60);
    l.at("move 186 184", 20);
    l.at("shot map.png", 20);
    l.at("quit");
    ASSERT_TRUE(runs_to_its_end(second, l.text));

    std::map<std::string, Shot> shots;
    for (const char* name : {"map", "options", "options-end", "map-back"})
        ASSERT_TRUE(shots[name].read(first.path / (std::string(name) + ".png"))) << name;
    ASSERT_TRUE(shots["load"].read(second.path / "load.png"));
    ASSERT_TRUE(shots["loaded"].read(second.path / "map.png"));
    EXPECT_FALSE(same_map(shots["map"], shots["options"]));
    EXPECT_TRUE(same_map(shots["map"], shots["map-back"]));
    EXPECT_FALSE(same_map(shots["map"], shots["load"]));
    EXPECT_TRUE(same_map(shots["map"], shots["loaded"]));
    EXPECT_EQ(second.read("GR_VESK/GAME/voyage.pac"), saved);  // a load writes nothing
}
