// The saved game-state image and every record in it. The image is the file
// format of DEF.PAC and of every saved game, so layouts, widths, counts and
// strides are fixed: everything is packed, little-endian, fixed-width.
//
// Multi-value fields are plain arrays (a std::array member of a packed record
// would be reached through a misaligned `this`). Records have alignment 1, so a
// reference to a whole record is fine; never take the address of a scalar
// field. Fields that refer to another record hold its byte offset in the image
// (resolve them with the helpers of state/image.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Describes every byte of the saved game as nested packed structs, so a GameState in memory and
// the bytes in the file are the same thing. The header comes first and the fixed-length tables
// follow in file order. ShipTemplate is the shared piece: ship types and shipyards embed it and
// ShipRecord extends it, so code taking a ShipTemplate works on all three. The offset and stride
// constants restate the layout as plain numbers for the record-offset functions, and the
// static_asserts stop the build when structs and numbers disagree.
constexpr uint16_t SAVE_STATE_SIZE = 14460;
// The array is nine bytes long with its closing zero. Copy or compare eight bytes, not sizeof, or
// the ninth runs into demand_growth_countdown.
constexpr char STATE_SIGNATURE[] = "GAMEVESK";  // 8 bytes, no terminator in the image
constexpr uint16_t START_YEAR = 1854;
// A 16-bit tick count holds 366 whole days: 366 * 179 = 65514, and one more day would wrap.
constexpr uint16_t TICKS_PER_DAY = 179;
constexpr int FLEET_SIZE = 10;
constexpr int OFFICE_SLOTS = 10;
constexpr int PLAYER_COUNT = 4;
constexpr int SHIPYARD_COUNT = 10;
constexpr int SHIP_TYPE_COUNT = 16;
constexpr int SHIP_TYPE_RECORDS = 17;  // the last holds only the naming page's picture_pos
constexpr int CONTRACT_COUNT = 11;
constexpr int PORT_COUNT = 40;
constexpr int OFFER_ENTRY_COUNT = 68;
constexpr int DEMAND_ENTRY_COUNT = 107;
constexpr int VOYAGE_RECORD_COUNT = 7;
constexpr int USED_SHIP_SLOTS = 4;
constexpr int CARGO_HOLDS = 4;
constexpr int STORE_SLOTS = 4;
constexpr int WORTH_HISTORY_YEARS = 30;
constexpr int GOODS_COUNT = 22;
// Lies just above GOODS_COUNT, so it cannot be mistaken for the number of a good.
constexpr uint16_t PASSENGER_KIND = 23;
// Four slots at this limit add up to 65532, which still fits an unsigned 16-bit sum.
constexpr uint16_t OFFICE_SLOT_LIMIT = 16383;
constexpr uint16_t LOAN_TERM_DAYS = 730;
constexpr uint16_t NO_EVENT_TIME = 500;
// One less than the 16 bytes of ShipRecord::route, which leaves room for a closing ROUTE_END after
// the longest route.
constexpr int ROUTE_LEG_LIMIT = 15;
constexpr uint8_t ROUTE_END = 0xFF;
constexpr uint16_t YARD_JOB_LIMIT = 4;
constexpr uint16_t OFFICE_PAYS = 0xFFFF;  // account_index while the office pays
// Covers the seven bits below PORT_OFFICE_CLOSED, so one word can carry both: 0x83 gives yard 3
// with the closed bit set. Mask before using the number, or the closed bit adds 128 to it.
constexpr uint16_t PORT_YARD_MASK = 0x7F;
constexpr uint16_t PORT_OFFICE_CLOSED = 0x80;
constexpr int NAME_LENGTH = 16;         // ship and company names
constexpr int PLAYER_NAME_LENGTH = 10;  // captains' names

