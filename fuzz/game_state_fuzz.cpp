// The game-state check on images that differ from the built-in one by the
// fuzzed bytes; an image it accepts is valued, its accounts listed and every
// ship's crew pay and repairs estimated at every yard.
#include <algorithm>
#include <cstring>

#include "fuzz_rig.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/valuation.h"
#include "state/wear_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{data, size};
    // The first bytes say where the rest goes, so that small inputs reach every table.
    const size_t at = in.word() % SAVE_STATE_SIZE;
    FuzzRig rig;
    Game& g = rig.g();
    GameState image = builtin_game_state();
    auto* bytes = reinterpret_cast<uint8_t*>(&image);
    std::memcpy(bytes + at, in.data, std::min(in.size, size_t(SAVE_STATE_SIZE - at)));
    if (!is_game_state_sound(image)) return 0;
    g.state.image = image;
    run_to_end([&] {
        compute_net_worth(g);
        build_account_list(g);
        for (int k = 0; k < 6; ++k) select_next_account(g);
        for (int yard = 0; yard < SHIPYARD_COUNT; ++yard) {
            g.state.current_yard = uint16_t(SHIPYARD_TABLE_OFFSET + yard * SHIPYARD_RECORD_SIZE);
            for (const PlayerRecord& player : g.state.image.player_table) {
                for (const ShipRecord& ship : player.ships) {
                    if (!ship_in_use(ship)) continue;
                    for (int wage : {0, 7, 100, 255}) compute_crew_pay_satisfaction(g, ship, uint8_t(wage));
                    estimate_overhaul(g, ship);
                }
            }
            for (const ShipTemplate& used : g.state.image.shipyard_table[yard].used_ships) {
                if (used_ship_offered(used)) estimate_overhaul(g, used);
            }
        }
    });
    return 0;
}
