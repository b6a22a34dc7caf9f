// The office's trading dialog: buying from the port's offers into a ship or
// the office store, and selling from them into the port's demand.
#pragma once

#include <array>
#include <cstdint>

struct Game;
struct ShipRecord;
struct OfficeRecord;

// Texts of the dialog.
enum : uint16_t {
    TEXT_CHOOSE_GOOD_TO_BUY = 0x15D,
    TEXT_NOTHING_SUPPLIED = 0x15E,
    TEXT_NO_SHIP_NOR_OFFICE = 0x15F,  // also: no room in the office store
    TEXT_NO_DESTINATION = 0x160,
    TEXT_ZERO_QUANTITY = 0x161,
    TEXT_SHIP_CANNOT_PAY = 0x162,
    TEXT_OFFICE_CANNOT_PAY = 0x163,
    TEXT_LIMIT_STORE_ROOM = 0x164,
    TEXT_LIMIT_SHIP_ROOM = 0x165,
    TEXT_BUY_STEP = 0x167,
    TEXT_BUY_NONE = 0x168,
    TEXT_BUY_PROPOSAL = 0x169,
    TEXT_LIMIT_MONEY = 0x16B,
    TEXT_LIMIT_STOCK = 0x16D,
    TEXT_NO_ROOM_IN_SHIP = 0x171,
    TEXT_CHOOSE_DESTINATION = 0x14F,
    TEXT_CHOOSE_SOURCE = 0x14D,
    TEXT_NOTHING_TO_SELL = 0x150,
    TEXT_HOLD_EMPTIED = 0x151,
    TEXT_STORE_EMPTIED = 0x152,
    TEXT_SELL_ALL_WANTED = 0x153,
    TEXT_SELL_STEP = 0x154,
    TEXT_SELL_NONE = 0x155,
    TEXT_HOLD_LEFT = 0x157,
    TEXT_NOTHING_TO_SELL_AGAIN = 0x158,
    TEXT_SELL_UNWANTED = 0x159,
    TEXT_STORE_LEFT = 0x15C,
    TEXT_SELL_DEMAND_PART = 0x16F,
    TEXT_CHOOSE_SHIP_GOOD = 0x173,
    TEXT_CHOOSE_STORE_GOOD = 0x174,
    TEXT_SELL_PREMIUM_PART = 0x179,
};

// A count of menu items listed and the last one.
struct Listed {
    uint16_t count = 0;
    uint16_t last = 0;
};

// Buying.
void start_purchase(Game& g);
Listed list_port_offers(Game& g);
void handle_good_choice(Game& g, uint16_t goods);
void choose_good_to_buy(Game& g, uint16_t goods);
void handle_ship_choice(Game& g, uint16_t item);
void compute_buy_limit(Game& g);
void step_buy_quantity(Game& g);
void confirm_purchase(Game& g);
// The year's traded volume grows by (q x weight) / 256, as a 16-bit value.
void add_traded_tonnage(Game& g, uint16_t goods, uint16_t quantity);

// Selling.
struct SaleSources {
    uint16_t ships = 0;   // ships listed
    uint16_t office = 0;  // 1 when the office store is listed
};
void start_sale(Game& g);
SaleSources list_sale_sources(Game& g);
void take_ship_as_sale_source(Game& g, uint16_t item);
void take_office_as_sale_source(Game& g);
Listed list_cargo_goods(Game& g, std::array<uint16_t, 4> goods, uint16_t extra_item);
void ask_sale_source(Game& g);
void choose_good_to_sell(Game& g, uint16_t goods);
// Average price per unit (tenths, truncated) of selling trade_quantity units
// of current_item into trade_entry; money_amount holds the exact total.
uint16_t compute_sale_price(Game& g);
void step_sale_quantity(Game& g);
void confirm_sale(Game& g);

// A step of the quantity: an eighth of `whole`, at least 1, down with the right button.
int quantity_step(Game& g, uint16_t whole);

// The four slots of the holder being traded with: the hold of current_ship,
// or the store of selected_office when no ship is set.
class GoodsHolder {
public:
    explicit GoodsHolder(Game& g);
    bool exists() const { return ship_ != nullptr || office_ != nullptr; }
    bool is_ship() const { return ship_ != nullptr; }
    uint16_t goods(int slot) const;
    uint16_t quantity(int slot) const;
    void set(int slot, uint16_t goods, uint16_t quantity, uint16_t price, uint16_t perish);
    void set_quantity(int slot, uint16_t quantity);

private:
    ShipRecord* ship_ = nullptr;
    OfficeRecord* office_ = nullptr;
};
