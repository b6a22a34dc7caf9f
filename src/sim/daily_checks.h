// A player's checks after his ships' day: goods spoiling in his offices,
// raids on offices in troubled ports, his company value and the year end.
#pragma once

#include <cstdint>

struct Game;
struct PlayerRecord;

constexpr int32_t BANKRUPTCY_WORTH = 30000;
constexpr int32_t TAX_DEBT_LIMIT = 15000;
constexpr uint16_t YEAR_END_TICKS = 65156;
constexpr int16_t RAID_INTERVAL = 30;  // the countdown restarts here: a roll every 31 days

void perish_office_goods(Game& g, PlayerRecord& player);
void raid_offices(Game& g, PlayerRecord& player);
void check_bankruptcy_and_year_end(Game& g, PlayerRecord& player);

// The tax, in tenths, on a fleet of `capacity` units (due at the next year end).
int32_t fleet_tax(uint32_t capacity);
