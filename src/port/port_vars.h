// Variables of the port subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

#include "ui/ui2_vars.h"
#include "ui/ui_vars.h"

constexpr size_t OFFICE_HOTSPOT_ENTRIES = 9;    // eight and the end
constexpr size_t CONTRACT_HOTSPOT_ENTRIES = 6;  // the menu's five and the end
constexpr size_t TAVERN_HOTSPOT_ENTRIES = 7;    // the menu's five, the figure and the end
constexpr size_t WAREHOUSE_LOOK_SLOTS = 4;      // the most slots one look of the warehouse plays

// The office's entries behind the menu's five.
enum : size_t { OFFICE_CLERK_ENTRY = 5, OFFICE_SECOND_MARKER_ENTRY = 6, OFFICE_FIRST_MARKER_ENTRY = 7 };

extern const std::array<HotspotEntry, OFFICE_HOTSPOT_ENTRIES> OFFICE_HOTSPOTS;
extern const std::array<HotspotEntry, CONTRACT_HOTSPOT_ENTRIES> CONTRACT_HOTSPOTS;
extern const std::array<HotspotEntry, TAVERN_HOTSPOT_ENTRIES> TAVERN_HOTSPOTS;

struct PortVars {
    // Remarks said since the last click on the screens with a speaker.
    uint16_t idle_remarks_said = 0;

    // The tables the screens install; the office rewrites its clerk and markers.
    std::array<HotspotEntry, OFFICE_HOTSPOT_ENTRIES> office_hotspots = OFFICE_HOTSPOTS;
    std::array<HotspotEntry, CONTRACT_HOTSPOT_ENTRIES> contract_hotspots = CONTRACT_HOTSPOTS;
    // The bank, like the contract scene, has the menu alone.
    std::array<HotspotEntry, CONTRACT_HOTSPOT_ENTRIES> bank_hotspots = CONTRACT_HOTSPOTS;
    std::array<HotspotEntry, TAVERN_HOTSPOT_ENTRIES> tavern_hotspots = TAVERN_HOTSPOTS;

    // The tavern: the crew level chosen (0 = none yet) and the ships offered
    // as transfer targets since the list last started again.
    uint16_t crew_level = 0;
    uint16_t transfer_offered = 0;

    // The warehouse: its menu-only table, its room's slots, the hold offered
    // (2 x index), 0xFFFF while cash goes to a ship, and whether the ship
    // search has found one since its dialog began (it wraps only then).
    std::array<HotspotEntry, CONTRACT_HOTSPOT_ENTRIES> warehouse_hotspots = CONTRACT_HOTSPOTS;
    std::array<AnimationSlot, WAREHOUSE_LOOK_SLOTS> warehouse_slots{};
    uint16_t unload_hold = 0;
    uint16_t dialog_mode = 0;
    uint16_t ship_found = 0;

    // The contract scene: the record shown, its menu and what it says about it.
    uint16_t offered_contract = 0;  // ContractRecord offset
    uint16_t* contract_menu = nullptr;
    uint16_t contract_remark = 0;
};
