// The default game's ship types and shipyards with their used ships.
#include <string_view>

#include "state/builtin_fill.h"

namespace {

// Holds the starting ship types and shipyards as compact constant rows and writes them into a
// GameState. The rows name only the values that are set; fields without a source here keep what
// the image already held. Types and yards are numbered from 1, so number n sits at index n - 1 in
// rows and tables alike. The types have to be filled first, because the yards take propulsion,
// class and speed of their used ships from the finished type templates.
constexpr uint8_t SAIL = 0;
constexpr uint8_t STEAM = 1;

// Uses plain names for two values that the record keeps elsewhere: sturdy_hull goes to the
// template's hull_damage and range to its distance_sailed.
struct ShipTypeRow {
    uint16_t crew_size;
    uint16_t type_price;
    uint8_t propulsion;
    uint8_t ship_class;
    uint8_t sturdy_hull;
    uint8_t base_speed;
    uint16_t range;
    uint16_t capacity;
    uint16_t passenger_berths;
    uint16_t picture_pos;
};

// The position of a row is its type number, and the yard rows refer to types by that number.
// Moving a row would change what every yard builds and sells.
constexpr ShipTypeRow ship_type_rows[SHIP_TYPE_COUNT] = {
    // crew, price, propulsion, class, sturdy hull, speed, range, capacity, berths, picture (x, y)
    {27, 19000, SAIL, 3, 0, 60, 10000, 423, 45, pos(49, 23)},  // 1
    {39, 31000, SAIL, 3, 0, 62, 10000, 706, 0, pos(70, 23)},  // 2
    {19, 14000, STEAM, 4, 1, 58, 1800, 247, 30, pos(42, 38)},  // 3
    {25, 16000, SAIL, 5, 1, 59, 10000, 353, 40, pos(54, 14)},  // 4
    {12, 4000, SAIL, 6, 0, 54, 10000, 106, 0, pos(52, 14)},  // 5
    {14, 6000, SAIL, 7, 0, 55, 10000, 159, 0, pos(57, 13)},  // 6
    {19, 8000, SAIL, 2, 1, 56, 10000, 212, 0, pos(57, 16)},  // 7
    {21, 11000, SAIL, 1, 0, 58, 10000, 282, 0, pos(126, 14)},  // 8
    {12, 8000, STEAM, 4, 0, 55, 1800, 141, 0, pos(109, 18)},  // 9
    {34, 24000, SAIL, 8, 0, 63, 10000, 600, 0, pos(57, 13)},  // 10
    {23, 19000, STEAM, 4, 0, 62, 2300, 388, 0, pos(53, 17)},  // 11
    {29, 26000, STEAM, 4, 1, 64, 2600, 565, 0, pos(52, 14)},  // 12
    {31, 21000, SAIL, 0, 1, 61, 10000, 530, 0, pos(45, 16)},  // 13
    {35, 25000, SAIL, 3, 0, 62, 10000, 636, 0, pos(52, 13)},  // 14
    {37, 27000, SAIL, 9, 1, 63, 10000, 671, 0, pos(41, 48)},  // 15
    {33, 33000, STEAM, 4, 1, 63, 3000, 706, 0, pos(46, 53)},  // 16
};

// Data-sheet lines: class, crew, capacity, days, price, deposit or age, berths, hull flag.
constexpr uint16_t sheet_rows[SHIP_TYPE_COUNT][8] = {
    {pos(209, 84), pos(170, 31), pos(170, 40), pos(170, 49), pos(193, 66), pos(193, 75), pos(170, 23), pos(193, 58)},  // 1
    {pos(38, 51), pos(38, 33), pos(38, 24), pos(38, 42), pos(38, 15), pos(152, 15), 0, pos(38, 60)},  // 2
    {pos(192, 39), pos(192, 48), pos(192, 57), pos(202, 66), pos(180, 18), pos(180, 28), pos(45, 18), pos(211, 75)},  // 3
    {pos(195, 17), pos(185, 37), pos(185, 46), pos(185, 55), pos(185, 79), pos(185, 88), pos(171, 28), pos(185, 64)},  // 4
    {pos(173, 30), pos(173, 39), pos(173, 48), pos(173, 57), pos(190, 77), pos(190, 86), 0, pos(173, 66)},  // 5
    {pos(170, 42), pos(170, 51), pos(170, 60), pos(170, 69), pos(170, 88), pos(170, 97), 0, pos(170, 78)},  // 6
    {pos(178, 28), pos(178, 37), pos(178, 46), pos(178, 55), pos(178, 106), pos(178, 115), 0, pos(178, 64)},  // 7
    {pos(58, 33), pos(58, 42), pos(58, 51), pos(58, 60), pos(58, 83), pos(58, 92), 0, pos(58, 69)},  // 8
    {pos(40, 23), pos(40, 32), pos(40, 41), pos(40, 50), pos(40, 71), pos(40, 80), 0, pos(40, 59)},  // 9
    {pos(185, 45), pos(185, 54), pos(185, 63), pos(185, 72), pos(185, 95), pos(185, 104), 0, pos(185, 81)},  // 10
    {pos(189, 31), pos(189, 40), pos(189, 49), pos(189, 58), pos(184, 107), pos(184, 116), 0, pos(189, 67)},  // 11
    {pos(183, 37), pos(183, 46), pos(183, 55), pos(183, 64), pos(183, 86), pos(183, 95), 0, pos(183, 73)},  // 12
    {pos(180, 14), pos(180, 23), pos(180, 32), pos(180, 41), pos(194, 61), pos(194, 70), 0, pos(180, 50)},  // 13
    {pos(177, 39), pos(177, 48), pos(177, 57), pos(177, 66), pos(177, 87), pos(177, 96), 0, pos(177, 75)},  // 14
    {pos(193, 24), pos(193, 33), pos(193, 42), pos(193, 51), pos(52, 24), pos(52, 33), 0, pos(193, 60)},  // 15
    {pos(190, 21), pos(190, 30), pos(190, 39), pos(190, 48), pos(51, 22), pos(51, 31), 0, pos(190, 57)},  // 16
};

// The naming page's backdrop, kept in the unused 17th type record.
constexpr uint16_t NAMING_PICTURE_POS = pos(106, 35);

// A ship_type of 0 marks an empty slot. Slots left out of a yard's row are zero-filled by the
// language, so they count as empty without being written out.
struct UsedShipRow {
    uint8_t ship_type;
    uint16_t ship_value;
    uint16_t capacity;
    uint16_t age_days;
};

// Unlisted entries of buildable_types become 0, which is no type number: yard 10 has type 5
// followed by nine zeros.
struct YardRow {
    uint16_t repair_price_factor;
    uint16_t dock_jobs;
    uint8_t buildable_types[10];
    UsedShipRow used_ships[USED_SHIP_SLOTS];
};

// The factor divides repair prices, so yards 6 and 9 with 125 are the cheapest for repairs and
// those with 100 the dearest. It must not be 0, or a repair estimate there throws.
constexpr YardRow yard_rows[SHIPYARD_COUNT] = {
    // repair price factor, dock jobs, buildable types, used ships (type, value, capacity, age)
    {100, 2, {5, 6, 9, 3, 7, 4, 1}, {{5, 3500, 105, 365}, {6, 4900, 159, 365}}},  // 1
    {100, 2, {5, 6, 7, 8, 4, 1, 2}, {{5, 3500, 105, 365}, {6, 4900, 159, 365}}},  // 2
    {110, 3, {6, 5, 9, 8}, {{9, 6600, 141, 365}, {5, 3500, 105, 365}}},  // 3
    {100, 2, {6, 5, 3, 9, 7, 13, 4}, {{5, 3500, 105, 365}, {6, 4900, 159, 365}}},  // 4
    {110, 2, {5, 6, 7, 8, 1, 10, 11}, {{5, 3500, 105, 365}, {9, 6600, 141, 365}}},  // 5
    {125, 3, {}, {}},  // 6
    {110, 3, {}, {}},  // 7
    {110, 3, {5, 6, 7}, {}},  // 8
    {125, 2, {}, {}},  // 9
    {115, 2, {5}, {}},  // 10
};

// Names of the used ships on offer, in yard and slot order.
constexpr std::string_view used_ship_names[] = {
    "sea wren", "grey gull", "north star", "bright cove", "sand piper", "stormbird",
    "lucky anchor", "salt spray", "harbour belle", "red lantern",
};

constexpr uint16_t YARD_NAME_TEXT = 0x23B;  // + yard number - 1

}  // namespace

