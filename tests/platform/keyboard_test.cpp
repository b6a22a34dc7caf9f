// BIOS keyboard: key words, the type-ahead buffer, shift flags, repeat, waits.
#include <gtest/gtest.h>

#include "support/rig.h"

using namespace platform;

// The high byte is the scan code and the low byte the character: A gives 1Eh with 61h, or 41h when
// shifted. Function keys have no character, so shift changes their scan code instead. A shift key
// alone makes no word, shown as 0.
TEST(Keyboard, KeyWords) {
    struct Case {
        Key key;
        bool shift;
        uint16_t word;
    } cases[] = {
        {Key::F1, false, 0x3B00},     {Key::F10, false, 0x4400},
        {Key::F1, true, 0x5400},      {Key::Tab, false, 0x0F09},
        {Key::Enter, false, 0x1C0D},  {Key::A, false, 0x1E61},
        {Key::A, true, 0x1E41},       {Key::S, false, 0x1F73},
        {Key::Z, false, 0x2C7A},      {Key::Digit1, false, 0x0231},
        {Key::Digit0, false, 0x0B30}, {Key::Digit3, true, 0x0423},
        {Key::Hash, false, 0x0423},   {Key::Space, false, 0x3920},
        {Key::Escape, false, 0x011B}, {Key::Backspace, false, 0x0E08},
        {Key::Up, true, 0x4800},      {Key::PageDown, false, 0x5100},
        {Key::LeftShift, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bios_key_word(c.key, c.shift), c.word) << int(c.key) << " shift " << c.shift;
}

TEST(Keyboard, BufferHoldsFifteenKeysInOrder) {
    Rig r;
    for (int i = 0; i < 20; ++i) {
        // Counting up from Key::A needs the letters to be consecutive in Key. Nothing reads
        // meanwhile, so the last five of the 20 presses are dropped and the oldest stay.
        r.m.press_key(Key(int(Key::A) + i));
        r.m.release_key(Key(int(Key::A) + i));
    }
    EXPECT_EQ(r.m.keys_waiting(), 15);
    uint16_t peek = 0;
    EXPECT_TRUE(r.m.bios_key_available(&peek));
    EXPECT_EQ(peek, 0x1E61);
    EXPECT_EQ(r.m.bios_read_key(), 0x1E61);  // peeking took nothing
    EXPECT_EQ(r.m.bios_read_key(), 0x3062);
    // Two keys are already taken, so 13 more reads empty the buffer; one more would wait for a
    // key.
    for (int i = 2; i < 15; ++i) r.m.bios_read_key();
    EXPECT_FALSE(r.m.bios_key_available());
}

TEST(Keyboard, ShiftFlagsAndShiftedWords) {
    Rig r;
    r.m.press_key(Key::LeftShift);
    EXPECT_EQ(r.m.bios_shift_flags(), 0x02);
    r.m.press_key(Key::RightShift);
    EXPECT_EQ(r.m.bios_shift_flags(), 0x03);
    r.m.press_key(Key::Q);
    r.m.release_key(Key::LeftShift);
    r.m.release_key(Key::RightShift);
    EXPECT_EQ(r.m.bios_shift_flags(), 0);
    // The word was fixed when Q went down under shift, so it stays a capital although both shifts
    // are up before the read.
    EXPECT_EQ(r.m.bios_read_key(), 0x1051);
}

TEST(Keyboard, HeldKeyRepeatsAfterHalfASecondTenTimesASecond) {
    Rig r;
    r.m.press_key(Key::Right);
    // Six repeats and the press itself make seven. Stopping at 1.05 s keeps the release clear of a
    // repeat, and the idle time after it shows that none follow.
    r.m.idle_until(1'050'000'000);  // repeats at 0.5, 0.6, ..., 1.0 s
    r.m.release_key(Key::Right);
    r.m.idle_until(2 * NS_PER_SECOND);
    EXPECT_EQ(r.m.keys_waiting(), 7);
}

TEST(Keyboard, ReadKeyWaitsForTheScriptedKey) {
    Rig r;
    r.host.key_at(70, Key::Enter);
    EXPECT_EQ(r.m.bios_read_key(), keys::ENTER);
    EXPECT_EQ(r.m.now_ns(), retrace_start_ns(70));
}

TEST(Keyboard, PollingLoopWaitsWithoutSpinning) {
    Rig r;
    r.host.type_at(140, "Ab#");
    int polls = 0;
    while (!r.m.bios_key_available()) ++polls;
    EXPECT_LT(polls, 2000);  // two seconds of ticks and retraces, not millions
    EXPECT_EQ(r.m.now_ns(), retrace_start_ns(140));
    EXPECT_EQ(r.m.bios_read_key(), 0x1E41);
    EXPECT_EQ(r.m.bios_read_key(), 0x3062);
    EXPECT_EQ(r.m.bios_read_key(), 0x0423);
}

TEST(Keyboard, LongTypedTextWaitsForRoom) {
    Rig r;
    // Together with Enter this is 21 keys for 15 places. Unlike direct presses, scripted ones must
    // wait and keep their order: an Enter that overtook the text would end the loop early.
    r.host.type_at(1, "abcdefghijklmnopqrst");
    r.host.key_at(1, Key::Enter);
    std::string got;
    for (;;) {
        uint16_t k = r.m.bios_read_key();
        if (k == keys::ENTER) break;
        got += char(k & 0xFF);
    }
    EXPECT_EQ(got, "abcdefghijklmnopqrst");
}
