// The default game's ports: politics, shipyard, market references and the
// layout of their office and map marks.
#include <initializer_list>

#include "state/builtin_fill.h"

namespace {

// Numbers of market entries (0 is a valid entry, so the list keeps a count).
struct EntryList {
    // Counts the filled slots, because the unused ones hold 0 and look just like entry number 0.
    int count = 0;
    // Room for eight numbers. The rows are constexpr, so a ninth would write past the array during
    // constant evaluation and fail to compile.
    uint16_t entries[8]{};
    // Not explicit, so that a table row can give a plain braced list. {0} is a list of one entry,
    // number 0, and not an empty list.
    constexpr EntryList(std::initializer_list<uint16_t> list) {
        for (uint16_t e : list) entries[count++] = e;
    }
};

// `yard` is a shipyard number counted from 1, or 0 for a port without one. `offers` should hold at
// most two entries and `demands` at most eight, the numbers of references that the soundness check
// looks at in a port record.
struct PortMarketRow {
    uint16_t port_status;
    uint8_t yard;
    bool office_closed;
    EntryList offers;
    EntryList demands;
};

struct PortLayoutRow {
    // Signed, because marks may lie to either side: port 23 has a flag_dx of -4.
    int16_t flag_dx, flag_dy;
    int16_t ship_mark_dx, ship_mark_dy;
    // The soundness check accepts speakers up to SPEAKER_ROWS.
    uint16_t clerk_speaker;
    uint16_t clerk_remark;
    // Must be from 1 to FURNISHING_OBJECT_COUNT; unlike office_animation, 0 is not accepted here.
    uint16_t clerk_object;
    // Either 0 for none or one of the values in OFFICE_ANIMATION_SLOTS; the soundness check turns
    // down any other.
    uint16_t office_animation;
    // At most 15 objects, as ports 2 and 36 have, because one 0 must remain to end the list. Slots
    // that a row leaves out are zeroed by the initialisation.
    uint8_t furnishings[16];  // ended by 0
};

// Rows are in port order, and the numbers in the lists are indexes into offer_entries and
// demand_entries. Ports can share an entry: demand 99 stands under ports 19 and 21, so both refer
// to the same record and a change to it shows in both.
constexpr PortMarketRow port_market_rows[PORT_COUNT] = {
    // status, yard, office closed, supply entries, demand entries
    {1, 1, false, {19, 24}, {0, 18, 76, 6, 63}},  // 1
    {1, 2, false, {62, 20}, {1, 19, 43, 46, 87}},  // 2
    {1, 0, false, {39, 63}, {50, 58, 7, 82, 64, 95}},  // 3
    {1, 0, false, {25}, {94, 74, 44, 70, 77, 80}},  // 4
    {1, 3, false, {26, 43}, {14, 83, 2}},  // 5
    {1, 0, false, {64, 27}, {81, 88, 47}},  // 6
    {1, 0, false, {44, 65}, {3, 24, 59, 13}},  // 7
    {5, 0, true, {31, 10}, {4, 60, 71, 20, 8}},  // 8
    {1, 0, false, {45}, {45, 72, 91}},  // 9
    {2, 0, false, {32, 34}, {53}},  // 10
    {1, 0, false, {0}, {54, 97}},  // 11
    {1, 0, false, {21, 66}, {65, 48, 92, 89, 16, 73}},  // 12
    {1, 6, false, {67, 28}, {5, 75, 11, 84, 89, 62}},  // 13
    {1, 4, false, {22, 40}, {9, 51, 96, 85, 17}},  // 14
    {1, 5, false, {1, 55}, {25, 78, 61, 21}},  // 15
    {1, 0, false, {2, 29}, {86, 26, 93}},  // 16
    {1, 0, false, {46}, {10, 98}},  // 17
    {2, 0, false, {57}, {32}},  // 18
    {2, 0, false, {6}, {99}},  // 19
    {2, 0, false, {35}, {33, 100}},  // 20
    {2, 0, false, {52, 11}, {27, 34, 99}},  // 21
    {1, 0, false, {12}, {101, 35}},  // 22
    {2, 0, false, {7, 50}, {102, 36, 55}},  // 23
    {2, 0, false, {13, 53}, {102}},  // 24
    {1, 0, false, {36, 8}, {37}},  // 25
    {2, 10, false, {14, 47}, {28, 38, 22, 90, 66}},  // 26
    {1, 0, false, {58}, {67, 56}},  // 27
    {2, 0, false, {33}, {103, 57}},  // 28
    {2, 0, false, {42, 51}, {103, 67}},  // 29
    {3, 0, false, {16, 15}, {104, 29, 39}},  // 30
    {3, 9, false, {54}, {30, 39, 68}},  // 31
    {1, 0, false, {3, 9}, {40}},  // 32
    {2, 0, false, {56, 4}, {41}},  // 33
    {1, 7, false, {17, 5}, {105, 31, 41}},  // 34
    {1, 0, false, {18, 37}, {105}},  // 35
    {1, 0, false, {38, 59}, {40, 106}},  // 36
    {1, 0, false, {41, 60}, {106}},  // 37
    {1, 8, false, {49, 48}, {23, 12, 49}},  // 38
    {1, 0, false, {23, 30}, {52, 69, 79, 15}},  // 39
    {1, 0, false, {61}, {42}},  // 40
};

// Row order must match port_market_rows, as both tables are indexed by the port number less 1. A
// row left off the end would still compile but be all zeros, and its clerk_object of 0 would fail
// the soundness check.
constexpr PortLayoutRow port_layout_rows[PORT_COUNT] = {
    // flag dx, dy, mark dx, dy, clerk speaker, remark, object, office animation, furnishings
    {8, -3, -12, 4, 5, 48, 2, 0, {9, 2, 56, 41, 76, 77, 30, 23}},  // 1
    {10, -4, 2, -7, 1, 25, 48, 0, {42, 40, 47, 44, 45, 41, 76, 77, 48, 83, 49, 50, 5, 2, 120}},  // 2
    {8, -4, -9, -3, 9, 48, 2, 0, {94, 4, 27, 23, 24, 12}},  // 3
    {8, -1, -8, 4, 8, 48, 2, 0, {27, 23, 58, 30, 80, 81, 82, 84, 4}},  // 4
    {9, -1, -12, 0, 4, 16, 55, 0, {24, 41, 76, 77, 14, 55, 8, 4}},  // 5
    {9, -4, -2, 9, 5, 48, 2, 0, {42, 40, 47, 44, 45, 46, 51, 23, 12, 85, 87, 9, 2, 85}},  // 6
    {8, -4, 9, 4, 4, 48, 2, 0, {41, 76, 77, 61, 8, 88, 26, 66, 18}},  // 7
    {7, -5, 6, 7, 4, 48, 2, 0, {58, 66, 18, 61, 8, 4}},  // 8
    {8, -4, -11, 3, 4, 48, 2, 0x3BC, {42, 40, 47, 45, 46, 8, 4, 92, 86, 51}},  // 9
    {8, -6, -9, -3, 6, 6, 14, 0x4A2, {26, 30, 14, 10, 3, 32, 72}},  // 10
    {9, -3, -9, -3, 3, 48, 2, 0, {36, 78, 79, 7, 89, 34, 33, 30, 13, 34, 90, 91}},  // 11
    {10, -3, -11, 4, 10, 48, 2, 0, {95, 3, 37, 24, 66, 70, 71, 96, 69, 68, 18}},  // 12
    {10, -4, -11, 4, 4, 48, 2, 0, {61, 27, 30, 58, 8, 4, 121, 122}},  // 13
    {10, -4, 4, 6, 1, 11, 87, 0, {5, 2, 24, 82, 87, 97}},  // 14
    {9, -4, 8, 7, 5, 13, 2, 0x3BC, {40, 42, 47, 44, 45, 46, 98, 23, 9, 2}},  // 15
    {9, -2, 4, 11, 4, 48, 2, 0, {27, 56, 30, 18, 8, 4}},  // 16
    {10, -4, 9, -2, 11, 22, 88, 0x4A2, {26, 18, 66, 30, 99, 100, 73, 101, 102, 103, 104, 105, 35, 106}},  // 17
    {10, -4, 4, -6, 4, 27, 2, 0x416, {25, 8, 4}},  // 18
    {10, -3, 10, 1, 10, 3, 62, 0x31F, {61, 18, 55, 25, 95, 4, 62}},  // 19
    {11, -4, -10, 5, 8, 46, 2, 0, {84, 4, 59, 58}},  // 20
    {9, -7, 7, 7, 4, 48, 2, 0, {27, 30, 20, 60, 8, 88}},  // 21
    {9, -3, -11, -1, 3, 48, 2, 0, {7, 3, 26}},  // 22
    {-4, -4, -5, 10, 3, 29, 75, 0, {7, 3, 24, 30, 75}},  // 23
    {9, -2, -4, 12, 4, 31, 2, 0x416, {8, 4, 25}},  // 24
    {-1, -8, -11, 6, 12, 33, 2, 0x416, {25, 30, 107, 4}},  // 25
    {9, -2, -10, 7, 9, 35, 2, 0x3BC, {42, 40, 47, 44, 45, 46, 41, 76, 77, 94, 4, 93}},  // 26
    {8, -4, 8, 3, 7, 43, 2, 0, {26, 30, 61, 78, 79, 11, 3}},  // 27
    {9, -4, 7, 8, 13, 41, 2, 0, {56, 27, 55, 108, 2, 109}},  // 28
    {9, -4, 4, 9, 3, 38, 2, 0, {7, 3, 30, 56, 12, 14}},  // 29
    {9, -4, 10, -1, 5, 48, 2, 0x3BC, {40, 42, 47, 44, 45, 46, 23, 9, 1, 31, 110, 111, 112}},  // 30
    {9, -4, 7, 8, 2, 48, 2, 0x416, {61, 55, 57, 25, 18, 30, 6, 1, 31}},  // 31
    {9, -3, -6, 11, 2, 8, 22, 0x48C, {6, 1, 22, 18, 66, 30, 17}},  // 32
    {8, -3, -9, 7, 3, 48, 2, 0, {58, 18, 27, 30, 78, 79, 66, 61, 7, 3, 74}},  // 33
    {8, -4, -9, 7, 3, 18, 3, 0, {42, 40, 47, 44, 45, 43, 38, 39, 78, 79, 7, 3, 74}},  // 34
    {10, -4, -11, 0, 3, 48, 2, 0x48C, {41, 76, 77, 78, 79, 24, 18, 55, 30, 7, 1, 74}},  // 35
    {-3, -8, 7, 10, 14, 0, 21, 0x48C, {27, 30, 58, 36, 78, 79, 91, 18, 114, 3, 115, 116, 21, 118, 119}},  // 36
    {9, -4, 10, 5, 2, 48, 113, 0x4C0, {6, 1, 31, 22, 66, 19, 110, 16, 15, 18, 113}},  // 37
    {9, -5, 9, 4, 1, 20, 2, 0, {56, 66, 18, 61, 30, 5, 2}},  // 38
    {-4, -6, -12, 4, 9, 48, 2, 0, {24, 66, 18, 30, 65, 94, 4}},  // 39
    {9, -3, -9, 7, 4, 48, 2, 0, {59, 58, 18, 61, 8, 4}},  // 40
};

}  // namespace

