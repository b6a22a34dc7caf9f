// The best voyages and the end of a game played through the real program on
// the headless runner: a new game to the records screen and back, then a
// saved game on its last day loaded, its turns ended, the ranking clicked
// through to the options screen, and a second start that keeps the table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "flow/flow_vars.h"
#include "state/image.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const std::string RUNNER = std::string(SEALANES_BUILD_DIR) + "/sealanes-headless";

// The sample data copied, so that the runs' files stay in the test's directory.
struct Play {
    TempDir dir;
    fs::path data = dir.path / "GR_VESK";
    Play() { fs::copy(fs::path(SEALANES_BUILD_DIR) / "GR_VESK", data, fs::copy_options::recursive); }

    int run(const std::string& script) const {
        std::ofstream(dir.path / "script.txt") << script;
        Child child(RUNNER, {"script.txt", data.string()}, {}, dir.str());
        const int status = child.wait(std::chrono::seconds(300));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    Bytes shot(const std::string& name) const { return dir.read(name); }
};

// The intro's last picture waits for a key; the start menu follows.
const std::string START = "at 1800 key space\n";

TEST(RecordsPlay, FromANewGameToTheRecordsScreenThroughAllSevenAndBack) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    Play play;
    std::string script = START +
                         "at 2260 key n\nat 2300 key 1\nat 2340 type ann\nat 2360 key enter\n"
                         "at 2400 key f\nat 2440 type ann lines\nat 2480 key enter\nat 2520 key 1\n"
                         "at 2560 key y\nat 2600 key a\nat 2640 key space\n"
                         "at 2800 shot map.png\nat 2820 click 252 184\nat 2860 move 114 166\n";
    // Each page shot, with the pointer on the next-record button, before that
    // button is clicked; the eighth is the first again.
    for (int page = 0; page < 8; ++page) {
        const int frame = 2900 + 60 * page;
        script += "at " + std::to_string(frame) + " shot page" + std::to_string(page) + ".png\n";
        script += "at " + std::to_string(frame + 20) + " click 114 166\n";
    }
    script += "at 3420 click 211 166\nat 3520 shot back.png\nat 3530 quit\n";
    ASSERT_EQ(play.run(script), 0);

    for (int page = 1; page < 7; ++page)
        EXPECT_NE(play.shot("page" + std::to_string(page) + ".png"), play.shot("page0.png")) << page;
    EXPECT_NE(play.shot("page6.png"), play.shot("page5.png"));
    EXPECT_EQ(play.shot("page7.png"), play.shot("page0.png"));
    EXPECT_NE(play.shot("page0.png"), play.shot("map.png"));
    // The back button leaves the screen.
    EXPECT_FALSE(play.shot("back.png").empty());
    EXPECT_NE(play.shot("back.png"), play.shot("page7.png"));
}

// Two captains on 31 December 1858 of a five-year game, the first rich
// enough for the top of the table.
void write_last_day_game(const Play& play) {
    GameState s = builtin_game_state();
    GameHeader& h = s.header;
    h.date_day = 31;
    h.date_month = 11;
    h.date_year = 1858;
    h.end_year = 1859;
    h.year_ticks = 65335 - 179;
    h.players_in_game = 2;
    h.current_player_index = 0;
    h.current_player_record = image_offset_of(s, &s.player_table[0]);
    const uint16_t order[4] = {0, 1, 1, 1};
    for (int i = 0; i < 4; ++i) h.turn_order[i] = order[i];
    h.turn_position = 0;
    for (int k = 2; k < 4; ++k) std::memset(s.player_table[k].player_name, 0, PLAYER_NAME_LENGTH);
    s.player_table[0].offices[0].office_cash = 5'000'000;
    ASSERT_TRUE(is_game_state_sound(s));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&s);
    std::ofstream(play.data / "GAME" / "end.pac", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes), SAVE_STATE_SIZE);
    Bytes names(110, 0);
    std::memcpy(names.data(), "end", 3);
    std::ofstream(play.data / "GAM.PAC", std::ios::binary)
        .write(reinterpret_cast<const char*>(names.data()), std::streamsize(names.size()));
}

HallOfFame read_table(const fs::path& file) {
    HallOfFame t{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(t.data()), HALL_OF_FAME_SIZE);
    EXPECT_EQ(fs::file_size(file), HALL_OF_FAME_SIZE);
    return t;
}

// Load "end" from the start menu, end both turns, click the two place pages
// and the table, and stop on the options screen.
const std::string END_GAME = START +
                             "at 2200 key y\nat 2280 click 140 53\nat 2320 click 82 172\n"
                             "at 2400 shot map1.png\nat 2420 key tab\nat 2500 shot map2.png\nat 2520 key tab\n"
                             "at 2600 shot place1.png\nat 2620 click 160 100\n"
                             "at 2700 shot place2.png\nat 2720 click 160 100\n"
                             "at 2800 shot table.png\nat 2820 click 160 100\n"
                             "at 2950 shot options.png\nat 2970 quit\n";

TEST(RecordsPlay, TheLastDayRanksTheCaptainsAndTheTableLastsToTheNextStart) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    Play play;
    write_last_day_game(play);
    const fs::path file = play.data / "QTEIL.PAC";
    fs::remove(file);
    ASSERT_EQ(play.run(END_GAME), 0);

    // Two different place pages, the table, then the options screen.
    EXPECT_NE(play.shot("map2.png"), play.shot("map1.png"));
    EXPECT_NE(play.shot("place1.png"), play.shot("map2.png"));
    EXPECT_NE(play.shot("place2.png"), play.shot("place1.png"));
    EXPECT_NE(play.shot("table.png"), play.shot("place2.png"));
    EXPECT_NE(play.shot("options.png"), play.shot("table.png"));

    // The first captain's company heads the table; the built-in ones move down.
    ASSERT_TRUE(fs::exists(file));
    const HallOfFame first = read_table(file);
    const HallOfFame& builtin = builtin_hall_of_fame();
    EXPECT_STREQ(reinterpret_cast<const char*>(first[0].company_name), "kell & co");
    EXPECT_GT(+first[0].final_worth, +builtin[0].final_worth);
    for (int k = 1; k < HALL_OF_FAME_ENTRIES; ++k)
        EXPECT_EQ(0, std::memcmp(&first[size_t(k)], &builtin[size_t(k - 1)], sizeof(HallOfFameEntry))) << k;
    const Bytes first_table_page = play.shot("table.png");

    // A second start reads the table: the same game again enters below its
    // equal, and the table page shows both.
    ASSERT_EQ(play.run(END_GAME), 0);
    const HallOfFame second = read_table(file);
    EXPECT_EQ(0, std::memcmp(&second[0], &first[0], sizeof(HallOfFameEntry)));
    EXPECT_EQ(0, std::memcmp(&second[1], &first[0], sizeof(HallOfFameEntry)));
    for (int k = 2; k < HALL_OF_FAME_ENTRIES; ++k)
        EXPECT_EQ(0, std::memcmp(&second[size_t(k)], &first[size_t(k - 1)], sizeof(HallOfFameEntry))) << k;
    EXPECT_NE(play.shot("table.png"), first_table_page);
}

}  // namespace
