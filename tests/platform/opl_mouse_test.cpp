// The FM chip's ports and timers, and the mouse driver.
#include <gtest/gtest.h>

#include "platform/opl_chip.h"
#include "support/rig.h"

using namespace platform;

namespace {

void wait_bit(Machine& m, uint8_t bit, bool set) {
    while (bool(m.in8(PORT_INPUT_STATUS) & bit) != set) {
    }
}

// The first port selects the register and the one after it takes the value, so the order matters.
void fm_write(Machine& m, uint16_t port, uint8_t reg, uint8_t value) {
    m.out8(port, reg);
    m.out8(uint16_t(port + 1), value);
}

// The game's chip probe, one candidate port.
bool probe(Machine& m, uint16_t port) {
    // These waits end just as a retrace does, so the later wait for the next retrace spans nearly
    // a whole frame.
    wait_bit(m, 8, false);
    wait_bit(m, 8, true);
    wait_bit(m, 8, false);
    // Mask both timers, then clear their flags, so that the first status read shows only what the
    // port itself returns.
    fm_write(m, port, 4, 0x60);
    fm_write(m, port, 4, 0x80);
    uint8_t reset = m.in8(port) & 0xE0;
    // Timer 1 counts up from 255 and overflows after a single 80 us step, far less than the frame
    // waited below. The 21h starts it and keeps timer 2 masked.
    fm_write(m, port, 2, 0xFF);
    fm_write(m, port, 4, 0x21);
    wait_bit(m, 8, true);
    wait_bit(m, 8, false);
    uint8_t timer = m.in8(port) & 0xE0;
    fm_write(m, port, 4, 0x60);
    fm_write(m, port, 4, 0x80);
    // C0h is the common interrupt flag with timer 1's flag. A port without a chip reads FFh, which
    // leaves E0h after the mask and already fails the reset check.
    return reset == 0 && timer == 0xC0;
}

}  // namespace

TEST(Opl, FoundAt388hOnly) {
    Rig r;
    EXPECT_FALSE(probe(r.m, 0x218));
    EXPECT_FALSE(probe(r.m, 0x288));
    EXPECT_FALSE(probe(r.m, 0x318));
    EXPECT_TRUE(probe(r.m, 0x388));
    r.m.set_opl_port(0x218);
    EXPECT_TRUE(probe(r.m, 0x218));
    EXPECT_EQ(r.m.in8(0x388), 0xFF);
}

TEST(Opl, TimersCountInTheirUnits) {
    OplChip chip;
    auto set = [&](uint8_t reg, uint8_t v, uint64_t t) {
        chip.write_address(reg, t);
        chip.write_data(v, t);
    };
    set(2, 256 - 10, 0);  // timer 1: 10 x 80 us
    set(3, 256 - 3, 0);   // timer 2: 3 x 320 us
    set(4, 0x03, 1000);   // start both
    // Timer 1 needs 10 x 80 = 800 us from its start at 1000 ns, so one nanosecond earlier no flag
    // is up. Timer 2 adds its 20h after 3 x 320 = 960 us.
    EXPECT_EQ(chip.read_status(1000 + 799'999), 0x00);
    EXPECT_EQ(chip.read_status(1000 + 800'000), 0xC0);
    EXPECT_EQ(chip.read_status(1000 + 960'000), 0xE0);
    set(4, 0x80, 2'000'000);  // reset the flags
    EXPECT_EQ(chip.read_status(2'000'000), 0x00);
    set(4, 0x40 | 0x01, 2'000'000);  // timer 1 masked: its flag stays clear
    EXPECT_EQ(chip.read_status(9'000'000) & 0x40, 0);
}

TEST(Opl, WriteLogKeepsRegisterValueAndTime) {
    Rig r;
    r.m.opl().enable_log(true);
    r.m.idle_until(1'000'000);
    fm_write(r.m, 0x388, 0xB0, 0x31);
    // Two port writes make one entry: selecting the register is not logged, only the value written
    // to it.
    ASSERT_EQ(r.m.opl().log().size(), 1u);
    EXPECT_EQ(r.m.opl().log()[0].reg, 0xB0);
    EXPECT_EQ(r.m.opl().log()[0].value, 0x31);
    EXPECT_EQ(r.m.opl().log()[0].t_ns, 1'000'000u);
    EXPECT_EQ(r.m.opl().reg(0xB0), 0x31);
}

TEST(Mouse, ResetDetectsTheHostsMouse) {
    Rig r;
    EXPECT_EQ(r.m.mouse_reset(), 0xFFFF);
    r.host.set_mouse(false);
    EXPECT_EQ(r.m.mouse_reset(), 0);
    EXPECT_EQ(r.m.mouse_read().buttons, 0);
    r.host.set_mouse(true);
    // The machine's own switch counts as well: with it off, reset finds no mouse even though the
    // host has one.
    r.m.set_mouse_present(false);
    EXPECT_EQ(r.m.mouse_reset(), 0);
}

TEST(Mouse, PositionButtonsAndRange) {
    Rig r;
    r.m.mouse_reset();
    r.host.click_at(2, 100, 50);
    r.host.move_at(10, 400, 300);
    r.m.idle_until(retrace_start_ns(2));
    MouseState s = r.m.mouse_read();
    EXPECT_EQ(s.buttons, 1);
    // The driver's x runs to 639, twice the host's scale, while y is unchanged. The later move to
    // 400, 300 would give 800, 300 and is held at 639, 199.
    EXPECT_EQ(s.x, 200);
    EXPECT_EQ(s.y, 50);
    r.m.idle_until(retrace_start_ns(2 + HeadlessHost::CLICK_FRAMES));
    EXPECT_EQ(r.m.mouse_read().buttons, 0);
    r.m.idle_until(retrace_start_ns(10));
    s = r.m.mouse_read();
    EXPECT_EQ(s.x, 639);
    EXPECT_EQ(s.y, 199);
    // A narrower range pulls the pointer in at once, without any movement of the mouse.
    r.m.mouse_set_horizontal_range(0, 608);
    EXPECT_EQ(r.m.mouse_read().x, 608);
    r.m.mouse_set_position(10, 20);
    s = r.m.mouse_read();
    EXPECT_EQ(s.x, 10);
    EXPECT_EQ(s.y, 20);
}

TEST(Mouse, APressLetGoBeforeTheProgramLookedIsStillSeen) {
    Rig r;
    r.m.mouse_reset();
    // Press and release (and a right click after them) in one drain of the host's input.
    r.host.at_frame(3, [](Machine& m) {
        m.set_mouse(100, 50, 1);
        m.set_mouse(102, 50, 0);
        m.set_mouse(104, 50, 2);
        m.set_mouse(106, 50, 0);
    });
    r.m.idle_until(retrace_start_ns(4));
    std::vector<uint16_t> buttons;
    for (int i = 0; i < 6; ++i) buttons.push_back(r.m.mouse_read().buttons);
    // Each read hands out one waiting button change in order, 1, 0, 2, 0; once none is left, the
    // reads repeat the current state.
    EXPECT_EQ(buttons, (std::vector<uint16_t>{1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(r.m.mouse_read().x, 106);  // the pointer is where it is now
    // A press seen once and held stays pressed.
    r.host.at_frame(6, [](Machine& m) { m.set_mouse(0, 0, 1); });
    r.m.idle_until(retrace_start_ns(7));
    EXPECT_EQ(r.m.mouse_read().buttons, 1);
    EXPECT_EQ(r.m.mouse_read().buttons, 1);
}
