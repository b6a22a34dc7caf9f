// Checked access to records named by stored offsets or numbers.
#include <cstring>
#include <stdexcept>

#include "game.h"
#include "state/image.h"

namespace {

// Index of the record at `offset` in a table, or -1 when the offset does not
// lie exactly on one.
int record_index(uint32_t offset, uint32_t table, uint32_t stride, int count) {
    // Without this test the unsigned subtraction below would wrap to a huge value for an offset in
    // front of the table.
    if (offset < table) return -1;
    uint32_t rel = offset - table;
    // With a table at 100, stride 20 and count 3, offset 140 gives index 2, 150 fails on the
    // remainder, and 160 would be index 3, past the end.
    if (rel % stride != 0 || rel / stride >= static_cast<uint32_t>(count)) return -1;
    return static_cast<int>(rel / stride);
}

// The record of `table` (records of alignment 1, so the table may be bound)
// that lies exactly at `offset`, or nullptr.
template <class T, size_t N>
const T* table_record(const GameState& s, const T (&table)[N], uint16_t offset) {
    // The table's own offset is measured from its address, so this also works for the ship and
    // office tables nested in a player record. The table must be part of `s`, or image_offset_of
    // throws.
    int i = record_index(offset, image_offset_of(s, &table[0]), sizeof(T), static_cast<int>(N));
    return i < 0 ? nullptr : &table[i];
}

// The player record that holds `offset`.
const PlayerRecord* player_holding(const GameState& s, uint16_t offset) {
    if (offset < PLAYER_TABLE_OFFSET) return nullptr;
    // The division rounds down, so an offset anywhere inside a player's record finds that player,
    // not just one at its start.
    int p = (offset - PLAYER_TABLE_OFFSET) / PLAYER_RECORD_SIZE;
    return p < PLAYER_COUNT ? &s.player_table[p] : nullptr;
}

// Lets the non-const finders share the const search. Casting const away is allowed because `s`
// itself came in as non-const and the record found is part of it.
template <class T>
T* mutable_of(GameState& s, const T* (*find)(const GameState&, uint16_t), uint16_t offset) {
    return const_cast<T*>(find(s, offset));
}

}  // namespace

const PlayerRecord* find_player_record(const GameState& s, uint16_t offset) {
    return table_record(s, s.player_table, offset);
}

// Works in two steps: the offset first picks the player whose record holds it, then must lie
// exactly on one of that player's ships. An offset on another part of the player record gives
// nullptr.
const ShipRecord* find_ship_record(const GameState& s, uint16_t offset) {
    const PlayerRecord* p = player_holding(s, offset);
    return p == nullptr ? nullptr : table_record(s, p->ships, offset);
}

const OfficeRecord* find_office_record(const GameState& s, uint16_t offset) {
    const PlayerRecord* p = player_holding(s, offset);
    return p == nullptr ? nullptr : table_record(s, p->offices, offset);
}

const ShipyardRecord* find_shipyard_record(const GameState& s, uint16_t offset) {
    return table_record(s, s.shipyard_table, offset);
}

const ContractRecord* find_contract_record(const GameState& s, uint16_t offset) {
    return table_record(s, s.contract_table, offset);
}

const MarketEntry* find_offer_entry(const GameState& s, uint16_t offset) {
    return table_record(s, s.offer_entries, offset);
}

const MarketEntry* find_demand_entry(const GameState& s, uint16_t offset) {
    return table_record(s, s.demand_entries, offset);
}

// The explicit template argument fixes the type of the function parameter, which picks the const
// overload of the finder and not this one.
PlayerRecord* find_player_record(GameState& s, uint16_t o) { return mutable_of<PlayerRecord>(s, find_player_record, o); }
ShipRecord* find_ship_record(GameState& s, uint16_t o) { return mutable_of<ShipRecord>(s, find_ship_record, o); }
OfficeRecord* find_office_record(GameState& s, uint16_t o) { return mutable_of<OfficeRecord>(s, find_office_record, o); }
ShipyardRecord* find_shipyard_record(GameState& s, uint16_t o) {
    return mutable_of<ShipyardRecord>(s, find_shipyard_record, o);
}
ContractRecord* find_contract_record(GameState& s, uint16_t o) {
    return mutable_of<ContractRecord>(s, find_contract_record, o);
}
MarketEntry* find_offer_entry(GameState& s, uint16_t o) { return mutable_of<MarketEntry>(s, find_offer_entry, o); }
MarketEntry* find_demand_entry(GameState& s, uint16_t o) { return mutable_of<MarketEntry>(s, find_demand_entry, o); }

