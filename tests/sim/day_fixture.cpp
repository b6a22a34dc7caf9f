/*
 * Builds a game whose calls out of the simulation go to small stubs. The constructor fills the
 * call table and hooks it into the game; the stubs then log an entry, run a test's hook, return a
 * set value or do nothing. They capture nothing and reach the running test through one file-wide
 * pointer, so only one DayTest may live at a time.
 */
#include "day_fixture.h"

#include <algorithm>
#include <cstdio>

namespace {

DayTest* current = nullptr;

// Lower case without prefix or padding, so tests must write film 0x11A as "film 11a".
std::string hex(uint16_t v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%x", v);
    return buf;
}

void record(const std::string& entry) { current->log.push_back(entry); }

}  // namespace

DayTest::DayTest() {
    current = this;
    calls.play_film_message = [](Game&, uint16_t film) { record("film " + hex(film)); };
    calls.enter_map_screen = [](Game&) { record("map"); };
    calls.find_map_view_of_port = [](Game&, uint16_t port) { return current->section_of(port); };
    calls.show_final_ranking = [](Game&) { record("ranking"); };
    calls.run_options_screen = [](Game&) {
        record("options");
        if (current->on_options) current->on_options();
    };
    calls.run_start_menu = [](Game&) { record("start menu"); };
    calls.get_clock_random = [](Game&) { return current->clock_random; };
    calls.check_voyage_record = [](Game&, ShipRecord&, PlayerRecord&) -> uint16_t {
        record("voyage record");
        return 0;
    };
    calls.perish_office_goods = [](Game&, PlayerRecord&) {};
    calls.raid_offices = [](Game&, PlayerRecord&) {};
    calls.check_bankruptcy_and_year_end = [](Game&, PlayerRecord& p) {
        if (current->on_player_checks) current->on_player_checks(p);
    };
    calls.scale_demand_rates = [](Game&) { record("scale demand"); };
    // Fills every slot first; the counting stub must come after it or be overwritten.
    calls.daily_world_updates.fill([](Game&) {});
    calls.daily_world_updates[0] = [](Game&) { ++current->world_update_days; };
    calls.apply_historic_events = [](Game&) { record("history"); };
    calls.animate_map = [](Game&) {};
    g.sim.calls = &calls;
}

DayTest::~DayTest() { current = nullptr; }

// Replaces whatever was in the slot. The route needs its end marks written, as the cleared record
// holds zeros.
ShipRecord& DayTest::ship(int i, int slot, int16_t location) {
    ShipRecord& sh = s.player_table[i].ships[slot];
    sh = ShipRecord{};
    const char name[] = "sea swift";
    std::memcpy(sh.ship_name, name, sizeof name);
    sh.ship_type = 5;
    sh.location = location;
    std::fill(std::begin(sh.route), std::end(sh.route), ROUTE_END);
    return sh;
}

std::vector<std::string> DayTest::films() const {
    std::vector<std::string> out;
    for (const std::string& e : log)
        if (e.rfind("film ", 0) == 0) out.push_back(e);
    return out;
}

bool DayTest::logged(const std::string& entry) const {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

void DayTest::players_in_game(int n) {
    h.players_in_game = uint16_t(n);
    // Clearing the first two bytes of the name takes a player out; a larger n later brings nobody
    // back.
    for (int k = n; k < PLAYER_COUNT; ++k) s.player_table[k].player_name[0] = s.player_table[k].player_name[1] = 0;
}
