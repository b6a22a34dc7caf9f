/*
 * Works out how many whole units of a good can still be loaded, without changing any state. A ship
 * is limited by weight, summed over its holds, and a store by the units in one slot. Both answer 0
 * when no slot is free for the good.
 */
#include "port/trade_rooms.h"

#include "game.h"
#include "state/image.h"

namespace {

uint32_t weight_of(Game& g, uint16_t goods) {
    if (goods < 1 || goods > GOODS_COUNT) return 0;
    return g.state.goods_table[goods - 1].weight;
}

}  // namespace

uint16_t compute_ship_room_for_good(Game& g, uint16_t goods, const ShipRecord& ship) {
    bool hold_free = false;
    for (int h = 0; h < CARGO_HOLDS; ++h)
        if (ship.cargo_goods[h] == goods || ship.cargo_goods[h] == 0) hold_free = true;
    const uint32_t weight = weight_of(g, goods);
    // An unknown good weighs 0 and leaves here, before the division by weight.
    if (!hold_free || weight == 0) return 0;

    // Weights count in 256ths of a capacity unit: capacity 10 gives 2560, a load of 100 units at
    // 16 leaves 960, and a good of weight 32 has room for 30.
    int64_t free = int64_t{ship.capacity} * 256;
    for (int h = 0; h < CARGO_HOLDS; ++h)
        if (ship.cargo_goods[h] != 0 && ship.cargo_quantities[h] != 0)
            free -= int64_t{ship.cargo_quantities[h]} * weight_of(g, ship.cargo_goods[h]);
    // Only a damaged saved game loads a ship past its capacity: no room, not a wrapped one.
    if (free <= 0) return 0;
    const int64_t room = free / weight;
    return room > 0xFFFF ? 0xFFFF : uint16_t(room);
}

uint16_t compute_office_room_for_good(Game& g) {
    const OfficeRecord* office = find_office_record(g.state.image, g.state.current_office);
    if (office == nullptr) return 0;
    const uint16_t goods = g.state.current_item;
    // The good's own slot is looked for first, as an empty slot ahead of it would wrongly promise
    // the full limit.
    for (int i = 0; i < STORE_SLOTS; ++i) {
        if (office->store_goods[i] != goods) continue;
        const uint16_t held = office->store_quantities[i];
        return held >= OFFICE_SLOT_LIMIT ? 0 : uint16_t(OFFICE_SLOT_LIMIT - held);
    }
    for (int i = 0; i < STORE_SLOTS; ++i)
        if (office->store_goods[i] == 0) return OFFICE_SLOT_LIMIT;
    return 0;
}
