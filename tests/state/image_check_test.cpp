// A loaded image is checked before use; the byte view and the file copy.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "state/image.h"

namespace {

// Tests the gate between a saved file and the running game. The tests start from the built-in
// image or from game_in_play, change some fields and ask is_game_state_sound for its verdict;
// read_game_state must agree with it and leave its target alone when it refuses. bytes_of gives
// the raw bytes of a state, which serve both as a file to load and as a snapshot to compare. The
// last two tests cover access by address: ImageBytes refuses what would cross the image's end, and
// the find functions turn stored offsets into records only where a record of that kind starts.
std::vector<uint8_t> bytes_of(const GameState& s) {
    auto p = reinterpret_cast<const uint8_t*>(&s);
    return {p, p + sizeof s};
}

// A game in play: player 1 has a ship at sea with passengers and cargo.
GameState game_in_play() {
    // Several values here sit at the edge of what is accepted, so that the fault tables can go one
    // step past them. The named ship matters too: a slot without a name is skipped by the check,
    // and the ship faults would then go unnoticed.
    GameState s = builtin_game_state();
    ShipRecord& ship = s.player_table[1].ships[2];
    const char name[] = "wave dancer";
    // The size of the array includes the closing zero, so the name is ended inside the record.
    std::memcpy(ship.ship_name, name, sizeof name);
    ship.ship_type = 3;
    ship.location = -13;
    ship.last_node = 56;
    // The start of the third contract record; the passenger contract fault adds 2 to it and so
    // lands inside a record.
    ship.passenger_contract = CONTRACT_TABLE_OFFSET + 2 * CONTRACT_RECORD_SIZE;
    ship.cargo_goods[0] = 22;
    ship.route[0] = 120;
    // 120 is accepted as a route entry and 121 is refused by the fault table; ROUTE_END closes the
    // list after one segment.
    ship.route[1] = ROUTE_END;
    ship.purse = 12345;
    // The last year accepted: START_YEAR + 30 is refused below.
    s.header.date_year = START_YEAR + 29;
    // The high byte is the port and the low byte the goods: 39 * 256 + 22 = 10006. A port of 40 or
    // goods of 23 is refused below.
    s.port_table[4].tavern_tip = 39 * 256 + 22;
    return s;
}

TEST(ImageCheck, BuiltInAndPlayedImagesAreSound) {
    EXPECT_TRUE(is_game_state_sound(builtin_game_state()));
    EXPECT_TRUE(is_game_state_sound(game_in_play()));
}

TEST(ImageCheck, TheOfficeValuesAtTheirEndsAreSound) {
    GameState s = game_in_play();
    // Fifteen entries and a closing zero fill the 16 bytes exactly. The fault table refuses 16
    // entries without a zero, and an entry of 123.
    std::memset(s.port_table[1].furnishings, 122, 15);
    s.port_table[1].furnishings[15] = 0;
    s.port_table[1].clerk_object = 122;
    s.port_table[1].clerk_speaker = 23;
    s.port_table[1].office_animation = 0x4C0;
    // Zero is accepted for the speaker and the animation, but not for the clerk object, which the
    // fault table refuses at 0.
    s.port_table[2].clerk_speaker = 0;
    s.port_table[2].office_animation = 0;
    EXPECT_TRUE(is_game_state_sound(s));
}

TEST(ImageCheck, AnySignatureStartingWithGameIsAccepted) {
    GameState s = builtin_game_state();
    std::memcpy(s.header.state_signature, "GAMEXY12", 8);
    EXPECT_TRUE(is_game_state_sound(s));
    // Only the first four letters count: GAMEXY12 passed, and GAMFXY12 must not.
    s.header.state_signature[3] = 'F';
    EXPECT_FALSE(is_game_state_sound(s));
}

TEST(ImageCheck, AFreeShipSlotIsNotChecked) {
    GameState s = builtin_game_state();
    ShipRecord& free_slot = s.player_table[0].ships[0];
    // A zero first byte alone marks the slot free, even with an x left after it. The type and
    // contract set below would be refused in a used slot.
    free_slot.ship_name[0] = 0;
    free_slot.ship_name[1] = 'x';
    free_slot.ship_type = 200;
    free_slot.passenger_contract = 3;
    EXPECT_TRUE(is_game_state_sound(s));
}

TEST(ImageCheck, OffsetsAndNumbersOutOfRangeAreRefused) {
    using Fault = std::function<void(GameState&)>;
    struct Case {
        const char* what;
        // Changes one value of a sound game. Offsets are tried off a record's start, in the wrong
        // table and past the table's end; numbers are mostly tried just outside their range, such
        // as ship type 0 and 17.
        Fault fault;
    } cases[] = {
        {"current player off a record", [](GameState& s) { s.header.current_player_record = 0x0D08; }},
        {"current player index", [](GameState& s) { s.header.current_player_index = 4; }},
        {"turn order", [](GameState& s) { s.header.turn_order[2] = 4; }},
        {"turn position", [](GameState& s) { s.header.turn_position = 8; }},
        {"month", [](GameState& s) { s.header.date_month = 12; }},
        {"year beyond the worth history", [](GameState& s) { s.header.date_year = START_YEAR + 30; }},
        {"year before the start", [](GameState& s) { s.header.date_year = START_YEAR - 1; }},
        {"offer inside an entry", [](GameState& s) { s.port_table[0].offers[0] += 1; }},
        {"offer in the demand table", [](GameState& s) { s.port_table[0].offers[1] = DEMAND_ENTRIES_OFFSET; }},
        {"offer past its table", [](GameState& s) { s.port_table[3].offers[1] = DEMAND_ENTRIES_OFFSET - 10 + 680; }},
        {"demand in the offer table", [](GameState& s) { s.port_table[9].demands[0] = OFFER_ENTRIES_OFFSET; }},
        {"demand past the table", [](GameState& s) { s.port_table[9].demands[1] = VOYAGE_RECORDS_OFFSET; }},
        {"shipyard number", [](GameState& s) { s.port_table[5].port_flags = 11; }},
        {"tip's port", [](GameState& s) { s.port_table[5].tavern_tip = 40 * 256 + 3; }},
        {"tip's goods", [](GameState& s) { s.port_table[5].tavern_tip = 3 * 256 + 23; }},
        {"market goods", [](GameState& s) { s.demand_entries[50].goods = 0; }},
        {"passenger contract", [](GameState& s) { s.player_table[1].ships[2].passenger_contract += 2; }},
        {"ship type 0", [](GameState& s) { s.player_table[1].ships[2].ship_type = 0; }},
        {"ship type 17", [](GameState& s) { s.player_table[1].ships[2].ship_type = 17; }},
        {"ship location 0", [](GameState& s) { s.player_table[1].ships[2].location = 0; }},
        {"ship location 41", [](GameState& s) { s.player_table[1].ships[2].location = 41; }},
        {"ship last node", [](GameState& s) { s.player_table[1].ships[2].last_node = 45; }},
        {"builder yard", [](GameState& s) { s.player_table[1].ships[2].builder_yard = 10; }},
        {"hull damage", [](GameState& s) { s.player_table[1].ships[2].hull_damage = 101; }},
        {"crew experience", [](GameState& s) { s.player_table[1].ships[2].crew_experience = 101; }},
        {"cargo goods", [](GameState& s) { s.player_table[1].ships[2].cargo_goods[3] = 23; }},
        {"route segment", [](GameState& s) { s.player_table[1].ships[2].route[1] = 121; }},
        {"office port", [](GameState& s) { s.player_table[3].offices[6].office_port = 41; }},
        {"office goods", [](GameState& s) { s.player_table[3].offices[0].store_goods[1] = 23; }},
        {"used ship type", [](GameState& s) { s.shipyard_table[0].used_ships[1].ship_type = 0; }},
        {"buildable type", [](GameState& s) { s.shipyard_table[9].buildable_types[1] = 17; }},
        {"repair price factor", [](GameState& s) { s.shipyard_table[2].repair_price_factor = 0; }},
        {"type template", [](GameState& s) { s.ship_type_table[4].ship_template.ship_type = 6; }},
        {"contract destination", [](GameState& s) { s.contract_table[3].destination = 0; }},
        {"contract kind", [](GameState& s) { s.contract_table[3].kind = 24; }},
        {"contract offer port", [](GameState& s) { s.contract_table[3].offer_ports[1] = 41; }},
        {"voyage origin", [](GameState& s) { s.voyage_records[4].origin = 0; }},
        {"furnishing 123", [](GameState& s) { s.port_table[1].furnishings[2] = 123; }},
        {"furnishings not ended", [](GameState& s) { std::memset(s.port_table[1].furnishings, 5, 16); }},
        {"clerk object 0", [](GameState& s) { s.port_table[1].clerk_object = 0; }},
        {"clerk object 123", [](GameState& s) { s.port_table[1].clerk_object = 123; }},
        {"clerk speaker", [](GameState& s) { s.port_table[1].clerk_speaker = 24; }},
        {"office animation", [](GameState& s) { s.port_table[1].office_animation = 0x303; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case: if faults piled up, the first one would make the later cases
        // pass whatever the check did.
        GameState s = game_in_play();
        c.fault(s);
        EXPECT_FALSE(is_game_state_sound(s)) << c.what;
    }
}

// The date, its wheels and the turn's map sections index pictures and tables.
TEST(ImageCheck, DatesWheelsPlayersAndMapSectionsOutOfRangeAreRefused) {
    using Change = std::function<void(GameState&)>;
    struct Case {
        const char* what;
        Change change;
        // The expected verdict, since this table holds values on both sides of a limit. Months
        // count from 0, so 3 is April and 1 is February; the January cases set only the day and
        // rely on the built-in month. Map sections are no plain range: 8 is accepted while 3 is
        // not.
        bool sound;
    } cases[] = {
        {"day 0", [](GameState& s) { s.header.date_day = 0; }, false},
        {"31 January", [](GameState& s) { s.header.date_day = 31; }, true},
        {"32 January", [](GameState& s) { s.header.date_day = 32; }, false},
        {"31 April", [](GameState& s) { s.header.date_month = 3, s.header.date_day = 31; }, false},
        {"29 February of a leap year", [](GameState& s) { s.header.date_year = 1856, s.header.date_month = 1, s.header.date_day = 29; }, true},
        {"29 February of another year", [](GameState& s) { s.header.date_year = 1857, s.header.date_month = 1, s.header.date_day = 29; }, false},
        {"digit wheel 19", [](GameState& s) { s.header.date_wheels[6] = 19; }, true},
        {"digit wheel 20", [](GameState& s) { s.header.date_wheels[0] = 20; }, false},
        {"month wheel 23", [](GameState& s) { s.header.date_wheels[2] = 23; }, true},
        {"month wheel 24", [](GameState& s) { s.header.date_wheels[2] = 24; }, false},
        {"year wheel 20", [](GameState& s) { s.header.date_wheels[3] = 20; }, false},
        {"five players", [](GameState& s) { s.header.players_in_game = 5; }, false},
        {"map section 8", [](GameState& s) { s.header.map_section = 8; }, true},
        {"map section 3", [](GameState& s) { s.header.map_section = 3; }, false},
        {"map section 0", [](GameState& s) { s.header.map_section = 0; }, false},
        {"a player's section 10", [](GameState& s) { s.player_table[2].event_map_section = 10; }, false},
        {"a player's section 0", [](GameState& s) { s.player_table[0].event_map_section = 0; }, false},
        {"the section of a player out of the game",
         [](GameState& s) {
             s.player_table[3].player_name[0] = s.player_table[3].player_name[1] = 0;
             // Section 0 is refused for player 0 above, but here the cleared name takes the player
             // out of the game and the value no longer matters.
             s.player_table[3].event_map_section = 0;
             s.header.players_in_game = 3;
         },
         true},
    };
    for (const Case& c : cases) {
        GameState s = game_in_play();
        c.change(s);
        EXPECT_EQ(is_game_state_sound(s), c.sound) << c.what;
        // The file has the right length, so the loader can only accept or refuse it by its
        // contents, and must reach the same verdict.
        std::vector<uint8_t> file = bytes_of(s);
        GameState target = builtin_game_state();
        EXPECT_EQ(read_game_state(target, file), c.sound) << c.what;
    }
}

TEST(ImageCheck, SaveAndReloadIsByteIdentical) {
    const GameState played = game_in_play();
    std::vector<uint8_t> file = bytes_of(played);
    // Stops the test here if the struct and the save format differ in size, as the load below
    // could not succeed then.
    ASSERT_EQ(file.size(), SAVE_STATE_SIZE);
    GameState loaded = builtin_game_state();
    ASSERT_TRUE(read_game_state(loaded, file));
    EXPECT_EQ(bytes_of(loaded), file);
    EXPECT_EQ(+loaded.player_table[1].ships[2].purse, 12345);
}

TEST(ImageCheck, AFileThatIsShortLongOrUnsoundIsRefusedAndChangesNothing) {
    GameState target = game_in_play();
    // The target differs from the built-in file, so even a partial copy before a refusal would
    // show in the final comparison.
    const std::vector<uint8_t> before = bytes_of(target);
    std::vector<uint8_t> file = bytes_of(builtin_game_state());
    // One byte short, then one byte long: the length has to match exactly.
    EXPECT_FALSE(read_game_state(target, std::span(file).first(SAVE_STATE_SIZE - 1)));
    file.push_back(0);
    EXPECT_FALSE(read_game_state(target, file));
    // Back to the right length, so the next refusal comes from the contents alone.
    file.pop_back();
    // Only the low byte changes; the high byte 0x0D already follows it in the file.
    file[0x2C] = 0x07;  // current_player_record 0x0D07
    EXPECT_FALSE(read_game_state(target, file));
    EXPECT_EQ(bytes_of(target), before);
}

TEST(ImageBytes, WritesByAddressStayInsideTheImage) {
    GameState s = builtin_game_state();
    ImageBytes bytes(s);
    // Index 7 is port 8, and the status lies 8 bytes into its record.
    EXPECT_TRUE(bytes.write_u16(PORT_TABLE_OFFSET + 7 * PORT_RECORD_SIZE + 8, 1));  // port 8's status
    EXPECT_EQ(+s.port_table[7].port_status, 1);
    // The last four bytes still fit. -2 is stored low byte first as FE FF FF FF, so the upper half
    // reads 0xFFFF and the final byte 0xFF.
    EXPECT_TRUE(bytes.write_s32(SAVE_STATE_SIZE - 4, -2));
    EXPECT_EQ(bytes.read_s32(SAVE_STATE_SIZE - 4), -2);
    EXPECT_EQ(bytes.read_u16(SAVE_STATE_SIZE - 2), 0xFFFF);
    const std::vector<uint8_t> before = bytes_of(s);
    // Each of these starts or ends past the image: two bytes from the last one, and four bytes
    // from the third last, both run over by one.
    EXPECT_FALSE(bytes.write_u16(SAVE_STATE_SIZE - 1, 7));
    EXPECT_FALSE(bytes.write_s32(SAVE_STATE_SIZE - 3, 7));
    EXPECT_FALSE(bytes.write_u8(SAVE_STATE_SIZE, 7));
    // Adding the width to this address in 32 bits would wrap round to 1 and look like an address
    // inside the image.
    EXPECT_FALSE(bytes.write_u16(0xFFFFFFFFu, 7));
    EXPECT_EQ(bytes_of(s), before);
    // A read that would cross the end gives an empty optional, not a partial value.
    EXPECT_FALSE(bytes.read_u16(SAVE_STATE_SIZE - 1).has_value());
    EXPECT_EQ(bytes.read_u8(SAVE_STATE_SIZE - 1), 0xFF);
}

TEST(ImageAccess, StoredOffsetsResolveOnlyOnRecords) {
    GameState s = builtin_game_state();
    EXPECT_EQ(find_player_record(s, 0x1FFC), &s.player_table[3]);
    // One byte past a record's start is not a record, so the lookup gives null.
    EXPECT_EQ(find_player_record(s, 0x1FFD), nullptr);
    EXPECT_EQ(find_ship_record(s, ship_record_offset(3, 9)), &s.player_table[3].ships[9]);
    EXPECT_EQ(find_ship_record(s, ship_record_offset(3, 9) + SHIP_RECORD_SIZE), nullptr);  // the first office
    EXPECT_EQ(find_office_record(s, office_record_offset(0, 0)), &s.player_table[0].offices[0]);
    EXPECT_EQ(find_office_record(s, office_record_offset(0, 0) + 2), nullptr);
    EXPECT_EQ(find_contract_record(s, CONTRACT_TABLE_OFFSET + 10 * CONTRACT_RECORD_SIZE), &s.contract_table[10]);
    // Records 0 to 10 exist; offset 11 is the first one past the table.
    EXPECT_EQ(find_contract_record(s, CONTRACT_TABLE_OFFSET + 11 * CONTRACT_RECORD_SIZE), nullptr);
    EXPECT_EQ(find_shipyard_record(s, SHIPYARD_TABLE_OFFSET), &s.shipyard_table[0]);
    // Port 1's first offer is entry 19, so the stored offset has to be followed; the port's own
    // position does not give the entry.
    EXPECT_EQ(find_offer_entry(s, s.port_table[0].offers[0]), &s.offer_entries[19]);
    EXPECT_EQ(find_demand_entry(s, s.port_table[12].demands[4]), &s.demand_entries[89]);
    EXPECT_EQ(find_demand_entry(s, 0), nullptr);
    // The way back from record to offset: entry 89 at 10 bytes per entry lies 890 bytes into the
    // table.
    EXPECT_EQ(image_offset_of(s, &s.demand_entries[89]), DEMAND_ENTRIES_OFFSET + 890);
    // Lookups by number throw where lookups by stored offset return null. Port numbers run from 1
    // to 40, so 0 and 41 both fail.
    EXPECT_THROW(port_record(s, 0), std::out_of_range);
    EXPECT_THROW(port_record(s, 41), std::out_of_range);
    EXPECT_THROW(ship_type_record(s, 18), std::out_of_range);
}

}  // namespace
