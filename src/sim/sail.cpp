// A ship's day at sea: its value and voyage wear, then the walk along its
// route legs through the weather, at the speed the ship, crew, wind and
// current give on each leg.
#include <algorithm>

#include "game.h"
#include "sim/ship_day.h"
#include "state/image.h"
#include "state/wear_rules.h"

namespace {

constexpr uint8_t STORM_RIGGING_CAP = 83;
constexpr uint8_t FITNESS_FLOOR = 10;
constexpr int VOYAGE_FITNESS_FLOOR = 8;
constexpr size_t ROUTE_BYTES = sizeof(ShipRecord::route);

// A 16-bit fraction (65,536 = 1) of v: the high word of the product.
uint16_t scale(uint16_t v, uint16_t fraction) { return uint16_t((uint32_t(v) * fraction) >> 16); }
// 655 to the percent puts 100 at 65,500, just under 1. Percentages must stay within 0 to 100, as
// 101 would already wrap round to 619.
uint16_t percent_fraction(int percent) { return uint16_t(percent * 655); }

// A factor of 1 does not fit in 16 bits, so 0 stands for full speed and leg_speed skips the
// scaling for it. No wind (0x9000, about 0.56) slows a ship more than a head wind does.
uint16_t wind_fraction(int wind) {
    if (wind >= 3) return 0;  // full speed
    if (wind >= 1) return 0xE800;
    if (wind == 0) return 0x9000;
    if (wind == -1) return 0xD800;
    if (wind == -2) return 0xE800;
    return 0xC800;
}

// Wind and current are stored for sailing from node_a to node_b, so the other direction negates
// them. The 1 added after a scaling makes up for the fraction cut off: 56 at 20 % rigging damage
// gives 44 + 1 = 45.
uint16_t leg_speed(const ShipRecord& ship, const SeaSegment& leg, bool forward, const VoyageWear& wear) {
    const uint16_t base = ship.base_speed;
    uint16_t v = base;
    if (ship.propulsion == 0) {
        const uint16_t f = wind_fraction(forward ? leg.wind : -leg.wind);
        if (f != 0) v = scale(v, f);
    }
    v = uint16_t(scale(v, percent_fraction(100 - ship.rigging_damage)) + 1);
    v = uint16_t(scale(v, wear.fouling_factor) + 1);
    const int current = forward ? leg.current : -leg.current;
    // A base of 100 is held between 25 and 125 here. Hull and crew are applied after the clamp, so
    // they can still push the speed below a quarter.
    v = uint16_t(std::clamp<int>(v + 4 * current, base / 4, base + base / 4));
    v = uint16_t(scale(v, wear.hull_factor) + 1);
    v = uint16_t(scale(v, wear.crew_factor) + 1);
    const int pace = ship.pace_setting & 0x7F;
    if (pace == 2) v = scale(v, 0xE666);
    else if (pace <= 1) v = scale(v, 0xC7AE);
    return v;
}

// Wear is worked out afresh from the values stored in the ship and the whole voyage time, and is
// not written back here; storing it daily would count earlier days again. After 10,240 ticks
// fouling has gained 10 and the hull 8, or 4 for a sturdy one.
VoyageWear work_out_wear(Game& g, ShipRecord& ship, const ShipTypeRecord& type) {
    const uint16_t t = ship.voyage_ticks;
    VoyageWear w;
    const int a = t / 1024;
    w.fouling = uint8_t(ship.fouling + a);
    w.fouling_factor = percent_fraction(100 - w.fouling / 4);
    int hull_wear = a - a / 4;
    if (type_sturdy_hull(type)) hull_wear /= 2;
    w.hull = uint8_t(ship.hull_damage + hull_wear);
    w.hull_factor = percent_fraction(100 - w.hull / 4);

    // At experience 53 a fitness point lasts 500 ticks, and each further point of experience adds
    // 8.
    int per_point = 500 + 8 * (ship.crew_experience - 53);
    const int pace = ship.pace_setting & 0x7F;
    if (pace <= 1) per_point *= 8;
    else if (pace == 2) per_point *= 2;
    w.fitness = uint8_t(std::max(ship.crew_fitness - t / per_point, VOYAGE_FITNESS_FLOOR));

    const int pay = compute_crew_pay_satisfaction(g, ship, ship.wage_level);
    // Only half of what pay and then fitness fall short of 100 counts. Pay 60 and fitness 90 give
    // q = 80, m = 72 and a crew factor of 86 %.
    const int q = 100 - (100 - pay) / 2;
    // Fitness above 100 would push the factor past 1.
    const int m = std::min(int(uint32_t(q) * w.fitness * 655 / 65536 + 1), 100);
    w.crew_factor = percent_fraction(100 - (100 - m) / 2);
    return w;
}

SailResult sink(Game& g, ShipRecord& ship) {
    g.state.current_ship = image_offset_of(g.state.image, &ship);
    g.sim.calls->play_film_message(g, SINKING_FILM);
    g.sim.calls->enter_map_screen(g);
    ship = ShipRecord{};
    return {SeaDay::Sank, 0};
}

enum class Weather { Passable, Becalmed, Sank };

// A negative state is bad weather, where severity 0 holds the ship and higher values are storms.
// Experience absorbs one severity point per 32. Severity 4 against experience 64 leaves e = 8: 16
// rigging damage under sail, 8 more fitness lost, and a ship with hull wear of 76 or more sinks.
// The hull's share is only tested, not stored.
Weather meet_weather(Game& g, ShipRecord& ship, const SeaSegment& leg, const VoyageWear& wear) {
    if (leg.weather_state >= 0) return Weather::Passable;
    const int s = (g.sim.season_bit & leg.season_mask) ? leg.severity_in_season : leg.severity_off_season;
    if (s == 0) return Weather::Becalmed;
    ship.crew_fitness = int8_t(std::max(ship.crew_fitness - s, int(FITNESS_FLOOR)));
    const int k = ship.crew_experience / 32;
    if (s <= k) return Weather::Passable;
    if (s >= 4) {
        g.state.current_ship = image_offset_of(g.state.image, &ship);
        g.sim.calls->play_film_message(g, STORM_FILM);
        g.sim.calls->enter_map_screen(g);
        if (ship.crew_experience <= 93) ship.crew_experience = uint8_t(ship.crew_experience + s - k);
    }
    const int e = 4 * (s - k);
    const int rigging = ship.propulsion == 0 ? 2 * e : e;
    ship.rigging_damage = std::max(ship.rigging_damage, uint8_t(std::min(ship.rigging_damage + rigging, int(STORM_RIGGING_CAP))));
    ship.crew_fitness = int8_t(std::max(ship.crew_fitness - e, int(FITNESS_FLOOR)));
    return wear.hull + 3 * e >= 100 ? Weather::Sank : Weather::Passable;
}

}  // namespace

