#include "encoder.h"

#include <algorithm>
#include <array>
#include <limits>

namespace sampledata {

namespace {

enum Kind : uint8_t { LITERAL, NIBBLE, ZERO_FILL, DOWN_FILL };

struct Step {
    Kind kind;
    uint8_t count;
};

using Table = std::array<uint8_t, VALUE_TABLE_SIZE>;

// What the control stream has to produce: the values themselves (plain) or
// the differences from one output byte to the next (delta). In both forms a
// zero fill is a run of zero symbols; a down fill is a run of FFh symbols
// (plain) or one FFh followed by zeros (delta).
struct Symbols {
    std::vector<uint8_t> s;
    std::vector<uint32_t> zero_run;  // zeros starting at i
    std::vector<uint32_t> down_run;  // symbols a down fill can cover starting at i
};

Symbols make_symbols(std::span<const uint8_t> data, Packing packing) {
    Symbols sym;
    const size_t n = data.size();
    sym.s.resize(n);
    uint8_t previous = 0;
    for (size_t i = 0; i < n; ++i) {
        sym.s[i] = packing == Packing::plain ? data[i] : uint8_t(data[i] - previous);
        previous = data[i];
    }
    sym.zero_run.assign(n + 1, 0);
    std::vector<uint32_t> ff_run(n + 1, 0);
    for (size_t i = n; i-- > 0;) {
        sym.zero_run[i] = sym.s[i] == 0 ? sym.zero_run[i + 1] + 1 : 0;
        ff_run[i] = sym.s[i] == 0xFF ? ff_run[i + 1] + 1 : 0;
    }
    sym.down_run.assign(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        if (packing == Packing::plain)
            sym.down_run[i] = ff_run[i];
        else if (sym.s[i] == 0xFF)
            sym.down_run[i] = 1 + sym.zero_run[i + 1];
    }
    return sym;
}

// The 15 most frequent of the counted symbols, most frequent first (ties by
// value, so the choice is deterministic); unused places repeat the first value.
Table most_frequent(const std::array<uint32_t, 256>& counts) {
    std::array<uint16_t, 256> order;
    for (unsigned v = 0; v < 256; ++v) order[v] = uint16_t(v);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint16_t a, uint16_t b) { return counts[a] > counts[b]; });
    Table table;
    for (size_t k = 0; k < VALUE_TABLE_SIZE; ++k)
        table[k] = uint8_t(counts[order[k]] > 0 ? order[k] : order[0]);
    return table;
}

struct Plan {
    std::vector<Step> steps;
    size_t length = 0;  // stream bytes, table excluded
};

// Minimum of a key over a window of indices whose both ends only move down
// (the planner walks the block from its end); each index enters once. Of
// equal keys the highest index wins: the longer run.
class WindowMin {
  public:
    explicit WindowMin(size_t capacity) { q_.reserve(capacity); }
    template <class Key>
    void add(uint32_t j, Key key) {
        while (q_.size() > head_ && key(q_.back()) > key(j)) q_.pop_back();
        q_.push_back(j);
    }
    void drop_above(size_t last) {
        while (q_.size() > head_ && q_[head_] > last) ++head_;
    }
    bool empty() const { return q_.size() == head_; }
    uint32_t front() const { return q_[head_]; }

  private:
    std::vector<uint32_t> q_;
    size_t head_ = 0;
};

