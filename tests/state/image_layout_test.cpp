// The image's size, signature, table places and the built-in values at their
// byte offsets: the image is the file format, so these are what other
// programs' files rely on.
#include <gtest/gtest.h>

#include <cstring>

#include "state/image.h"

namespace {

TEST(ImageLayout, SizeAndSignature) {
    const GameState& s = builtin_game_state();
    // The seventh and last voyage record starts at 0x372C + 6 x 0x30 = 0x384C and ends at 0x387C,
    // which is 14,460. A padding byte or a wider field further up moves this end, unless something
    // else shrinks by as much.
    EXPECT_EQ(sizeof s, 14460u);
    // Eight bytes are compared, without the literal's closing zero, because the countdown at 0x08
    // follows the signature directly.
    EXPECT_EQ(std::memcmp(&s, "GAMEVESK", 8), 0);
}

// Each address is turned into its distance from the start of the image. Where both a first and a
// last element are listed, the record size is checked as well: ten yards of 0xC0 from 0x0048 end
// at 0x07C8, where the ship types begin, and seventeen types of 0x42 end at 0x0C2A, where the
// contracts begin.
TEST(ImageLayout, EveryTableLiesAtItsOffset) {
    const GameState& s = builtin_game_state();
    struct Case {
        // An untyped pointer lets one list hold the addresses of records of different types.
        const void* first;
        unsigned offset;
    } cases[] = {
        {&s.header, 0x0000},
        {&s.shipyard_table[0], 0x0048},
        {&s.shipyard_table[9], 0x0048 + 9 * 0xC0},
        {&s.ship_type_table[0], 0x07C8},
        {&s.ship_type_table[16], 0x07C8 + 16 * 0x42},
        {&s.contract_table[0], 0x0C2A},
        {&s.player_table[0], 0x0D06},
        {&s.player_table[3], 0x1FFC},
        {&s.player_table[3].ships[9], 0x1FFC + 0xC6 + 9 * 0x68},
        {&s.player_table[3].offices[9], 0x1FFC + 0x4D6 + 9 * 0x26},
        {&s.port_table[0], 0x264E},  // right behind the player table's last byte, 0x264D
        {&s.offer_entries[0], 0x304E},
        {&s.demand_entries[0], 0x32F6},
        {&s.reserved_3724, 0x3724},
        {&s.voyage_records[0], 0x372C},
        {&s.voyage_records[6], 0x372C + 6 * 0x30},
    };
    for (const Case& c : cases) EXPECT_EQ(image_offset_of(s, c.first), c.offset);
    // The offset helpers count players, ships and offices from 0, so player 3 is the fourth and
    // last record: 0x0D06 + 3 x 0x652 = 0x1FFC.
    EXPECT_EQ(player_record_offset(3), 0x1FFC);
    // The ten ships start 0xC6 into a player record and the ten offices follow without a gap: 0xC6
    // + 10 x 0x68 = 0x4D6.
    EXPECT_EQ(ship_record_offset(1, 2), 0x0D06 + 0x652 + 0xC6 + 2 * 0x68);
    EXPECT_EQ(office_record_offset(2, 1), 0x0D06 + 2 * 0x652 + 0x4D6 + 0x26);
}

// A row finds its number by offset and width alone, so the check does not lean on the field names
// of the structs. The text is there for the failure message, where a bare offset would tell
// little.
struct Value {
    unsigned offset;
    int width;  // bytes
    // Bytes and words are compared without sign extension, so a negative word is written as its
    // bit pattern: -6 is 0xFFFA.
    uint32_t expected;
    const char* what;
};

// Yards count from 1, so yard 10 is at 0x48 + 9 x 0xC0 = 0x708. The starts and record sizes in
// these helpers are written out as numbers, so that a changed constant in the image's header
// cannot move the expected places along with it.
constexpr unsigned YARD(int n) { return 0x48 + (n - 1) * 0xC0; }
// Ship types count from 1 too: type 17, the last, is at 0x7C8 + 16 x 0x42 = 0xBE8.
constexpr unsigned TYPE(int t) { return 0x7C8 + (t - 1) * 0x42; }
// Contracts count from 0, so CONTRACT(10) is the eleventh; it ends at 0xD06, where the players
// begin.
constexpr unsigned CONTRACT(int c) { return 0xC2A + c * 0x14; }
constexpr unsigned PLAYER(int k) { return 0xD06 + k * 0x652; }
// Ports count from 1: port 40 is at 0x264E + 39 x 0x40 = 0x300E.
constexpr unsigned PORT(int p) { return 0x264E + (p - 1) * 0x40; }
// Market entries count from 0 and take ten bytes. The result is also what a port stores to refer
// to an entry: port 1's first offer is OFFER(19) = 0x304E + 190 = 0x310C.
constexpr unsigned OFFER(int e) { return 0x304E + e * 10; }
constexpr unsigned DEMAND(int e) { return 0x32F6 + e * 10; }
constexpr unsigned VOYAGE(int v) { return 0x372C + v * 0x30; }
// The row times 320 plus the column: POS(49, 23) = 23 x 320 + 49 = 7,409. The image keeps these
// positions in two bytes, so a result has to stay below 65,536.
constexpr uint32_t POS(int x, int y) { return y * 320 + x; }

// Offsets add up as the structs nest: a yard's used ships start at 0x10 and lie 0x2C apart, and a
// type's template starts at 0x16 with the same inner layout. Several rows that expect 0 pin an end
// or a free slot: 0 closes the lists of buildable types, demands and furnishings, and a 0 at 0x0E
// of a ship marks its slot as free.
const Value builtin_values[] = {
    {0x08, 2, 0, "demand_growth_countdown"},
    {0x10, 2, 2, "map_section"},
    {0x12, 2, 1, "date_day"},
    {0x16, 2, 1854, "date_year"},
    {0x18 + 2 * 1, 2, 2, "day units wheel"},
    {0x18 + 2 * 4, 2, 16, "year thousands wheel"},
    {0x18 + 2 * 6, 2, 8, "year units wheel"},
    {0x2C, 2, 0x0D06, "current_player_record"},
    {0x2E, 2, 4, "players_in_game"},
    {0x30 + 2 * 3, 2, 3, "turn_order[3]"},
    {0x40, 4, 800, "last_traded_volume"},
    {0x44, 2, 364, "economy_countdown"},
    {0x46, 2, 0, "end_year"},

    {PLAYER(0) + 0x4D6, 2, 2, "player 0 head office port"},
    {PLAYER(1) + 0x4D6, 2, 14, "player 1 head office port"},
    {PLAYER(2) + 0x4D6, 2, 1, "player 2 head office port"},
    {PLAYER(3) + 0x4D6, 2, 5, "player 3 head office port"},
    {PLAYER(3) + 0x4D6 + 0x22, 4, 70000, "player 3 office_cash"},
    {PLAYER(3) + 0x4D6 + 0x26, 2, 0, "player 3 second office slot"},
    {PLAYER(1) + 0x1C, 2, 0, "gender"},
    {PLAYER(1) + 0x1E, 2, 500, "event_time"},
    {PLAYER(2) + 0x36, 2, 1, "wealth_class"},
    {PLAYER(2) + 0xC6 + 0x0E, 1, 0, "first ship slot free"},

    {YARD(1), 2, 0x23B, "yard 1 name text"},
    {YARD(3), 2, 0x23D, "yard 3 name text"},
    {YARD(3) + 2, 2, 110, "yard 3 repair_price_factor"},
    {YARD(3) + 4, 2, 3, "yard 3 dock_jobs"},
    {YARD(3) + 6, 1, 6, "yard 3 first buildable"},
    {YARD(3) + 9, 1, 8, "yard 3 last buildable"},
    {YARD(3) + 10, 1, 0, "yard 3 buildable end"},
    {YARD(4) + 6 + 5, 1, 13, "yard 4 buildable type 13"},
    {YARD(3) + 0x10, 1, 9, "yard 3 used ship 0 type"},
    {YARD(3) + 0x10 + 0x02, 1, 2, "steam used ship state"},
    {YARD(3) + 0x10 + 0x03, 1, 1, "steam used ship propulsion"},
    {YARD(3) + 0x10 + 0x05, 1, 4, "used ship class of its type"},
    {YARD(3) + 0x10 + 0x0D, 1, 55, "used ship base_speed of its type"},
    {YARD(3) + 0x10 + 0x1E, 2, 6600, "used ship value"},
    {YARD(3) + 0x10 + 0x22, 2, 1800, "steam used ship word 0x22"},
    {YARD(3) + 0x10 + 0x24, 2, 365, "used ship age"},
    {YARD(3) + 0x10 + 0x26, 2, 141, "used ship capacity"},
    {YARD(3) + 0x10 + 0x2C, 1, 5, "yard 3 used ship 1 type"},
    {YARD(3) + 0x10 + 0x2C + 0x02, 1, 0, "sail used ship state"},
    {YARD(3) + 0x10 + 0x2C + 0x22, 2, 10000, "sail used ship word 0x22"},
    {YARD(3) + 0x10 + 2 * 0x2C + 0x0E, 1, 0, "yard 3 third used ship empty"},
    {YARD(10) + 2, 2, 115, "yard 10 repair_price_factor"},
    {YARD(10) + 6, 1, 5, "yard 10 builds type 5"},
    {YARD(10) + 7, 1, 0, "yard 10 builds only type 5"},
    {YARD(6) + 6, 1, 0, "yard 6 builds nothing"},

    {TYPE(1), 2, POS(49, 23), "type 1 picture_pos"},
    {TYPE(1) + 2 + 2 * 6, 2, POS(170, 23), "type 1 berths line"},
    {TYPE(1) + 0x16 + 0x28, 2, 45, "type 1 passenger_berths"},
    {TYPE(2) + 2 + 2 * 6, 2, 0, "type 2 has no berths line"},
    {TYPE(16), 2, POS(46, 53), "type 16 picture_pos"},
    {TYPE(16) + 2 + 2 * 4, 2, POS(51, 22), "type 16 price line"},
    {TYPE(16) + 2 + 2 * 7, 2, POS(190, 57), "type 16 hull flag line"},
    {TYPE(16) + 0x12, 2, 33, "type 16 crew_size"},
    {TYPE(16) + 0x14, 2, 33000, "type 16 type_price"},
    {TYPE(16) + 0x16 + 0x00, 1, 16, "type 16 template ship_type"},
    {TYPE(16) + 0x16 + 0x02, 1, 2, "template ship_state"},
    {TYPE(16) + 0x16 + 0x03, 1, 1, "type 16 steam"},
    {TYPE(16) + 0x16 + 0x05, 1, 4, "type 16 class"},
    {TYPE(16) + 0x16 + 0x06, 1, 1, "type 16 sturdy_hull"},
    {TYPE(16) + 0x16 + 0x0D, 1, 63, "type 16 base_speed"},
    {TYPE(16) + 0x16 + 0x22, 2, 3000, "type 16 range"},
    {TYPE(16) + 0x16 + 0x26, 2, 706, "type 16 capacity"},
    {TYPE(13) + 0x16 + 0x05, 1, 0, "type 13 class 0"},
    {TYPE(11) + 0x16 + 0x22, 2, 2300, "type 11 range"},
    {TYPE(17), 2, POS(106, 35), "type 17 picture_pos"},
    {TYPE(17) + 0x14, 2, 0, "type 17 has no price"},
    {TYPE(17) + 0x16, 1, 0, "type 17 has no template"},

    {CONTRACT(0) + 0x00, 2, 0, "contract 0 not on offer"},
    {CONTRACT(0) + 0x0A, 2, 23, "contract 0 passengers"},
    {CONTRACT(0) + 0x10, 2, 183, "contract 0 pay_per_unit"},
    {CONTRACT(5) + 0x02, 2, 5, "contract 5 required_status"},
    {CONTRACT(10) + 0x04, 2, 115, "contract 10 countdown"},
    {CONTRACT(10) + 0x06, 2, 678, "contract 10 period"},
    {CONTRACT(10) + 0x08, 1, 39, "contract 10 first offer port"},
    {CONTRACT(10) + 0x09, 1, 3, "contract 10 second offer port"},
    {CONTRACT(10) + 0x0A, 2, 14, "contract 10 kind"},
    {CONTRACT(10) + 0x0C, 2, 800, "contract 10 amount"},
    {CONTRACT(10) + 0x0E, 2, 0, "contract 10 open_amount"},
    {CONTRACT(10) + 0x12, 2, 13, "contract 10 destination"},

    {PORT(1) + 0x0A, 2, 1, "port 1 shipyard 1"},
    {PORT(1) + 0x2C, 2, OFFER(19), "port 1 first offer"},
    {PORT(1) + 0x2E, 2, OFFER(24), "port 1 second offer"},
    {PORT(1) + 0x30 + 2 * 4, 2, DEMAND(63), "port 1 last demand"},
    {PORT(1) + 0x30 + 2 * 5, 2, 0, "port 1 demand end"},
    {PORT(4) + 0x2E, 2, 0, "port 4 has one offer"},
    {PORT(8) + 0x08, 2, 5, "port 8 at war"},
    {PORT(8) + 0x0A, 2, 0x80, "port 8 office closed"},
    {PORT(11) + 0x2C, 2, OFFER(0), "port 11 offers entry 0"},
    {PORT(12) + 0x30 + 2 * 3, 2, DEMAND(89), "port 12 shares demand 89"},
    {PORT(13) + 0x30 + 2 * 4, 2, DEMAND(89), "port 13 shares demand 89"},
    {PORT(13) + 0x0A, 2, 6, "port 13 shipyard 6"},
    {PORT(26) + 0x0A, 2, 10, "port 26 shipyard 10"},
    {PORT(10) + 0x00, 2, 8, "port 10 flag_dx"},
    {PORT(10) + 0x02, 2, 0xFFFA, "port 10 flag_dy -6"},
    {PORT(10) + 0x24, 2, 6, "port 10 clerk_speaker"},
    {PORT(10) + 0x26, 2, 6, "port 10 clerk_remark"},
    {PORT(10) + 0x28, 2, 14, "port 10 clerk_object"},
    {PORT(10) + 0x2A, 2, 0x4A2, "port 10 office_animation"},
    {PORT(23) + 0x04, 2, 0xFFFB, "port 23 ship_mark_dx -5"},
    {PORT(36) + 0x14, 1, 27, "port 36 first furnishing"},
    {PORT(36) + 0x14 + 14, 1, 119, "port 36 fifteenth furnishing"},
    {PORT(36) + 0x14 + 15, 1, 0, "port 36 furnishings end"},
    {PORT(37) + 0x2A, 2, 0x4C0, "port 37 office_animation"},
    {PORT(40) + 0x0C, 2, 0, "port 40 tavern_tip"},

    {OFFER(0), 2, 1, "offer 0 goods"},
    {OFFER(0) + 4, 2, 48, "offer 0 price"},
    {OFFER(0) + 6, 2, 112, "offer 0 size_factor"},
    {OFFER(16) + 8, 2, 300, "offer 16 days_since_output"},
    {OFFER(43) + 2, 2, 1000, "offer 43 quantity"},
    {OFFER(67), 2, 22, "offer 67 goods"},
    {OFFER(67) + 4, 2, 951, "offer 67 price"},
    {OFFER(67) + 6, 2, 224, "offer 67 size_factor"},
    {DEMAND(0) + 2, 2, 300, "demand 0 quantity"},
    {DEMAND(39) + 6, 2, 352, "demand 39 size_factor"},
    {DEMAND(56) + 4, 2, 1176, "demand 56 price"},
    {DEMAND(106), 2, 22, "demand 106 goods"},
    {DEMAND(106) + 2, 2, 16, "demand 106 quantity"},
    {DEMAND(106) + 4, 2, 1209, "demand 106 price"},
    {DEMAND(106) + 8, 2, 0, "demand 106 premium_threshold"},
    {0x3724, 4, 0, "reserved"},
    {0x3728, 4, 0, "reserved"},

    {VOYAGE(0), 2, 1, "voyage 0 origin"},
    {VOYAGE(0) + 2, 2, 14, "voyage 0 destination"},
    {VOYAGE(0) + 4, 2, 7760, "voyage 0 record_ticks"},
    {VOYAGE(3) + 4, 2, 20376, "voyage 3 record_ticks"},
    {VOYAGE(6), 2, 30, "voyage 6 origin"},
    {VOYAGE(6) + 4, 2, 20534, "voyage 6 record_ticks"},
};

TEST(ImageLayout, BuiltInValuesAtTheirByteOffsets) {
    GameState s = builtin_game_state();
    // The image is read back at plain offsets, not through its fields, so two swapped fields of
    // equal size can show up here although the total size stays the same.
    ImageBytes bytes(s);
    for (const Value& v : builtin_values) {
        // A row's width has to be 1, 2 or 4: with another one none of the reads runs and this
        // stays 0.
        uint32_t got = 0;
        // The results of the reads are dereferenced straight away, so each row's offset has to lie
        // inside the image.
        if (v.width == 1) got = *bytes.read_u8(v.offset);
        if (v.width == 2) got = *bytes.read_u16(v.offset);
        // Four-byte values are read as signed; the cast keeps their bits and makes them comparable
        // with the unsigned expected value.
        if (v.width == 4) got = static_cast<uint32_t>(*bytes.read_s32(v.offset));
        EXPECT_EQ(got, v.expected) << v.what << " at 0x" << std::hex << v.offset;
    }
}

TEST(ImageLayout, DefaultNamesAreTerminatedWithinTheirFields) {
    const GameState& s = builtin_game_state();
    for (const PlayerRecord& p : s.player_table) {
        // All four player records are in use in the built-in state, in step with players_in_game,
        // which is 4 at 0x2E.
        EXPECT_TRUE(player_in_game(p));
        // A zero in the last byte bounds the name: code that reads up to the first zero stops
        // inside the field, however long the name is.
        EXPECT_EQ(p.player_name[PLAYER_NAME_LENGTH - 1], 0);
        EXPECT_EQ(p.company_name[NAME_LENGTH - 1], 0);
    }
    for (const ShipyardRecord& y : s.shipyard_table)
        for (const ShipTemplate& u : y.used_ships) {
            // A value other than 0 stands for a filled slot here, and used_ship_offered has to
            // agree. Slots with the value 0 are passed over, so this loop says nothing about how
            // they are judged.
            if (u.ship_value != 0) {
                EXPECT_TRUE(used_ship_offered(u));
            }
        }
    for (const VoyageRecord& v : s.voyage_records) {
        // A first character other than 0 shows that the record voyages start out with a ship, a
        // captain and a company already named.
        EXPECT_NE(v.ship_name[0], 0);
        EXPECT_NE(v.captain_name[0], 0);
        EXPECT_NE(v.company_name[0], 0);
        // The captain's name is bounded by the same length as a player's name.
        EXPECT_EQ(v.captain_name[PLAYER_NAME_LENGTH - 1], 0);
    }
}

}  // namespace