void fill_builtin_ship_types(GameState& s) {
    for (int t = 1; t <= SHIP_TYPE_COUNT; ++t) {
        const ShipTypeRow& r = ship_type_rows[t - 1];
        ShipTypeRecord& rec = s.ship_type_table[t - 1];
        rec.picture_pos = r.picture_pos;
        for (int i = 0; i < 8; ++i) rec.sheet_line_pos[i] = sheet_rows[t - 1][i];
        rec.crew_size = r.crew_size;
        rec.type_price = r.type_price;
        ShipTemplate& ship = rec.ship_template;
        ship.ship_type = static_cast<uint8_t>(t);
        // Set for sail and steam alike, so a template describes a ship still to be built, unlike
        // the used sailing ships in the yards.
        ship.ship_state = SHIP_BUILDING;
        ship.propulsion = r.propulsion;
        ship.ship_class = r.ship_class;
        ship.hull_damage = r.sturdy_hull;  // the template's sturdy-hull byte
        ship.base_speed = r.base_speed;
        ship.distance_sailed = r.range;    // the template's range word
        ship.capacity = r.capacity;
        ship.passenger_berths = r.passenger_berths;
    }
    // Writes index 16, past the sixteen real types; the loop above does not reach it and its other
    // fields are left alone.
    s.ship_type_table[SHIP_TYPE_RECORDS - 1].picture_pos = NAMING_PICTURE_POS;
}