// Shortest control stream for a given table: dynamic programming from the
// end, cost[i] being the bytes that code the symbols from i on. Every kind of
// run reaches up to 64 symbols ahead, so each kind keeps the minimum over the
// places where its run could end.
Plan plan_stream(const Symbols& sym, const Table& table) {
    std::array<uint8_t, 256> code{};
    for (size_t k = VALUE_TABLE_SIZE; k-- > 0;) code[table[k]] = uint8_t(k + 1);

    const size_t n = sym.s.size();
    std::vector<uint32_t> escapes(n + 1, 0);  // escapes before i
    for (size_t i = 0; i < n; ++i) escapes[i + 1] = escapes[i] + (code[sym.s[i]] == 0 ? 1 : 0);

    std::vector<uint32_t> cost(n + 1, 0);
    std::vector<Step> best(n);
    // A literal run i..j costs 1 + (j - i) + cost[j]: keep j + cost[j].
    // A nibble run costs 1 + ceil((j - i) / 2) + escapes[j] - escapes[i] + cost[j];
    // twice that is 2 + nib_key(j) - i - 2 escapes[i], plus 1 when j - i is odd,
    // so even and odd j are kept apart. Fills cost 1 + cost[j].
    auto literal_key = [&](uint32_t j) { return j + cost[j]; };
    auto nibble_key = [&](uint32_t j) { return 2 * (escapes[j] + cost[j]) + j; };
    auto fill_key = [&](uint32_t j) { return cost[j]; };
    WindowMin literal(n + 1), nibble_even(n + 1), nibble_odd(n + 1), zero_fill(n + 1),
        down_fill(n + 1);

    for (size_t i = n; i-- > 0;) {
        const uint32_t j = uint32_t(i + 1);
        literal.add(j, literal_key);
        (j % 2 == 0 ? nibble_even : nibble_odd).add(j, nibble_key);
        zero_fill.add(j, fill_key);
        down_fill.add(j, fill_key);
        const size_t run_end = std::min(i + MAX_RUN, n);
        literal.drop_above(run_end);
        nibble_even.drop_above(run_end);
        nibble_odd.drop_above(run_end);
        // A fill window exists only where a fill can start; its end moves
        // down from one such place to the next, never in between.
        const bool zero_here = sym.zero_run[i] > 0;
        const bool down_here = sym.down_run[i] > 0;
        if (zero_here) zero_fill.drop_above(i + std::min<size_t>(MAX_RUN, sym.zero_run[i]));
        if (down_here) down_fill.drop_above(i + std::min<size_t>(MAX_RUN, sym.down_run[i]));

        uint32_t best_cost = std::numeric_limits<uint32_t>::max();
        Step step{LITERAL, 1};
        auto consider = [&](uint32_t c, Kind kind, uint32_t end) {
            if (c < best_cost) {
                best_cost = c;
                step = Step{kind, uint8_t(end - i)};
            }
        };
        if (zero_here) consider(1 + cost[zero_fill.front()], ZERO_FILL, zero_fill.front());
        if (down_here) consider(1 + cost[down_fill.front()], DOWN_FILL, down_fill.front());
        for (WindowMin* w : {&nibble_even, &nibble_odd}) {
            if (w->empty()) continue;
            const uint32_t end = w->front();
            const uint32_t twice =
                2 + nibble_key(end) + ((end - i) & 1) - uint32_t(i) - 2 * escapes[i];
            consider(twice / 2, NIBBLE, end);
        }
        consider(1 + literal_key(literal.front()) - uint32_t(i), LITERAL, literal.front());
        cost[i] = best_cost;
        best[i] = step;
    }

    Plan plan;
    plan.length = cost[0];
    for (size_t i = 0; i < n; i += best[i].count) plan.steps.push_back(best[i]);
    return plan;
}

// Symbols that the fills do not take care of anyway: the first guess of what
// the nibble runs will hold.
std::array<uint32_t, 256> loose_symbol_counts(const Symbols& sym) {
    std::array<uint32_t, 256> counts{};
    const size_t n = sym.s.size();
    size_t i = 0;
    while (i < n) {
        const size_t fill = std::max(sym.zero_run[i], sym.down_run[i]);
        if (fill >= 2) {
            i += fill;
            continue;
        }
        ++counts[sym.s[i]];
        ++i;
    }
    return counts;
}

// The symbols the nibble runs of a plan hold: the better guess for a second try.
std::array<uint32_t, 256> nibble_symbol_counts(const Symbols& sym, const Plan& plan) {
    std::array<uint32_t, 256> counts{};
    size_t i = 0;
    for (const Step& step : plan.steps) {
        if (step.kind == NIBBLE || step.kind == LITERAL)
            for (size_t k = 0; k < step.count; ++k) ++counts[sym.s[i + k]];
        i += step.count;
    }
    return counts;
}

Bytes emit(const Symbols& sym, const Table& table, const Plan& plan) {
    std::array<uint8_t, 256> code{};
    for (size_t k = VALUE_TABLE_SIZE; k-- > 0;) code[table[k]] = uint8_t(k + 1);

    Bytes out(table.begin(), table.end());
    out.reserve(VALUE_TABLE_SIZE + plan.length);
    size_t i = 0;
    for (const Step& step : plan.steps) {
        const size_t count = step.count;
        switch (step.kind) {
            case LITERAL:
                out.push_back(uint8_t(count - 1));
                out.insert(out.end(), sym.s.begin() + long(i), sym.s.begin() + long(i + count));
                break;
            case NIBBLE:
                out.push_back(uint8_t(0x40 | (count - 1)));
                for (size_t k = 0; k < count; k += 2) {
                    const uint8_t high = code[sym.s[i + k]];
                    const uint8_t low = k + 1 < count ? code[sym.s[i + k + 1]] : 0;
                    out.push_back(uint8_t(high << 4 | low));
                }
                for (size_t k = 0; k < count; ++k)
                    if (code[sym.s[i + k]] == 0) out.push_back(sym.s[i + k]);
                break;
            case ZERO_FILL:
                out.push_back(uint8_t(0x100 - count));
                break;
            case DOWN_FILL:
                out.push_back(uint8_t(0xC0 - count));
                break;
        }
        i += count;
    }
    return out;
}

}  // namespace

Bytes pack_block(std::span<const uint8_t> data, Packing packing) {
    const Symbols sym = make_symbols(data, packing);

    // Choose the table from a guess, plan, then choose again from what the
    // plan put into nibble and literal runs; keep the shorter result.
    Table table = most_frequent(loose_symbol_counts(sym));
    Plan plan = plan_stream(sym, table);
    for (int round = 0; round < 2; ++round) {
        const Table next_table = most_frequent(nibble_symbol_counts(sym, plan));
        if (next_table == table) break;
        Plan next = plan_stream(sym, next_table);
        if (next.length >= plan.length) break;
        table = next_table;
        plan = std::move(next);
    }
    return emit(sym, table, plan);
}

}  // namespace sampledata
