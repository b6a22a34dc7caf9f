// The rule tables built into the program beside the saved image: goods, the
// sea-route graph, seasons, office prices, wage tables, port music, start
// capital. Goods and sea segments are copied into StateVars at start, since
// the demand rates, the sea weather and the canal link change in play.
#pragma once

#include <array>
#include <cstdint>

#include "state/records.h"
#include "state/sea_segment.h"

struct Game;

constexpr int GRAPH_NODE_COUNT = 66;  // 1-40 ports, 50-65 sea waypoints
constexpr int FIRST_WAYPOINT = 50;
constexpr int LAST_WAYPOINT = 65;
constexpr int CANAL_SEGMENT = 118;
constexpr uint8_t CANAL_NODE_CLOSED = 55;  // the canal leg loops on its waypoint
constexpr uint8_t CANAL_NODE_OPEN = 11;
constexpr uint16_t SEA_SEGMENT_END = 0xFFFF;  // the word the original kept after the list
constexpr uint16_t NEVER_SPOILS = 0xFFFF;
constexpr int32_t START_CAPITAL = 70000;

#pragma pack(push, 1)
struct GoodsRecord {
    uint8_t unit_text_k;
    uint8_t unit_text_n;
    uint16_t weight;  // capacity units x 256 per unit
    uint16_t base_price;
    uint16_t output_interval;
    uint16_t output_amount;
    uint16_t stock_limit;
    uint16_t shelf_life;
    uint16_t demand_rate;
};
#pragma pack(pop)
static_assert(sizeof(GoodsRecord) == 16);

using GoodsTable = std::array<GoodsRecord, GOODS_COUNT>;
using SeaSegmentTable = std::array<SeaSegment, SEA_SEGMENT_COUNT>;

// Built-in values, as at program start.
const GoodsTable& builtin_goods_table();
const SeaSegmentTable& builtin_sea_segments();

extern const std::array<uint16_t, 8> season_thresholds;
extern const std::array<uint16_t, PORT_COUNT> office_prices;
extern const std::array<uint8_t, 21> wear_wage_factors;
extern const std::array<uint8_t, 21> crew_base_wages;
extern const std::array<int8_t, PORT_COUNT> port_music;
extern const int32_t start_capital;

// Puts the run-time rule tables (demand rates, sea weather, the canal link)
// back to their built-in values; for starting a game afresh.
void reset_rule_tables(Game& g);