uint16_t image_offset_of(const GameState& s, const void* record) {
    auto base = reinterpret_cast<const unsigned char*>(&s);
    auto at = static_cast<const unsigned char*>(record);
    // The address just past the image is refused too. Only the range is tested, not whether the
    // address is the start of a record.
    if (at < base || at >= base + SAVE_STATE_SIZE) throw std::out_of_range("record outside the game state");
    // Stored offsets have 16 bits, so SAVE_STATE_SIZE must not exceed 65536 for this cast to keep
    // the value.
    return static_cast<uint16_t>(at - base);
}

PortRecord& port_record(GameState& s, int port) {
    if (port < 1 || port > PORT_COUNT) throw std::out_of_range("port number");
    return s.port_table[port - 1];
}

ShipyardRecord& shipyard_record(GameState& s, int yard) {
    if (yard < 1 || yard > SHIPYARD_COUNT) throw std::out_of_range("shipyard number");
    return s.shipyard_table[yard - 1];
}

const ShipTypeRecord& ship_type_record(const GameState& s, int type) {
    if (type < 1 || type > SHIP_TYPE_RECORDS) throw std::out_of_range("ship type");
    return s.ship_type_table[type - 1];
}

ShipTypeRecord& ship_type_record(GameState& s, int type) {
    // The cast to const selects the overload above; without it this function would call itself
    // without end.
    return const_cast<ShipTypeRecord&>(ship_type_record(static_cast<const GameState&>(s), type));
}

PlayerRecord& current_player(Game& g) {
    // The header holds an offset, not an index, and it is looked up again on each call, so a
    // change of player takes effect at once.
    PlayerRecord* p = find_player_record(g.state.image, g.state.image.header.current_player_record);
    if (p == nullptr) throw std::logic_error("current_player_record names no player");
    return *p;
}

// ---- Byte view ------------------------------------------------------------

ImageBytes::ImageBytes(GameState& s)
    : bytes_(reinterpret_cast<uint8_t*>(&s), SAVE_STATE_SIZE) {}

namespace {
// Subtracting avoids the sum offset + width, which wraps in 32 bits: 0xFFFFFFFF + 1 is 0 and would
// seem to fit. The first test keeps the subtraction from going below zero.
bool fits(uint32_t offset, uint32_t width) { return offset <= SAVE_STATE_SIZE && width <= SAVE_STATE_SIZE - offset; }
}  // namespace

std::optional<uint8_t> ImageBytes::read_u8(uint32_t offset) const {
    if (!fits(offset, 1)) return std::nullopt;
    return bytes_[offset];
}

std::optional<uint16_t> ImageBytes::read_u16(uint32_t offset) const {
    if (!fits(offset, 2)) return std::nullopt;
    // Low byte first, whatever the host's byte order: the bytes 0x34, 0x12 give 0x1234.
    return static_cast<uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::optional<int32_t> ImageBytes::read_s32(uint32_t offset) const {
    if (!fits(offset, 4)) return std::nullopt;
    uint32_t v = 0;
    // Starts at the highest byte and shifts it up, so the bytes 1, 2, 0, 0 give 0x201, or 513.
    for (int i = 3; i >= 0; --i) v = v << 8 | bytes_[offset + i];
    return static_cast<int32_t>(v);
}

bool ImageBytes::write_u8(uint32_t offset, uint8_t value) const {
    if (!fits(offset, 1)) return false;
    bytes_[offset] = value;
    return true;
}

bool ImageBytes::write_u16(uint32_t offset, uint16_t value) const {
    if (!fits(offset, 2)) return false;
    bytes_[offset] = static_cast<uint8_t>(value);
    bytes_[offset + 1] = static_cast<uint8_t>(value >> 8);
    return true;
}

bool ImageBytes::write_s32(uint32_t offset, int32_t value) const {
    // The whole width is tested before the first byte is stored, so a write across the end leaves
    // no partial value.
    if (!fits(offset, 4)) return false;
    // Shifting the unsigned form makes negative values plain bit patterns: -2 is stored as FE FF
    // FF FF.
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
    return true;
}

bool read_game_state(GameState& out, std::span<const uint8_t> file) {
    // The exact size must be known before the copy below, which reads SAVE_STATE_SIZE bytes from
    // the file.
    if (file.size() != SAVE_STATE_SIZE) return false;
    // The check runs on a local copy, since it follows the offsets inside the image it is given;
    // `out` is assigned only after it passes.
    GameState loaded;
    std::memcpy(&loaded, file.data(), SAVE_STATE_SIZE);
    if (!is_game_state_sound(loaded)) return false;
    out = loaded;
    return true;
}
