// The world's daily updates: demand rates, production, demand growth, the
// seasons and sea weather, tips, contracts, the demand shock and the canal.
#include <gtest/gtest.h>

#include "sim/world_updates.h"
#include "sim_fixture.h"
#include "state/rule_tables.h"

namespace {

// Calls each update routine directly on a fresh rig, writing the fields it reads into the game
// image and comparing what it leaves there. Where a test counts days, one call is one day.
// Routines that run at intervals keep a countdown: a call that finds it at 0 does the work and
// reloads it. Where a routine draws at random, the test accepts a short list of results or repeats
// until both outcomes have turned up.
struct World : ::testing::Test {
    SimRig r;
    Game& g = r.g;
    GameState& s = g.state.image;
    GameHeader& h = s.header;
};

// The new rate is rate * r / 32 with r = 32 * traded / last, and only half of what r has above 32
// counts. For 1600 after 800, r is 64 and counts as 32 + 16 = 48, so 1000 becomes 1500.
TEST_F(World, DemandRatesFollowLastYearsTrade) {
    const struct {
        int32_t traded, last;
        uint16_t rate, expected;
    } cases[] = {
        {300, 800, 1000, 750},      // floor 600: r = 24
        {1600, 800, 1000, 1500},    // r = 64 counts 48
        {1200, 800, 1000, 1250},    // r = 48 counts 40
        {800, 800, 1000, 1000},
        {600, 100000, 1000, 31},    // a year of almost no trade: r is at least 1
        {600, 0, 1000, 1500},       // no trade the year before
        {5000, 800, 60000, 65535},  // rates stop at their limit
    };
    for (const auto& c : cases) {
        h.traded_volume = c.traded;
        h.last_traded_volume = c.last;
        g.state.goods_table[4].demand_rate = c.rate;
        scale_demand_rates(g);
        EXPECT_EQ(g.state.goods_table[4].demand_rate, c.expected) << c.traded << " after " << c.last;
        EXPECT_EQ(+h.traded_volume, 0);
        // The floored volume is what next year divides by, so a year with 300 traded is remembered
        // as 600.
        EXPECT_EQ(+h.last_traded_volume, std::max(c.traded, 600));
    }
}

// Makes the port's first offer entry an empty supply of the given goods; the port must already
// have that entry. Port numbers count from 1, and a size_factor of 256 leaves the goods record's
// amounts unscaled.
MarketEntry& supply(World& w, int port, uint16_t goods) {
    MarketEntry& e = *find_offer_entry(w.s, w.s.port_table[port - 1].offers[0]);
    e.goods = goods;
    e.size_factor = 256;
    e.quantity = 0;
    e.days_since_output = 0;
    return e;
}

TEST_F(World, StockSpoilsAfterItsShelfLifeUntilTheNextOutput) {
    GoodsRecord& goods = g.state.goods_table[0];
    goods.shelf_life = 120;
    goods.output_interval = 182;
    goods.output_amount = 40;
    goods.stock_limit = 1000;
    s.port_table[0].port_status = 1;
    MarketEntry& e = supply(*this, 1, 1);
    e.quantity = 70;
    for (int day = 1; day < 120; ++day) produce_supply_entry(g, s.port_table[0], e);
    EXPECT_EQ(e.quantity, 70);
    produce_supply_entry(g, s.port_table[0], e);
    EXPECT_EQ(e.quantity, 0);
    // Spoiling does not restart the count of days: 62 more calls take it from 120 to 182, where
    // the output adds 40 and sets it back to 0.
    for (int day = 121; day <= 182; ++day) produce_supply_entry(g, s.port_table[0], e);
    EXPECT_EQ(e.quantity, 40);
    EXPECT_EQ(e.days_since_output, 0);
}

TEST_F(World, WarHalvesOutputAndStockStopsAtItsLimit) {
    GoodsRecord& goods = g.state.goods_table[0];
    goods.shelf_life = NEVER_SPOILS;
    goods.output_interval = 1;
    goods.output_amount = 40;
    goods.stock_limit = 30000;
    // Status 5 is the war case: 20 days at 40 make 800, at half output 400. The limit of 30000 is
    // out of reach, so the output alone decides.
    for (uint16_t status : {1, 5}) {
        s.port_table[0].port_status = status;
        MarketEntry& e = supply(*this, 1, 1);
        for (int day = 0; day < 20; ++day) produce_supply_entry(g, s.port_table[0], e);
        EXPECT_EQ(e.quantity, status == 1 ? 800 : 400) << status;
    }
    goods.stock_limit = 100;
    MarketEntry& e = supply(*this, 1, 1);
    e.size_factor = 512;  // the limit grows with the port's size too
    for (int day = 0; day < 20; ++day) produce_supply_entry(g, s.port_table[0], e);
    EXPECT_EQ(e.quantity, 200);
}

TEST_F(World, DemandGrowsEvery8DaysWhereItWantsNoMoreThanItsNeed) {
    g.state.goods_table[1].demand_rate = 512;
    MarketEntry& at_need = s.demand_entries[0];
    MarketEntry& above = s.demand_entries[1];
    MarketEntry& near_limit = s.demand_entries[2];
    for (MarketEntry* e : {&at_need, &above, &near_limit}) {
        e->goods = 2;
        e->size_factor = 128;  // need N = 256
    }
    at_need.quantity = 256;
    above.quantity = 257;
    near_limit.goods = 3;
    g.state.goods_table[2].demand_rate = 32767;
    near_limit.size_factor = 256;  // N = 32,767
    near_limit.quantity = 32760;   // grows by 1,023 but stays within 16 bits
    h.demand_growth_countdown = 0;
    grow_demands(g);
    // Growth is N / 32 = 8 and the threshold N - N / 8 = 224. A quantity equal to N still grows,
    // while 257 does not.
    EXPECT_EQ(at_need.quantity, 256 + 8);
    EXPECT_EQ(at_need.premium_threshold, 256 - 32);
    EXPECT_EQ(above.quantity, 257);
    // 32760 + 1023 would be 33783, past the signed 16-bit maximum, so the growth is cut short.
    EXPECT_EQ(near_limit.quantity, 32767);
    EXPECT_EQ(h.demand_growth_countdown, 7);
    for (int day = 0; day < 7; ++day) grow_demands(g);
    EXPECT_EQ(at_need.quantity, 264);
    grow_demands(g);
    EXPECT_EQ(at_need.quantity, 264);  // 264 > 256 now
    EXPECT_EQ(h.demand_growth_countdown, 7);
}

// A single bit moves from 0x80 down to 0x01 through the year. The first change comes at 8234 and
// not at 65536 / 8 = 8192, so the top three bits of year_ticks cannot stand in for the season.
TEST_F(World, TheSeasonBitFollowsTheTimeOfYear) {
    const struct {
        uint16_t ticks, bit;
    } cases[] = {{0, 0x80}, {8233, 0x80}, {8234, 0x40}, {32768, 0x08}, {56921, 0x02}, {57000, 0x01}, {65334, 0x01}};
    for (const auto& c : cases) {
        h.year_ticks = c.ticks;
        update_sea_weather(g);
        EXPECT_EQ(g.sim.season_bit, c.bit) << c.ticks;
    }
}

// The bad spell that follows a day at 0, by the segment's severity.
TEST_F(World, BadWeatherLastsByTheSeverityOfTheSegment) {
    // With bit 0x80 current, the mask 0x80 selects severity_in_season, and the masks 0 and 0x01
    // select severity_off_season. Severity 1 goes straight to 30, 3 gives one bad day first and 0
    // gives six.
    h.year_ticks = 0;  // first eighth: season bit 0x80
    const struct {
        uint8_t off, in, mask;
        std::vector<int> states;  // from 0, day by day
    } cases[] = {
        {1, 1, 0, {30}},
        {3, 3, 0, {-1, 30}},
        {0, 0, 0, {-1, -2, -3, -4, -5, -6, 30}},
        {1, 0, 0x80, {-1, -2, -3, -4, -5, -6, 30}},  // in season: the doldrums
        {0, 2, 0x01, {-1, -2, -3, -4, -5, -6, 30}},  // out of season
    };
    for (const auto& c : cases) {
        // The other segments start at 100 so that they only count down, and segment 3 alone leaves
        // 0 during the case.
        for (SeaSegment& seg : g.state.sea_segments) seg.weather_state = 100;
        SeaSegment& seg = g.state.sea_segments[3];
        seg.weather_state = 0;
        seg.severity_off_season = c.off;
        seg.severity_in_season = c.in;
        seg.season_mask = c.mask;
        for (size_t day = 0; day < c.states.size(); ++day) {
            update_sea_weather(g);
            EXPECT_EQ(seg.weather_state, c.states[day]) << int(c.off) << int(c.in) << " day " << day;
        }
        EXPECT_EQ(g.state.sea_segments[4].weather_state, 100 - int(c.states.size()));
    }
}

TEST_F(World, ACalmSpellEndsInANewSpellOrInADayAtZero) {
    SeaSegment& shortest = g.state.sea_segments[0];
    SeaSegment& longer = g.state.sea_segments[1];
    bool renewed = false, zero = false;
    for (int day = 0; day < 40 && !(renewed && zero); ++day) {
        shortest.weather_state = longer.weather_state = 1;
        shortest.length = 10;
        longer.length = 420;
        for (SeaSegment* seg : {&shortest, &longer}) seg->severity_off_season = seg->severity_in_season = 2;
        update_sea_weather(g);
        // One draw for all: both renew, or both go to 0 together.
        if (longer.weather_state == 8) {
            // A renewed spell lasts length / 50 days, rounded down: 420 / 50 = 8. The short
            // segment reaches 0 either way, so only the longer one tells the outcomes apart.
            renewed = true;
            EXPECT_EQ(shortest.weather_state, 0);  // 10 / 50
        } else {
            zero = true;
            EXPECT_EQ(longer.weather_state, 0);
            EXPECT_EQ(shortest.weather_state, 0);
        }
    }
    EXPECT_TRUE(renewed);
    EXPECT_TRUE(zero);
}

TEST_F(World, TipsAreClearedEvery15Days) {
    h.tip_reset_countdown = 0;
    s.port_table[5].tavern_tip = 0x0203;
    reset_tavern_tips(g);
    EXPECT_EQ(s.port_table[5].tavern_tip, 0);
    s.port_table[5].tavern_tip = 0x0203;
    // The first call began a new round of 15: 14 calls leave the tip and the next clears it.
    for (int day = 0; day < 14; ++day) reset_tavern_tips(g);
    EXPECT_EQ(s.port_table[5].tavern_tip, 0x0203);
    reset_tavern_tips(g);
    EXPECT_EQ(s.port_table[5].tavern_tip, 0);
}

TEST_F(World, OffersStart51DaysAndTryAgainAfterTheirPeriod) {
    ContractRecord& c = s.contract_table[0];
    c.kind = 2;
    c.offer_port = 0;
    c.countdown = 0;
    c.period = 100;
    c.amount = 60;
    c.offer_ports[0] = 3;
    c.offer_ports[1] = 4;
    port_record(s, c.destination).port_status = uint16_t(c.required_status + 1);
    update_contract_offers(g);
    EXPECT_EQ(c.offer_port, 0);  // the destination is not as the contract needs
    EXPECT_EQ(c.countdown, 100);

    c.countdown = 0;
    port_record(s, c.destination).port_status = c.required_status;
    update_contract_offers(g);
    EXPECT_TRUE(c.offer_port == 3 || c.offer_port == 4);
    EXPECT_EQ(c.open_amount, 60);
    // The opening call is the first of the 51 days. Fifty more keep the offer, and the one after
    // them withdraws it and starts the period again.
    for (int day = 0; day < 50; ++day) update_contract_offers(g);
    EXPECT_NE(c.offer_port, 0);
    update_contract_offers(g);
    EXPECT_EQ(c.offer_port, 0);
    EXPECT_EQ(c.countdown, 100);
}

TEST_F(World, AnUndeliveredAmountLapsesInStepsAfterTheOffer) {
    // Contract 9 (kind 4, period 314), just withdrawn with 80 open.
    ContractRecord& c = s.contract_table[9];
    ASSERT_EQ(c.kind, 4);
    ASSERT_EQ(c.period, 314);
    bool lapsed_early = false;
    for (int trial = 0; trial < 24; ++trial) {
        c.offer_port = 0;
        c.countdown = 314;
        c.open_amount = 80;
        int day = 0;
        // The cap of 200 ends a run whose amount never lapses, and 200 then fails the check below.
        // It is also shorter than the 314-day countdown.
        while (c.open_amount != 0 && day < 200) {
            update_contract_offers(g);
            ++day;
        }
        EXPECT_TRUE(day == 59 || day == 96 || day == 119 || day == 146) << day;
        lapsed_early |= day < 146;
    }
    EXPECT_TRUE(lapsed_early);
}

TEST_F(World, TheDemandShockVisitsItsListEvery26Days) {
    g.sim.demand_shock_countdown = 0;
    g.sim.demand_shock_index = 0;
    for (MarketEntry& e : s.demand_entries) e.quantity = 1000;
    apply_demand_shock(g);  // the first day after start
    EXPECT_EQ(g.sim.demand_shock_countdown, 25);
    const uint16_t index = g.sim.demand_shock_index;
    EXPECT_TRUE(index == 0 || index == 22 || index == 24 || index == 26) << index;
    // The index moves in steps of two over a list of 16-bit entry numbers, hence the halving: 22
    // means item 11.
    MarketEntry& hit = s.demand_entries[demand_shock_list[index / 2]];
    const uint32_t product = uint32_t(g.state.goods_table[hit.goods - 1].demand_rate) * hit.size_factor;
    // For example, a rate of 1024 and a size of 256 give 262144, which is 4 after the shift, and
    // 1000 - 4 * 180 = 280.
    EXPECT_EQ(hit.quantity, std::max(-32768, int(1000 - int(product >> 16) * 180)));
    for (int day = 0; day < 25; ++day) apply_demand_shock(g);
    EXPECT_EQ(g.sim.demand_shock_index, index);

    // A huge shock stops at the lowest want.
    for (uint16_t e : demand_shock_list) {
        // The next pick is random, so each listed entry is prepared. 0xFFFF * 0xFFFF >> 16 is
        // 65534, and 180 times that is far beyond 16 bits.
        s.demand_entries[e].size_factor = 0xFFFF;
        g.state.goods_table[s.demand_entries[e].goods - 1].demand_rate = 0xFFFF;
        s.demand_entries[e].quantity = -100;
    }
    apply_demand_shock(g);
    EXPECT_EQ(s.demand_entries[demand_shock_list[g.sim.demand_shock_index / 2]].quantity, -32768);
}

// Months count from 0, so 10 is November. Before the opening both ends of the segment are node 55;
// after it node_b is 11. The cases also step back in time, so the link has to follow the date
// given and not an earlier opening.
TEST_F(World, TheCanalOpensInNovemberOfItsYear) {
    const struct {
        uint16_t year, month;
        uint8_t node;
    } cases[] = {{START_YEAR + 15, 9, 55}, {START_YEAR + 15, 10, 11}, {START_YEAR + 16, 0, 11},
                 {START_YEAR + 14, 11, 55}, {START_YEAR, 0, 55}};
    for (const auto& c : cases) {
        h.date_year = c.year;
        h.date_month = c.month;
        update_canal_link(g);
        EXPECT_EQ(g.state.sea_segments[CANAL_SEGMENT].node_b, c.node) << c.year << "/" << c.month;
        EXPECT_EQ(g.state.sea_segments[CANAL_SEGMENT].node_a, 55);
    }
}

}  // namespace