// Where each table lies in the image.
constexpr uint16_t SHIPYARD_TABLE_OFFSET = 0x0048;
// Each table starts where the one before it ends: 0x48 + 10 yards * 0xC0 = 0x7C8. Changing a count
// or a stride therefore moves every later table and breaks the file format.
constexpr uint16_t SHIP_TYPE_TABLE_OFFSET = 0x07C8;
constexpr uint16_t CONTRACT_TABLE_OFFSET = 0x0C2A;
constexpr uint16_t PLAYER_TABLE_OFFSET = 0x0D06;
constexpr uint16_t PORT_TABLE_OFFSET = 0x264E;
constexpr uint16_t OFFER_ENTRIES_OFFSET = 0x304E;
constexpr uint16_t DEMAND_ENTRIES_OFFSET = 0x32F6;
constexpr uint16_t VOYAGE_RECORDS_OFFSET = 0x372C;

// Strides.
constexpr uint16_t SHIPYARD_RECORD_SIZE = 0xC0;
constexpr uint16_t SHIP_TYPE_RECORD_SIZE = 0x42;
constexpr uint16_t CONTRACT_RECORD_SIZE = 0x14;
constexpr uint16_t PLAYER_RECORD_SIZE = 0x652;
constexpr uint16_t SHIP_TEMPLATE_SIZE = 0x2C;
constexpr uint16_t SHIP_RECORD_SIZE = 0x68;
constexpr uint16_t OFFICE_RECORD_SIZE = 0x26;
constexpr uint16_t PORT_RECORD_SIZE = 0x40;
constexpr uint16_t MARKET_ENTRY_SIZE = 10;
constexpr uint16_t VOYAGE_RECORD_SIZE = 0x30;

// Offsets of the balances within their records (a paying account names one).
constexpr uint16_t SHIP_PURSE_OFFSET = 0x62;
constexpr uint16_t OFFICE_CASH_OFFSET = 0x22;

// Offsets of the ship and office slots within a PlayerRecord.
constexpr uint16_t PLAYER_SHIPS_OFFSET = 0xC6;
constexpr uint16_t PLAYER_OFFICES_OFFSET = 0x4D6;

// Ship states.
constexpr uint8_t SHIP_IN_SERVICE = 0;
// A zero-filled ship slot reads as SHIP_IN_SERVICE, so the state alone does not show that a slot
// holds a ship; ask ship_in_use first.
constexpr uint8_t SHIP_UNPAID = 1;
constexpr uint8_t SHIP_BUILDING = 2;
constexpr uint8_t SHIP_IN_REPAIR = 4;

#pragma pack(push, 1)

struct GameHeader {
    uint8_t state_signature[8];
    // Signed, so a step below zero gives -1 and not 65535. Keep the sign when copying it, or a
    // test for zero or less would miss that case.
    int16_t demand_growth_countdown;
    int16_t tip_reset_countdown;
    uint16_t news_films_off;
    uint16_t next_event_offset;
    uint16_t map_section;
    uint16_t date_day;
    uint16_t date_month;
    uint16_t date_year;
    uint16_t date_wheels[7];
    uint16_t year_ticks;
    uint16_t pending_days;
    uint16_t current_player_index;
    // A byte offset in the image, not an index: the second player's record is at 0x1358. It stands
    // beside current_player_index, and the two have to be kept in step.
    uint16_t current_player_record;
    uint16_t players_in_game;
    uint16_t turn_order[4];
    uint16_t reserved_38;
    uint16_t turn_position;
    int32_t traded_volume;
    int32_t last_traded_volume;
    uint16_t economy_countdown;
    uint16_t end_year;
};

