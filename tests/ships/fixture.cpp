/*
 * Sets up a game the ship screen tests can drive without the main loop. The constructor points the
 * host at a data directory, loads the resident data and places the player in a port; the helpers
 * then write ships and an office straight into the game's image. A test clicks through the screen
 * handlers and reads back the records, the menu and the last text said. References handed out
 * point into that image, so changes made through them are seen by the game code.
 */
#include "ships/fixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/startup.h"
#include "generator.h"
#include "map/ship_lists.h"
#include "ships/ship_screens.h"
#include "state/image.h"
#include "support/child.h"

namespace {

// The sample data the build wrote beside the program, or (when there is
// none) the generator's, written once for the whole test program.
const std::filesystem::path& shared_data() {
    // Static, so that the generated files stay until the test program ends; every rig without its
    // own data reads them.
    static const TempDir generated;
    static const std::filesystem::path root = [] {
        if (sample_data_built()) return std::filesystem::path(SEALANES_BUILD_DIR);
        sampledata::generate_data_dir().save(generated.path);
        return generated.path;
    }();
    return root;
}

void name(uint8_t* field, const char* text) {
    // Cleared first, so that a shorter name leaves nothing of the old one behind. A text that
    // fills the field gets no closing zero.
    std::memset(field, 0, NAME_LENGTH);
    std::memcpy(field, text, std::min<size_t>(std::strlen(text), NAME_LENGTH));
}

}  // namespace

ShipsRig::ShipsRig(int port, bool own_data) {
    // Copied before the host is given the path, since the loading below reads from it.
    if (own_data)
        std::filesystem::copy(shared_data() / "GR_VESK", temp.path / "GR_VESK",
                              std::filesystem::copy_options::recursive);
    host.set_data_directory(((own_data ? temp.path : shared_data()) / "GR_VESK").string());
    locate_data_directory(g);
    load_resident_data(g);
    GameState& s = g.state.image;
    s.header.current_player_record = player_record_offset(0);
    PlayerRecord& p = s.player_table[0];
    std::memcpy(p.player_name, "anna", 4);
    g.state.current_port_index = uint16_t(port - 1);
    const uint16_t yard = port_record(s, port).port_flags & PORT_YARD_MASK;
    // Yards count from 1; a port with none, or with a number past the last, gets offset 0.
    g.state.current_yard = yard >= 1 && yard <= SHIPYARD_COUNT ? offset_of(&shipyard_record(s, yard)) : 0;
    g.state.return_screen = SCREEN_SHIPYARD;
}

void ShipsRig::remove(const std::string& name) const {
    // Deletes only under the rig's own directory, so the rig must have been made with own_data.
    std::filesystem::remove(temp.path / "GR_VESK" / name);
}

PlayerRecord& ShipsRig::player() { return g.state.image.player_table[0]; }
ShipyardRecord& ShipsRig::yard() { return *find_shipyard_record(g.state.image, g.state.current_yard); }
OfficeRecord& ShipsRig::office() { return player().offices[0]; }

void ShipsRig::give_office(int32_t cash) {
    // Ports count from 1 in the records but from 0 in current_port_index.
    office().office_port = uint16_t(g.state.current_port_index + 1);
    office().office_cash = cash;
    g.state.current_office = offset_of(&office());
}

ShipRecord& ShipsRig::ship(int slot, int type, int32_t purse) {
    ShipRecord& s = player().ships[slot];
    s = ShipRecord{};
    // Fills only the template part of the cleared record. The state, place, value and purse are
    // set afterwards, and the template's hull damage and name are replaced.
    static_cast<ShipTemplate&>(s) = ship_type_record(g.state.image, type).ship_template;
    s.ship_state = SHIP_IN_SERVICE;
    s.hull_damage = 0;
    s.location = int16_t(g.state.current_port_index + 1);
    s.ship_value = ship_type_record(g.state.image, type).type_price;
    s.purse = purse;
    const std::string n = "ship " + std::to_string(slot);
    name(s.ship_name, n.c_str());
    return s;
}

ShipRecord& ShipsRig::ship_in_yard(int slot, int type, uint8_t state, uint16_t value) {
    ShipRecord& s = ship(slot, type);
    s.ship_state = state;
    // A negative port number means in that port's yard: -1 is the yard of port 1.
    s.location = int16_t(-(g.state.current_port_index + 1));
    s.ship_value = value;
    s.hull_damage = 8;
    return s;
}

uint16_t ShipsRig::offset_of(const void* record) { return image_offset_of(g.state.image, record); }

void ShipsRig::list_in_port() { list_ships_in_port(g); }

void ShipsRig::click(uint16_t id) {
    // Both are cleared so that said() reports only what this click brought up.
    g.core.message_text = 0;
    g.core.next_message = 0;
    g.core.clicked_hotspot = id;
    // All four handlers run on every click, in this order, and it is left to them to tell whether
    // the screen is theirs.
    handle_shipyard_screen(g);
    handle_repair_yard_screen(g);
    handle_new_build_screen(g);
    handle_used_ships_screen(g);
}

bool ShipsRig::menu_offers(uint16_t id) const {
    const auto& scene = g.ui.scene;
    for (uint16_t i = 0; i < scene.menu_length; ++i)
        if (scene.menu_list[i] == id) return true;
    return false;
}

uint16_t ShipsRig::said() const {
    // A queued text wins over the one already up; 0 means that nothing was said.
    return g.core.next_message != 0 ? g.core.next_message : g.core.message_text;
}

std::string arg(const TextArg& a) {
    std::string s;
    for (uint8_t c : a) {
        // Stops at a zero as well, for an argument that was filled without a '#'.
        if (c == '#' || c == 0) break;
        s += char(c);
    }
    return s;
}
