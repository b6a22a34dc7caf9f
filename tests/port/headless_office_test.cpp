// The real program on the headless host, as a new player would play it: a new
// game from port 1, a click on port 1 on the map, then a purchase into the
// office store, its sale back to the port, and the way out to the map.
#include <gtest/gtest.h>

#include "state/image.h"
#include "support/play_script.h"
#include "support/temp_dir.h"

namespace {

TEST(HeadlessOffice, BuyIntoTheStoreAndSellItBack) {
    TempDir dir;
    PlayScript script;
    auto at = [&](const std::string& what, int gap = 80) { script.at(what, gap); };
    script.new_game_to_map();
    at("shot " + (dir.path / "map.png").string(), 40);
    at("click 130 39", 120);  // port 1 on section 4
    at("shot " + (dir.path / "office.png").string(), 20);
    at("click 30 174", 120);  // buy goods
    at("shot " + (dir.path / "goods.png").string(), 20);
    at("click 30 174", 120);  // the first good; the store is the only place for it
    at("shot " + (dir.path / "buy.png").string(), 20);
    at("click 30 184", 120);  // buy into the store
    at("click 30 184", 120);  // sell goods: the store's one good at once
    at("shot " + (dir.path / "sell.png").string(), 20);
    at("click 30 184", 120);  // sell
    at("click 30 194", 120);  // leave
    at("shot " + (dir.path / "map-again.png").string(), 20);
    at("quit");


    // What the office's port holds before the game starts changing it.
    const GameState& start = builtin_game_state();
    const MarketEntry first = start.offer_entries[(start.port_table[0].offers[0] - OFFER_ENTRIES_OFFSET) / MARKET_ENTRY_SIZE];
    Rig rig;
    ASSERT_TRUE(played(rig, script));

    Game& g = rig.g;
    GameState& image = g.state.image;
    const PlayerRecord& player = image.player_table[0];
    const OfficeRecord& office = player.offices[0];
    ASSERT_EQ(+office.office_port, 1);
    const uint16_t q = g.state.trade_quantity;  // bought, and sold again
    ASSERT_GT(q, 0);
    const int32_t cost = int32_t(q) * first.price;
    const int32_t revenue = int32_t(q) * g.state.goods_table[first.goods - 1].base_price;  // not wanted here
    EXPECT_EQ(+office.office_cash, 70000 - cost + revenue);
    EXPECT_EQ(player.trade_expenses - start.player_table[0].trade_expenses, cost);
    EXPECT_EQ(player.trade_income - start.player_table[0].trade_income, revenue);
    for (int i = 0; i < STORE_SLOTS; ++i) EXPECT_EQ(+office.store_quantities[i], 0) << i;
    const MarketEntry* supply = find_offer_entry(image, image.port_table[0].offers[0]);
    ASSERT_NE(supply, nullptr);
    EXPECT_EQ(+supply->quantity, first.quantity);
    EXPECT_EQ(g.core.current_screen, SCREEN_MAP);
}

}  // namespace