// The first 0x2C bytes of a ship: a ShipRecord begins with them, a ship type
// holds its new ship as one, and a shipyard its used ships on offer. In a ship
// type's template, hull_damage is the sturdy-hull flag and distance_sailed the
// range (see type_sturdy_hull and type_range).
struct ShipTemplate {
    uint8_t ship_type;
    uint8_t last_node;
    uint8_t ship_state;
    uint8_t propulsion;
    uint8_t builder_yard;
    uint8_t ship_class;
    // Scales both price and days of a hull repair. Damage 20 on a new ship of capacity 423 at a
    // yard factor of 100 gives 25 * 20 * 423 / 100 = 2115, booked four times as 8460, and 8460 /
    // 1000 = 8 days.
    uint8_t hull_damage;
    // Repair cost depends on the ship type's sturdy flag as well. With fouling 20, capacity 423
    // and factor 100 the base is 1353: a sturdy type pays that and needs 4 days, any other pays
    // 5412 and needs 2.
    uint8_t fouling;
    uint8_t rigging_damage;
    uint8_t crew_experience;
    int8_t crew_fitness;
    uint8_t wage_level;
    uint8_t pace_setting;
    uint8_t base_speed;
    uint8_t ship_name[NAME_LENGTH];
    uint16_t ship_value;
    int16_t location;
    uint16_t distance_sailed;
    // Raises the hull repair price by 1/3650 of its base per day, so 365 days turn a base of 2115
    // into 2326 after truncation.
    uint16_t age_days;
    uint16_t capacity;
    uint16_t passenger_berths;
    uint16_t passengers_aboard;
};

// The base part fills the first 0x2C bytes and the cargo arrays start right behind it. Assigning a
// ShipTemplate to that part replaces only those bytes, leaving cargo, route and purse as they
// were. The four cargo arrays run in parallel, one index per hold.
struct ShipRecord : ShipTemplate {
    uint16_t cargo_goods[CARGO_HOLDS];
    uint16_t cargo_prices[CARGO_HOLDS];
    uint16_t cargo_quantities[CARGO_HOLDS];
    uint16_t cargo_perish[CARGO_HOLDS];
    uint8_t route[16];
    uint16_t state_timer;
    uint16_t voyage_ticks;
    uint16_t wages_owed;
    int32_t purse;
    uint16_t passenger_contract;
};

struct OfficeRecord {
    uint16_t office_port;
    uint16_t store_goods[STORE_SLOTS];
    uint16_t store_prices[STORE_SLOTS];
    uint16_t store_quantities[STORE_SLOTS];
    uint16_t store_perish[STORE_SLOTS];
    int32_t office_cash;
};

struct PlayerRecord {
    uint8_t player_name[PLAYER_NAME_LENGTH];
    uint8_t company_name[NAME_LENGTH];
    uint16_t reserved_1a;
    uint16_t gender;
    uint16_t event_time;
    uint16_t event_map_section;
    int32_t trade_income;
    int32_t net_worth;
    int32_t taxes_due;
    int32_t loan_debt;
    uint16_t loan_days_left;
    uint16_t loan_interest;
    uint16_t wealth_class;
    int16_t raid_countdown;
    int32_t trade_expenses;
    int32_t reserved_3e;
    int32_t repair_costs;
    int32_t wages_paid;
    int32_t reserved_4a;
    // Thirty entries of four bytes fill 0x4E up to 0xC6, where the ships begin; a longer history
    // would push every ship and office out of place.
    int32_t worth_history[WORTH_HISTORY_YEARS];
    ShipRecord ships[FLEET_SIZE];
    OfficeRecord offices[OFFICE_SLOTS];  // slot 0 is the head office
};

struct ShipyardRecord {
    uint16_t yard_name_text;
    // Used as a divisor, so a higher factor means cheaper repairs: a base of 50000 costs 500 at
    // factor 100 and 400 at 125. Zero makes the estimates throw.
    uint16_t repair_price_factor;
    uint16_t dock_jobs;
    uint8_t buildable_types[10];
    ShipTemplate used_ships[USED_SHIP_SLOTS];
};

struct ShipTypeRecord {
    uint16_t picture_pos;
    uint16_t sheet_line_pos[8];
    uint16_t crew_size;
    uint16_t type_price;
    ShipTemplate ship_template;
};

