// Built-in tables of the ship screens: their hotspot tables and ambient slots.
#pragma once

#include "ships/ships_vars.h"

extern const ShipsHotspots SHIPS_MENU_HOTSPOTS;
extern const std::array<AnimationSlot, LOBBY_SLOTS> LOBBY_ANIMATION_SLOTS;
extern const std::array<AnimationSlot, REPAIR_YARD_SLOTS> REPAIR_YARD_ANIMATION_SLOTS;
