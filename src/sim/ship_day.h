// One day of a player's ships, and a ship's day at sea.
#pragma once

#include <cstdint>

struct Game;
struct PlayerRecord;
struct ShipRecord;

constexpr uint16_t PAYMENT_WEEK_TICKS = 1253;
constexpr uint16_t BOARD_TICKS = 1611;
constexpr uint16_t STORM_FILM = 0x11A;
constexpr uint16_t SINKING_FILM = 0xE0;
constexpr uint16_t ATTACK_FILM = 0x1AE;
constexpr uint16_t ATTACK_FIGHT_FILM = 0x1C6;
constexpr uint16_t CARGO_SEIZED_FILM = 0x14E;
constexpr uint16_t CASH_SEIZED_FILM = 0x166;
constexpr uint16_t CARGO_SPOILED_FILM = 0x1A;
constexpr uint16_t SHIP_LOST_FILM = 0xFE;

// Wear and fitness the voyage has brought so far; the ship takes them on arrival.
struct VoyageWear {
    uint8_t fouling = 0, hull = 0, fitness = 0;
    uint16_t fouling_factor = 0, hull_factor = 0, crew_factor = 0;  // 65,536 = 1
};

enum class SeaDay { Sank, AtSea, Arrived };
struct SailResult {
    SeaDay outcome;
    uint16_t ticks_left;  // of the day, when the ship arrived
};

void simulate_ships_day(Game& g, PlayerRecord& player);
SailResult sail_ship(Game& g, PlayerRecord& player, ShipRecord& ship, uint16_t ticks, VoyageWear& wear);
void arrive_in_port(Game& g, PlayerRecord& player, ShipRecord& ship, const VoyageWear& wear, uint16_t ticks_left);
void recover_crew(Game& g, PlayerRecord& player, ShipRecord& ship);
// False when the ship was lost (its slot is empty).
bool perish_cargo(Game& g, ShipRecord& ship);
