/*
 * Types keys one at a time into a text field and checks the returned code, the character count and
 * the bytes left in the buffer. The buffer holds the typed characters, then a '-' as cursor, then
 * a zero byte. Each strike is read at once, so no keys queue up, and the current screen decides
 * which characters are accepted.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/rig.h"
#include "ui/command_keys.h"
#include "ui/fixtures.h"

namespace {

using platform::Key;

struct FieldRig : Rig {
    uint16_t n = 0;
    uint16_t limit;
    explicit FieldRig(uint16_t l, uint16_t screen = SCREEN_NEW_BUILD) : limit(l) {
        g.core.current_screen = screen;
        // An empty field is not an empty buffer: the cursor is already there while n is 0.
        g.ui.text_arg_j = {'-', 0};
    }
    int16_t key(Key k, bool shift = false) {
        strike_key(*machine, k, shift);
        return read_text_entry_key(g, g.ui.text_arg_j, n, limit);
    }
    // The field as drawn: up to its zero byte.
    std::string shown() const {
        std::string s;
        for (uint8_t b : g.ui.text_arg_j) {
            if (b == 0) break;
            s += char(b);
        }
        return s;
    }
};

TEST(TextEntry, FullFieldKeepsWhatIsShown) {
    struct Case {
        uint16_t limit;
        size_t kept;
    };
    // Ship name, captain, company, save name.
    for (const Case c : {Case{16, 15}, Case{9, 8}, Case{14, 13}, Case{8, 7}}) {
        // The limit counts the cursor as well, so 16 leaves room for 15 characters. Seventeen
        // strikes overrun every limit listed, and a refused one returns 0.
        FieldRig f(c.limit);
        for (int i = 0; i < 17; ++i) {
            const int16_t result = f.key(Key::A);
            const int16_t taken = int16_t(platform::bios_key_word(Key::A, false));
            EXPECT_EQ(result, size_t(i) < c.kept ? taken : int16_t(0)) << c.limit << " " << i;
        }
        EXPECT_EQ(f.n, c.kept);
        const std::string shown = f.shown();
        EXPECT_EQ(shown, std::string(c.kept, 'a') + "-");
        EXPECT_EQ(f.key(Key::Enter), TEXT_ENTRY_DONE);
        EXPECT_EQ(f.shown(), std::string(c.kept, 'a'));  // stored as it was shown
    }
}

TEST(TextEntry, RefusedKeysLeaveTheFieldAlone) {
    FieldRig start(9, SCREEN_START);
    EXPECT_EQ(start.key(Key::Space), int16_t(platform::keys::SPACE));  // reported, not stored
    EXPECT_EQ(start.n, 0);
    EXPECT_EQ(start.key(Key::A, true), 0);
    EXPECT_EQ(start.key(Key::Digit5), 0);  // the start menu's names take no digits
    EXPECT_EQ(start.key(Key::Comma), 0);
    EXPECT_EQ(start.shown(), "-");

    FieldRig save(8, SCREEN_OPTIONS);
    save.key(Key::B);
    EXPECT_EQ(save.key(Key::Digit5), int16_t(platform::bios_key_word(Key::Digit5, false)));
    // The space returns the same code here as on the start screen, but here it is stored; only the
    // field shows the difference.
    EXPECT_EQ(save.key(Key::Space), int16_t(platform::keys::SPACE));
    EXPECT_EQ(save.shown(), "b5 -");
}

TEST(TextEntry, BackspaceAndEnterAtTheEdges) {
    FieldRig f(16);
    EXPECT_EQ(f.key(Key::Backspace), 0);
    // Enter on an empty field leaves the cursor in place so typing can go on, whereas on "x-" it
    // puts the zero byte where the cursor was.
    EXPECT_EQ(f.key(Key::Enter), TEXT_ENTRY_EMPTY);
    EXPECT_EQ(f.shown(), "-");
    f.key(Key::X);
    f.key(Key::Y);
    EXPECT_EQ(f.key(Key::Backspace), TEXT_ENTRY_BACKSPACE);
    EXPECT_EQ(f.n, 1);
    EXPECT_EQ(f.shown(), "x-");
    EXPECT_EQ(f.key(Key::Enter), TEXT_ENTRY_DONE);
    EXPECT_EQ(f.shown(), "x");
    EXPECT_EQ(read_text_entry_key(f.g, f.g.ui.text_arg_j, f.n, 16), 0);  // no key waiting
}

}  // namespace