struct ContractRecord {
    uint16_t offer_port;
    uint16_t required_status;
    int16_t countdown;
    uint16_t period;
    uint8_t offer_ports[2];
    uint16_t kind;
    uint16_t amount;
    uint16_t open_amount;
    uint16_t pay_per_unit;
    uint16_t destination;
};

struct PortRecord {
    int16_t flag_dx;
    int16_t flag_dy;
    int16_t ship_mark_dx;
    int16_t ship_mark_dy;
    uint16_t port_status;
    uint16_t port_flags;
    int16_t tavern_tip;
    uint8_t reserved_0e[6];
    uint8_t furnishings[16];
    uint16_t clerk_speaker;
    uint16_t clerk_remark;
    uint16_t clerk_object;
    uint16_t office_animation;
    // Forty ports with two words each make 80 slots against 68 offer entries, so not every slot
    // can have an entry of its own.
    uint16_t offers[2];
    uint16_t demands[8];
};

struct MarketEntry {
    uint16_t goods;
    int16_t quantity;
    uint16_t price;
    uint16_t size_factor;
    // Both members are the same word at offset 8, and nothing in the entry tells which one is
    // meant. Choose by the table the entry came from, offer_entries or demand_entries.
    union {
        uint16_t days_since_output;  // supply entries
        uint16_t premium_threshold;  // demand entries
    };
};

// Keeps the names as its own bytes and not as offsets, so a record stays the same when the ship
// slot or player it came from is renamed or reused.
struct VoyageRecord {
    uint16_t origin;
    uint16_t destination;
    uint16_t record_ticks;
    uint8_t ship_name[NAME_LENGTH];
    uint8_t captain_name[PLAYER_NAME_LENGTH];
    uint8_t company_name[NAME_LENGTH];
};

// Member order is file order. Insert nothing here and swap nothing, even where two tables have the
// same element type.
struct GameState {
    GameHeader header;
    ShipyardRecord shipyard_table[SHIPYARD_COUNT];
    ShipTypeRecord ship_type_table[SHIP_TYPE_RECORDS];
    ContractRecord contract_table[CONTRACT_COUNT];
    PlayerRecord player_table[PLAYER_COUNT];
    PortRecord port_table[PORT_COUNT];
    MarketEntry offer_entries[OFFER_ENTRY_COUNT];
    MarketEntry demand_entries[DEMAND_ENTRY_COUNT];
    uint8_t reserved_3724[8];
    VoyageRecord voyage_records[VOYAGE_RECORD_COUNT];
};

#pragma pack(pop)

// The sturdy-hull flag and the range a ship type's template carries in the
// places a ship keeps its hull damage and distance sailed.
inline uint8_t type_sturdy_hull(const ShipTypeRecord& t) { return t.ship_template.hull_damage; }
// Read the range through this and not from a ship: the same word in a ShipRecord is the distance
// it has covered.
inline uint16_t type_range(const ShipTypeRecord& t) { return t.ship_template.distance_sailed; }

// Tests the first two name bytes together, so a record counts as empty only when both are zero.
inline bool player_in_game(const PlayerRecord& p) { return p.player_name[0] != 0 || p.player_name[1] != 0; }
// Zeroing the first name byte is enough to free a slot, and a ship given an empty name would
// vanish from every check made here.
inline bool ship_in_use(const ShipTemplate& s) { return s.ship_name[0] != 0; }
// Needs a price as well as a name, so setting ship_value to zero withdraws the ship while its
// other data stays.
inline bool used_ship_offered(const ShipTemplate& s) { return s.ship_name[0] != 0 && s.ship_value != 0; }

