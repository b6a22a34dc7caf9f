// The ship status screen played through the real program: a saved game of one
// captain with two crewed ships in port is loaded, F5 opens the screen, and
// the crew page sets the first ship's pace, option and wage, then lowers the
// second one's wage until its crew leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "state/image.h"
#include "state/wear_rules.h"
#include "support/child.h"
#include "support/play_script.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int FIRST = 0, SECOND = 2;  // the two ships' slots

ShipRecord crewed_ship(const GameState& s, const char* name, uint8_t wage) {
    ShipRecord ship{};
    static_cast<ShipTemplate&>(ship) = ship_type_record(s, 1).ship_template;
    std::memcpy(ship.ship_name, name, std::strlen(name));
    ship.location = 1;
    ship.ship_state = SHIP_IN_SERVICE;
    ship.hull_damage = ship.fouling = ship.rigging_damage = 0;
    ship.crew_fitness = 80;
    ship.crew_experience = 0;
    ship.wage_level = wage;
    ship.pace_setting = 1;
    ship.purse = 1000;
    ship.wages_owed = 120;
    return ship;
}

// A one-captain game in the data directory's save list, under the name "crew".
void write_game(const fs::path& data, const GameState& s) {
    std::ofstream(data / "GAME" / "crew.pac", std::ios::binary)
        .write(reinterpret_cast<const char*>(&s), SAVE_STATE_SIZE);
    std::vector<char> names(110, 0);
    std::memcpy(names.data(), "crew", 4);
    std::ofstream(data / "GAM.PAC", std::ios::binary).write(names.data(), std::streamsize(names.size()));
}

GameState one_captain(uint8_t second_wage) {
    GameState s = builtin_game_state();
    GameHeader& h = s.header;
    h.players_in_game = 1;
    h.current_player_index = 0;
    h.current_player_record = player_record_offset(0);
    for (int i = 0; i < 4; ++i) h.turn_order[i] = 0;
    h.turn_position = 0;
    for (int k = 1; k < 4; ++k) std::memset(s.player_table[k].player_name, 0, PLAYER_NAME_LENGTH);
    PlayerRecord& p = s.player_table[0];
    p.ships[FIRST] = crewed_ship(s, "swift", 30);
    p.ships[SECOND] = crewed_ship(s, "plodder", second_wage);
    return s;
}

}  // namespace

TEST(StatusPlay, TheCrewPageSetsOneShipAndLowersTheOthersWageUntilItsCrewLeaves) {
    if (!sample_data_built()) GTEST_SKIP() << "no sample data in " SEALANES_BUILD_DIR;
    TempDir dir;
    const fs::path data = dir.path / "GR_VESK";
    fs::copy(fs::path(SEALANES_BUILD_DIR) / "GR_VESK", data, fs::copy_options::recursive);

    // The second crew takes its wage, but not three less.
    Rig rules;
    const GameState probe = one_captain(0);
    uint8_t wage = 3;
    while (compute_crew_pay_satisfaction(rules.g, probe.player_table[0].ships[SECOND], wage) == 0) ++wage;
    const GameState start = one_captain(wage);
    ASSERT_TRUE(is_game_state_sound(start));
    write_game(data, start);

    PlayScript script;
    auto at = [&](const std::string& what, int gap = 40) { script.at(what, gap); };
    auto shot = [&](const std::string& name) { at("shot " + (dir.path / name).string(), 20); };
    script.frame = 1800;
    at("key space", 400);
    at("key y", 80);  // load
    at("click 140 53");
    at("click 82 172", 120);
    at("key F5", 60);
    shot("voyage.png");
    at("click 160 184");  // the crew page
    shot("crew.png");
    for (const char* button : {"click 272 150", "click 272 123", "click 286 137"})  // option, pace, wage up
        at(button);
    shot("first-set.png");
    at("click 160 80");  // the next ship, on the same page
    at("click 286 137");  // its wage up, then down till its crew leaves
    for (int i = 0; i < 3; ++i) at("click 190 137");
    shot("crew-gone.png");
    at("click 190 137");  // no crew: nothing to set
    at("click 261 182", 120);  // leave
    at("quit");

    Rig rig;
    ASSERT_TRUE(played(rig, script, data.string()));
    const PlayerRecord& p = rig.g.state.image.player_table[0];
    EXPECT_EQ(rig.g.core.current_screen, SCREEN_MAP);
    const ShipRecord& first = p.ships[FIRST];
    EXPECT_EQ(+first.wage_level, 33);
    EXPECT_EQ(+first.pace_setting, 0x82);
    EXPECT_EQ(+first.crew_fitness, 80);
    const ShipRecord& second = p.ships[SECOND];
    EXPECT_EQ(+second.wage_level, 0);
    EXPECT_EQ(+second.pace_setting, 0);
    EXPECT_EQ(+second.crew_fitness, 0);
    EXPECT_EQ(+second.wages_owed, 0);
    EXPECT_EQ(+second.purse, 1000 - 120);  // its wages paid as it left
    for (const char* name : {"voyage.png", "crew.png", "first-set.png", "crew-gone.png"})
        EXPECT_TRUE(fs::exists(dir.path / name)) << name;
}
