/*
 * Finds the hotspot under the pointer and turns button changes into clicks. track_button_clicks
 * compares the buttons with the previous pass, remembers the entry a press began on and reports a
 * click when the release falls on that same entry. Pressed looks go straight onto the draw page
 * and are taken away by repairs from back_buffer, which therefore has to keep the unpressed
 * picture. In a table id 0 marks the end and a negative id a disabled entry.
 */
#include "ui/hotspots.h"

#include "game.h"
#include "ui/dirty_rects.h"
#include "ui/planar.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

// Id 0 finds nothing, since the end entry stops the search before the comparison.
const HotspotEntry* find_entry(const Game& g, uint16_t id) {
    const UiVars& ui = g.ui;
    for (uint16_t i = 0; i < ui.hotspot_table_size; ++i) {
        const HotspotEntry& e = ui.hotspot_table[i];
        if (e.id == 0) break;
        if (uint16_t(e.id) == id) return &e;
    }
    return nullptr;
}

uint16_t entry_offset(const HotspotEntry& e) { return uint16_t(e.y * SCREEN_WIDTH + e.x); }

}  // namespace

// The press ends without a click: its look goes from both pages through the
// repair, without being drawn once more.
void cancel_press(Game& g) {
    if (g.ui.pressed_hotspot == 0) return;
    const HotspotEntry* e = find_entry(g, g.ui.pressed_hotspot);
    if (e != nullptr && e->look != 0)
        add_dirty_rect_to_both_pages(g, entry_offset(*e), e->width, e->height);
    g.ui.pressed_hotspot = 0;
}

// The table is not copied: its storage must last as long as it is the current one, and changes to
// its entries take effect at once.
void set_hotspot_table(Game& g, std::span<HotspotEntry> table) {
    g.ui.hotspot_table = table.empty() ? nullptr : table.data();
    g.ui.hotspot_table_size = uint16_t(table.size());
    g.ui.keyboard_hotspot = 0;
}

uint16_t find_hotspot_at_pointer(Game& g) {
    const UiVars& ui = g.ui;
    const uint16_t px = uint16_t(ui.pointer_x + ui.hotspot_origin_x);
    const uint16_t py = uint16_t(ui.pointer_y + ui.hotspot_origin_y);
    for (uint16_t i = 0; i < ui.hotspot_table_size; ++i) {
        const HotspotEntry& e = ui.hotspot_table[i];
        if (e.id == 0) break;
        if (e.id < 0) continue;
        // Testing px >= e.x first keeps the unsigned difference from wrapping. The far edge is
        // outside: x 24 with width 280 takes 24 to 303. Where entries overlap, the earlier one
        // wins.
        if (px >= e.x && uint16_t(px - e.x) < e.width && py >= e.y && uint16_t(py - e.y) < e.height)
            return uint16_t(e.id);
    }
    return 0;
}

void show_pressed_look(Game& g, uint16_t id) {
    const HotspotEntry* e = find_entry(g, id);
    if (e == nullptr || e->look == 0) return;
    // With a label, `look` only has to be nonzero and the text is drawn in the button colours;
    // without one, `look` is the number of the picture.
    if (e->label_text != 0)
        draw_text_to_page(g, e->label_text, entry_offset(*e), g.ui.button_label_colours);
    else
        draw_hau_picture_to_page(g, e->look, e->x, e->y);
}

void remove_pressed_look(Game& g, uint16_t id) {
    const HotspotEntry* e = find_entry(g, id);
    if (e == nullptr || e->look == 0) return;
    if (e->label_text != 0)
        draw_text_to_page(g, e->label_text, entry_offset(*e), g.ui.button_label_colours);
    add_dirty_rect_to_both_pages(g, entry_offset(*e), e->width, e->height);
}

void track_button_clicks(Game& g) {
    UiVars& ui = g.ui;
    if (g.core.full_redraw_frames != 0) {
        // A release while the pages are redrawn must not leave the look standing.
        if (ui.pointer_buttons == 0) cancel_press(g);
        ui.pointer_buttons = 0;
        ui.previous_pointer_buttons = 0;
        return;
    }
    if (ui.hotspot_table == nullptr || g.core.current_screen == SCREEN_CALENDAR) return;

    const uint16_t now = ui.pointer_buttons, before = ui.previous_pointer_buttons;
    // Both button bits flipping in one pass, such as 1 to 2, counts as no change. Going from 1 to
    // 3 flips one bit and starts a new press.
    const bool changed = now != before && (now ^ before) != 3;
    if (changed && now != 0) {
        ui.previous_pointer_buttons = now;
        ui.pressed_buttons = now;
        ui.pressed_hotspot = find_hotspot_at_pointer(g);
        if (ui.pressed_hotspot != 0) show_pressed_look(g, ui.pressed_hotspot);
    } else if (changed) {
        ui.previous_pointer_buttons = 0;
        const uint16_t id = find_hotspot_at_pointer(g);
        if (id != 0 && id == ui.pressed_hotspot) g.core.clicked_hotspot = id;
        if (ui.pressed_hotspot != 0) {
            const uint16_t pressed = ui.pressed_hotspot;
            ui.pressed_hotspot = 0;
            remove_pressed_look(g, pressed);
        }
    } else if (ui.pressed_hotspot != 0) {
        // While the button is held the look follows the pointer: it goes when the pointer slides
        // off and returns with it, because pressed_hotspot stays set until the release. It is
        // drawn on every pass, as the draw page alternates.
        if (find_hotspot_at_pointer(g) == ui.pressed_hotspot)
            show_pressed_look(g, ui.pressed_hotspot);
        else
            remove_pressed_look(g, ui.pressed_hotspot);
    }
}
