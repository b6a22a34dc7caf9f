/*
 * Paints the scrolling bottom menu into back_buffer and keeps the first five hotspot entries in
 * step with it, so that a click finds the item shown. set_menu records a list, and refresh_menu
 * updates the paying item, blanks the rows, settles the scroll position and draws. The list is
 * borrowed, not copied, and must stay writable while it is the menu. The screen's hotspot table
 * has to be set first, since without it no lines or arrows are drawn.
 */
#include "ui/menu.h"

#include <algorithm>

#include "game.h"
#include "state/accounts.h"
#include "state/records.h"
#include "ui/planar.h"
#include "ui/text.h"

namespace {

constexpr uint16_t ARROW_ROWS = 12;
constexpr uint16_t ARROW_COLUMNS = 16;
constexpr uint16_t UP_ARROW_POS = 171 * 320, DOWN_ARROW_POS = 185 * 320;

std::span<uint16_t> current_items(Game& g) {
    const UiSceneVars& s = g.ui.scene;
    if (s.menu_list == nullptr) return {};
    return {s.menu_list, s.menu_length};
}

// The menu's five entries of the current table, or nullptr when the table has no room for them.
HotspotEntry* menu_entries(Game& g) {
    const UiVars& ui = g.ui;
    // More than five entries are required, so that the id-0 end entry fits behind the menu's own.
    if (ui.hotspot_table == nullptr || ui.hotspot_table_size <= MENU_ENTRIES) return nullptr;
    return ui.hotspot_table;
}

// Rewrites the first paying item in the caller's own list. Either text is recognised, so the item
// can change back and forth on later calls.
void show_paying_account(Game& g) {
    for (uint16_t& item : current_items(g)) {
        if (item == TEXT_SHIP_PAYS || item == TEXT_OFFICE_PAYS) {
            item = g.state.account_index == OFFICE_PAYS ? TEXT_OFFICE_PAYS : TEXT_SHIP_PAYS;
            return;
        }
    }
}

// Scrolls by `step`, keeping three lines filled where the list allows, and
// enables the arrows that lead somewhere.
void scroll_menu(Game& g, HotspotEntry* e, int16_t step) {
    UiSceneVars& s = g.ui.scene;
    // Computed as int, so that a step of -1 from 0 is held at 0 instead of wrapping to 65535.
    int scroll = std::max(0, int(s.menu_scroll) + step);
    // With five items, scroll 1 leaves one below (1 + 3 < 5) and enables the down arrow; scroll 2
    // or more ends at 5 - 3 = 2 without it. A list of up to three items stays at 0.
    if (scroll + MENU_LINES < s.menu_length) {
        if (e) e[MENU_DOWN_ARROW].id = MENU_DOWN_ID;
    } else {
        scroll = std::max(0, int(s.menu_length) - int(MENU_LINES));
    }
    if (scroll > 0 && e) e[MENU_UP_ARROW].id = MENU_UP_ID;
    s.menu_scroll = uint16_t(scroll);
}

// Each line shows its item, as wide as its text; lines past the list's end are disabled.
void draw_menu_lines(Game& g, HotspotEntry* e) {
    const std::span<uint16_t> items = current_items(g);
    const uint16_t scroll = g.ui.scene.menu_scroll;
    for (uint16_t i = 0; i < MENU_LINES; ++i) {
        if (scroll + i < items.size()) {
            // The text number doubles as the id, so a click on the line reports the item itself.
            e[i].id = int16_t(items[scroll + i]);
            e[i].label_text = items[scroll + i];
        } else {
            e[i].id = MENU_DISABLED_ID;
        }
    }
    // Stops at the first disabled or unlabelled entry; after three full lines that is the up
    // arrow, which MENU_HOTSPOTS gives no label.
    for (uint16_t i = 0; i < g.ui.hotspot_table_size && e[i].id > 0 && e[i].label_text != 0; ++i) {
        const uint16_t start = uint16_t(e[i].y * 320 + e[i].x);
        // draw_text_plain returns the position where the text ends, so the difference is its width
        // in pixels, and the hit test covers just the text.
        e[i].width = uint16_t(draw_text_plain(g, e[i].label_text, start) - start);
    }
}

}  // namespace

void set_menu(Game& g, std::span<uint16_t> list) {
    UiSceneVars& s = g.ui.scene;
    // If the list has no 0 word, the whole span counts as items.
    const auto end = std::find(list.begin(), list.end(), uint16_t(0));
    const uint16_t length = uint16_t(end - list.begin());
    // Only the address and the length are compared: a list whose items changed in place keeps its
    // scroll position, while one that grew or shrank starts at the top.
    if (list.data() != s.menu_list || length != s.menu_length) {
        s.menu_scroll = 0;
        s.menu_list = list.data();
        s.menu_capacity = uint16_t(list.size());
        s.menu_length = length;
    }
    refresh_menu(g, 0);
}

void refresh_menu(Game& g, int16_t scroll) {
    // With no paying account this shows a balance of 0.
    format_account_balance(g);
    show_paying_account(g);
    auto& back = g.core.back_buffer;
    std::fill(back.begin() + MENU_FIRST_ROW * 320, back.end(), uint8_t(0));

    HotspotEntry* e = menu_entries(g);
    // scroll_menu only switches arrows on, so both must be off before it runs.
    if (e) e[MENU_UP_ARROW].id = e[MENU_DOWN_ARROW].id = MENU_DISABLED_ID;
    scroll_menu(g, e, scroll);
    if (e) {
        draw_menu_lines(g, e);
        draw_menu_arrows(g);
    }
    g.core.status_rows_refresh = 2;
}

void draw_menu_arrows(Game& g) {
    const HotspotEntry* e = menu_entries(g);
    if (e == nullptr) return;
    if (e[MENU_UP_ARROW].id != MENU_DISABLED_ID)
        blit_picture_16x12(g, PICTURE_UP_ARROW, UP_ARROW_POS);
    if (e[MENU_DOWN_ARROW].id != MENU_DISABLED_ID)
        blit_picture_16x12(g, PICTURE_DOWN_ARROW, DOWN_ARROW_POS);
}

void blit_picture_16x12(Game& g, uint16_t picture, uint16_t position) {
    HauPicture pic;
    if (!find_hau_picture(g, picture, pic)) return;
    // One plane's share is 12 * 16 / 4 = 48 bytes, so a picture with fewer than 192 bytes is not
    // drawn.
    constexpr size_t block = ARROW_ROWS * ARROW_COLUMNS / 4;
    if (pic.plane_bytes < 4 * block) return;
    const unsigned x = position % 320, y = position / 320;
    auto& back = g.core.back_buffer;
    for (unsigned q = 0; q < 4; ++q) {
        for (unsigned r = 0; r < ARROW_ROWS && y + r < SCREEN_HEIGHT; ++r) {
            for (unsigned b = 0; b < ARROW_COLUMNS / 4; ++b) {
                // Plane q holds columns q, q + 4, q + 8 and q + 12: byte 2 of plane 1 is column 9.
                const unsigned column = x + q + 4 * b;
                // A column past the right edge would otherwise land at the start of the next row.
                if (column >= SCREEN_WIDTH) continue;
                back[(y + r) * SCREEN_WIDTH + column] = pic.planes[q * block + r * 4 + b];
            }
        }
    }
}
