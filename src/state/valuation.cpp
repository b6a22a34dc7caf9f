// Company value: cash, offices, goods at their purchase price and ships at
// their value less their repairs, less the loan and the taxes due. Summed
// 64-bit and kept in the 32-bit range.
#include <algorithm>

#include "game.h"
#include "state/image.h"
#include "state/money.h"
#include "state/rule_tables.h"
#include "state/valuation.h"
#include "state/wear_rules.h"

namespace {

constexpr int64_t WRECK_VALUE = 2000;  // tenths, for a ship worth less than its repairs
constexpr int32_t WEALTH_THRESHOLDS[3] = {300000, 600000, 1000000};

// Quantities times prices, each a 16 x 16-bit unsigned product.
int64_t stock_value(const OfficeRecord& o) {
    int64_t sum = 0;
    for (int i = 0; i < STORE_SLOTS; ++i) sum += uint32_t{o.store_quantities[i]} * o.store_prices[i];
    return sum;
}

int64_t cargo_value(const ShipRecord& s) {
    int64_t sum = 0;
    for (int i = 0; i < CARGO_HOLDS; ++i) sum += uint32_t{s.cargo_quantities[i]} * s.cargo_prices[i];
    return sum;
}

int64_t wide_cash(const PlayerRecord& p) {
    int64_t sum = 0;
    for (const OfficeRecord& o : p.offices) sum += o.office_cash;
    for (const ShipRecord& s : p.ships)
        if (ship_in_use(s)) sum += s.purse;
    return sum;
}

int64_t wide_assets(Game& g, PlayerRecord& p) {
    StateVars& st = g.state;
    int64_t sum = 0;
    for (const OfficeRecord& o : p.offices) {
        if (o.office_port == 0) continue;
        sum += office_prices.at(o.office_port - 1) + stock_value(o);
    }
    // The ships' repairs are priced at shipyard 1 (factor 100); what the
    // estimates borrow is put back afterwards.
    const int32_t kept_amount = st.money_amount;
    const uint16_t kept_yard = st.current_yard;
    st.current_yard = SHIPYARD_TABLE_OFFSET;
    for (const ShipRecord& s : p.ships) {
        if (!ship_in_use(s)) continue;
        st.money_amount = 0;
        estimate_wear_a_repair(g, s);
        estimate_wear_b_repair(g, s);
        estimate_wear_c_repair(g, s);
        int64_t value = int64_t{s.ship_value} * 10 - st.money_amount;
        if (value < 0) value = WRECK_VALUE;
        sum += value + cargo_value(s);
    }
    st.money_amount = kept_amount;
    st.current_yard = kept_yard;
    return sum;
}

}  // namespace

int32_t sum_cash(Game& g) { return clamp_to_s32(wide_cash(current_player(g))); }

int32_t sum_assets(Game& g) { return clamp_to_s32(wide_assets(g, current_player(g))); }

int32_t sum_stock_value(Game& g) {
    const PlayerRecord& p = current_player(g);
    int64_t sum = 0;
    for (const OfficeRecord& o : p.offices)
        if (o.office_port != 0) sum += stock_value(o);
    for (const ShipRecord& s : p.ships)
        if (ship_in_use(s)) sum += cargo_value(s);
    return clamp_to_s32(sum);
}

void compute_net_worth(Game& g) {
    PlayerRecord& p = current_player(g);
    int64_t worth = wide_cash(p) + wide_assets(g, p) - p.loan_debt - p.taxes_due;
    p.net_worth = clamp_to_s32(std::max<int64_t>(worth, 0));
    int year = g.state.image.header.date_year - START_YEAR;
    if (year >= 0 && year < WORTH_HISTORY_YEARS) p.worth_history[year] = p.net_worth;
    uint16_t wealth = 1;
    for (int32_t threshold : WEALTH_THRESHOLDS)
        if (p.net_worth >= threshold) ++wealth;
    p.wealth_class = wealth;
}
