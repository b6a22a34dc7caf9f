// Built-in rule tables: goods, seasons, office prices, wage tables, port
// music, start capital.
#include "game.h"
#include "state/rule_tables.h"

namespace {

const GoodsTable goods_rows = {{
    // unit text K, N, weight, base price, output interval, output amount, stock limit, shelf life, demand rate
    {0, 0, 55, 30, 182, 5000, 5000, 120, 1438},  // 1
    {1, 2, 256, 58, 20, 120, 720, NEVER_SPOILS, 318},  // 2
    {1, 2, 256, 38, 20, 120, 720, NEVER_SPOILS, 318},  // 3
    {1, 2, 320, 92, 364, 7000, 7000, 120, 633},  // 4
    {3, 6, 1024, 1279, 14, 25, 200, NEVER_SPOILS, 75},  // 5
    {3, 6, 128, 114, 14, 170, 1500, NEVER_SPOILS, 1145},  // 6
    {4, 5, 64, 24, 182, 2000, 2000, 110, 1218},  // 7
    {1, 2, 281, 145, 91, 400, 400, 60, 279},  // 8
    {1, 2, 320, 110, 91, 400, 400, 120, 245},  // 9
    {3, 6, 1024, 618, 30, 44, 300, NEVER_SPOILS, 75},  // 10
    {1, 2, 345, 121, 91, 400, 500, 160, 226},  // 11
    {4, 5, 64, 31, 182, 5000, 6000, NEVER_SPOILS, 1218},  // 12
    {1, 2, 256, 93, 182, 1500, 1500, NEVER_SPOILS, 318},  // 13
    {0, 0, 55, 28, 182, 7000, 7000, NEVER_SPOILS, 1437},  // 14
    {1, 2, 256, 544, 90, 300, 350, NEVER_SPOILS, 180},  // 15
    {1, 2, 345, 121, 182, 800, 800, 120, 226},  // 16
    {0, 0, 55, 84, 30, 700, 2700, NEVER_SPOILS, 1438},  // 17
    {1, 2, 320, 121, 182, 1100, 1100, 120, 245},  // 18
    {1, 2, 358, 121, 364, 0, 0, 60, 0},  // 19
    {1, 2, 281, 85, 182, 1000, 1000, 120, 279},  // 20
    {1, 2, 256, 139, 30, 200, 1000, NEVER_SPOILS, 318},  // 21
    {3, 6, 1024, 848, 20, 35, 230, NEVER_SPOILS, 75},  // 22
}};

}  // namespace

const GoodsTable& builtin_goods_table() { return goods_rows; }

// year_ticks at which each season ends: days 46, 90, 136, 181, 227, 272 and
// 318 of the year; the last is never reached before the year ends.
const std::array<uint16_t, 8> season_thresholds = {8234, 16110, 24344, 32399, 40633, 48688, 56922, 65385};

// Price of an office by port (tenths), also its building's company value.
const std::array<uint16_t, PORT_COUNT> office_prices = {
    14000, 14000, 12000, 10000, 14000, 10000, 9000, 8000, 9000, 8000,  // 1-10
    9000,  8000,  8000,  14000, 14000, 11000, 9000, 8000, 7000, 6000,  // 11-20
    9000,  9000,  6000,  6500,  6000,  9000,  5000, 5000, 5000, 8000,  // 21-30
    9000,  7000,  6000,  8000,  7000,  7000,  6000, 9500, 9000, 6000,  // 31-40
};

// Percent on the fair wage by worst wear / 5.
const std::array<uint8_t, 21> wear_wage_factors = {
    100, 100, 100, 100, 100, 100, 100, 100, 105, 110, 120,
    130, 155, 170, 185, 190, 190, 190, 190, 200, 200,
};

// Fair wage (tenths per crew member per 30 days) by crew_experience / 5.
const std::array<uint8_t, 21> crew_base_wages = {
    39, 40, 41, 42, 43, 44, 45, 46, 47, 49, 51, 53, 56, 59, 63, 67, 71, 79, 91, 104, 119,
};

// Song-bank entry of each port's office and warehouse; negative = none.
const std::array<int8_t, PORT_COUNT> port_music = {
    9, 9, 10, 10, 6, 10, 10, 1, 10, 2,  // 1-10
    2, 4, 4, 4, 4, 4, 8, 8, 0, 0,       // 11-20
    0, 10, 5, 5, 5, 10, 2, 2, 2, 3,     // 21-30
    3, 7, 7, 7, 7, 3, 3, 10, 10, 0,     // 31-40
};

const int32_t start_capital = START_CAPITAL;

void reset_rule_tables(Game& g) {
    g.state.goods_table = builtin_goods_table();
    g.state.sea_segments = builtin_sea_segments();
}
