/*
 * Turns mouse or keyboard input into one pointer state and draws the cursor from it. poll_pointer
 * takes a sample, filters the buttons and stores position, cursor_offset and cursor_height;
 * draw_pointer_cursor relies on those stored values, so a poll has to come first. The poll also
 * lists the cursor's rectangle as dirty, cut at the same edges as the drawing. The
 * buttons_held_over flag is shared by the poll, read_mouse_buttons and ignore_held_buttons.
 */
#include "ui/pointer.h"

#include <algorithm>

#include "core/display.h"
#include "game.h"
#include "ui/dirty_rects.h"
#include "ui/hotspots.h"
#include "ui/planar.h"

namespace {

constexpr uint16_t MOUSE_X_MAX = 608;  // half pixels: the cursor's left edge at most at 304
constexpr uint16_t CURSOR_WIDTH = 16;
constexpr uint16_t CURSOR_ROWS = 24;
constexpr uint8_t SCAN_UP = 0x48, SCAN_DOWN = 0x50, SCAN_LEFT = 0x4B, SCAN_RIGHT = 0x4D;

struct PointerSample {
    uint16_t buttons;  // bit 0 left, bit 1 right
    uint16_t x;        // half pixels, as the mouse driver counts
    uint16_t y;
};

// Buttons that ended something stay unseen until they are let go.
uint16_t filter_held_over(Game& g, uint16_t buttons) {
    // One flag covers both buttons: while it is set, a fresh press of the other button is hidden
    // too, until a sample shows neither down.
    if (!g.ui.buttons_held_over) return buttons;
    if (buttons == 0) g.ui.buttons_held_over = false;
    return 0;
}

// Counts the entries before the first id 0. Entries with a negative id are counted as well;
// stepping passes over them.
uint16_t table_length(const Game& g) {
    const UiVars& ui = g.ui;
    uint16_t n = 0;
    while (n < ui.hotspot_table_size && ui.hotspot_table[n].id != 0) ++n;
    return n;
}

PointerSample place_on_entry(Game& g, uint16_t index, PointerSample at) {
    g.ui.keyboard_hotspot = index;
    const HotspotEntry& e = g.ui.hotspot_table[index];
    // Twice the centre, in half pixels: x = 10 and width 5 give 25, which poll_pointer halves to
    // 12.
    at.x = uint16_t(2 * e.x + e.width);
    at.y = uint16_t(e.y + e.height / 2);
    at.buttons = 0;
    return at;
}

// Shift+Up and Shift+Down step through the enabled entries, wrapping at the ends.
PointerSample step_keyboard_hotspot(Game& g, bool back, PointerSample at) {
    UiVars& ui = g.ui;
    g.ui.pending_pointer_key = 0;
    const uint16_t length = table_length(g);
    if (length == 0) return at;
    // An index left over from a longer table starts again at 0.
    uint16_t i = ui.keyboard_hotspot < length ? ui.keyboard_hotspot : 0;
    if (back) {
        do {
            // Tested before the decrement because i is unsigned. The break skips the id test, so
            // the loop ends even when no entry is enabled.
            if (i == 0) {
                i = length - 1;
                break;
            }
            --i;
        } while (ui.hotspot_table[i].id < 0);
    } else {
        do {
            if (++i == length) {
                i = 0;
                break;
            }
        } while (ui.hotspot_table[i].id < 0);
    }
    return place_on_entry(g, i, at);
}

// Rows of the cursor whose top row is y (already clipped to 199).
uint16_t cursor_rows_at(int y) {
    // Both formulas give 24 at y = 175, and y = 190 leaves 9 rows. At 199 the difference would be
    // 0, so one row is kept.
    if (y < 175) return CURSOR_ROWS;
    if (y < 199) return uint16_t(199 - y);
    return 1;
}

// The keyboard's stand-in for the mouse, used when no driver answered.
PointerSample emulate_pointer_by_keyboard(Game& g) {
    UiVars& ui = g.ui;
    // Starts from the stored position, doubled because poll_pointer halves x again.
    PointerSample at{0, uint16_t(ui.pointer_x * 2), ui.pointer_y};
    const uint16_t key = ui.pending_pointer_key;
    const uint8_t scan = uint8_t(key >> 8), character = uint8_t(key);

    // Bits 0 and 1 of the BIOS flags are the two Shift keys. While either is down, a key can only
    // step through hotspots, not move the pointer by pixels.
    if (g.machine.bios_shift_flags() & 0x03) {
        if (ui.hotspot_table == nullptr) ui.pending_pointer_key = 0;
        if (ui.pending_pointer_key == 0) return at;
        if (scan == SCAN_UP) return step_keyboard_hotspot(g, true, at);
        if (scan == SCAN_DOWN) return step_keyboard_hotspot(g, false, at);
        return at;
    }
    if (key == 0) return at;

    if (key <= 9) {
        // The digits 1 to 3 jump to the menu line of that number.
        if (key > 3 || ui.hotspot_table == nullptr) return at;
        // Every entry up to the wanted one must be enabled and labelled: key 3 checks entries 0, 1
        // and 2, then lands on entry 2.
        for (uint16_t i = 0; i < key; ++i) {
            if (i >= ui.hotspot_table_size) return at;
            const HotspotEntry& e = ui.hotspot_table[i];
            if (e.id <= 0 || e.label_text == 0) return at;
        }
        ui.pending_pointer_key = 0;
        return place_on_entry(g, key - 1, at);
    }

    // The key stays pending on this path, so the counter limits how many polls may act on it.
    // Space and Return set it back to 9.
    if (ui.pointer_key_moves == 0) return at;
    --ui.pointer_key_moves;
    if (character == ' ') {
        at.buttons = 1;
        ui.pointer_key_moves = 9;
    } else if (character == '\r') {
        at.buttons = 2;
        ui.pointer_key_moves = 9;
    } else if (scan == SCAN_UP) {
        if (at.y > 0) --at.y;
    } else if (scan == SCAN_DOWN) {
        if (at.y < 199) ++at.y;
    } else if (scan == SCAN_LEFT) {
        // Two half pixels make one screen pixel; the test keeps the unsigned value from wrapping
        // below 0.
        at.x = at.x >= 2 ? at.x - 2 : 0;
    } else if (scan == SCAN_RIGHT) {
        at.x = std::min<uint16_t>(at.x + 2, MOUSE_X_MAX);
    }
    return at;
}

}  // namespace

