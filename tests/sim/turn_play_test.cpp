// Two players in the real program: turns end on the map, the days run, the
// date wheels turn and the first player's map comes back with the new date.
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <sstream>

#include "support/child.h"
#include "support/temp_dir.h"

namespace {

const std::string RUNNER = std::string(SEALANES_BUILD_DIR) + "/sealanes-headless";
constexpr int CYCLES = 4;
// A screen change drops the keys of its first frames: the keys come well apart.
constexpr int CYCLE_FRAMES = 1500;  // a turn change, with any news, ends well within it
constexpr int FIRST_TURN = 2000;    // the map of the first turn is up by then

// The date wheels' area of a shot, row by row as RGB.
std::vector<uint8_t> wheel_area(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    std::vector<uint8_t> area;
    for (int y = 12; y < 12 + 13; ++y)
        area.insert(area.end(), rgb.begin() + (y * 320 + 238) * 3, rgb.begin() + (y * 320 + 306) * 3);
    return area;
}

// From the start menu through the set-up of two players and the two opening
// auctions, each ended by Esc without a bid, to the first map.
std::string new_game_of_two() {
    const char* keys[] = {"key n",         "key 2",     "type anna", "key enter", "key f", "type tea and co",
                          "key enter",     "key 1",     "key y",     "type bob",  "key enter", "key m",
                          "type bob lines", "key enter", "key 4",     "key y",     "key a",     "key space"};
    std::ostringstream s;
    s << "at 400 key space\n";  // skips the intro
    int frame = 900;
    for (const char* k : keys) s << "at " << (frame += 40) << " " << k << "\n";
    s << "at 1700 key esc\nat 1900 key esc\n";
    return s.str();
}

}  // namespace

TEST(TurnPlay, TwoPlayersEndTheirTurnsAndTheDaysMoveTheDate) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    TempDir dir;
    std::ostringstream script;
    script << new_game_of_two();
    for (int c = 0; c < CYCLES; ++c) {
        const int start = FIRST_TURN + c * CYCLE_FRAMES;
        script << "at " << start << " shot first" << c << ".png\n";
        script << "at " << start + 10 << " key tab\n";
        script << "at " << start + 390 << " shot second" << c << ".png\n";
        if (c + 1 < CYCLES) script << "at " << start + 400 << " key tab\n";
        else  // the map's end-of-turn button; the pointer then leaves the wheels
            script << "at " << start + 400 << " click 270 20\nat " << start + 410 << " move 0 0\n";
    }
    const int end = FIRST_TURN + CYCLES * CYCLE_FRAMES;
    script << "at " << end << " shot first" << CYCLES << ".png\n";
    script << "at " << end + 10 << " quit\n";
    std::ofstream(dir.path / "script.txt") << script.str();

    Child child(RUNNER, {"script.txt"}, {}, dir.str());
    const int status = child.wait(std::chrono::seconds(240));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::vector<std::vector<uint8_t>> dates;
    for (int c = 0; c <= CYCLES; ++c) {
        const std::vector<uint8_t> first = wheel_area((dir.path / ("first" + std::to_string(c) + ".png")).string());
        ASSERT_FALSE(first.empty()) << c;
        dates.push_back(first);
        if (c == CYCLES) break;
        const std::vector<uint8_t> second = wheel_area((dir.path / ("second" + std::to_string(c) + ".png")).string());
        EXPECT_EQ(second, first) << "the second player's turn keeps the date, cycle " << c;
    }
    for (int c = 0; c < CYCLES; ++c) EXPECT_NE(dates[c + 1], dates[c]) << "the days of cycle " << c << " move the date";
}
