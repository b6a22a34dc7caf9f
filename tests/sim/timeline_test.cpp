// The built-in timeline as data: its shape, its given entries, what its
// pairs may write, the story's rules, and the sample news file's wording.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "fonts.h"
#include "news_files.h"
#include "sim/history.h"
#include "state/image.h"

namespace {

// One write of an entry: the 16-bit value goes to the byte offset `address` in the image of the
// game state.
struct Pair {
    uint16_t address, value;
};
// `offset` is where the entry starts in the table, counted in bytes and not words, the unit
// next_event_offset uses.
struct Entry {
    uint16_t offset, year, month, news;
    std::vector<Pair> pairs;
};

// Walks the packed words: year, month and news, then address and value pairs until a 0 stands
// where the next address would be, so address 0 cannot be a target. An entry without pairs takes 4
// words and one with a single pair takes 6, which puts the entry after it 12 bytes further on.
// `end_word` receives an index in words, not bytes.
std::vector<Entry> read_table(size_t* end_word = nullptr) {
    std::vector<Entry> out;
    size_t i = 0;
    while (historic_events[i] != HISTORIC_EVENTS_END) {
        Entry e{uint16_t(2 * i), historic_events[i], historic_events[i + 1], historic_events[i + 2], {}};
        i += 3;
        for (; historic_events[i] != 0; i += 2) e.pairs.push_back({historic_events[i], historic_events[i + 1]});
        ++i;
        out.push_back(e);
    }
    if (end_word) *end_word = i;
    return out;
}

// What a pair writes: a port's status or flags, or two type bytes of a yard.
struct Field {
    enum Kind { STATUS, FLAGS, TYPES, OTHER } kind = OTHER;
    int number = 0;    // port or yard
    int position = 0;  // of the type bytes
};
// Maps an address to the field that starts there, numbering ports and yards from 1. Only an exact
// start counts: one byte further on, or at type bytes other than 4 and 7, the result is OTHER,
// which the story test reports as a failure.
Field field_of(uint16_t address) {
    if (address >= PORT_TABLE_OFFSET && address < PORT_TABLE_OFFSET + PORT_COUNT * PORT_RECORD_SIZE) {
        const int at = (address - PORT_TABLE_OFFSET) % PORT_RECORD_SIZE;
        const int port = (address - PORT_TABLE_OFFSET) / PORT_RECORD_SIZE + 1;
        if (at == offsetof(PortRecord, port_status)) return {Field::STATUS, port};
        if (at == offsetof(PortRecord, port_flags)) return {Field::FLAGS, port};
    }
    if (address >= SHIPYARD_TABLE_OFFSET && address < SHIPYARD_TABLE_OFFSET + SHIPYARD_COUNT * SHIPYARD_RECORD_SIZE) {
        const int at = (address - SHIPYARD_TABLE_OFFSET) % SHIPYARD_RECORD_SIZE - int(offsetof(ShipyardRecord, buildable_types));
        if (at == 4 || at == 7) return {Field::TYPES, (address - SHIPYARD_TABLE_OFFSET) / SHIPYARD_RECORD_SIZE + 1, at};
    }
    return {};
}

TEST(Timeline, HoldsItsEntriesInDateOrderThenTheEndWord) {
    size_t end = 0;
    const std::vector<Entry> t = read_table(&end);
    ASSERT_EQ(t.size(), size_t(HISTORIC_EVENT_COUNT));
    // Nothing may follow the end word. The pair counts below make 51 + 238 + 11 = 300 entries of
    // 4, 6 and 8 words, so the end word has index 1720 in an array of 1721.
    EXPECT_EQ(end + 1, historic_events.size());
    EXPECT_EQ(t.front().year, START_YEAR);
    EXPECT_EQ(t.front().month, 2);
    EXPECT_EQ(t.back().year, START_YEAR + 25);
    EXPECT_EQ(t.back().month, 9);
    std::map<size_t, int> by_pairs;
    for (size_t i = 0; i < t.size(); ++i) {
        ++by_pairs[t[i].pairs.size()];
        // Months count from 0, so year * 12 + month gives each month its own number and the
        // comparison below follows the calendar. Equal dates are allowed.
        EXPECT_LE(t[i].month, 11);
        if (i > 0) {
            EXPECT_LE(t[i - 1].year * 12 + t[i - 1].month, t[i].year * 12 + t[i].month) << i;
        }
    }
    EXPECT_EQ(by_pairs[0], 51);
    EXPECT_EQ(by_pairs[1], 238);
    EXPECT_EQ(by_pairs[2], 11);
}

TEST(Timeline, CarriesSeventyItemsOfNewsInRisingOrder) {
    std::vector<Entry> news;
    for (const Entry& e : read_table())
        if (e.news != 0) news.push_back(e);
    // One item is carried by two entries, hence 71 entries but 70 distinct numbers. It is 0x28B,
    // which returns a year later, so the order check below accepts equal neighbours.
    ASSERT_EQ(news.size(), 71u);
    std::set<uint16_t> items;
    std::vector<uint16_t> repeated_years;
    for (size_t i = 0; i < news.size(); ++i) {
        // In decimal each item number ends in 1, as 0x51 = 81 and 0x2EF = 751 do. Two items are
        // thus at least ten apart, which leaves room for the nine lines the wording test reads for
        // each.
        EXPECT_EQ(news[i].news % 10, 1) << news[i].news;
        items.insert(news[i].news);
        if (i > 0) {
            EXPECT_LE(news[i - 1].news, news[i].news);
        }
        if (news[i].news == 0x28B) repeated_years.push_back(news[i].year);
    }
    EXPECT_EQ(items.size(), 70u);
    EXPECT_EQ(news.front().news, 0x1);
    EXPECT_EQ(news.back().news, 0x2EF);
    EXPECT_EQ(repeated_years, (std::vector<uint16_t>{START_YEAR + 21, START_YEAR + 22}));
}

TEST(Timeline, TheGivenEntriesStandAsTheyAre) {
    const std::vector<Entry> t = read_table();
    // The 8 and 10 are written out as byte positions and not taken from PortRecord, so these
    // expectations do not move along with the struct.
    const auto status = [](int port) { return uint16_t(PORT_TABLE_OFFSET + (port - 1) * PORT_RECORD_SIZE + 8); };
    const auto flags = [](int port) { return uint16_t(PORT_TABLE_OFFSET + (port - 1) * PORT_RECORD_SIZE + 10); };
    const struct {
        size_t index;
        uint16_t year, month, news;
        std::vector<std::pair<uint16_t, uint16_t>> pairs;
    } given[] = {
        {0, START_YEAR, 2, 0, {{status(10), 3}}},
        {1, START_YEAR, 3, 0x1, {}},
        {39, START_YEAR + 2, 8, 0x51, {{status(30), 5}, {flags(30), 0x0080}}},
        {62, START_YEAR + 4, 5, 0, {{uint16_t(SHIPYARD_TABLE_OFFSET + 6 + 7), 13}}},
        {299, START_YEAR + 25, 9, 0x2EF, {}},
    };
    for (const auto& e : given) {
        const Entry& got = t[e.index];
        EXPECT_EQ(got.year, e.year) << e.index;
        EXPECT_EQ(got.month, e.month) << e.index;
        EXPECT_EQ(got.news, e.news) << e.index;
        // Has to be an ASSERT: the loop below indexes got.pairs by the expected count and would
        // run past a shorter list.
        ASSERT_EQ(got.pairs.size(), e.pairs.size()) << e.index;
        for (size_t k = 0; k < e.pairs.size(); ++k) {
            EXPECT_EQ(got.pairs[k].address, e.pairs[k].first) << e.index;
            EXPECT_EQ(got.pairs[k].value, e.pairs[k].second) << e.index;
        }
    }
}

// Applied in order to the default game: each pair writes a permitted field
// with a value in range, no yard is held by two ports at once, and the home
// ports stay below status 3 for the first two years.
TEST(Timeline, EveryPairWritesAPermittedFieldAndTheStoryKeepsItsRules) {
    GameState s = builtin_game_state();
    // The image gives access to the bytes of `s` itself, so each write_u16 below shows up in the
    // port table read afterwards.
    const ImageBytes image(s);
    const int home_ports[] = {1, 2, 5, 14, 15};
    for (const Entry& e : read_table()) {
        for (const Pair& p : e.pairs) {
            const Field f = field_of(p.address);
            switch (f.kind) {
                case Field::STATUS:
                    EXPECT_TRUE(p.value >= 1 && p.value <= 5) << e.offset;
                    break;
                case Field::FLAGS:
                    EXPECT_EQ(p.value & ~(PORT_OFFICE_CLOSED | PORT_YARD_MASK), 0) << e.offset;
                    EXPECT_LE(p.value & PORT_YARD_MASK, SHIPYARD_COUNT) << e.offset;
                    break;
                case Field::TYPES: {
                    // The low byte is the first type and must be a real one, while the high byte
                    // may be 0. The value 13 of entry 62 gives first 13 and second 0.
                    const int first = p.value & 0xFF, second = p.value >> 8;
                    EXPECT_TRUE(first >= 1 && first <= SHIP_TYPE_COUNT) << e.offset;
                    EXPECT_LE(second, SHIP_TYPE_COUNT) << e.offset;
                    break;
                }
                case Field::OTHER:
                    ADD_FAILURE() << "entry at " << e.offset << " writes " << p.address;
            }
            ASSERT_TRUE(image.write_u16(p.address, p.value));
        }
        // Checked once per entry, after all its pairs. An entry can therefore move a yard from one
        // port to another with two writes, even if both ports hold it in between.
        std::map<int, int> holders;
        for (int port = 1; port <= PORT_COUNT; ++port) {
            const int yard = s.port_table[port - 1].port_flags & PORT_YARD_MASK;
            if (yard != 0) {
                EXPECT_TRUE(holders.emplace(yard, port).second) << "yard " << yard << " at " << e.offset;
            }
        }
        if (e.year < START_YEAR + 2) {
            for (int port : home_ports) EXPECT_LT(s.port_table[port - 1].port_status, 3) << port;
        }
        ASSERT_TRUE(is_game_state_sound(s)) << e.offset;
    }
}

TEST(Timeline, EveryItemIsWordedInTheSampleNewsFileAndFitsThePage) {
    const std::vector<std::string> texts = sampledata::news_texts();
    const sampledata::Font& font = sampledata::default_font();
    for (const Entry& e : read_table()) {
        if (e.news == 0) continue;
        for (int k = 0; k <= 8; ++k) {
            // Item numbers count from 1 and the list from 0. The last item, 751, needs indices 750
            // to 758; at() throws if the file is too short.
            const std::string& line = texts.at(size_t(e.news + k - 1));
            // A search from position 0 can match only at the start, so this refuses lines that
            // begin with "news " but allows the word later on.
            EXPECT_NE(line.rfind("news ", 0), 0u) << std::hex << e.news + k;
            EXPECT_EQ(line.find_first_of("*/#"), std::string::npos) << line;
            // The headline's underline is one pixel longer.
            EXPECT_LE(88 + sampledata::text_width(line, font) + (k == 0), sampledata::NEWS_PAPER_RIGHT) << line;
        }
    }
}

TEST(Timeline, AStoredOffsetMustStartAnEntryOrTheEndWord) {
    size_t end = 0;
    const std::vector<Entry> t = read_table(&end);
    EXPECT_TRUE(is_historic_event_offset(0));
    EXPECT_TRUE(is_historic_event_offset(t[39].offset));
    EXPECT_TRUE(is_historic_event_offset(uint16_t(2 * end)));
    // Two bytes on is the month word of the same entry, and one byte on is inside a word: neither
    // may be taken for an entry.
    EXPECT_FALSE(is_historic_event_offset(uint16_t(t[39].offset + 2)));
    EXPECT_FALSE(is_historic_event_offset(uint16_t(t[39].offset + 1)));
    EXPECT_FALSE(is_historic_event_offset(uint16_t(2 * end + 2)));
    EXPECT_FALSE(is_historic_event_offset(0xFFFE));

    GameState s = builtin_game_state();
    // Points at the news word of entry 5. The loading check must refuse it, and accept the same
    // state once the offset is back at the entry's start.
    s.header.next_event_offset = uint16_t(t[5].offset + 4);
    EXPECT_FALSE(is_game_state_sound(s));
    s.header.next_event_offset = t[5].offset;
    EXPECT_TRUE(is_game_state_sound(s));
}

TEST(Timeline, AFreeOfficeSlotWithGoodsIsRefusedOnLoading) {
    GameState s = builtin_game_state();
    OfficeRecord& free_slot = s.player_table[1].offices[4];
    ASSERT_EQ(free_slot.office_port, 0);
    // Goods in a slot whose port is 0 make the state unsound. Giving the slot a port, with the
    // goods unchanged, is enough to make it valid again.
    free_slot.store_goods[2] = 5;
    EXPECT_FALSE(is_game_state_sound(s));
    free_slot.office_port = 9;
    EXPECT_TRUE(is_game_state_sound(s));
}

}  // namespace
