// The start menu driven by scripted keys: the pages' keys and limits, the
// new game it sets up, and the load path.
#include <gtest/gtest.h>

#include <cstring>

#include "core/display.h"
#include "core/timer.h"
#include "ui/pointer.h"
#include "flow/fixture.h"
#include "flow/start.h"
#include "game.h"
#include "state/image.h"
#include "ui/context.h"

namespace {

struct StartMenu : FlowRig {
    StartMenu() {
        install_start_menu_data(*this);
        set_planar_video_mode(g);
        init_mouse(g);
        hook_timer_tick(g);  // the auctions of a game of two end on their calls
        host.quit_at(20000);  // a dialogue left waiting fails instead of hanging
    }
    // Runs the menu on the steps; false when it was still waiting at the end.
    bool run(const KeySteps& steps) {
        schedule_keys(host, steps, m.frame_number() + 10, 30);
        return exit_code_of([&] { run_start_menu(g); }) == -1;
    }
    GameState& image() { return g.state.image; }
    PlayerRecord& player(int k) { return g.state.image.player_table[k]; }
};

// Record fields are packed: the checks take their values (+field), never a
// reference to them.
std::string name_of(const uint8_t* field, size_t size) {
    return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), size));
}

// A new game of one player from the first page to the closing page.
KeySteps one_player(const std::string& home_port_key, const std::string& length_key) {
    return {"n", "1", "type:anna", "enter", "f", "type:tea and co", "enter", home_port_key, "y",
            length_key, "space"};
}

TEST(StartMenu, HomePortKeysGivePorts1_2_5_14_15) {
    const std::vector<std::pair<std::string, uint16_t>> cases = {
        {"1", 1}, {"2", 2}, {"3", 5}, {"4", 14}, {"5", 15}};
    for (const auto& [key, port] : cases) {
        SCOPED_TRACE(key);
        StartMenu r;
        ASSERT_TRUE(r.run(one_player(key, "a")));
        EXPECT_EQ(+r.player(0).offices[0].office_port, port);
        EXPECT_EQ(+r.player(0).event_map_section, 2);
        EXPECT_EQ(r.g.state.current_port_index, port - 1);
    }
}

