// The simulation under test: a fresh game whose calls out (films, screens,
// the other steps of the day) are written into a log instead of run.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game.h"
#include "sim/sim_vars.h"
#include "state/image.h"
#include "support/rig.h"

struct DayTest : ::testing::Test {
    Rig rig;
    Game& g = rig.g;
    GameState& s = g.state.image;
    GameHeader& h = s.header;
    SimCalls calls{};

    // What was called, in order: "film 11a", "map", "ranking", "options", ...
    std::vector<std::string> log;
    // The clock value each get_clock_random returns.
    uint16_t clock_random = 0;
    // Section of a port's map view (default: ports 1-10 in 2, 11-20 in 4, ...).
    std::function<uint16_t(uint16_t)> section_of = [](uint16_t port) {
        return uint16_t(2 + 2 * (((port - 1) / 10) % 4));
    };
    // Run by check_bankruptcy_and_year_end for each player, and by the options screen.
    std::function<void(PlayerRecord&)> on_player_checks;
    std::function<void()> on_options;
    int world_update_days = 0;

    DayTest();
    ~DayTest() override;

    PlayerRecord& player(int i) { return s.player_table[i]; }
    // A named ship in a slot of player i, of type 5 unless set otherwise.
    ShipRecord& ship(int i, int slot, int16_t location);
    // Films in the log, in order.
    std::vector<std::string> films() const;
    bool logged(const std::string& entry) const;
    // Leaves only the first n players in the game.
    void players_in_game(int n);
};
