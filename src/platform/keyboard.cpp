// The BIOS keyboard (key words, the type-ahead buffer, shift flags, typematic
// repeat) and the mouse driver.
#include <algorithm>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/machine_impl.h"

namespace platform {

namespace {

// Feeds host key and mouse events into the state that a DOS program reads through BIOS keyboard
// and mouse driver calls. The host side, press_key, release_key and set_mouse, only changes that
// state in Impl and never runs the clock. The program side calls service() first, so due events
// and input land before it answers. Its status queries also go through poll(), which lets a
// program spinning on an unchanged answer sleep until the next event.
struct KeyWords {
    // High byte scan code, low byte character: 0x1E61 is scan code 1Eh with 'a'.
    uint16_t plain, shifted;
};

// PC BIOS key words on a US layout, in the order of enum Key.
// clang-format off
constexpr KeyWords KEY_WORDS[] = {
    {0, 0},                                                             // None
    {0x1E61, 0x1E41}, {0x3062, 0x3042}, {0x2E63, 0x2E43}, {0x2064, 0x2044},  // A-D
    {0x1265, 0x1245}, {0x2166, 0x2146}, {0x2267, 0x2247}, {0x2368, 0x2348},  // E-H
    {0x1769, 0x1749}, {0x246A, 0x244A}, {0x256B, 0x254B}, {0x266C, 0x264C},  // I-L
    {0x326D, 0x324D}, {0x316E, 0x314E}, {0x186F, 0x184F}, {0x1970, 0x1950},  // M-P
    {0x1071, 0x1051}, {0x1372, 0x1352}, {0x1F73, 0x1F53}, {0x1474, 0x1454},  // Q-T
    {0x1675, 0x1655}, {0x2F76, 0x2F56}, {0x1177, 0x1157}, {0x2D78, 0x2D58},  // U-X
    {0x1579, 0x1559}, {0x2C7A, 0x2C5A},                                      // Y-Z
    {0x0B30, 0x0B29}, {0x0231, 0x0221}, {0x0332, 0x0340}, {0x0433, 0x0423},  // 0-3
    {0x0534, 0x0524}, {0x0635, 0x0625}, {0x0736, 0x075E}, {0x0837, 0x0826},  // 4-7
    {0x0938, 0x092A}, {0x0A39, 0x0A28},                                      // 8-9
    {keys::SPACE, keys::SPACE}, {keys::ENTER, keys::ENTER},
    {keys::BACKSPACE, keys::BACKSPACE}, {keys::ESC, keys::ESC},
    {keys::TAB, 0x0F00},
    {0x0423, 0x0423},  // Hash: Shift+3 here, whatever the host's layout
    {0x0C2D, 0x0C5F},  // Minus
    {0x0D2B, 0x0D2B},  // Plus: Shift+=
    {0x332C, 0x333C}, {0x342E, 0x343E}, {0x352F, 0x353F},  // Comma, Period, Slash
    {keys::F1, 0x5400}, {keys::F2, 0x5500}, {keys::F3, 0x5600}, {keys::F4, 0x5700},
    {keys::F5, 0x5800}, {keys::F6, 0x5900}, {keys::F7, 0x5A00}, {keys::F8, 0x5B00},
    {keys::F9, 0x5C00}, {keys::F10, 0x5D00},
    // The grey cursor keys give the same words with Shift (function 0 of the BIOS).
    {keys::UP, keys::UP}, {keys::DOWN, keys::DOWN}, {keys::LEFT, keys::LEFT},
    {keys::RIGHT, keys::RIGHT}, {keys::PGUP, keys::PGUP}, {keys::PGDN, keys::PGDN},
    {keys::HOME, keys::HOME}, {keys::END, keys::END},
    {0, 0}, {0, 0}, {0, 0}, {0, 0},  // LeftShift, RightShift, Control, Alt
};
// clang-format on
static_assert(sizeof KEY_WORDS / sizeof KEY_WORDS[0] == size_t(Key::Alt) + 1);

// Relies on the four modifiers closing enum Key; a key added after them would count as a modifier
// and yield no word.
bool is_modifier(Key k) {
    return k >= Key::LeftShift;
}

}  // namespace

uint16_t bios_key_word(Key key, bool shift) {
    size_t i = size_t(key);
    if (i >= sizeof KEY_WORDS / sizeof KEY_WORDS[0]) return 0;
    return shift ? KEY_WORDS[i].shifted : KEY_WORDS[i].plain;
}

// ---- the BIOS side ----------------------------------------------------------------

void Machine::push_key_word(uint16_t word) {
    Impl& m = *impl_;
    if (word == 0 || m.key_count == KEY_BUFFER_KEYS) return;  // full: the BIOS drops it
    // A ring: with head 13 and 4 keys waiting, the new word goes to slot (13 + 4) % 15 = 2.
    m.keys[(m.key_head + m.key_count) % KEY_BUFFER_KEYS] = word;
    ++m.key_count;
}

int Machine::keys_waiting() const {
    return impl_->key_count;
}

bool Machine::bios_key_available(uint16_t* key_word) {
    service();
    Impl& m = *impl_;
    // Bit 16 marks a waiting key, so no word can look like the empty answer 0. The buffer is read
    // again below because the wait may have brought a key.
    if (poll(POLL_KEY, m.key_count ? 0x10000u | m.keys[m.key_head] : 0)) wait_and_service(false);
    if (key_word && m.key_count) *key_word = m.keys[m.key_head];
    return m.key_count != 0;
}

uint16_t Machine::bios_read_key() {
    service();
    note_activity();
    Impl& m = *impl_;
    while (!m.key_count) {
        // Waking does not mean a key came, as a retrace or tick ends the sleep too, hence the
        // loop. A quit request leaves it by the ProgramExit that service() throws.
        sleep_until(next_event_ns(false));
    }
    uint16_t word = m.keys[m.key_head];
    m.key_head = (m.key_head + 1) % KEY_BUFFER_KEYS;
    --m.key_count;
    return word;
}

// Does not call service(), so press_key and the typematic repeat can use it while events are being
// delivered. Left Shift with Control gives 0x02 | 0x04 = 0x06.
uint8_t Machine::bios_shift_flags_now() const {
    const Impl& m = *impl_;
    auto held = [&](Key k) { return m.held[size_t(k)]; };
    return uint8_t((held(Key::RightShift) ? 0x01 : 0) | (held(Key::LeftShift) ? 0x02 : 0) |
                   (held(Key::Control) ? 0x04 : 0) | (held(Key::Alt) ? 0x08 : 0));
}

uint8_t Machine::bios_shift_flags() {
    service();
    uint8_t flags = bios_shift_flags_now();
    if (poll(POLL_SHIFT, flags)) {
        wait_and_service(false);
        flags = bios_shift_flags_now();
    }
    return flags;
}

// ---- the host side -----------------------------------------------------------------

void Machine::press_key(Key key) {
    Impl& m = *impl_;
    size_t i = size_t(key);
    if (key == Key::None || i >= m.held.size()) return;
    // The machine makes the repeats of a held key itself.
    if (m.held[i]) return;
    // Set before the modifier test, since the shift flags are read from this array.
    m.held[i] = true;
    if (is_modifier(key)) return;
    push_key_word(bios_key_word(key, (bios_shift_flags_now() & 3) != 0));
    // The newest key takes over the repeat; an older key still held does not resume when this one
    // is released.
    m.repeat_key = key;
    m.repeat_due = m.t + TYPEMATIC_DELAY_NS;
}

void Machine::release_key(Key key) {
    Impl& m = *impl_;
    size_t i = size_t(key);
    if (key == Key::None || i >= m.held.size()) return;
    m.held[i] = false;
    if (m.repeat_key == key) m.repeat_key = Key::None;
}

// ---- mouse driver ---------------------------------------------------------------------

uint16_t Machine::mouse_reset() {
    service();
    note_activity();
    Impl& m = *impl_;
    m.mouse_installed = mouse_present_ && host_.has_mouse();
    // Only the range is reset here; the pointer keeps its position.
    m.mouse_min_x = 0;
    m.mouse_max_x = 639;
    return m.mouse_installed ? 0xFFFF : 0;
}

MouseState Machine::mouse_read() {
    service();
    Impl& m = *impl_;
    auto state = [&] {
        if (!m.mouse_installed) return MouseState{0, 0, 0};
        int x = std::clamp(m.mouse_x, m.mouse_min_x, m.mouse_max_x);
        int y = std::clamp(m.mouse_y, 0, 199);
        return MouseState{m.mouse_buttons, uint16_t(x), uint16_t(y)};
    };
    MouseState s = state();
    // Packs the state into one number just to detect change: buttons 1, x 320, y 100 give
    // 0x114064.
    if (poll(POLL_MOUSE, (uint32_t(s.buttons) << 20) ^ (uint32_t(s.x) << 8) ^ s.y)) {
        wait_and_service(false);
        s = state();
    }
    // Seen: the next read reports the next change that came meanwhile.
    m.buttons_seen = true;
    // Hands on one queued button change per read, after s was taken, so a click that began and
    // ended between two reads still shows as pressed, then released.
    if (!m.later_buttons.empty()) {
        m.mouse_buttons = m.later_buttons.front();
        m.later_buttons.pop_front();
        m.buttons_seen = false;
    }
    return s;
}

void Machine::mouse_set_position(uint16_t x, uint16_t y) {
    service();
    note_activity();
    Impl& m = *impl_;
    m.mouse_x = std::clamp<int>(x, m.mouse_min_x, m.mouse_max_x);
    m.mouse_y = std::clamp<int>(y, 0, 199);
    if (m.mouse_installed) host_.warp_mouse(m.mouse_x, m.mouse_y);
}

void Machine::mouse_set_horizontal_range(uint16_t min_x, uint16_t max_x) {
    service();
    note_activity();
    Impl& m = *impl_;
    if (min_x > max_x) std::swap(min_x, max_x);
    m.mouse_min_x = min_x;
    m.mouse_max_x = max_x;
    // Pulls a pointer left outside the new range back to its nearest edge.
    m.mouse_x = std::clamp(m.mouse_x, m.mouse_min_x, m.mouse_max_x);
}

void Machine::set_mouse(int x640, int y200, uint16_t buttons) {
    Impl& m = *impl_;
    m.mouse_x = std::clamp(x640, m.mouse_min_x, m.mouse_max_x);
    m.mouse_y = std::clamp(y200, 0, 199);
    buttons &= 3;
    // Compares with the newest known state, queued or current; otherwise a release queued behind
    // an unread press would be judged against the wrong buttons.
    const uint16_t last = m.later_buttons.empty() ? m.mouse_buttons : m.later_buttons.back();
    if (buttons == last) return;
    // Overwrites the current buttons only once a read has returned them. After an unread press of
    // 1, a release to 0 is queued instead.
    if (m.buttons_seen && m.later_buttons.empty()) {
        m.mouse_buttons = buttons;
        m.buttons_seen = false;
    } else if (m.later_buttons.size() < MOUSE_QUEUE_LIMIT) {
        m.later_buttons.push_back(buttons);
    } else {
        // With the queue full, the last entry is replaced: a change in between is lost, but the
        // final button state still arrives.
        m.later_buttons.back() = buttons;
    }
}

}  // namespace platform
