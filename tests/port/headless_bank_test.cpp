// The real program, played from a script on the headless host: a new game,
// F8 to the bank, a loan taken and partly repaid, back to the map and in
// again through the map's bank button; then a tip bought in the tavern, a
// crew and a transfer refused there; the warehouse of the head office, where
// unloading and closing are refused; and the bank once more from the map.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/program.h"
#include "hosts/headless_script.h"
#include "map/headless_shots.h"
#include "port/fixture.h"
#include "port/menu_clicks.h"
#include "support/exit_code.h"
#include "support/temp_dir.h"

TEST(HeadlessBank, ALoanTakenAndPartlyRepaidFromTheHeadOffice) {
    TempDir dir;
    RunnerScript s;
    s.start_new_game();
    s.at("shot " + (dir.path / "map.png").string(), 40);
    const int bank_frame = s.frame + 60;
    s.at("key F8", 120);
    s.at("shot " + (dir.path / "bank.png").string(), 20);
    s.at(LINE_1, 60);  // ask for a loan: all that is offered
    s.at("shot " + (dir.path / "loan.png").string(), 20);
    s.at(LINE_2, 60);  // take it
    s.at("shot " + (dir.path / "taken.png").string(), 20);
    s.at(LINE_2, 60);  // repay: the whole debt is offered
    s.at("click 40 174 right", 60);  // one step less
    s.at("shot " + (dir.path / "repay.png").string(), 20);
    s.at(LINE_2, 60);  // repay that
    s.at("shot " + (dir.path / "repaid.png").string(), 20);
    s.at(LINE_3, 120);  // leave
    s.at("shot " + (dir.path / "left.png").string(), 20);
    s.at("click 214 173", 120);  // the map's bank button
    s.at("shot " + (dir.path / "again.png").string(), 20);
    s.at(LINE_3, 120);  // back to the map, then the tavern of port 1
    s.at(PORT_1, 30);
    s.at(TAVERN_ICON, 120);
    for (int i = 0; i < 3; ++i) s.at(MENU_DOWN, 30);  // down to the tip
    s.at(LINE_1, 60);
    s.at("shot " + (dir.path / "tip.png").string(), 20);
    std::map<std::string, int> said_at;  // frames at which the speaker's text is read
    s.at(LINE_3, 30);  // move money: no second ship
    said_at["transfer"] = s.frame;
    s.at("shot " + (dir.path / "transfer.png").string(), 20);
    s.at(LINE_1, 30);  // hire a crew: no ship at all
    said_at["crew"] = s.frame;
    s.at("shot " + (dir.path / "crew.png").string(), 20);
    s.at(LINE_3, 120);  // leave the tavern
    s.at(PORT_1, 30);
    s.at("shot " + (dir.path / "port_menu.png").string(), 20);
    s.at(WAREHOUSE_ICON, 120);  // the warehouse
    s.at("shot " + (dir.path / "warehouse.png").string(), 20);
    s.at(LINE_1, 30);  // unload: no ship in port
    said_at["unload"] = s.frame;
    s.at("shot " + (dir.path / "unload.png").string(), 20);
    for (int i = 0; i < 3; ++i) s.at(MENU_DOWN, 30);
    s.at(LINE_3, 30);  // close the office: the head office stays
    said_at["close"] = s.frame;
    s.at("shot " + (dir.path / "close.png").string(), 20);
    for (int i = 0; i < 3; ++i) s.at(MENU_UP, 30);
    s.at(LINE_3, 120);  // leave
    s.at("shot " + (dir.path / "after_warehouse.png").string(), 20);
    s.at("click 214 173", 120);  // the map's bank button
    s.at("shot " + (dir.path / "last_bank.png").string(), 20);
    s.at("quit");

    Rig rig;
    rig.host.set_data_directory(sample_data_dir());
    std::istringstream in(s.text);
    bool shots_ok = true;
    std::string error;
    ASSERT_TRUE(load_script(in, rig.host, &shots_ok, &error)) << error;
    int32_t cash_before = -1, worth = -1;
    rig.host.at_frame(uint64_t(bank_frame), [&](platform::Machine&) {
        const PlayerRecord& p = rig.g.state.image.player_table[0];
        cash_before = p.offices[0].office_cash;
        worth = p.net_worth;
    });
    std::map<std::string, uint16_t> said;
    std::map<std::string, uint16_t> screen;
    for (const auto& [what, frame] : said_at)
        rig.host.at_frame(uint64_t(frame), [&, name = what](platform::Machine&) {
            said[name] = rig.g.core.message_text;
            screen[name] = rig.g.core.current_screen;
        });
    EXPECT_EQ(exit_code_of([&] { run_program(rig.g); }), 0);
    EXPECT_TRUE(shots_ok);

    EXPECT_EQ(said["transfer"], 0x285);
    EXPECT_EQ(said["crew"], 0x28D);
    EXPECT_EQ(screen["unload"], SCREEN_WAREHOUSE);
    EXPECT_EQ(said["unload"], 0x1C3);
    EXPECT_EQ(said["close"], 0x1E9);
    EXPECT_EQ(rig.g.core.current_screen, SCREEN_BANK);
    EXPECT_EQ(rig.g.state.image.player_table[0].offices[0].office_port, 1);
    ASSERT_GT(worth, 0);
    const int32_t loan = worth / 2;
    const int32_t left = std::max<int32_t>(uint16_t(loan / 16), 1);  // one step less than the whole debt
    const PlayerRecord& p = rig.g.state.image.player_table[0];
    EXPECT_EQ(+p.loan_debt, left);
    EXPECT_EQ(+p.loan_days_left, 730);
    EXPECT_EQ(+p.loan_interest, left / 365);
    EXPECT_EQ(+p.offices[0].office_cash, cash_before + left - 50);  // and a tip bought

    std::map<std::string, Shot> shots;
    for (const char* name : {"map", "bank", "loan", "taken", "repay", "repaid", "left", "again", "tip", "transfer",
                             "crew", "port_menu", "warehouse", "unload", "close", "after_warehouse", "last_bank"})
        ASSERT_TRUE(shots[name].read(dir.path / (std::string(name) + ".png"))) << name;
    EXPECT_FALSE(agree(shots["bank"], shots["map"], 0, 0, 320, 170));
    // Back on the map: its buttons, where the bank had its room.
    EXPECT_TRUE(agree(shots["left"], shots["map"], 200, 165, 320, 195));
    EXPECT_FALSE(agree(shots["left"], shots["bank"], 200, 100, 320, 160));
    EXPECT_TRUE(agree(shots["again"], shots["bank"], 200, 100, 320, 160));
    EXPECT_FALSE(agree(shots["loan"], shots["bank"], 0, 170, 320, 200));  // the loan menu
    // The warehouse's room, then the map's buttons again and the bank.
    EXPECT_FALSE(agree(shots["warehouse"], shots["map"], 0, 100, 320, 160));
    EXPECT_FALSE(agree(shots["warehouse"], shots["tip"], 0, 100, 320, 160));
    EXPECT_TRUE(agree(shots["after_warehouse"], shots["map"], 200, 165, 320, 195));
    EXPECT_TRUE(agree(shots["last_bank"], shots["bank"], 200, 100, 320, 160));
}
