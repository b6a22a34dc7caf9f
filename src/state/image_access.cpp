// Checked access to records named by stored offsets or numbers.
#include <cstring>
#include <stdexcept>

#include "game.h"
#include "state/image.h"

namespace {

// Index of the record at `offset` in a table, or -1 when the offset does not
// lie exactly on one.
int record_index(uint32_t offset, uint32_t table, uint32_t stride, int count) {
    if (offset < table) return -1;
    uint32_t rel = offset - table;
    if (rel % stride != 0 || rel / stride >= static_cast<uint32_t>(count)) return -1;
    return static_cast<int>(rel / stride);
}

// Player index and slot of a ship or office slot at `offset`.
bool slot_of(uint16_t offset, uint16_t first_slot, uint16_t stride, int slots, int& player, int& slot) {
    if (offset < PLAYER_TABLE_OFFSET) return false;
    int p = (offset - PLAYER_TABLE_OFFSET) / PLAYER_RECORD_SIZE;
    if (p >= PLAYER_COUNT) return false;
    int s = record_index(offset, player_record_offset(p) + first_slot, stride, slots);
    if (s < 0) return false;
    player = p;
    slot = s;
    return true;
}

template <class T>
T* mutable_of(GameState& s, const T* (*find)(const GameState&, uint16_t), uint16_t offset) {
    return const_cast<T*>(find(s, offset));
}

}  // namespace

const PlayerRecord* find_player_record(const GameState& s, uint16_t offset) {
    int i = record_index(offset, PLAYER_TABLE_OFFSET, PLAYER_RECORD_SIZE, PLAYER_COUNT);
    return i < 0 ? nullptr : &s.player_table[i];
}

const ShipRecord* find_ship_record(const GameState& s, uint16_t offset) {
    int p = 0, i = 0;
    if (!slot_of(offset, PLAYER_SHIPS_OFFSET, SHIP_RECORD_SIZE, FLEET_SIZE, p, i)) return nullptr;
    return &s.player_table[p].ships[i];
}

const OfficeRecord* find_office_record(const GameState& s, uint16_t offset) {
    int p = 0, i = 0;
    if (!slot_of(offset, PLAYER_OFFICES_OFFSET, OFFICE_RECORD_SIZE, OFFICE_SLOTS, p, i)) return nullptr;
    return &s.player_table[p].offices[i];
}

const ShipyardRecord* find_shipyard_record(const GameState& s, uint16_t offset) {
    int i = record_index(offset, SHIPYARD_TABLE_OFFSET, SHIPYARD_RECORD_SIZE, SHIPYARD_COUNT);
    return i < 0 ? nullptr : &s.shipyard_table[i];
}

const ContractRecord* find_contract_record(const GameState& s, uint16_t offset) {
    int i = record_index(offset, CONTRACT_TABLE_OFFSET, CONTRACT_RECORD_SIZE, CONTRACT_COUNT);
    return i < 0 ? nullptr : &s.contract_table[i];
}

const MarketEntry* find_offer_entry(const GameState& s, uint16_t offset) {
    int i = record_index(offset, OFFER_ENTRIES_OFFSET, MARKET_ENTRY_SIZE, OFFER_ENTRY_COUNT);
    return i < 0 ? nullptr : &s.offer_entries[i];
}

const MarketEntry* find_demand_entry(const GameState& s, uint16_t offset) {
    int i = record_index(offset, DEMAND_ENTRIES_OFFSET, MARKET_ENTRY_SIZE, DEMAND_ENTRY_COUNT);
    return i < 0 ? nullptr : &s.demand_entries[i];
}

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
    if (at < base || at >= base + SAVE_STATE_SIZE) throw std::out_of_range("record outside the game state");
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
    return const_cast<ShipTypeRecord&>(ship_type_record(static_cast<const GameState&>(s), type));
}

PlayerRecord& current_player(Game& g) {
    PlayerRecord* p = find_player_record(g.state.image, g.state.image.header.current_player_record);
    if (p == nullptr) throw std::logic_error("current_player_record names no player");
    return *p;
}

// ---- Byte view ------------------------------------------------------------

ImageBytes::ImageBytes(GameState& s)
    : bytes_(reinterpret_cast<uint8_t*>(&s), SAVE_STATE_SIZE) {}

namespace {
bool fits(uint32_t offset, uint32_t width) { return offset <= SAVE_STATE_SIZE && width <= SAVE_STATE_SIZE - offset; }
}  // namespace

std::optional<uint8_t> ImageBytes::read_u8(uint32_t offset) const {
    if (!fits(offset, 1)) return std::nullopt;
    return bytes_[offset];
}

std::optional<uint16_t> ImageBytes::read_u16(uint32_t offset) const {
    if (!fits(offset, 2)) return std::nullopt;
    return static_cast<uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::optional<int32_t> ImageBytes::read_s32(uint32_t offset) const {
    if (!fits(offset, 4)) return std::nullopt;
    uint32_t v = 0;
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
    if (!fits(offset, 4)) return false;
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
    return true;
}

bool read_game_state(GameState& out, std::span<const uint8_t> file) {
    if (file.size() != SAVE_STATE_SIZE) return false;
    GameState loaded;
    std::memcpy(&loaded, file.data(), SAVE_STATE_SIZE);
    if (!is_game_state_sound(loaded)) return false;
    out = loaded;
    return true;
}