// Joins the two rows of each port into its record. It relies on the image being zeroed beforehand:
// offer and demand slots beyond a row's lists are not written here, and their 0 means that there
// is no entry.
void fill_builtin_ports(GameState& s) {
    for (int p = 1; p <= PORT_COUNT; ++p) {
        const PortMarketRow& m = port_market_rows[p - 1];
        const PortLayoutRow& l = port_layout_rows[p - 1];
        PortRecord& port = s.port_table[p - 1];
        port.flag_dx = l.flag_dx;
        port.flag_dy = l.flag_dy;
        port.ship_mark_dx = l.ship_mark_dx;
        port.ship_mark_dy = l.ship_mark_dy;
        port.port_status = m.port_status;
        // The yard number and the closed flag share one word. Port 13 stores just 6, its yard, and
        // port 8 just PORT_OFFICE_CLOSED. The soundness check reads the yard back through
        // PORT_YARD_MASK.
        port.port_flags = static_cast<uint16_t>(m.yard | (m.office_closed ? PORT_OFFICE_CLOSED : 0));
        // Copies all 16 slots, so the ending 0 goes along with the objects.
        for (int i = 0; i < 16; ++i) port.furnishings[i] = l.furnishings[i];
        port.clerk_speaker = l.clerk_speaker;
        port.clerk_remark = l.clerk_remark;
        port.clerk_object = l.clerk_object;
        port.office_animation = l.office_animation;
        // Turns entry numbers into stored offsets, the form that find_offer_entry takes. Port 1's
        // entry 19 becomes OFFER_ENTRIES_OFFSET + 19 * MARKET_ENTRY_SIZE, and port 11's entry 0
        // becomes OFFER_ENTRIES_OFFSET itself, which keeps it apart from an empty slot.
        for (int i = 0; i < m.offers.count; ++i)
            port.offers[i] = static_cast<uint16_t>(OFFER_ENTRIES_OFFSET + m.offers.entries[i] * MARKET_ENTRY_SIZE);
        // Fills from slot 0 without gaps, since the soundness check stops at the first 0. Port 11
        // lists 54 and 97, so slots 0 and 1 are set and the rest stay 0.
        for (int i = 0; i < m.demands.count; ++i)
            port.demands[i] = static_cast<uint16_t>(DEMAND_ENTRIES_OFFSET + m.demands.entries[i] * MARKET_ENTRY_SIZE);
    }
}
