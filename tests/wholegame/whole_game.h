// The whole game as two captains play it, from the program's start to the
// final ranking and the options screen's quit.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/rig.h"
#include "wholegame/ledger.h"
#include "wholegame/scripted_player.h"

struct YearLine {
    int year;
    std::array<int32_t, 2> worth{};
    std::array<int, 2> ships{}, voyages{};
};

class WholeGame {
public:
    // `load_again`: the game saved in its second year is loaded at once.
    WholeGame(Rig& rig, const std::filesystem::path& data_dir, bool load_again);

    ScriptedPlayer player;
    Ledger ledger;
    std::vector<YearLine> log;
    std::vector<std::string> faults;       // of the checks at each turn change
    std::map<std::string, int> done;       // what the captains did, and how often
    std::vector<std::pair<int, int32_t>> ranking_shown;  // each place page's company and worth, first place first
    int turns = 0;
    int shot_turn = 0;  // the turn whose screens are pictured, 0 none
    bool saved = false;
    // Called where the saved game would be loaded again: true for the way on
    // without the load.
    std::function<bool()> at_save;
    std::function<void()> before_last_year;  // once, on the last year's first turn

private:
    void start_up();
    void auctions();
    bool turns_step();
    void begin_turn();
    void plan_turn(int k);
    void ship_plan(int k, int slot);
    void visits(int k);
    void yard_plan(int k);
    void end_turn();
    void hire_crew(int k, int port, uint16_t offset);
    void trade_and_send(int k, int port, uint16_t offset, bool cargo, int slot);
    void bank(int k);
    void repair(uint16_t offset);
    void sell_ship(int k, uint16_t offset);
    ScriptedPlayer::Step leave_to_map(int16_t leave = 0x12F);  // the office's and the yard's leave item
    ScriptedPlayer::Step open_screen(int x, int y, uint16_t screen, const char* what);
    ScriptedPlayer::Step click_until(int x, int y, uint16_t screen, const char* what);
    ScriptedPlayer::Step money_to_ship(uint16_t offset);
    static bool port_of_home(int k, int port) { return port == k + 1; }
    ScriptedPlayer::Step pick(std::function<bool(uint16_t)> wanted, bool right = false);
    ScriptedPlayer::Step pick_ship(uint16_t offset);
    ScriptedPlayer::Step office_pays();
    ScriptedPlayer::Step richest_pays(bool ships_only = false);
    ScriptedPlayer::Step towards(int16_t goal, uint16_t offset, const char* done, int good_wanted = 0);
    int best_good(int here, int there) const;
    ScriptedPlayer::Step choose_until(int16_t id, uint16_t screen);
    int margin(int here, int there) const;
    void choose_trade(int k);
    void send(int k, int slot, uint16_t offset, int port);
    ScriptedPlayer::Step back_to(int16_t item);
    ScriptedPlayer::Step expect_screen(uint16_t screen, const char* what);
    int ships_in_port(int k, int port) const;

    void note_year();
    void save_and_load();
    void finish();

    const GameState& image() const { return rig_.g.state.image; }
    const PlayerRecord& company(int k) const { return image().player_table[k]; }
    void did(const std::string& what) { ++done[what]; }
    ScriptedPlayer::Step open_port(int port, bool menu);
    ScriptedPlayer::Step to_map();

    Rig& rig_;
    std::filesystem::path data_dir_;
    bool load_again_;
    bool auctions_done_ = false, ended_ = false, waiting_ = false, calendar_seen_ = false;
    int turn_player_ = -1;
    uint32_t turn_key_ = 0;
    int year_ = 0;
    std::array<int, 2> voyages_{}, away_{};
    std::array<bool, 2> yard_done_{}, repaired_{}, loan_taken_{};
    std::array<int, 2> last_month_{};
    std::array<std::array<int, FLEET_SIZE>, 2> arrived_at_{};
    std::array<std::array<bool, FLEET_SIZE>, 2> sent_{};
    uint64_t resume_ = 0, last_turn_frame_ = 0;
    int used_slot_ = -1;
};
