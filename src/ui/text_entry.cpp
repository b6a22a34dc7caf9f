#include "game.h"
#include "ui/command_keys.h"

namespace {

constexpr uint8_t CURSOR = '-';

// Puts the cursor and the zero byte after it behind the n typed characters.
void place_cursor(TextArg& buffer, uint16_t n) {
    buffer[n] = CURSOR;
    if (n + 1u < buffer.size()) buffer[n + 1] = 0;
}

}  // namespace

int16_t read_text_entry_key(Game& g, TextArg& buffer, uint16_t& n, uint16_t limit) {
    // The cursor and its zero byte must fit behind the characters.
    if (limit + 2u > buffer.size()) limit = uint16_t(buffer.size() - 2);
    if (limit == 0) return TEXT_ENTRY_NONE;
    if (n > limit) n = limit;
    if (!g.machine.bios_key_available()) return TEXT_ENTRY_NONE;
    const uint16_t key = g.machine.bios_read_key();
    if (key == 0) return TEXT_ENTRY_NONE;
    const uint8_t c = uint8_t(key);

    bool store = false;
    if (c == ' ') {
        if (n == 0) return int16_t(key);
        store = true;
    } else if (c >= 'a' && c <= 'z') {
        store = true;
    } else if (c >= '0' && c <= '9') {
        if (g.core.current_screen == SCREEN_START) return TEXT_ENTRY_NONE;
        store = true;
    } else if (c == 0x08) {
        if (n == 0) return TEXT_ENTRY_NONE;
        --n;
        place_cursor(buffer, n);
        return TEXT_ENTRY_BACKSPACE;
    } else if (c == '\r') {
        uint16_t p = 0;
        while (p < limit && buffer[p] != CURSOR) ++p;
        if (p == limit) p = limit - 1;
        if (p == 0) return TEXT_ENTRY_EMPTY;
        buffer[p] = 0;
        return TEXT_ENTRY_DONE;
    }
    if (!store) return TEXT_ENTRY_NONE;
    // A field keeps one character less than its limit, the place of the
    // terminating zero, so a full field is not cut short on Enter.
    if (n + 1u >= limit) return TEXT_ENTRY_NONE;
    buffer[n] = c;
    ++n;
    place_cursor(buffer, n);
    return int16_t(key);
}
