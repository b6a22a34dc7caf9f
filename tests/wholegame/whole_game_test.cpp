// Two captains play the shortest game through, as people at the keyboard and
// mouse would: from the program's start to the final ranking and the quit.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <iostream>

#include "core/program.h"
#include "support/exit_code.h"
#include "support/temp_dir.h"
#include "wholegame/whole_game.h"

namespace {

struct Played {
    TempDir dir;
    Rig rig;
    std::unique_ptr<WholeGame> game;
    int code = -1;
    double cpu_seconds = 0;

    explicit Played(bool load_again) {
        std::filesystem::copy(std::string(SEALANES_BUILD_DIR) + "/GR_VESK", dir.path / "GR_VESK",
                              std::filesystem::copy_options::recursive);
        rig.host.set_data_directory((dir.path / "GR_VESK").string());
        game = std::make_unique<WholeGame>(rig, dir.path / "GR_VESK", load_again);
        if (const char* shots = std::getenv("SEALANES_WHOLEGAME_SHOTS")) game->player.shot_dir = shots;
        const std::clock_t start = std::clock();
        code = exit_code_of([&] { run_program(rig.g); });
        cpu_seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    }
};

void print_log(const WholeGame& w, double cpu) {
    std::cout << "year  worth 1      worth 2      ships  voyages\n";
    for (const YearLine& l : w.log)
        std::cout << l.year << "  " << l.worth[0] << "  " << l.worth[1] << "  " << l.ships[0] << "/" << l.ships[1]
                  << "  " << l.voyages[0] << "/" << l.voyages[1] << "\n";
    for (const auto& [what, n] : w.done) std::cout << what << ": " << n << "\n";
    std::cout << w.turns << " turns, " << cpu << " s of CPU\n";
}

TEST(WholeGame, TwoCaptainsPlayTheShortestGameToTheFinalRanking) {
    Played run(false);
    WholeGame& w = *run.game;
    print_log(w, run.cpu_seconds);
    for (int k = 0; k < 2; ++k) {
        const PlayerRecord& c = run.rig.g.state.image.player_table[k];
        std::cout << "company " << k + 1 << ": cash " << c.offices[0].office_cash << " taxes due " << c.taxes_due << " debt " << c.loan_debt << " worth " << c.net_worth << " name " << int(c.player_name[0]) << "\n";
    }
    std::cout << "in game " << run.rig.g.state.image.header.players_in_game << "\n";
    ASSERT_EQ(w.player.failure, "");
    EXPECT_EQ(run.code, 0);
    for (const std::string& f : w.faults) ADD_FAILURE() << f;
    for (const std::string& f : w.ledger.faults) ADD_FAILURE() << f;
}

}  // namespace