SailResult sail_ship(Game& g, PlayerRecord&, ShipRecord& ship, uint16_t ticks, VoyageWear& wear) {
    const ShipTypeRecord& type = ship_type_record(g.state.image, ship.ship_type);
    const uint16_t depreciation = type.type_price / 4000;
    if (ship.ship_value >= depreciation) ship.ship_value = uint16_t(ship.ship_value - depreciation);
    wear = work_out_wear(g, ship, type);
    if (wear.hull > 99) return sink(g, ship);

    int x = int16_t(ship.distance_sailed);
    uint32_t t = ticks;
    // The route holds 16 bytes; one without its end byte ends after them.
    for (size_t i = 0; i < ROUTE_BYTES && ship.route[i] != ROUTE_END; ++i) {
        if (ship.route[i] >= SEA_SEGMENT_COUNT) break;
        const SeaSegment& leg = g.state.sea_segments[ship.route[i]];
        // Distance sailed counts from the first leg, so x turns negative on the leg the ship is
        // in. With legs of 300 and 200 and 350 sailed, x goes 50, then -150: 150 remain.
        x = int16_t(x - leg.length);
        if (x >= 0) continue;
        const uint32_t r = uint32_t(-x);
        const bool forward = ship.last_node == leg.node_a;
        const Weather weather = meet_weather(g, ship, leg, wear);
        if (weather == Weather::Becalmed) return {SeaDay::AtSea, 0};
        if (weather == Weather::Sank) return sink(g, ship);
        const uint32_t d = uint32_t(leg_speed(ship, leg, forward, wear)) * t / TICKS_PER_DAY;
        ship.distance_sailed = uint16_t(ship.distance_sailed + d);
        if (d < r) return {SeaDay::AtSea, 0};
        // The end node is reached: a day that ends exactly there still turns
        // the ship onto the next leg's direction.
        ship.last_node = forward ? leg.node_b : leg.node_a;
        if (d == r) return {SeaDay::AtSea, 0};
        // The ship is set exactly on the node and the unused time goes to the next leg, which has
        // its own weather and speed. With 30 left and 40 sailed, a quarter of the time remains.
        const uint32_t over = d - r;
        ship.distance_sailed = uint16_t(ship.distance_sailed - over);
        t = t * over / d;
        x = 0;
    }
    return {SeaDay::Arrived, uint16_t(t)};
}
