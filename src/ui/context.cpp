/*
 * Answers the toolkit's questions about the game state with references to variables in g.flow and
 * g.state and with views of names inside the state image. Records are looked up afresh on each
 * call, and a failed lookup gives an empty span or false. The name spans point into the records
 * and copy nothing, so a later change to a record shows through them.
 */
#include "ui/context.h"

#include "game.h"
#include "state/image.h"

namespace {

const PlayerRecord* player(Game& g) {
    return find_player_record(g.state.image, g.state.image.header.current_player_record);
}

// Also takes the ShipRecord pointers of find_ship_record; null gives an empty name.
std::span<const uint8_t> name_of(const ShipTemplate* ship) {
    if (ship == nullptr) return {};
    return ship->ship_name;
}

// The auction names the used ship it offers, an entry of a yard's list.
const ShipTemplate* find_used_ship(const GameState& s, uint16_t offset) {
    // `offset` must be the exact start of an entry in the image; one that points inside an entry
    // matches nothing.
    for (const ShipyardRecord& yard : s.shipyard_table)
        for (const ShipTemplate& ship : yard.used_ships)
            if (image_offset_of(s, &ship) == offset) return &ship;
    return nullptr;
}

}  // namespace

uint16_t& save_name_cursor(Game& g) { return g.flow.save_name_cursor; }
uint16_t& options_caller_flag(Game& g) { return g.flow.options_caller_flag; }
uint16_t& current_item(Game& g) { return g.state.current_item; }

std::span<const uint8_t> current_player_name(Game& g) {
    const PlayerRecord* p = player(g);
    if (p == nullptr) return {};
    return p->player_name;
}

std::span<const uint8_t> current_company_name(Game& g) {
    const PlayerRecord* p = player(g);
    if (p == nullptr) return {};
    return p->company_name;
}

bool current_player_is_male(Game& g) {
    const PlayerRecord* p = player(g);
    return p != nullptr && p->gender == 1;
}

std::span<const uint8_t> current_ship_name(Game& g) {
    const GameState& s = g.state.image;
    if (const ShipRecord* ship = find_ship_record(s, g.state.current_ship)) return name_of(ship);
    return name_of(find_used_ship(s, g.state.current_ship));
}

std::span<const uint8_t> paying_ship_name(Game& g) {
    const StateVars& s = g.state;
    if (s.account_index == OFFICE_PAYS) return {};
    // Two index values share a slot: 6 and 7 both select account_ships[3].
    const size_t position = s.account_index / 2u;
    if (position >= s.account_ships.size()) return {};
    return name_of(find_ship_record(g.state.image, s.account_ships[position]));
}

bool goods_unit_texts(Game& g, uint16_t goods_id, uint8_t& unit_k, uint8_t& unit_n) {
    // Ids count from 1, so id 22 reads goods_table[21]. On false both outputs keep their old
    // values.
    if (goods_id < 1 || goods_id > GOODS_COUNT) return false;
    const GoodsRecord& goods = g.state.goods_table[goods_id - 1];
    unit_k = goods.unit_text_k;
    unit_n = goods.unit_text_n;
    return true;
}
