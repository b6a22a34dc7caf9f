// How satisfied a crew is with its wage: the fair wage rises with the crew's
// experience and with the ship's wear.
#include <algorithm>

#include "state/records.h"
#include "state/rule_tables.h"
#include "state/wear_rules.h"

uint8_t find_worst_wear(Game&, const ShipTemplate& ship) {
    return std::max({static_cast<uint8_t>(ship.fouling / 2), ship.hull_damage, ship.rigging_damage});
}

uint8_t compute_wear_wage_factor(Game& g, const ShipTemplate& ship) {
    return wear_wage_factors.at(find_worst_wear(g, ship) / 5);
}

uint8_t compute_crew_pay_satisfaction(Game& g, const ShipTemplate& ship, uint8_t wage) {
    unsigned fair = crew_base_wages.at(ship.crew_experience / 5) * compute_wear_wage_factor(g, ship) / 100u;
    unsigned half = fair / 2;
    if (wage <= half) return 0;
    return static_cast<uint8_t>(std::min((wage - half) * 100u / half, 100u));
}
