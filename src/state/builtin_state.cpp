// The default game built into the program.
#include "state/builtin_fill.h"
#include "state/image.h"

// Builds the default image on the first call by running the fillers over a zeroed GameState, and
// hands out that same object on later calls.
const GameState& builtin_game_state() {
    static const GameState image = [] {
        GameState s{};
        fill_builtin_header_and_players(s);
        fill_builtin_contracts(s);
        fill_builtin_voyage_records(s);
        fill_builtin_ship_types(s);
        fill_builtin_shipyards(s);
        fill_builtin_market_entries(s);
        fill_builtin_ports(s);
        return s;
    }();
    return image;
}