TEST(StartMenu, GameLengthsGiveTheEndYearAndTheStartingCash) {
    struct Case {
        std::string key;
        uint16_t end_year;
        int32_t cash;
    };
    const std::vector<Case> cases = {{"a", 1859, 70000},  {"b", 1864, 70000}, {"c", 1869, 70000},
                                     {"d", 1874, 70000},  {"e", 1880, 70000}, {"f", 1859, 120000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        StartMenu r;
        ASSERT_TRUE(r.run(one_player("1", c.key)));
        EXPECT_EQ(+r.image().header.end_year, c.end_year);
        // Every head office, also those of the records out of the game, and every budget.
        for (int k = 0; k < PLAYER_COUNT; ++k) {
            EXPECT_EQ(+r.player(k).offices[0].office_cash, c.cash) << k;
            EXPECT_EQ(r.g.flow.bidders[size_t(k)].budget, c.cash) << k;
        }
    }
}

TEST(StartMenu, KeysAPageDoesNotTakeAreDropped) {
    StartMenu r;
    // 'Y' is not 'y': a new game. Then keys no page takes, among them digits
    // and capitals in the names.
    ASSERT_TRUE(r.run({"shift+y", "0", "5", "x", "2",                        // players
                       "type: An2na", "enter", "x", "M",  "m",               // captain 1: man
                       "type:blue 9star", "enter", "6", "0", "2",            // company, port 2
                       "shift+y", "y",                                        // confirmed
                       "type:bea", "enter", "f", "type:red", "enter", "5", "y",
                       "g", "shift+a", "b", "space"}));
    EXPECT_EQ(+r.image().header.players_in_game, 2);
    EXPECT_EQ(name_of(r.player(0).player_name, 10), "nna");
    EXPECT_EQ(+r.player(0).gender, 1);
    EXPECT_EQ(name_of(r.player(0).company_name, 16), "blue star");
    EXPECT_EQ(+r.player(0).offices[0].office_port, 2);
    EXPECT_EQ(name_of(r.player(1).player_name, 10), "bea");
    EXPECT_EQ(+r.player(1).gender, 0);
    EXPECT_EQ(+r.player(1).offices[0].office_port, 15);
    EXPECT_EQ(+r.image().header.end_year, 1864);
}

TEST(StartMenu, NamesKeepEightAndCompaniesThirteenCharacters) {
    StartMenu r;
    ASSERT_TRUE(r.run({"n", "1", "type:abcdefghijkl", "enter", "m", "type:abcdefghijklmnopqr",
                       "enter", "1", "y", "a", "space"}));
    const PlayerRecord& p = r.player(0);
    EXPECT_EQ(name_of(p.player_name, 10), "abcdefgh");
    EXPECT_EQ(name_of(p.company_name, 16), "abcdefghijklm");
    // Zero-terminated within their fields, nothing behind the name.
    EXPECT_TRUE(std::all_of(p.player_name + 8, p.player_name + 10, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(p.company_name + 13, p.company_name + 16, [](uint8_t b) { return b == 0; }));
}

TEST(StartMenu, AnEmptyNameIsRefusedAndBackspaceTakesBack) {
    StartMenu r;
    ASSERT_TRUE(r.run({"n", "1", "enter", "type:abx", "backspace", "type:c", "enter", "m",
                       "type:co", "enter", "1", "y", "a", "space"}));
    EXPECT_EQ(name_of(r.player(0).player_name, 10), "abc");
}

TEST(StartMenu, NoOnTheConfirmationAsksTheSamePlayerAgainWithAnEmptyField) {
    StartMenu r;
    ASSERT_TRUE(r.run({"n", "2",
                       "type:anna", "enter", "f", "type:first", "enter", "3", "n",  // asked again
                       "type:bo", "enter", "m", "type:second", "enter", "4", "y",
                       "type:cy", "enter", "f", "type:third", "enter", "1", "y", "c", "space"}));
    EXPECT_EQ(+r.image().header.players_in_game, 2);
    EXPECT_EQ(name_of(r.player(0).player_name, 10), "bo");
    EXPECT_EQ(+r.player(0).gender, 1);
    EXPECT_EQ(name_of(r.player(0).company_name, 16), "second");
    EXPECT_EQ(+r.player(0).offices[0].office_port, 14);
    EXPECT_EQ(name_of(r.player(1).player_name, 10), "cy");
    EXPECT_EQ(+r.player(1).offices[0].office_port, 1);
}

// The new game is the built-in state with exactly the set-up's fields written.
TEST(StartMenu, ANewGameStartsFromTheBuiltInStateWhateverCameBefore) {
    StartMenu r;
    // An earlier game in this run, and a DEF.PAC that is not ours.
    r.image().header.date_year = 1870;
    r.image().port_table[3].port_status = 9;
    r.player(3).loan_debt = 5000;
    r.g.state.goods_table[4].demand_rate = 1;
    r.g.state.sea_segments[CANAL_SEGMENT - 1].node_b = CANAL_NODE_OPEN;
    r.g.state.sea_segments[7].weather_state = 0x40;
    r.g.sim.season_bit = 0x04;
    r.g.sim.month_lengths[1] = 29;
    r.g.sim.demand_shock_countdown = 7;
    r.write("DEF.PAC", Bytes(SAVE_STATE_SIZE, 0x55));

    ASSERT_TRUE(r.run({"n", "2", "type:anna", "enter", "f", "type:tea", "enter", "2", "y",
                       "type:bo", "enter", "m", "type:rum", "enter", "5", "y", "d", "space"}));

    GameState want = builtin_game_state();
    want.header.players_in_game = 2;
    want.header.end_year = START_YEAR + 20;
    want.header.current_player_index = 0;
    want.header.current_player_record = player_record_offset(0);
    want.header.map_section = r.image().header.map_section;  // the map's own answer
    const char* names[2][2] = {{"anna", "tea"}, {"bo", "rum"}};
    const uint16_t ports[2] = {2, 15};
    for (int k = 0; k < PLAYER_COUNT; ++k) {
        PlayerRecord& p = want.player_table[k];
        if (k < 2) {
            std::fill(std::begin(p.player_name), std::end(p.player_name), uint8_t(0));
            std::fill(std::begin(p.company_name), std::end(p.company_name), uint8_t(0));
            std::memcpy(p.player_name, names[k][0], std::strlen(names[k][0]));
            std::memcpy(p.company_name, names[k][1], std::strlen(names[k][1]));
            p.gender = k == 1 ? 1 : 0;
            p.event_map_section = 2;
            p.offices[0].office_port = ports[k];
        } else {
            p.player_name[0] = p.player_name[1] = 0;  // out of the game
        }
        p.offices[0].office_cash = START_CASH;
    }
    EXPECT_EQ(std::memcmp(&want, &r.image(), sizeof want), 0);
    EXPECT_EQ(std::memcmp(&r.g.state.goods_table, &builtin_goods_table(), sizeof(GoodsTable)), 0);
    EXPECT_EQ(std::memcmp(&r.g.state.sea_segments, &builtin_sea_segments(), sizeof(SeaSegmentTable)), 0);
    // What the image does not hold is that of 1 January 1854 again.
    EXPECT_EQ(r.g.sim.season_bit, 0x80);
    EXPECT_EQ(r.g.sim.month_lengths[1], 28);
    EXPECT_EQ(r.g.sim.demand_shock_countdown, 0);
    EXPECT_NE(r.g.core.current_screen, SCREEN_START);  // the auctions followed the set-up
    EXPECT_EQ(current_item(r.g), 0x377);  // the last player set up is a man
}

TEST(StartMenu, OnlyLowerCaseYOnTheFirstPageGoesToTheOptionsScreen) {
    StartMenu r;
    GameState saved = builtin_game_state();
    saved.header.date_year = 1870;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&saved);
    r.write("GAME/old.pac", Bytes(bytes, bytes + SAVE_STATE_SIZE));
    Bytes list(110, 0);
    std::memcpy(list.data(), "old", 3);
    r.write("GAM.PAC", list);
    // 'y', then the listed name and the load button.
    const uint64_t at = r.m.frame_number() + 10;
    schedule_keys(r.host, {"y"}, at);
    r.host.click_at(at + 40, 140, 53);
    r.host.click_at(at + 60, 82, 172);
    ASSERT_EQ(r.exit_code_of([&] { run_start_menu(r.g); }), -1);
    // The options screen ran as the menu's dialogue and loaded: no set-up,
    // the flag is cleared again.
    EXPECT_EQ(options_caller_flag(r.g), 0);
    EXPECT_EQ(+r.image().header.date_year, 1870);
    EXPECT_TRUE(r.g.flow.game_in_progress);
}

TEST(StartMenu, PagesAreTheStartPictureWithTheirTexts) {
    StartMenu r;
    schedule_keys(r.host, {"n"}, r.m.frame_number() + 10);
    // Waiting on the players page: only START.PAC and the page's text.
    r.host.quit_at(r.m.frame_number() + 30);
    EXPECT_EQ(r.exit_code_of([&] { run_start_menu(r.g); }), 0);
    const uint8_t* shown = r.m.shown_indices();
    size_t differ = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (shown[y * 320 + x] != r.g.core.back_buffer[size_t(y * 320 + x)]) {
                ++differ;
                EXPECT_TRUE(y >= 90 && y < 99 && x > 40 && x < 260) << x << ", " << y;
                EXPECT_TRUE(shown[y * 320 + x] == 0x16 || shown[y * 320 + x] == 0xC4);
            }
    EXPECT_GT(differ, 100u);
}

}  // namespace
