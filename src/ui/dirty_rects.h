// Repair lists of the two display pages: rectangles drawn over on a page are
// copied back from back_buffer the next time that page is drawn.
#pragma once

#include <cstdint>

#include "ui/ui_vars.h"

struct Game;

// The list of the page being drawn (core's dirty_list_offset selects it) and of the other page.
DirtyList& draw_page_dirty_list(Game& g);
DirtyList& shown_page_dirty_list(Game& g);

// Schedules a repair of {offset, width, height}; a rectangle of width or
// height 0 repairs nothing and is not listed. A list with no free entry is
// replaced by one rectangle of the whole page, so nothing drawn is left behind.
void add_dirty_rect(DirtyList& list, uint16_t offset, uint16_t width, uint16_t height);
// Both pages' lists, for a drawing that must vanish from both.
void add_dirty_rect_to_both_pages(Game& g, uint16_t offset, uint16_t width, uint16_t height);

// Empties the draw page's list (the full-redraw pass copies the whole page).
void clear_dirty_list(Game& g);
