// The default game's header, players, transport contracts and best voyages.
#include <string_view>

#include "state/builtin_fill.h"

namespace {

struct PlayerRow {
    std::string_view captain;
    std::string_view company;
    // Ports count from 1. compute_net_worth skips the price and stock of an office whose port is
    // 0, so a 0 here would leave the head office out of the player's assets.
    uint16_t head_office_port;
};

// Placeholders until the set-up names the players.
constexpr PlayerRow player_rows[PLAYER_COUNT] = {
    {"ada kell", "kell & co", 2},
    {"jon brask", "brask lines", 14},
    {"mira holt", "holt shipping", 1},
    {"ole varn", "varn trading", 5},
};
// In tenths, as the valuation adds it to ship values times 10: 70000 is 7000 whole units.
constexpr int32_t DEFAULT_OFFICE_CASH = 70000;

// None on offer at the start: offer_port and open_amount are 0.
constexpr ContractRecord contract_rows[CONTRACT_COUNT] = {
    // offer port, required status, countdown, period, offer ports, kind, amount, open amount, pay per unit,
    // destination
    {0, 1, 10, 30, {1, 5}, PASSENGER_KIND, 45, 0, 183, 38},  // 0
    {0, 1, 80, 40, {2, 6}, PASSENGER_KIND, 45, 0, 174, 34},  // 1
    {0, 1, 30, 30, {14, 15}, PASSENGER_KIND, 45, 0, 224, 13},  // 2
    {0, 1, 45, 20, {8, 7}, PASSENGER_KIND, 45, 0, 194, 30},  // 3
    {0, 1, 90, 40, {3, 16}, PASSENGER_KIND, 45, 0, 182, 32},  // 4
    {0, 5, 28, 30, {10, 4}, 10, 35, 0, 1698, 8},  // 5
    {0, 5, 28, 60, {38, 2}, 10, 30, 0, 1894, 34},  // 6
    {0, 5, 28, 60, {9, 26}, 10, 32, 0, 1963, 31},  // 7
    {0, 5, 28, 60, {17, 21}, 10, 34, 0, 1698, 16},  // 8
    {0, 1, 10, 314, {1, 5}, 4, 80, 0, 417, 2},  // 9
    {0, 1, 115, 678, {39, 3}, 14, 800, 0, 61, 13},  // 10
};

struct VoyageRow {
    uint16_t origin;
    uint16_t destination;
    uint16_t record_ticks;
    std::string_view ship;
    std::string_view captain;
    std::string_view company;
};

constexpr VoyageRow voyage_rows[VOYAGE_RECORD_COUNT] = {
    {1, 14, 7760, "swift tern", "edda rune", "rune & sons"},
    {15, 2, 4676, "morning gale", "tam ferro", "ferro freight"},
    {21, 5, 8541, "silver kite", "bo lind", "lindqvo line"},
    {14, 12, 20376, "far horizon", "ina marto", "marto cargo"},
    {38, 4, 17956, "blue heron", "kal oster", "osgard & co"},
    {34, 2, 15796, "iron albatross", "nel parry", "parry steam co"},
    {30, 2, 20534, "wandering moon", "rafe duun", "duun traders"},
};

// A name as long as its field is refused too, since the terminating 0 needs a place: "iron
// albatross" has 14 characters, so NAME_LENGTH must be at least 15.
constexpr bool names_fit() {
    for (const PlayerRow& r : player_rows)
        if (r.captain.size() >= PLAYER_NAME_LENGTH || r.company.size() >= NAME_LENGTH) return false;
    for (const VoyageRow& r : voyage_rows)
        if (r.ship.size() >= NAME_LENGTH || r.captain.size() >= PLAYER_NAME_LENGTH ||
            r.company.size() >= NAME_LENGTH)
            return false;
    return true;
}
// Checked while compiling, so a default name that is too long stops the build before set_name ever
// gets it.
static_assert(names_fit(), "a default name does not fit its field with its terminating 0");

}  // namespace

// Writes just the fields named below; the rest of the header and of each player record, such as
// the loan and the ships, keeps what s already holds.
void fill_builtin_header_and_players(GameState& s) {
    GameHeader& h = s.header;
    for (int i = 0; i < 8; ++i) h.state_signature[i] = static_cast<uint8_t>(STATE_SIGNATURE[i]);
    h.map_section = 2;
    h.date_day = 1;
    // Months count from 0 and days from 1, so this pair is 1 January.
    h.date_month = 0;
    h.date_year = START_YEAR;
    // Two digits of the day, the month, then four digits of the year: 1, 8, 5, 4 become 2, 16, 10,
    // 8. They repeat the date set above, so a new START_YEAR needs new wheels as well.
    const uint16_t wheels[7] = {0, 2, 0, 2, 16, 10, 8};  // 01 January 1854, a digit d at 2 d
    for (int i = 0; i < 7; ++i) h.date_wheels[i] = wheels[i];
    // The current player is held as a record offset, not an index; it must agree with turn_order,
    // which starts with player 0.
    h.current_player_record = player_record_offset(0);
    h.players_in_game = PLAYER_COUNT;
    for (int i = 0; i < PLAYER_COUNT; ++i) h.turn_order[i] = static_cast<uint16_t>(i);
    h.last_traded_volume = 800;
    h.economy_countdown = 364;

    for (int k = 0; k < PLAYER_COUNT; ++k) {
        PlayerRecord& p = s.player_table[k];
        set_name(p.player_name, player_rows[k].captain);
        set_name(p.company_name, player_rows[k].company);
        p.gender = 0;
        p.event_time = NO_EVENT_TIME;
        p.event_map_section = 2;  // the value for "no section recorded"
        // The lowest class compute_net_worth gives, for a worth below 300000.
        p.wealth_class = 1;
        p.offices[0].office_port = player_rows[k].head_office_port;
        p.offices[0].office_cash = DEFAULT_OFFICE_CASH;
    }
}

// Whole records are assigned, so nothing of an earlier contract remains in the table.
void fill_builtin_contracts(GameState& s) {
    for (int c = 0; c < CONTRACT_COUNT; ++c) s.contract_table[c] = contract_rows[c];
}

// Copied field by field because the rows hold their names as string views, while set_name writes
// them into the record's own fields.
void fill_builtin_voyage_records(GameState& s) {
    for (int i = 0; i < VOYAGE_RECORD_COUNT; ++i) {
        const VoyageRow& r = voyage_rows[i];
        VoyageRecord& v = s.voyage_records[i];
        v.origin = r.origin;
        v.destination = r.destination;
        v.record_ticks = r.record_ticks;
        set_name(v.ship_name, r.ship);
        set_name(v.captain_name, r.captain);
        set_name(v.company_name, r.company);
    }
}
