// Variables of the ships subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

#include "ui/ui_vars.h"

// A screen's hotspot table: the five menu entries and the end entry.
using ShipsHotspots = std::array<HotspotEntry, 6>;

// The ship status screen's tables: at most nine entries and the end entry.
using StatusHotspots = std::array<HotspotEntry, 10>;
// The wage knob's track, x 194 to 281 and rows 136 to 141.
constexpr int KNOB_TRACK_X = 194, KNOB_TRACK_Y = 136;
constexpr int KNOB_TRACK_W = 88, KNOB_TRACK_H = 6;

constexpr size_t LOBBY_SLOTS = 2;
constexpr size_t REPAIR_YARD_SLOTS = 4;

// The corner of the page being turned: where it is drawn and from which row
// of its picture.
struct PageCorner {
    int16_t x = 0, y = 0;
    int16_t width = 0, height = 0;
    int16_t first_row = 0;
};

struct ShipsVars {
    // The ship status screen's crew page: the wage and pace being set.
    uint8_t edited_wage = 0;
    uint8_t edited_pace = 0;
    uint16_t status_page = 0;  // 1 voyage and cargo, 2 the ship's data, 3 the crew
    StatusHotspots status_hotspots{};
    // The track as the crew panel leaves it, put back under each new knob.
    std::array<uint8_t, KNOB_TRACK_W * KNOB_TRACK_H> knob_track{};

    // The shipyard lobby.
    uint16_t lobby_locked = 0;     // 0xFFFF: only the leave item is taken
    uint16_t lobby_message = 0;    // said first at the next entry; 0 = the greeting
    uint16_t dialog_mode = 0;      // 1: the ship choice serves the instalments, 0: the sale
    uint16_t free_fleet_slot = 0;  // ShipRecord offset of the player's first free slot
    uint16_t catalogue_index = 0;  // position in buildable_types or used_ships
    uint16_t build_ticks = 0;      // building (or overhaul) time of the page shown, day ticks
    uint16_t limit_text = 0;       // the sale offer text, repeated by its item

    // The repair yard: 1 fouling, 2 rigging, 4 hull, 8 overhaul.
    uint16_t repair_kind = 0;

    // The page turn.
    int16_t turn_slow_row = 0, turn_fast_row = 0;
    PageCorner corner{};

    // Hotspot tables (the menu rewrites their entries) and the ambient slots
    // (the timer tick counts their delays).
    ShipsHotspots lobby_hotspots{};
    ShipsHotspots repair_yard_hotspots{};
    ShipsHotspots catalogue_hotspots{};
    std::array<AnimationSlot, LOBBY_SLOTS> lobby_slots{};
    std::array<AnimationSlot, REPAIR_YARD_SLOTS> repair_yard_slots{};
};
