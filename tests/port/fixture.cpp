/*
 * Sets up a game on a headless host, with one player, one office and an empty ship list, which
 * tests bend to their case and then drive by clicks. The constructor loads the data first and
 * writes its known values over it afterwards. The helpers edit records inside the game's image,
 * and several return references into it for further edits. Adding a ship or removing the office
 * ends with a rebuild of the accounts.
 */
#include "port/fixture.h"

#include <cstring>
#include <vector>

#include "core/display.h"
#include "core/files.h"
#include "core/startup.h"
#include "core/timer.h"
#include "port/port_screens.h"
#include "state/accounts.h"
#include "state/image.h"
#include "ui/pointer.h"
#include "ui/text.h"

std::string sample_data_dir() { return SEALANES_BUILD_DIR "/GR_VESK"; }

OfficeRig::OfficeRig(const std::string& data_dir) {
    host.set_data_directory(data_dir);
    host.quit_at(200000);  // a scene left waiting fails instead of hanging
    locate_data_directory(g);
    set_planar_video_mode(g);
    init_mouse(g);
    load_resident_data(g);
    hook_timer_tick(g);
    load_base_palette(g);

    GameHeader& h = image().header;
    h.current_player_index = 0;
    h.current_player_record = player_record_offset(0);
    std::memcpy(player().player_name, "anna", 4);
    std::memcpy(player().company_name, "tea and co", 10);
    office().office_port = 1;
    office().office_cash = 70000;
    // Ports are numbered from 1 in the records but indexed from 0 in port_table, so office_port 1
    // and index 0 mean the same port.
    g.state.current_port_index = 0;
    g.state.current_office = office_record_offset(0, 0);
    g.state.ship_list.fill(0);
    for (ContractRecord& c : image().contract_table) c.offer_port = 0;
    build_accounts();
}

ShipRecord& OfficeRig::add_ship(int slot, uint16_t capacity, uint16_t berths, int32_t purse) {
    ShipRecord& ship = player().ships[slot];
    ship = ShipRecord{};
    ship.ship_type = 1;
    std::memcpy(ship.ship_name, "ship", 4);
    ship.ship_name[4] = char('a' + slot);
    ship.location = 1;
    ship.capacity = capacity;
    ship.passenger_berths = berths;
    ship.purse = purse;
    ship.crew_fitness = 50;
    std::memset(ship.route, ROUTE_END, sizeof ship.route);
    // Appends at the first zero entry, so the list must still have one free. The entry has to be
    // in place before the accounts are rebuilt from it.
    size_t n = 0;
    while (g.state.ship_list[n] != 0) ++n;
    g.state.ship_list[n] = ship_record_offset(0, slot);
    build_accounts();
    return ship;
}

void OfficeRig::close_down_office() {
    office() = OfficeRecord{};
    g.state.current_office = 0;
    build_accounts();
}

// The port must have an offset in this place: after clear_market, call set_offer first.
MarketEntry& OfficeRig::offer(int position) {
    return *find_offer_entry(image(), port().offers[position]);
}

MarketEntry& OfficeRig::demand(int slot) {
    return *find_demand_entry(image(), port().demands[slot]);
}

void OfficeRig::set_offer(int position, uint16_t goods, int16_t quantity, uint16_t price) {
    // Entries 60 and 61 belong to no port of port 1's neighbourhood in these tests.
    port().offers[position] = uint16_t(OFFER_ENTRIES_OFFSET + (60 + position) * MARKET_ENTRY_SIZE);
    MarketEntry& e = offer(position);
    e.goods = goods;
    e.quantity = quantity;
    e.price = price;
}

void OfficeRig::set_demand(int slot, uint16_t goods, int16_t quantity, uint16_t price, uint16_t threshold) {
    // Each slot gets an entry of its own, slot 7 entry 97. The offset is written first because
    // demand() finds the entry through it.
    port().demands[slot] = uint16_t(DEMAND_ENTRIES_OFFSET + (90 + slot) * MARKET_ENTRY_SIZE);
    MarketEntry& e = demand(slot);
    e.goods = goods;
    e.quantity = quantity;
    e.price = price;
    e.premium_threshold = threshold;
}

void OfficeRig::clear_market() {
    for (int i = 0; i < 2; ++i) port().offers[i] = 0;
    for (int i = 0; i < 8; ++i) port().demands[i] = 0;
}

ContractRecord& OfficeRig::offer_contract(int index, uint16_t kind, uint16_t amount, uint16_t open) {
    ContractRecord& c = image().contract_table[index];
    c.offer_port = 1;
    c.kind = kind;
    c.amount = amount;
    c.open_amount = open;
    c.pay_per_unit = 50;
    c.destination = 2;
    c.period = 30;
    return c;
}

void OfficeRig::build_accounts() { build_account_list(g); }

void OfficeRig::forget_messages() {
    g.core.message_text = g.core.next_message = 0;
}

// A text still waiting wins over the one on show: with 0xF1 shown and 0x105 next, this gives
// 0x105.
uint16_t OfficeRig::said() {
    return g.core.next_message != 0 ? g.core.next_message : g.core.message_text;
}

// The buffer needs strlen(s) + 1 places, as "12" becomes 1, 2, #.
void set_arg(TextArg& arg, const char* s) {
    const size_t n = std::strlen(s);
    std::memcpy(arg.data(), s, n);
    arg[n] = '#';
}

uint16_t width(Game& g, uint16_t text) {
    uint16_t line_flag = 0;
    return measure_text(g, text, 0, line_flag);
}

std::vector<uint16_t> menu_items(Game& g) {
    const UiSceneVars& s = g.ui.scene;
    if (s.menu_list == nullptr) return {};
    return {s.menu_list, s.menu_list + s.menu_length};
}

// Goes straight to the handler without the pointer, so an id that no hotspot carries can be sent
// too.
void OfficeRig::click(uint16_t id) {
    g.core.clicked_hotspot = id;
    handle_office_screen(g);
}
