/*
 * Takes at most one key per call from the BIOS buffer and uses it in a fixed order: as a command,
 * as a page turn of the bottom menu, or else as a pointer key left in UiVars. A call that finds no
 * key ages the stored pointer key instead, so it lapses after a while.
 */
#include "ui/command_keys.h"

#include "flow/records_screens.h"
#include "game.h"
#include "map/map_screens.h"
#include "music/music.h"
#include "port/port_screens.h"
#include "ships/ship_screens.h"
#include "sim/turns.h"
#include "ui/context.h"
#include "ui/menu.h"

namespace {

enum : uint8_t {
    // F2 to F10 count up from F1, reaching 44h, so their order must stay.
    SCAN_F1 = 0x3B, SCAN_F2, SCAN_F3, SCAN_F4, SCAN_F5, SCAN_F6, SCAN_F7, SCAN_F8, SCAN_F9, SCAN_F10,
    SCAN_TAB = 0x0F,
    SCAN_PGUP = 0x49,
    SCAN_PGDN = 0x51,
};

void age_pointer_key(Game& g) {
    // A hold of 10 lasts through ten calls without a key; the eleventh clears the key.
    if (--g.ui.pointer_key_hold < 0) {
        g.ui.pointer_key_hold = 0;
        g.ui.pending_pointer_key = 0;
    }
}

bool command_keys_on(Game& g) {
    const uint16_t s = g.core.current_screen;
    return s != SCREEN_CONTRACT && s != SCREEN_AUCTION_RANKING && s != SCREEN_OPTIONS &&
           options_caller_flag(g) == 0;
}

// A new screen counts as having a menu unless it is listed here.
bool has_bottom_menu(uint16_t screen) {
    switch (screen) {
        case SCREEN_MAP:
        case SCREEN_BALANCE_BOOK:
        case SCREEN_OPTIONS:
        case SCREEN_CALENDAR:
        case SCREEN_PORT_MENU:
        case SCREEN_SHIP_STATUS:
        case SCREEN_RESERVED:
        case SCREEN_FLEET_LIST:
        case SCREEN_ROUTE_PLANNING:
        case SCREEN_RECORDS:
        case SCREEN_AUCTION_RANKING: return false;
        default: return true;
    }
}

void show_map_section(Game& g, uint16_t section) {
    g.state.image.header.map_section = section;
    enter_map_screen(g);
}

// True when the key was a command key (used up, whatever it did).
bool run_command_key(Game& g, uint16_t key) {
    // The BIOS key word has the scan code in its high byte and the character in its low byte.
    const uint8_t scan = uint8_t(key >> 8), character = uint8_t(key);
    const bool on_map = g.core.current_screen == SCREEN_MAP;
    switch (scan) {
        case SCAN_F1: show_map_section(g, 2); return true;
        case SCAN_F2: show_map_section(g, 4); return true;
        case SCAN_F3: show_map_section(g, 8); return true;
        case SCAN_F4: show_map_section(g, 6); return true;
        case SCAN_F5: enter_ship_status_screen(g); return true;
        case SCAN_F6:
            if (on_map) enter_fleet_list_screen(g);
            else g.ui.pending_pointer_key = 0;
            return true;
        case SCAN_F7: enter_balance_book_screen(g); return true;
        case SCAN_F8: enter_bank_screen(g); return true;
        case SCAN_F9:
        // Used up without effect, so these keys do not become pointer keys.
        case SCAN_F10: return true;
        default: break;
    }
    if (character == '#') {
        g.core.colour_cycling_off ^= 1;
        return true;
    }
    if (scan == SCAN_TAB) {
        if (on_map) end_turn(g);
        else g.ui.pending_pointer_key = 0;
        return true;
    }
    // Lower case only; a capital S goes on to record_pointer_key.
    if (character == 's') {
        // Flips between 0 and 0xFFFF. Music is stopped on switching off, but switching on starts
        // none here.
        g.music.sound_off ^= 0xFFFF;
        if (g.music.sound_off == 0xFFFF) stop_music(g);
        return true;
    }
    return false;
}

void record_pointer_key(Game& g, uint16_t key) {
    UiVars& ui = g.ui;
    const uint8_t character = uint8_t(key);
    if (character >= '1' && character <= '9') {
        // Digits are stored as 1 to 9 and leave the hold and the move count as they were.
        ui.pending_pointer_key = uint16_t(character - '0');
        return;
    }
    if (key == ui.pending_pointer_key) {
        // The same key again while still pending gives 7 moves instead of 2, so a held key goes
        // faster.
        ui.pointer_key_moves = 7;
    } else {
        ui.pointer_key_moves = 2;
        ui.pending_pointer_key = key;
    }
    ui.pointer_key_hold = 10;
}

}  // namespace

void handle_command_keys(Game& g) {
    if (g.core.current_screen == SCREEN_CALENDAR) return;
    // While save_name_cursor is not 0 the key stays in the buffer, unread.
    if (save_name_cursor(g) != 0 || !g.machine.bios_key_available()) {
        age_pointer_key(g);
        return;
    }
    const uint16_t key = g.machine.bios_read_key();
    if (command_keys_on(g) && run_command_key(g, key)) return;

    const uint8_t scan = uint8_t(key >> 8);
    if (scan == SCAN_PGUP || scan == SCAN_PGDN) {
        if (has_bottom_menu(g.core.current_screen)) refresh_menu(g, scan == SCAN_PGUP ? -1 : 1);
        // Used up even on a screen without a bottom menu.
        return;
    }
    record_pointer_key(g, key);
}

void flush_keyboard(Game& g) {
    while (g.machine.bios_key_available()) g.machine.bios_read_key();
}
