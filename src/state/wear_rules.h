// Crew pay and repair estimates. They read only a ship's first 0x2C bytes, so
// they serve ships in use and used ships on offer alike.
#pragma once

#include <cstdint>

struct Game;
struct ShipTemplate;

// The largest of fouling / 2, hull damage and rigging damage.
uint8_t find_worst_wear(Game& g, const ShipTemplate& ship);
// Percent on the fair wage for the ship's worst wear.
uint8_t compute_wear_wage_factor(Game& g, const ShipTemplate& ship);
// 0 (the crew will not sail) to 100 for a wage in tenths per crew member.
uint8_t compute_crew_pay_satisfaction(Game& g, const ShipTemplate& ship, uint8_t wage);

// Each estimate prices one kind of repair at current_yard: it adds the price
// (tenths) to money_amount, writes the running total into text_arg_j and its
// days into text_arg_i, and returns the days.
uint16_t estimate_wear_a_repair(Game& g, const ShipTemplate& ship);  // hull
uint16_t estimate_wear_b_repair(Game& g, const ShipTemplate& ship);  // fouling
uint16_t estimate_wear_c_repair(Game& g, const ShipTemplate& ship);  // rigging
// All three; the days of the work done together. text_arg_i keeps the rigging days.
uint16_t estimate_overhaul(Game& g, const ShipTemplate& ship);
