// The ship screens under test: the sample data in a data directory of its
// own, the resident data loaded, and player 1 standing in port 1, whose yard
// is shipyard 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game.h"
#include "state/records.h"
#include "support/rig.h"
#include "support/temp_dir.h"

struct ShipsRig {
    // With own_data the rig gets a data directory of its own that write and
    // remove may change; otherwise all rigs read one shared directory.
    explicit ShipsRig(int port = 1, bool own_data = false);
    TempDir temp;
    Rig rig;
    Game& g = rig.g;
    HeadlessHost& host = rig.host;

    // Replaces a data file of the sample data.
    void write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        temp.write("GR_VESK/" + name, bytes);
    }
    void remove(const std::string& name) const;

    PlayerRecord& player();
    ShipyardRecord& yard();
    OfficeRecord& office();  // slot 0, made the port's office by give_office
    void give_office(int32_t cash);
    // A ship of `type` in `slot`, lying in the port, no crew, the given purse.
    ShipRecord& ship(int slot, int type = 1, int32_t purse = 0);
    // A ship this yard builds for the player (state 2) or waits to be paid for (state 1).
    ShipRecord& ship_in_yard(int slot, int type, uint8_t state, uint16_t value);
    uint16_t offset_of(const void* record);

    // Lists the ships in port (accounts with them) as the port click does.
    void list_in_port();
    // A click on menu item `id` and the handler of the current screen.
    void click(uint16_t id);
    // Whether `id` is one of the menu's items.
    bool menu_offers(uint16_t id) const;
    uint16_t said() const;  // the last text said or queued since the click
};

// A text argument as a string, up to its '#'.
std::string arg(const TextArg& a);
