// A ship that its yard takes (sold in the lobby, or an unpaid new ship taken
// back) becomes one of the yard's used ships on offer.
#include "ships/yard_handover.h"

#include <cstring>

#include "game.h"
#include "state/image.h"

namespace {

// The entry a ship goes into: the first free one, else the cheapest.
ShipTemplate& entry_to_fill(ShipyardRecord& yard) {
    ShipTemplate* cheapest = &yard.used_ships[0];
    for (ShipTemplate& entry : yard.used_ships) {
        if (entry.ship_value == 0) return entry;
        if (entry.ship_value < cheapest->ship_value) cheapest = &entry;
    }
    return *cheapest;
}

}  // namespace

void hand_ship_to_yard(Game& g, ShipRecord& ship) {
    if (ship.location < 0) ship.location = int16_t(-ship.location);
    const int port = ship.location;
    // A port without a yard (a historic event can take it away) keeps no used ship.
    if (port >= 1 && port <= PORT_COUNT) {
        const uint16_t yard = port_record(g.state.image, port).port_flags & PORT_YARD_MASK;
        if (yard >= 1 && yard <= SHIPYARD_COUNT) {
            ship.crew_experience = 0;
            ship.crew_fitness = 0;
            ship.wage_level = 0;
            ship.pace_setting = 0;
            const ShipTemplate& kept = ship;
            entry_to_fill(shipyard_record(g.state.image, yard)) = kept;
        }
    }
    ship = ShipRecord{};
}
