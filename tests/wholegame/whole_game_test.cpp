// Two captains play the shortest game through, as people at the keyboard and
// mouse would: from the program's start to the final ranking and the quit.
// Where the game is saved in its second year it goes two ways at once (a
// second process): loaded again at once, and on without the load; both must
// end the same.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "core/program.h"
#include "state/image.h"
#include "support/exit_code.h"
#include "support/temp_dir.h"
#include "wholegame/whole_game.h"

namespace {

// What the way without the load ends with, sent back to the test.
struct Ending {
    int code = -1;
    char failure[200] = {};
    GameState image;
    HallOfFame hall_of_fame;
};

bool write_all(int fd, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w <= 0) return false;
        p += w, n -= size_t(w);
    }
    return true;
}

bool read_all(int fd, void* data, size_t n) {
    auto* p = static_cast<uint8_t*>(data);
    while (n > 0) {
        const ssize_t r = ::read(fd, p, n);
        if (r <= 0) return false;
        p += r, n -= size_t(r);
    }
    return true;
}

struct Played {
    TempDir dir;
    Rig rig;
    std::unique_ptr<WholeGame> game;
    int code = -1;
    double cpu_seconds = 0;
    pid_t other = -1;  // the way without the load
    std::unique_ptr<Ending> ending = std::make_unique<Ending>();
    bool ending_read = false;

