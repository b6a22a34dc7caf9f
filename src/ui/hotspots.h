// Hotspot tables: the hit test and the pressed looks of the click tracking.
#pragma once

#include <cstdint>
#include <span>

#include "ui/ui_vars.h"

struct Game;

// Makes `table` (ended by an id-0 entry within it) the current table and puts
// the keyboard pointer on its first entry.
void set_hotspot_table(Game& g, std::span<HotspotEntry> table);

// Id of the first enabled entry under the pointer (plus the hotspot origin), or 0.
uint16_t find_hotspot_at_pointer(Game& g);

// Draws the pressed look of `id` on the draw page, or takes it away again.
void show_pressed_look(Game& g, uint16_t id);
void remove_pressed_look(Game& g, uint16_t id);

// Forgets the press in progress; its look is repaired on both pages.
void cancel_press(Game& g);
