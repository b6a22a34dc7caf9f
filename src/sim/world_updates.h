// The world's daily updates: demand rates, production, demand growth, sea
// weather and seasons, tavern tips, transport contracts, the demand shock
// and the canal link.
#pragma once

#include <array>
#include <cstdint>

struct Game;
struct MarketEntry;
struct PortRecord;

constexpr uint16_t DEMAND_RATE_LIMIT = 65535;
constexpr int32_t TRADED_VOLUME_FLOOR = 600;
constexpr uint16_t CANAL_OPEN_YEAR_OFFSET = 15;
constexpr uint16_t CANAL_OPEN_MONTH = 10;

// Demand entries (counted from 0) that the demand shock visits.
extern const std::array<uint8_t, 14> demand_shock_list;

void scale_demand_rates(Game& g);
void run_port_production(Game& g);
void produce_supply_entry(Game& g, const PortRecord& port, MarketEntry& entry);
void grow_demands(Game& g);
void update_sea_weather(Game& g);
void reset_tavern_tips(Game& g);
void update_contract_offers(Game& g);
void apply_demand_shock(Game& g);
// The canal link from the calendar date; also after a game is loaded.
void update_canal_link(Game& g);
