// A new game played through its set-up and both auctions, saved from the
// options screen, and loaded again in a fresh program from the start menu.
#include <gtest/gtest.h>

#include "flow/game_flow.h"
#include "flow/rooms_fixture.h"
#include "flow/start.h"
#include "ui/context.h"

namespace {

constexpr Click BIDDER_1{50, 184}, BIDDER_2{186, 184};

TEST(WholePlay, ANewGameAuctionedSavedAndLoadedAgainIsTheSameGame) {
    RoomRig first;
    first.g.flow.game_in_progress = false;  // a program just started
    // Set-up of two players, then the first auction: a bid by each bidder,
    // ended by the calls; the second: a bid by the second, ended by Esc.
    KeySteps setup = {"n", "2", "type:ann", "enter", "f", "type:tea", "enter", "1", "y",
                      "type:bob", "enter", "m", "type:rum", "enter", "2", "y", "a", "space"};
    const uint64_t start = first.m.frame_number() + 10;
    schedule_keys(first.host, setup, start, 20);
    const uint64_t auction = start + 20 * setup.size() + 40;
    first.host.click_at(auction + 100, BIDDER_1.x, BIDDER_1.y);
    first.host.click_at(auction + 300, BIDDER_2.x, BIDDER_2.y);
    const uint64_t second = auction + 300 + 3200;  // nine calls later, the next auction
    first.host.click_at(second, BIDDER_2.x, BIDDER_2.y);
    schedule_keys(first.host, {"esc"}, second + 200, 1);
    ASSERT_EQ(first.exit_code_of([&] { run_start_menu(first.g); }), -1);

    const GameState& image = first.g.state.image;
    const PlayerRecord& bob = image.player_table[1];
    // Bob won both auctions: two ships in his home port, paid from his budget.
    EXPECT_EQ(+bob.ships[0].location, 2);
    EXPECT_EQ(+bob.ships[1].location, 2);
    EXPECT_EQ(+bob.ships[0].hull_damage, 9);
    EXPECT_EQ(image.player_table[0].ships[0].ship_name[0], 0);
    EXPECT_LT(+bob.offices[0].office_cash, START_CASH);
    EXPECT_EQ(+bob.offices[0].office_cash, first.g.flow.bidders[1].budget);

    // The map's options button: save under a typed name, the news films
    // twice, then a delete of a second save.
    first.schedule({click({150, 172}), type("voyage"), key("enter"), click({225, 172}),
                    click({190, 189}), click({190, 189}),
                    click({150, 172}), type("x"), key("enter"), click({225, 172}),
                    click({150, 158}),
                    click({140, 53}), click({265, 189})});
    ASSERT_EQ(first.exit_code_of([&] { run_options_screen(first.g); }), -1);
    const Bytes saved = first.temp.read(first.game_file("voyage"));
    EXPECT_EQ(saved, first.image_bytes());
    EXPECT_FALSE(std::filesystem::exists(first.temp.path / first.game_file("voyagex")));

    // A second program loads it from the start menu.
    RoomRig second_run;
    second_run.g.flow.game_in_progress = false;
    second_run.write("GAME/voyage.pac", saved);
    second_run.write("GAM.PAC", first.temp.read("GR_VESK/GAM.PAC"));
    const uint64_t at = second_run.m.frame_number() + 10;
    schedule_keys(second_run.host, {"y"}, at);
    second_run.host.click_at(at + 40, 140, 53);
    second_run.host.click_at(at + 60, 82, 172);
    ASSERT_EQ(second_run.exit_code_of([&] { run_start_menu(second_run.g); }), -1);
    EXPECT_EQ(second_run.image_bytes(), saved);
}

}  // namespace