// Expects a zero-based index and does not check it; index 4 would already give 0x264E, the start
// of the port table.
constexpr uint16_t player_record_offset(int index) {
    return static_cast<uint16_t>(PLAYER_TABLE_OFFSET + index * PLAYER_RECORD_SIZE);
}
// Player 1, slot 2 gives 0x1358 + 0xC6 + 2 * 0x68 = 0x14EE. Slot 10 would land on the same
// player's first office.
constexpr uint16_t ship_record_offset(int player, int slot) {
    return static_cast<uint16_t>(player_record_offset(player) + PLAYER_SHIPS_OFFSET + slot * SHIP_RECORD_SIZE);
}
// Slot 0 gives the head office, at 0x11DC for player 0. The last one, player 3 slot 9, is at
// 0x2628 and ends exactly where the ports begin.
constexpr uint16_t office_record_offset(int player, int slot) {
    return static_cast<uint16_t>(player_record_offset(player) + PLAYER_OFFICES_OFFSET + slot * OFFICE_RECORD_SIZE);
}

// ---- Layout checks -------------------------------------------------------
// ShipRecord extends ShipTemplate, which makes offsetof conditionally
// supported; GCC lays such records out exactly, so its warning is muted here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

static_assert(std::is_trivially_copyable_v<GameState>);
static_assert(alignof(GameState) == 1);

static_assert(sizeof(GameHeader) == 0x48);
static_assert(offsetof(GameHeader, demand_growth_countdown) == 0x08);
static_assert(offsetof(GameHeader, next_event_offset) == 0x0E);
static_assert(offsetof(GameHeader, map_section) == 0x10);
static_assert(offsetof(GameHeader, date_year) == 0x16);
static_assert(offsetof(GameHeader, date_wheels) == 0x18);
static_assert(offsetof(GameHeader, year_ticks) == 0x26);
static_assert(offsetof(GameHeader, current_player_index) == 0x2A);
static_assert(offsetof(GameHeader, current_player_record) == 0x2C);
static_assert(offsetof(GameHeader, turn_order) == 0x30);
static_assert(offsetof(GameHeader, turn_position) == 0x3A);
static_assert(offsetof(GameHeader, traded_volume) == 0x3C);
static_assert(offsetof(GameHeader, economy_countdown) == 0x44);
static_assert(offsetof(GameHeader, end_year) == 0x46);

static_assert(sizeof(ShipTemplate) == SHIP_TEMPLATE_SIZE);
static_assert(offsetof(ShipTemplate, crew_fitness) == 0x0A);
static_assert(offsetof(ShipTemplate, ship_name) == 0x0E);
static_assert(offsetof(ShipTemplate, ship_value) == 0x1E);
static_assert(offsetof(ShipTemplate, location) == 0x20);
static_assert(offsetof(ShipTemplate, distance_sailed) == 0x22);
static_assert(offsetof(ShipTemplate, passengers_aboard) == 0x2A);

static_assert(sizeof(ShipRecord) == SHIP_RECORD_SIZE);
static_assert(offsetof(ShipRecord, cargo_goods) == 0x2C);
static_assert(offsetof(ShipRecord, cargo_perish) == 0x44);
static_assert(offsetof(ShipRecord, route) == 0x4C);
static_assert(offsetof(ShipRecord, state_timer) == 0x5C);
static_assert(offsetof(ShipRecord, purse) == SHIP_PURSE_OFFSET);
static_assert(offsetof(ShipRecord, passenger_contract) == 0x66);

static_assert(sizeof(OfficeRecord) == OFFICE_RECORD_SIZE);
static_assert(offsetof(OfficeRecord, store_quantities) == 0x12);
static_assert(offsetof(OfficeRecord, office_cash) == OFFICE_CASH_OFFSET);

static_assert(sizeof(PlayerRecord) == PLAYER_RECORD_SIZE);
static_assert(offsetof(PlayerRecord, company_name) == 0x0A);
static_assert(offsetof(PlayerRecord, event_time) == 0x1E);
static_assert(offsetof(PlayerRecord, net_worth) == 0x26);
static_assert(offsetof(PlayerRecord, loan_debt) == 0x2E);
static_assert(offsetof(PlayerRecord, wealth_class) == 0x36);
static_assert(offsetof(PlayerRecord, raid_countdown) == 0x38);
static_assert(offsetof(PlayerRecord, trade_expenses) == 0x3A);
static_assert(offsetof(PlayerRecord, wages_paid) == 0x46);
static_assert(offsetof(PlayerRecord, worth_history) == 0x4E);
static_assert(offsetof(PlayerRecord, ships) == PLAYER_SHIPS_OFFSET);
static_assert(offsetof(PlayerRecord, offices) == PLAYER_OFFICES_OFFSET);