void init_mouse(Game& g) {
    g.ui.mouse_present = g.machine.mouse_reset();
    g.machine.mouse_set_position(0, 0);
    g.machine.mouse_set_horizontal_range(0, MOUSE_X_MAX);
}

void poll_pointer(Game& g) {
    UiVars& ui = g.ui;
    PointerSample at;
    if (ui.mouse_present != 0) {
        const platform::MouseState m = g.machine.mouse_read();
        at = {m.buttons, m.x, m.y};
    } else {
        at = emulate_pointer_by_keyboard(g);
    }
    ui.pointer_buttons = filter_held_over(g, at.buttons & 3);
    ui.pointer_y = at.y;
    // Read as signed, so 0xFFFF counts as -1 and clamps to 0. pointer_y keeps the unclamped value.
    const int y = std::clamp<int>(int16_t(at.y), 0, 199);
    ui.pointer_x = at.x / 2;
    ui.cursor_offset = uint16_t(y * SCREEN_WIDTH + ui.pointer_x);
    ui.cursor_height = cursor_rows_at(y);
    // The cursor is cut at the right edge, and so is its repair.
    if (ui.pointer_x < SCREEN_WIDTH) {
        const uint16_t width = std::min<uint16_t>(CURSOR_WIDTH, SCREEN_WIDTH - ui.pointer_x);
        add_dirty_rect(draw_page_dirty_list(g), ui.cursor_offset, width, ui.cursor_height);
    }
}

uint16_t read_mouse_buttons(Game& g) {
    if (g.ui.mouse_present == 0) return 0;
    const uint16_t buttons = filter_held_over(g, g.machine.mouse_read().buttons & 3);
    if (buttons == 0) return 0;
    // Set after the filter has run, so this press is reported once and later reads give 0.
    g.ui.buttons_held_over = true;
    return (buttons & 1) ? 1 : 0x100;
}

void ignore_held_buttons(Game& g) {
    g.ui.buttons_held_over = true;
    // The flag affects only later samples, so the state already stored is cleared here.
    g.ui.pointer_buttons = 0;
    g.ui.previous_pointer_buttons = 0;
    cancel_press(g);
}

void draw_pointer_cursor(Game& g) {
    UiVars& ui = g.ui;
    HauPicture pic;
    if (!find_hau_picture(g, ui.cursor_picture, pic)) return;
    constexpr size_t block = CURSOR_ROWS * 4;
    // The cursor is drawn as 16 x 24 whatever its header says, which takes four blocks of 96
    // bytes.
    if (pic.plane_bytes < 4 * block) return;
    if (ui.pointer_x >= SCREEN_WIDTH) return;
    // Row taken from cursor_offset, which was built from the clamped y, unlike pointer_y. It
    // divides back exactly because x is below 320.
    const unsigned x = ui.pointer_x, y = ui.cursor_offset / SCREEN_WIDTH;
    const unsigned rows = std::min<unsigned>(ui.cursor_height, SCREEN_HEIGHT - y);
    const uint16_t base = draw_page_base(g);
    for (int p = 0; p < 4; ++p) {
        select_plane(g, (x + p) % 4);
        const uint8_t* from = pic.planes + p * block;
        for (unsigned r = 0; r < rows; ++r) {
            for (unsigned b = 0; b < 4; ++b) {
                const unsigned column = x + p + 4 * b;
                if (column >= SCREEN_WIDTH) break;
                const uint8_t v = from[r * 4 + b];
                if (v != 0)
                    g.machine.vram_write(uint16_t(base + (y + r) * PAGE_PLANE_ROW_BYTES + column / 4), v);
            }
        }
    }
}