    Played() {
        std::filesystem::copy(std::string(SEALANES_BUILD_DIR) + "/GR_VESK", dir.path / "GR_VESK",
                              std::filesystem::copy_options::recursive);
        rig.host.set_data_directory((dir.path / "GR_VESK").string());
        // A table of best companies that two small companies still enter.
        HallOfFame low{};
        for (int i = 0; i < HALL_OF_FAME_ENTRIES; ++i) {
            low[size_t(i)].final_worth = 1000 * (HALL_OF_FAME_ENTRIES - i);
            std::memcpy(low[size_t(i)].company_name, "old hands", 10);
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(low.data());
        dir.write("GR_VESK/QTEIL.PAC", std::vector<uint8_t>(bytes, bytes + sizeof low));
        game = std::make_unique<WholeGame>(rig, dir.path / "GR_VESK", true);
        // Pictures of one turn's screens, for a look at them: SEALANES_WHOLEGAME_SHOTS=dir[:turn].
        if (const char* shots = std::getenv("SEALANES_WHOLEGAME_SHOTS")) {
            const std::string s = shots;
            const size_t colon = s.rfind(':');
            game->player.shot_dir = s.substr(0, colon);
            game->shot_turn = colon == std::string::npos ? 1 : std::atoi(s.c_str() + colon + 1);
        }
        bool forked_child = false;
        int to_parent = -1;
        game->at_save = [&] {
            std::cout.flush();
            int fds[2];
            if (::pipe(fds) != 0) return false;
            other = ::fork();
            if (other == 0) {
                forked_child = true;
                ::close(fds[0]);
                to_parent = fds[1];
                return true;
            }
            // The two ways share the data directory: the way without the load
            // ends (and writes the best companies) before this one's last year.
            ::close(fds[1]);
            game->before_last_year = [this, fd = fds[0]] {
                ending_read = read_all(fd, ending.get(), sizeof(Ending));
                ::close(fd);
                int status = 0;
                ::waitpid(other, &status, 0);
            };
            return false;
        };
        const std::clock_t start = std::clock();
        code = exit_code_of([&] { run_program(rig.g); });
        cpu_seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        if (forked_child) {
            Ending& e = *ending;
            e.code = code;
            std::strncpy(e.failure, game->player.failure.c_str(), sizeof e.failure - 1);
            e.image = rig.g.state.image;
            e.hall_of_fame = rig.g.flow.hall_of_fame;
            ::_exit(write_all(to_parent, &e, sizeof e) ? 0 : 1);
        }
    }
};

void print_log(const WholeGame& w, double cpu) {
    std::cout << "year  worth of tea  worth of rum  ships  voyages ended\n";
    for (const YearLine& l : w.log)
        std::cout << l.year << "  " << l.worth[0] << "  " << l.worth[1] << "  " << l.ships[0] << "/" << l.ships[1]
                  << "  " << l.voyages[0] << "/" << l.voyages[1] << "\n";
    std::cout << "ranking:";
    for (const auto& [company, worth] : w.ranking_shown) std::cout << " company " << company + 1 << " " << worth;
    std::cout << "\n";
    for (const auto& [what, n] : w.done) std::cout << what << ": " << n << "\n";
    std::cout << w.turns << " turns, " << cpu << " s of CPU\n";
}

TEST(WholeGame, TwoCaptainsPlayTheShortestGameToTheFinalRanking) {
    Played run;
    WholeGame& w = *run.game;
    print_log(w, run.cpu_seconds);
    ASSERT_EQ(w.player.failure, "");
    EXPECT_EQ(run.code, 0);
    for (const std::string& f : w.faults) ADD_FAILURE() << f;
    for (const std::string& f : w.ledger.faults) ADD_FAILURE() << f;

    // Every screen the captains meant to reach.
    for (uint16_t screen : {SCREEN_START, SCREEN_AUCTION_RANKING, SCREEN_MAP, SCREEN_OFFICE, SCREEN_SHIPYARD,
                            SCREEN_BANK, SCREEN_BALANCE_BOOK, SCREEN_OPTIONS, SCREEN_CALENDAR, SCREEN_REPAIR_YARD,
                            SCREEN_NEW_BUILD, SCREEN_PORT_MENU, SCREEN_TAVERN, SCREEN_FLEET_LIST,
                            SCREEN_ROUTE_PLANNING, SCREEN_USED_SHIPS, SCREEN_RECORDS})
        EXPECT_TRUE(w.player.screens_seen.contains(screen)) << "screen " << screen;
    for (const char* what : {"auctions", "cargo bought in the office", "cargo sold in the office",
                             "crew hired in the tavern", "tip bought", "loan taken at the bank",
                             "loan repaid at the bank", "used ship bought at the yard", "new ship ordered at the yard",
                             "ship sold at the yard", "ship sent over a route", "route of several legs",
                             "voyage ended", "hull repaired at the repair yard", "records and balance book looked at",
                             "game saved", "game loaded",
                             "final ranking", "options at the end"})
        EXPECT_GT(w.done[what], 0) << what;

    const GameState& image = run.rig.g.state.image;
    EXPECT_EQ(+image.header.players_in_game, 2);
    // A worth for each year that closed before the last one ended the game.
    for (int k = 0; k < 2; ++k)
        for (int year = 0; year < int(image.header.end_year) - START_YEAR - 1; ++year)
            EXPECT_GT(int32_t{image.player_table[k].worth_history[year]}, 0) << "company " << k + 1 << ", year " << year;
    // Both companies on the ranking's pages, the richer first.
    ASSERT_EQ(w.ranking_shown.size(), 2u);
    EXPECT_NE(w.ranking_shown[0].first, w.ranking_shown[1].first);
    EXPECT_GE(w.ranking_shown[0].second, w.ranking_shown[1].second);
    // The best companies' table, written where the game keeps it.
    const std::vector<uint8_t> table = run.dir.read("GR_VESK/QTEIL.PAC");
    ASSERT_EQ(table.size(), sizeof(HallOfFame));
    EXPECT_EQ(std::memcmp(table.data(), &run.rig.g.flow.hall_of_fame, table.size()), 0);
    const HallOfFame& best = run.rig.g.flow.hall_of_fame;
    EXPECT_STREQ(reinterpret_cast<const char*>(best[0].company_name),
                 reinterpret_cast<const char*>(image.player_table[w.ranking_shown[0].first].company_name));
    EXPECT_STREQ(reinterpret_cast<const char*>(best[1].company_name),
                 reinterpret_cast<const char*>(image.player_table[w.ranking_shown[1].first].company_name));
    EXPECT_EQ(int32_t{best[0].final_worth}, w.ranking_shown[0].second);
    EXPECT_EQ(int32_t{best[1].final_worth}, w.ranking_shown[1].second);

    // The way on without the load ended the same.
    ASSERT_TRUE(run.ending_read) << "the way without the load sent nothing back";
    EXPECT_STREQ(run.ending->failure, "");
    EXPECT_EQ(run.ending->code, 0);
    // All but the ports' demands: the goods' demand rates that scale them each
    // year live outside the saved image, and a load starts them again from
    // the rule tables, so the demands grow otherwise after a load.
    GameState without_load = run.ending->image, with_load = image;
    std::memset(without_load.demand_entries, 0, sizeof without_load.demand_entries);
    std::memset(with_load.demand_entries, 0, sizeof with_load.demand_entries);
    EXPECT_EQ(std::memcmp(&without_load, &with_load, sizeof image), 0) << "the loaded game played otherwise";
    EXPECT_EQ(std::memcmp(&run.ending->image.player_table, &image.player_table, sizeof image.player_table), 0);
    EXPECT_EQ(std::memcmp(&run.ending->hall_of_fame, &run.rig.g.flow.hall_of_fame, sizeof(HallOfFame)), 0);
}

}  // namespace
