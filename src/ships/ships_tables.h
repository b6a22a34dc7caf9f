// Built-in tables of the ship screens: their hotspot tables and ambient slots.
#pragma once

#include "ships/ships_vars.h"

extern const ShipsHotspots SHIPS_MENU_HOTSPOTS;
// The ship status screen's pages 1 to 3.
extern const StatusHotspots STATUS_PAGE_1_HOTSPOTS;
extern const StatusHotspots STATUS_PAGE_2_HOTSPOTS;
extern const StatusHotspots STATUS_PAGE_3_HOTSPOTS;
extern const std::array<AnimationSlot, LOBBY_SLOTS> LOBBY_ANIMATION_SLOTS;
extern const std::array<AnimationSlot, REPAIR_YARD_SLOTS> REPAIR_YARD_ANIMATION_SLOTS;
