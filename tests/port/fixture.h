// The office under test: the sample data directory of the build, its
// resident files loaded, one player with an office in port 1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game.h"
#include "state/records.h"
#include "support/rig.h"

// The build's sample data directory.
std::string sample_data_dir();

struct OfficeRig {
    explicit OfficeRig(const std::string& data_dir = sample_data_dir());
    Rig rig;
    Game& g = rig.g;
    HeadlessHost& host = rig.host;

    GameState& image() { return g.state.image; }
    PlayerRecord& player() { return image().player_table[0]; }
    OfficeRecord& office() { return player().offices[0]; }
    PortRecord& port() { return image().port_table[0]; }
    // A ship of player 0 in slot `slot`, lying in port 1, put on ship_list in
    // the order the calls come; its purse pays after the accounts are built.
    ShipRecord& add_ship(int slot, uint16_t capacity = 1000, uint16_t berths = 0, int32_t purse = 0);
    // No office in the port.
    void close_down_office();
    // The port's two supply entries and its demand slots, by entry number
    // (-1 = none), each entry with the values given.
    MarketEntry& offer(int position);
    MarketEntry& demand(int slot);
    void set_offer(int position, uint16_t goods, int16_t quantity, uint16_t price);
    void set_demand(int slot, uint16_t goods, int16_t quantity, uint16_t price, uint16_t threshold);
    void clear_market();
    // Contract `index` on offer in port 1.
    ContractRecord& offer_contract(int index, uint16_t kind, uint16_t amount, uint16_t open);
    // Rebuilds the paying accounts from ship_list and the office.
    void build_accounts();
    // Clears the message state, so that the next text said is the one checked.
    void forget_messages();
    uint16_t said();
    // A click on `id` as the office's handler takes it.
    void click(uint16_t id);  // the text being said or about to be said
    const uint16_t* menu() const { return g.ui.scene.menu_list; }
};

// Writes `s` and the end mark into a number buffer.
void set_arg(TextArg& arg, const char* s);
// The width of a text's first line.
uint16_t width(Game& g, uint16_t text);

// Menu items of the menu on show, up to its end.
std::vector<uint16_t> menu_items(Game& g);