static_assert(sizeof(ShipyardRecord) == SHIPYARD_RECORD_SIZE);
static_assert(offsetof(ShipyardRecord, buildable_types) == 0x06);
static_assert(offsetof(ShipyardRecord, used_ships) == 0x10);

static_assert(sizeof(ShipTypeRecord) == SHIP_TYPE_RECORD_SIZE);
static_assert(offsetof(ShipTypeRecord, crew_size) == 0x12);
static_assert(offsetof(ShipTypeRecord, ship_template) == 0x16);

static_assert(sizeof(ContractRecord) == CONTRACT_RECORD_SIZE);
static_assert(offsetof(ContractRecord, offer_ports) == 0x08);
static_assert(offsetof(ContractRecord, kind) == 0x0A);
static_assert(offsetof(ContractRecord, destination) == 0x12);

static_assert(sizeof(PortRecord) == PORT_RECORD_SIZE);
static_assert(offsetof(PortRecord, port_status) == 0x08);
static_assert(offsetof(PortRecord, port_flags) == 0x0A);
static_assert(offsetof(PortRecord, tavern_tip) == 0x0C);
static_assert(offsetof(PortRecord, furnishings) == 0x14);
static_assert(offsetof(PortRecord, clerk_speaker) == 0x24);
static_assert(offsetof(PortRecord, office_animation) == 0x2A);
static_assert(offsetof(PortRecord, offers) == 0x2C);
static_assert(offsetof(PortRecord, demands) == 0x30);

static_assert(sizeof(MarketEntry) == MARKET_ENTRY_SIZE);
static_assert(offsetof(MarketEntry, days_since_output) == 0x08);

static_assert(sizeof(VoyageRecord) == VOYAGE_RECORD_SIZE);
static_assert(offsetof(VoyageRecord, ship_name) == 0x06);
static_assert(offsetof(VoyageRecord, captain_name) == 0x16);
static_assert(offsetof(VoyageRecord, company_name) == 0x20);

// The last table closes the image: 0x372C + 7 * 0x30 = 0x387C, which is 14460.
static_assert(sizeof(GameState) == SAVE_STATE_SIZE);
static_assert(offsetof(GameState, shipyard_table) == SHIPYARD_TABLE_OFFSET);
static_assert(offsetof(GameState, ship_type_table) == SHIP_TYPE_TABLE_OFFSET);
static_assert(offsetof(GameState, contract_table) == CONTRACT_TABLE_OFFSET);
static_assert(offsetof(GameState, player_table) == PLAYER_TABLE_OFFSET);
// Checks the table's last byte against a literal, so a wrong PLAYER_RECORD_SIZE cannot hide behind
// constants derived from one another.
static_assert(offsetof(GameState, player_table) + PLAYER_COUNT * PLAYER_RECORD_SIZE - 1 == 0x264D);
static_assert(offsetof(GameState, port_table) == PORT_TABLE_OFFSET);
static_assert(offsetof(GameState, offer_entries) == OFFER_ENTRIES_OFFSET);
static_assert(offsetof(GameState, demand_entries) == DEMAND_ENTRIES_OFFSET);
// The demand entries end here, 0x32F6 + 107 * 10 = 0x3724, and the eight reserved bytes carry on
// to the voyage records at 0x372C.
static_assert(offsetof(GameState, reserved_3724) == 0x3724);
static_assert(offsetof(GameState, voyage_records) == VOYAGE_RECORDS_OFFSET);

#pragma GCC diagnostic pop
