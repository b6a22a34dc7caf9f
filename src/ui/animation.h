// Animation slots: short frame sequences of the screen's animation bank,
// played at fixed places once per pass, their delays counted by the timer tick.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "ui/ui2_vars.h"

struct Game;

// The toolkit's slot record of that id, or nullptr.
AnimationSlot* find_animation_slot(Game& g, uint16_t id);

// Makes `slots` (at most eight; null entries are skipped) the animation list
// and puts animation_cursor at its start. The slots keep their state.
void set_animation_list(Game& g, std::span<AnimationSlot* const> slots);
// The same by the ids of the toolkit's slot records.
void set_animation_list(Game& g, std::initializer_list<uint16_t> slot_ids);

// Advances and draws every listed slot on the draw page, in list order.
void run_ambient_animations(Game& g);
