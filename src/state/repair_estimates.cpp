// Prices and days of repairing a ship's hull, fouling and rigging at the
// current shipyard. Unsigned arithmetic, truncating divisions.
#include <algorithm>
#include <stdexcept>

#include "game.h"
#include "state/image.h"
#include "state/money.h"
#include "state/wear_rules.h"
#include "ui/format.h"

namespace {

constexpr uint32_t MIN_REPAIR_DAYS = 2;

uint32_t repair_price_factor(Game& g) {
    const ShipyardRecord* yard = find_shipyard_record(g.state.image, g.state.current_yard);
    if (yard == nullptr || yard->repair_price_factor == 0) throw std::logic_error("repair estimate without a shipyard");
    return yard->repair_price_factor;
}

uint16_t book_estimate(Game& g, uint32_t price, uint32_t days) {
    days = std::max(days, MIN_REPAIR_DAYS);
    g.state.money_amount = clamp_to_s32(int64_t{g.state.money_amount} + price);
    format_money(g.state.money_amount, g.ui.text_arg_j);
    format_number16(static_cast<uint16_t>(days), g.ui.text_arg_i);
    return static_cast<uint16_t>(days);
}

// The larger of two jobs' days plus half the smaller.
uint32_t combine_days(uint32_t a, uint32_t b) { return std::max(a, b) + std::min(a, b) / 2; }

}  // namespace

uint16_t estimate_wear_a_repair(Game& g, const ShipTemplate& ship) {
    uint32_t a = 25u * ship.hull_damage * ship.capacity / repair_price_factor(g);
    // Older hulls cost more: a tenth more per ten years. Kept 32-bit, where the
    // original's 16-bit quotient would overflow on hulls older than 27 years.
    uint32_t aged = a + a * ship.age_days / 3650u;
    return book_estimate(g, 4 * aged, ship.hull_damage * ship.capacity / 1000u);
}

uint16_t estimate_wear_b_repair(Game& g, const ShipTemplate& ship) {
    bool sturdy = type_sturdy_hull(ship_type_record(g.state.image, ship.ship_type)) != 0;
    uint32_t a = 16u * ship.fouling * ship.capacity / repair_price_factor(g);
    uint32_t days = ship.fouling * ship.capacity / 2000u;
    if (!sturdy) days /= 2;
    return book_estimate(g, sturdy ? a : 4 * a, days);
}

uint16_t estimate_wear_c_repair(Game& g, const ShipTemplate& ship) {
    uint32_t a = 10u * ship.rigging_damage * ship.capacity / repair_price_factor(g);
    return book_estimate(g, 4 * a, ship.rigging_damage * ship.capacity / 3000u);
}

uint16_t estimate_overhaul(Game& g, const ShipTemplate& ship) {
    uint32_t hull = estimate_wear_a_repair(g, ship);
    uint32_t fouling = estimate_wear_b_repair(g, ship);
    uint32_t rigging = estimate_wear_c_repair(g, ship);
    uint32_t days = combine_days(combine_days(hull, fouling), rigging);
    return static_cast<uint16_t>(std::max(days, MIN_REPAIR_DAYS));
}