// Needs fill_builtin_ship_types to have run on the same image. On a zero-filled one, the steamer
// of type 9 in yard 3 would be read as a sailing ship with speed 0.
void fill_builtin_shipyards(GameState& s) {
    // Runs on across all yards and is not reset for each one, so yard 2 starts at the third name.
    size_t next_name = 0;
    for (int y = 1; y <= SHIPYARD_COUNT; ++y) {
        const YardRow& r = yard_rows[y - 1];
        ShipyardRecord& yard = s.shipyard_table[y - 1];
        yard.yard_name_text = static_cast<uint16_t>(YARD_NAME_TEXT + y - 1);
        yard.repair_price_factor = r.repair_price_factor;
        yard.dock_jobs = r.dock_jobs;
        for (int i = 0; i < 10; ++i) yard.buildable_types[i] = r.buildable_types[i];
        for (int i = 0; i < USED_SHIP_SLOTS; ++i) {
            const UsedShipRow& u = r.used_ships[i];
            // Skips before a name is taken, so empty slots use none up. It also keeps the next
            // line from indexing the type table with -1.
            if (u.ship_type == 0) continue;
            const ShipTemplate& type = s.ship_type_table[u.ship_type - 1].ship_template;
            // Fields are copied one by one because the template's hull_damage is the sturdy flag;
            // copying it whole would give a used ship of a sturdy type a damage of 1.
            ShipTemplate& ship = yard.used_ships[i];
            ship.ship_type = u.ship_type;
            ship.ship_state = type.propulsion == SAIL ? SHIP_IN_SERVICE : SHIP_BUILDING;
            ship.propulsion = type.propulsion;
            ship.ship_class = type.ship_class;
            ship.base_speed = type.base_speed;
            // The two values equal the ranges of types 5, 6 and 9, the ones sold used here. A
            // steamer with another range, such as type 11 with 2300, would still get 1800.
            ship.distance_sailed = type.propulsion == SAIL ? 10000 : 1800;
            // There are exactly as many names as filled slots, ten of each. A further used ship
            // needs a further name, or this reads past the end of the list.
            set_name(ship.ship_name, used_ship_names[next_name++]);
            ship.ship_value = u.ship_value;
            ship.capacity = u.capacity;
            ship.age_days = u.age_days;
        }
    }
}
