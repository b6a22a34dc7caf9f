// The game-state image: the built-in default game, checked access to the
// records that stored offsets name, a bounds-checked byte view for writes by
// address, and the soundness check a loaded image must pass.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "state/records.h"

struct Game;

// The default game built into the program (written to DEF.PAC at start).
const GameState& builtin_game_state();

// Stored offset -> record: nullptr unless the offset lies exactly on a record
// of that table.
PlayerRecord* find_player_record(GameState& s, uint16_t offset);
ShipRecord* find_ship_record(GameState& s, uint16_t offset);
OfficeRecord* find_office_record(GameState& s, uint16_t offset);
ShipyardRecord* find_shipyard_record(GameState& s, uint16_t offset);
ContractRecord* find_contract_record(GameState& s, uint16_t offset);
MarketEntry* find_offer_entry(GameState& s, uint16_t offset);
MarketEntry* find_demand_entry(GameState& s, uint16_t offset);
const PlayerRecord* find_player_record(const GameState& s, uint16_t offset);
const ShipRecord* find_ship_record(const GameState& s, uint16_t offset);
const OfficeRecord* find_office_record(const GameState& s, uint16_t offset);
const ShipyardRecord* find_shipyard_record(const GameState& s, uint16_t offset);
const ContractRecord* find_contract_record(const GameState& s, uint16_t offset);
const MarketEntry* find_offer_entry(const GameState& s, uint16_t offset);
const MarketEntry* find_demand_entry(const GameState& s, uint16_t offset);

// Record -> the offset that names it. The record must lie in the image
// (std::out_of_range otherwise).
uint16_t image_offset_of(const GameState& s, const void* record);

// Numbered records; numbers out of range throw std::out_of_range.
PortRecord& port_record(GameState& s, int port);               // 1..40
ShipyardRecord& shipyard_record(GameState& s, int yard);       // 1..10
ShipTypeRecord& ship_type_record(GameState& s, int type);      // 1..17
const ShipTypeRecord& ship_type_record(const GameState& s, int type);

// The current player (header.current_player_record); std::logic_error if it
// names no player record.
PlayerRecord& current_player(Game& g);

// Bounds-checked byte view of the image, for data that names places by
// address (the historic events). A read or write that does not fit fails and
// changes nothing.
class ImageBytes {
public:
    explicit ImageBytes(GameState& s);
    std::span<uint8_t, SAVE_STATE_SIZE> bytes() const { return bytes_; }
    std::optional<uint8_t> read_u8(uint32_t offset) const;
    std::optional<uint16_t> read_u16(uint32_t offset) const;
    std::optional<int32_t> read_s32(uint32_t offset) const;
    bool write_u8(uint32_t offset, uint8_t value) const;
    bool write_u16(uint32_t offset, uint16_t value) const;
    bool write_s32(uint32_t offset, int32_t value) const;

private:
    std::span<uint8_t, SAVE_STATE_SIZE> bytes_;
};

// Whether an image may be used: it carries the "GAME" signature, every stored
// offset lies on a record of its table and every number that names a port,
// ship type, shipyard, goods or table row lies in its range.
bool is_game_state_sound(const GameState& s);

// Copies a whole file image into `out` when it has the image's size and is
// sound; otherwise returns false and leaves `out` as it was.
bool read_game_state(GameState& out, std::span<const uint8_t> file);
