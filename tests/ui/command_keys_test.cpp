/*
 * Checks which keys act as commands on which screen, and what becomes of the others. Each stroke
 * goes into the machine's BIOS key buffer, and one call of handle_command_keys then uses it as a
 * command, records it for the keyboard pointer or leaves it waiting. The rig seeds the map section
 * and the pointer key's fields with known values, so a test can tell a key that was used up from
 * one that was recorded.
 */
#include <gtest/gtest.h>

#include "support/rig.h"
#include "support/temp_dir.h"
#include "ui/command_keys.h"
#include "ui/context.h"
#include "ui/fixtures.h"

namespace {

using platform::Key;
namespace keys = platform::keys;

// A BIOS key word has the scan code in its high byte and the character in its low byte. It stands
// for an earlier pointer key, and its survival shows that a command did not touch the pointer.
constexpr uint16_t SOME_POINTER_KEY = 0x1E61;  // 'a'

uint16_t shown_section(const Game& g) { return uint16_t(g.state.image.header.map_section); }

struct KeysRig : Rig {
    // Keeps the sample directory on disk for as long as the rig lives, since a command may open a
    // screen that reads from it.
    TempDir data;
    explicit KeysRig(uint16_t screen = SCREEN_MAP) {
        install_map_data(*this, data);
        g.core.current_screen = screen;
        g.state.image.header.map_section = 4;
        g.ui.pending_pointer_key = SOME_POINTER_KEY;
        g.ui.pointer_key_hold = 5;
    }
    void key(Key k, bool shift = false) {
        strike_key(*machine, k, shift);
        handle_command_keys(g);
    }
};

TEST(CommandKeys, FunctionKeysChooseTheMapSection) {
    const std::pair<Key, uint16_t> cases[] = {
        {Key::F1, 2}, {Key::F2, 4}, {Key::F3, 8}, {Key::F4, 6}};
    for (uint16_t screen : {SCREEN_MAP, SCREEN_OFFICE, SCREEN_SHIP_STATUS}) {
        for (const auto& [k, section] : cases) {
            KeysRig r(screen);
            // Starts from 0 because the rig's own section, 4, is also what F2 chooses and would
            // hide a key that did nothing.
            r.g.state.image.header.map_section = 0;
            r.key(k);
            EXPECT_EQ(shown_section(r.g), section) << screen;
            EXPECT_EQ(r.g.ui.pending_pointer_key, SOME_POINTER_KEY);  // left as it was
        }
    }
}

// F7 and F8 open the balance book and the bank, which need the whole data
// set and a head office: their headless plays take them from the map.
TEST(CommandKeys, KeysThatOpenScreensAreUsedUp) {
    for (Key k : {Key::F5, Key::F9, Key::F10}) {
        KeysRig r(SCREEN_OFFICE);
        r.key(k);
        EXPECT_EQ(r.g.ui.pending_pointer_key, SOME_POINTER_KEY);
        EXPECT_EQ(r.g.ui.pointer_key_hold, 5);
        EXPECT_FALSE(r.machine->bios_key_available());
    }
}

TEST(CommandKeys, FleetListAndEndOfTurnOnlyOnTheMap) {
    for (Key k : {Key::F6, Key::Tab}) {
        KeysRig map(SCREEN_MAP);
        map.key(k);
        EXPECT_EQ(map.g.ui.pending_pointer_key, SOME_POINTER_KEY);
        for (uint16_t screen : {SCREEN_OFFICE, SCREEN_PORT_MENU, SCREEN_FLEET_LIST}) {
            KeysRig elsewhere(screen);
            elsewhere.key(k);
            // Off the map the pending key becomes 0: neither the earlier key nor the word of the
            // key just struck.
            EXPECT_EQ(elsewhere.g.ui.pending_pointer_key, 0) << screen;
        }
    }
}

TEST(CommandKeys, ColourCyclingAndSoundToggles) {
    KeysRig r(SCREEN_OFFICE);
    r.key(Key::Hash);
    EXPECT_EQ(r.g.core.colour_cycling_off, 1);
    r.key(Key::Hash);
    EXPECT_EQ(r.g.core.colour_cycling_off, 0);
    r.key(Key::S);
    // This switch goes between 0 and FFFFh, unlike colour cycling, which goes between 0 and 1.
    EXPECT_EQ(r.g.music.sound_off, 0xFFFF);
    r.key(Key::S);
    EXPECT_EQ(r.g.music.sound_off, 0);
    r.key(Key::S, true);  // a capital S is a pointer key
    EXPECT_EQ(r.g.music.sound_off, 0);
    EXPECT_EQ(r.g.ui.pending_pointer_key, platform::bios_key_word(Key::S, true));
}

TEST(CommandKeys, ShiftedFunctionKeysAreNotCommands) {
    KeysRig r(SCREEN_MAP);
    r.key(Key::F1, true);
    // Still the rig's 4; F1 without shift would have made it 2.
    EXPECT_EQ(shown_section(r.g), 4);
    EXPECT_EQ(r.g.ui.pending_pointer_key, platform::bios_key_word(Key::F1, true));
}

TEST(CommandKeys, OffOnDialogueScreens) {
    struct Case {
        uint16_t screen, caller_flag;
    };
    // The first three screens turn commands off by themselves, with the flag at 0. On the map and
    // in the office a flag other than 0 does it, whether 1 or FFFFh.
    const Case cases[] = {{SCREEN_OPTIONS, 0},
                          {SCREEN_CONTRACT, 0},
                          {SCREEN_AUCTION_RANKING, 0},
                          {SCREEN_MAP, 1},  // options as a dialogue, or the port view
                          {SCREEN_OFFICE, 0xFFFF}};
    for (const Case& c : cases) {
        for (Key k : {Key::F1, Key::F6, Key::Tab, Key::Hash, Key::S}) {
            KeysRig r(c.screen);
            options_caller_flag(r.g) = c.caller_flag;
            r.key(k);
            EXPECT_EQ(shown_section(r.g), 4);
            EXPECT_EQ(r.g.core.colour_cycling_off, 0);
            EXPECT_EQ(r.g.music.sound_off, 0);
            // The key goes to the keyboard pointer instead.
            EXPECT_EQ(r.g.ui.pending_pointer_key, platform::bios_key_word(k, false)) << c.screen;
            EXPECT_EQ(r.g.ui.pointer_key_moves, 2);
        }
    }
}

TEST(CommandKeys, NoKeyReadWhileASaveNameIsTyped) {
    KeysRig r(SCREEN_OPTIONS);
    save_name_cursor(r.g) = 1;
    r.key(Key::A);
    r.key(Key::B);
    // Each of the two calls takes one off the hold, 5 to 4 to 3, and leaves its key in the buffer,
    // so both can be read below in the order typed.
    EXPECT_EQ(r.g.ui.pointer_key_hold, 3);  // the pointer key ages instead
    EXPECT_EQ(r.machine->bios_read_key(), platform::bios_key_word(Key::A, false));
    EXPECT_EQ(r.machine->bios_read_key(), platform::bios_key_word(Key::B, false));
}

TEST(CommandKeys, NothingOnTheTurnChange) {
    KeysRig r(SCREEN_CALENDAR);
    // One call with no key and one with F1 waiting: neither ages the hold, and F1 stays in the
    // buffer.
    handle_command_keys(r.g);
    r.key(Key::F1);
    EXPECT_EQ(r.g.ui.pointer_key_hold, 5);
    EXPECT_EQ(shown_section(r.g), 4);
    EXPECT_TRUE(r.machine->bios_key_available());
}

TEST(CommandKeys, MenuScrollKeysAreNeverPointerKeys) {
    for (uint16_t screen : {SCREEN_OFFICE, SCREEN_MAP, SCREEN_RECORDS, SCREEN_OPTIONS}) {
        KeysRig r(screen);
        r.key(Key::PageUp);
        r.key(Key::PageDown);
        EXPECT_EQ(r.g.ui.pending_pointer_key, SOME_POINTER_KEY) << screen;
        EXPECT_FALSE(r.machine->bios_key_available());
    }
}

TEST(CommandKeys, PointerKeyRecording) {
    KeysRig r(SCREEN_OFFICE);
    r.key(Key::Left);
    EXPECT_EQ(r.g.ui.pending_pointer_key, keys::LEFT);
    // A key unlike the pending one starts with 2 moves and a hold of 10. The same key again raises
    // the moves from 2 to 7 and renews the hold.
    EXPECT_EQ(r.g.ui.pointer_key_moves, 2);
    EXPECT_EQ(r.g.ui.pointer_key_hold, 10);
    r.g.ui.pointer_key_hold = 4;
    r.key(Key::Left);  // the same key again: a BIOS repeat
    EXPECT_EQ(r.g.ui.pointer_key_moves, 7);
    EXPECT_EQ(r.g.ui.pointer_key_hold, 10);
    // Lowered from 10 so that a renewed hold would show. A digit does not renew it.
    r.g.ui.pointer_key_hold = 4;
    r.key(Key::Digit7);
    // A digit is stored as its value, not as a key word. The moves below are also 7, but only
    // because they are left from the repeated Left.
    EXPECT_EQ(r.g.ui.pending_pointer_key, 7);
    EXPECT_EQ(r.g.ui.pointer_key_moves, 7);
    EXPECT_EQ(r.g.ui.pointer_key_hold, 4);
}

TEST(CommandKeys, FlushDiscardsEveryWaitingKey) {
    Rig r;
    strike_key(*r.machine, Key::A);
    strike_key(*r.machine, Key::F1);
    flush_keyboard(r.g);
    EXPECT_FALSE(r.machine->bios_key_available());
}

}  // namespace
