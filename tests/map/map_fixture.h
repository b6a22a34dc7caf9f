// The map's tests: a game on the sample data's map, markers, pictures, fonts
// and texts, whose first player (home port 1) is current.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "data_dir.h"
#include "game.h"
#include "support/rig.h"
#include "support/temp_dir.h"

const sampledata::DataDir& sample_data();

struct MapRig {
    MapRig();
    TempDir temp;  // GR_VESK/ holds STA.PAC, the one file the map loads at run time
    Rig rig;
    Game& g = rig.g;
    platform::Machine& m = rig.m;
    HeadlessHost& host = rig.host;

    PlayerRecord& player() { return g.state.image.player_table[0]; }
    // Slot `slot` of the player's fleet, named and placed.
    ShipRecord& ship(int slot, const std::string& name, int16_t location);
    uint16_t ship_offset(int slot) const { return ship_record_offset(0, slot); }
    uint8_t back(int x, int y) const { return g.core.back_buffer[size_t(y) * 320 + size_t(x)]; }
    // Pixel (x, y) of the draw page.
    uint8_t page(int x, int y) const;
};

// HAU pictures of one colour each, picture n in colour n (never 0), in the
// sizes the overlays assume: flags 16 x 11, the fleet mark 12 x 7, the
// decorations 16 x 8 (A) and 12 x 5 (B); all others 4 x 1.
void install_numbered_hau(Game& g);

// KONTI.PAC from five screen pictures (the frame first).
void install_map_pictures(Game& g, const std::vector<std::vector<uint8_t>>& pictures);

// Writes the shown page to $SEALANES_PICTURES/name when that is set.
void keep_picture(const platform::Machine& m, const std::string& name);
