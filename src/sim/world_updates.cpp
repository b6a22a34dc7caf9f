/*
 * Moves the world on outside the ships: output of goods, demand, sea weather, tavern tips,
 * contract offers and the canal. The steps work on the game state in place and share no results
 * directly; chance comes from get_clock_random. Many of them keep a countdown that is lowered on
 * each call and acts once it falls below 0, so a restart value of n means every n + 1 calls.
 * Demand ties several together: scale_demand_rates sets the rates that grow_demands turns into
 * needs and that apply_demand_shock uses to size its cut.
 */
#include "sim/world_updates.h"

#include <algorithm>
#include <limits>

#include "core/files.h"
#include "game.h"

namespace {

constexpr int16_t DEMAND_GROWTH_INTERVAL = 7;  // countdown restart: every 8 days
constexpr int16_t TIP_RESET_INTERVAL = 14;     // every 15 days
constexpr int16_t DEMAND_SHOCK_INTERVAL = 25;  // every 26 days
constexpr int16_t OFFER_DAYS = 50;
// Twice the 14 entries of demand_shock_list, because the index moves in steps of 2.
constexpr uint16_t SHOCK_INDEX_SPAN = 28;
constexpr uint32_t FULL_RATIO = 32;  // the volume ratio in 32nds
constexpr uint32_t RATIO_LIMIT = 48;
constexpr int8_t CALM_SPELL = 30;

// Bits 8 to 23 of a 16 x 16 product.
uint16_t scaled(uint16_t a, uint16_t b) { return uint16_t((uint32_t(a) * b) >> 8); }

int16_t clamp16(int32_t v) {
    return int16_t(std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Goods are numbered from 1. A number of 0 wraps to a huge index, which at() rejects with an
// exception.
const GoodsRecord& goods_of(const Game& g, const MarketEntry& e) { return g.state.goods_table.at(e.goods - 1u); }

// Step days at which an undelivered amount of the two long contracts lapses,
// after the offer has ended, and the chance it lapses on that day.
struct Lapse {
    int16_t countdown;
    enum Test : uint8_t { QUARTER, HALF, ALWAYS } test;
};
constexpr Lapse kind_4_lapses[] = {{255, Lapse::QUARTER}, {218, Lapse::HALF}, {195, Lapse::HALF}, {168, Lapse::ALWAYS}};
constexpr Lapse kind_14_lapses[] = {{598, Lapse::QUARTER}, {515, Lapse::HALF}, {508, Lapse::HALF}, {480, Lapse::ALWAYS}};

// The clock is read only on a step day that leaves it to chance.
bool lapse_due(Game& g, const Lapse (&steps)[4], int16_t countdown) {
    for (const Lapse& l : steps) {
        if (l.countdown != countdown) continue;
        switch (l.test) {
            case Lapse::QUARTER: return (get_clock_random(g) & 3) == 3;
            case Lapse::HALF: return (get_clock_random(g) & 2) == 0;
            case Lapse::ALWAYS: return true;
        }
    }
    return false;
}

}  // namespace

const std::array<uint8_t, 14> demand_shock_list = {63, 7, 6, 9, 66, 25, 27, 36, 41, 26, 1, 2, 105, 34};

// The ratio compares this period's trade with the last, 32 meaning unchanged. Volumes of 32,000
// and then 64,000 give 64, which is cut to 48, so a rate of 100 becomes 150. A drop to 16,000
// would give 16 and a rate of 50, if the volume floor lies lower.
void scale_demand_rates(Game& g) {
    GameHeader& h = g.state.image.header;
    // Wide quotients, and never a ratio of 0: a rate once 0 could never grow again.
    const int64_t b = std::max<int64_t>(h.last_traded_volume / 32, 1);
    const int32_t t = std::max(h.traded_volume, TRADED_VOLUME_FLOOR);
    h.last_traded_volume = t;
    h.traded_volume = 0;
    uint32_t r = uint32_t(std::clamp<int64_t>(t / b, 1, std::numeric_limits<uint32_t>::max()));
    // Growth counts half and at most 1.5 in all; a fall counts in full.
    if (r > FULL_RATIO) r = std::min(FULL_RATIO + (r - FULL_RATIO) / 2, RATIO_LIMIT);
    for (GoodsRecord& goods : g.state.goods_table) {
        const uint32_t rate = (uint32_t(goods.demand_rate) * 8 * r) >> 8;
        goods.demand_rate = uint16_t(std::min<uint32_t>(rate, DEMAND_RATE_LIMIT));
    }
}

// Shelf life counts from the last output, and old stock is cleared before new output is added, so
// fresh goods survive. A size factor of 256 means 1: an output amount of 40 at factor 512 yields
// 80.
void produce_supply_entry(Game& g, const PortRecord& port, MarketEntry& entry) {
    const GoodsRecord& goods = goods_of(g, entry);
    const uint16_t n = uint16_t(entry.days_since_output + 1);
    if (n >= goods.shelf_life) entry.quantity = 0;  // the stock has spoiled
    if (n < goods.output_interval) {
        entry.days_since_output = n;
        return;
    }
    uint16_t output = scaled(goods.output_amount, entry.size_factor);
    // Unrest and war halve the output: never at status 1 (no need to ask the
    // clock there), always at 5.
    if (port.port_status != 1) {
        const int r = get_clock_random(g) & 3;
        // The output is halved when r is below the status less 1: one draw in four at status 2,
        // two at 3 and three at 4.
        if (r - int(port.port_status) + 1 < 0) output /= 2;
    }
    const int16_t limit = int16_t(scaled(goods.stock_limit, entry.size_factor));
    entry.quantity = int16_t(std::min<int32_t>(int32_t(entry.quantity) + output, limit));
    entry.days_since_output = 0;
}

void run_port_production(Game& g) {
    GameState& s = g.state.image;
    for (const PortRecord& port : s.port_table) {
        for (uint16_t offer : port.offers) {
            if (offer == 0) continue;
            if (MarketEntry* entry = find_offer_entry(s, offer)) produce_supply_entry(g, port, *entry);
        }
    }
}

// An entry above its need is skipped and keeps its old threshold. A need of 320 adds 10 and sets
// the threshold to 280.
void grow_demands(Game& g) {
    GameHeader& h = g.state.image.header;
    h.demand_growth_countdown = int16_t(h.demand_growth_countdown - 1);
    if (h.demand_growth_countdown >= 0) return;
    h.demand_growth_countdown = DEMAND_GROWTH_INTERVAL;
    for (MarketEntry& entry : g.state.image.demand_entries) {
        // The need of 8 days.
        const int16_t need = int16_t(scaled(entry.size_factor, goods_of(g, entry).demand_rate));
        if (entry.quantity > need) continue;
        entry.quantity = clamp16(int32_t(entry.quantity) + need / 32);
        entry.premium_threshold = uint16_t(need - need / 8);
    }
}

void update_sea_weather(Game& g) {
    const uint16_t ticks = g.state.image.header.year_ticks;
    uint16_t season = 0x80;
    for (uint16_t threshold : season_thresholds) {
        // The loop stops at the first threshold not yet reached, so the thresholds must ascend.
        if (ticks < threshold) break;
        season >>= 1;
    }
    g.sim.season_bit = season;

    // One draw for the whole sea: the same day turns every waiting leg bad.
    const uint16_t r = get_clock_random(g) & 3;
    for (SeaSegment& seg : g.state.sea_segments) {
        // Positive states count down fair days. At 0 three draws in four grant more, four days for
        // a leg of 200. Otherwise the leg turns: severity 1 goes straight to a calm spell, and the
        // rest pass through 0, which ships can still cross, before the negative states that
        // meet_weather acts on.
        const int8_t w = int8_t(seg.weather_state - 1);
        if (w > 0) {
            seg.weather_state = w;
        } else if (w == 0 && r != 0) {
            seg.weather_state = int8_t(seg.length / 50);
        } else {
            const uint8_t severity = (season & seg.season_mask) != 0 ? seg.severity_in_season : seg.severity_off_season;
            if (severity == 1)
                seg.weather_state = CALM_SPELL;
            else if (severity >= 2)
                seg.weather_state = w > -2 ? w : CALM_SPELL;  // one stormy day
            else
                seg.weather_state = w > -7 ? w : CALM_SPELL;  // six becalmed days
        }
    }
}

void reset_tavern_tips(Game& g) {
    GameHeader& h = g.state.image.header;
    h.tip_reset_countdown = int16_t(h.tip_reset_countdown - 1);
    if (h.tip_reset_countdown >= 0) return;
    h.tip_reset_countdown = TIP_RESET_INTERVAL;
    for (PortRecord& port : g.state.image.port_table) port.tavern_tip = 0;
}

void update_contract_offers(Game& g) {
    GameState& s = g.state.image;
    for (ContractRecord& c : s.contract_table) {
        c.countdown = int16_t(c.countdown - 1);
        // A contract alternates between an offer of OFFER_DAYS and a wait of its period. If the
        // destination's status does not fit when the wait ends, another full period follows.
        if (c.countdown < 0) {
            if (c.offer_port != 0) {
                c.offer_port = 0;
                c.countdown = int16_t(c.period);
            } else if (port_record(s, c.destination).port_status == c.required_status) {
                c.countdown = OFFER_DAYS;
                c.offer_port = c.offer_ports[get_clock_random(g) & 1];
                c.open_amount = c.amount;
            } else {
                c.countdown = int16_t(c.period);
            }
        }
        if (c.offer_port != 0) continue;
        // The countdown falls by one per call, so it meets each step day once per wait. An offer
        // still open never gets here.
        if (c.kind == 4 && lapse_due(g, kind_4_lapses, c.countdown)) c.open_amount = 0;
        if (c.kind == 14 && lapse_due(g, kind_14_lapses, c.countdown)) c.open_amount = 0;
    }
}

void apply_demand_shock(Game& g) {
    SimVars& v = g.sim;
    v.demand_shock_countdown = int16_t(v.demand_shock_countdown - 1);
    if (v.demand_shock_countdown >= 0) return;
    v.demand_shock_countdown = DEMAND_SHOCK_INTERVAL;
    // The index goes back by 0 to 3 entries and wraps round: from 4, a draw of 3 gives -2, then
    // 26, which is the last entry.
    int index = int(v.demand_shock_index) - 2 * (get_clock_random(g) & 3);
    if (index < 0) index += SHOCK_INDEX_SPAN;
    v.demand_shock_index = uint16_t(index);
    MarketEntry& entry = g.state.image.demand_entries[demand_shock_list.at(size_t(index) / 2)];
    const uint32_t product = uint32_t(goods_of(g, entry).demand_rate) * entry.size_factor;
    // A rate of 1,024 at size factor 256 takes off 4 * 180 = 720. The quantity may drop below 0,
    // and grow_demands then brings it back in small steps.
    entry.quantity = clamp16(int32_t(entry.quantity) - int32_t(product >> 16) * 180);
}

void update_canal_link(Game& g) {
    const GameHeader& h = g.state.image.header;
    const uint16_t year = START_YEAR + CANAL_OPEN_YEAR_OFFSET;
    // The state is taken from the date on each call and not switched once, so it also fits a game
    // whose date has jumped.
    const bool open = h.date_year > year || (h.date_year == year && h.date_month >= CANAL_OPEN_MONTH);
    g.state.sea_segments[CANAL_SEGMENT].node_b = open ? CANAL_NODE_OPEN : CANAL_NODE_CLOSED;
}
