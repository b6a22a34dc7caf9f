#include "soak/soak_input.h"

#include <algorithm>
#include <array>
#include <vector>

using platform::Key;
using platform::Machine;

namespace {

constexpr size_t RECENT_INPUTS = 40;

// Keys some screen reads.
constexpr std::array EXPECTED_KEYS = {Key::Enter, Key::Escape, Key::Space, Key::Tab,   Key::Backspace, Key::Hash,
                                      Key::F1,    Key::F2,     Key::F3,    Key::F4,    Key::F5,        Key::F6,
                                      Key::F7,    Key::F8,     Key::F9,    Key::F10,   Key::Up,        Key::Down,
                                      Key::Left,  Key::Right,  Key::Y,     Key::N,     Key::Digit1,    Key::Digit2};
// Keys no screen reads, or reads only without these modifiers.
constexpr std::array ODD_KEYS = {Key::PageUp, Key::PageDown, Key::Home,   Key::End,    Key::Minus,
                                 Key::Plus,   Key::Comma,    Key::Period, Key::Slash,  Key::Control,
                                 Key::Alt,    Key::RightShift, Key::Digit0, Key::Digit9, Key::Z};
// Keys the start menu's pages take: players, genders, home ports, yes and
// no, game lengths, the end of a name.
constexpr std::array DIALOGUE_KEYS = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::M,
                                      Key::F,      Key::Y,      Key::N,      Key::A,      Key::B,      Key::C,
                                      Key::D,      Key::E,      Key::Enter,  Key::Enter,  Key::Space,  Key::Y};
constexpr char NAME_CHARACTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_.,#?!+/";

// The options screen's new-game and quit buttons.
constexpr int16_t OPTIONS_NEW_GAME = 0x2004, OPTIONS_QUIT = 0x2005;

bool ends_the_game(const Game& g, const HotspotEntry& e) {
    return g.core.current_screen == SCREEN_OPTIONS && (e.id == OPTIONS_NEW_GAME || e.id == OPTIONS_QUIT);
}

// The map's port squares carry the ids 0x14 + port index.
constexpr int16_t MAP_PORT_SQUARE_FIRST = 0x14;

bool player_is_in_port(const Game& g, int port) {
    const GameHeader& h = g.state.image.header;
    if (h.current_player_index >= PLAYER_COUNT) return false;
    const PlayerRecord& p = g.state.image.player_table[h.current_player_index];
    for (const OfficeRecord& o : p.offices)
        if (o.office_port == port) return true;
    for (const ShipRecord& s : p.ships)
        if (ship_in_use(s) && s.location == port) return true;
    return false;
}

const char* key_name(Key k) {
    static const char* const NAMES[] = {
        "none", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s",
        "t", "u", "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "space", "enter",
        "backspace", "esc", "tab", "#", "-", "+", ",", ".", "/", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8",
        "f9", "f10", "up", "down", "left", "right", "pgup", "pgdn", "home", "end", "lshift", "rshift", "ctrl",
        "alt"};
    const size_t i = size_t(k);
    return i < std::size(NAMES) ? NAMES[i] : "?";
}

}  // namespace

std::string random_name(std::mt19937_64& rng, int longest) {
    if (rng() % 16 == 0) return {};
    std::string name(size_t(rng() % uint64_t(longest)) + 1, ' ');
    for (char& c : name) c = NAME_CHARACTERS[rng() % (sizeof NAME_CHARACTERS - 1)];
    return name;
}

void SoakInput::note(uint64_t frame, const std::string& what) {
    recent_.push_back("at " + std::to_string(frame) + " " + what);
    if (recent_.size() > RECENT_INPUTS) recent_.pop_front();
}

// A press held `hold` frames; the position is the host's 320-wide one, which
// may lie off the screen (the mouse driver keeps the pointer in its range).
void SoakInput::click(uint64_t frame, int x, int y, bool right, uint64_t hold) {
    const uint16_t button = right ? 2 : 1;
    host_.at_frame(frame, [x, y, button](Machine& m) { m.set_mouse(x * 2, y, button); });
    host_.at_frame(frame + hold, [x, y](Machine& m) { m.set_mouse(x * 2, y, 0); });
    note(frame, std::string(right ? "right-click " : "click ") + std::to_string(x) + " " + std::to_string(y) +
                    (hold == HeadlessHost::CLICK_FRAMES ? "" : " held " + std::to_string(hold)));
}

void SoakInput::press(uint64_t frame, Key key, bool shift, Key held) {
    host_.at_frame(frame, [key, shift, held](Machine& m) {
        if (held != Key::None) m.press_key(held);
        if (shift) m.press_key(Key::LeftShift);
        m.press_key(key);
        m.release_key(key);
        if (shift) m.release_key(Key::LeftShift);
        if (held != Key::None) m.release_key(held);
    });
    std::string what = "key ";
    if (held != Key::None) what += std::string(key_name(held)) + "+";
    if (shift) what += "shift+";
    note(frame, what + key_name(key));
}

// A click somewhere inside an enabled entry of the current table.
bool SoakInput::click_hotspot(const Game& g, uint64_t frame) {
    const UiVars& ui = g.ui;
    std::vector<const HotspotEntry*> enabled;
    for (uint16_t i = 0; ui.hotspot_table != nullptr && i < ui.hotspot_table_size; ++i) {
        const HotspotEntry& e = ui.hotspot_table[i];
        if (e.id == 0) break;
        if (e.id > 0 && e.width > 0 && e.height > 0) enabled.push_back(&e);
    }
    if (enabled.empty()) return false;
    const HotspotEntry* chosen = enabled[pick(enabled.size())];
    // On the map most squares only show a port's information; where the
    // player has an office or a ship the square leads on (a left click to the
    // office, a right click to the port menu), so those are chosen more often.
    if (g.core.current_screen == SCREEN_MAP && pick(3) == 0) {
        std::vector<const HotspotEntry*> own;
        for (const HotspotEntry* e : enabled)
            if (e->id >= MAP_PORT_SQUARE_FIRST && e->id < MAP_PORT_SQUARE_FIRST + PORT_COUNT &&
                player_is_in_port(g, e->id - MAP_PORT_SQUARE_FIRST + 1))
                own.push_back(e);
        if (!own.empty()) chosen = own[pick(own.size())];
    }
    // A game that ends is started again, but its set-up and auctions would
    // then take much of the soak: the game's end is chosen more rarely.
    for (int again = 0; again < 8 && ends_the_game(g, *chosen); ++again) chosen = enabled[pick(enabled.size())];
    const HotspotEntry& e = *chosen;
    const int x = std::clamp(int(e.x) + int(pick(e.width)) - ui.hotspot_origin_x, 0, 319);
    const int y = std::clamp(int(e.y) + int(pick(e.height)) - ui.hotspot_origin_y, 0, 199);
    const bool right = pick(6) == 0;
    click(frame, x, y, right, pick(10) == 0 ? 4 + pick(120) : HeadlessHost::CLICK_FRAMES);
    return true;
}

uint64_t SoakInput::feed(const Game& g, uint64_t frame) {
    const uint64_t r = pick(100);
    const uint16_t screen = g.core.current_screen;
    if (screen == SCREEN_START && r < 70) {
        // The set-up is a keyboard dialogue: mostly the keys its pages take,
        // at a typist's pace.
        press(frame, DIALOGUE_KEYS[pick(DIALOGUE_KEYS.size())], false);
        return 2 + pick(28);
    }
    if (screen == SCREEN_AUCTION_RANKING && r < 3) {
        // Random bids keep an auction going; Esc ends it now and then.
        press(frame, Key::Escape, false);
    } else if (r < 50) {
        if (!click_hotspot(g, frame)) press(frame, EXPECTED_KEYS[pick(EXPECTED_KEYS.size())], false);
    } else if (r < 68) {
        press(frame, EXPECTED_KEYS[pick(EXPECTED_KEYS.size())], false);
    } else if (r < 76) {
        press(frame, Key(int(Key::A) + int(pick(36))), pick(4) == 0);  // a letter or digit
    } else if (r < 86) {
        click(frame, int(pick(320)), int(pick(200)), pick(4) == 0, HeadlessHost::CLICK_FRAMES);
    } else if (r < 91) {
        const int x = int(pick(320)), y = int(pick(200));
        host_.at_frame(frame, [x, y](Machine& m) { m.set_mouse(x * 2, y, 0); });
        note(frame, "move " + std::to_string(x) + " " + std::to_string(y));
    } else if (r < 96) {
        const Key k = ODD_KEYS[pick(ODD_KEYS.size())];
        const uint64_t mod = pick(4);
        const Key held = mod == 0 ? Key::Control : mod == 1 ? Key::Alt : Key::None;
        const Key other = pick(2) ? k : EXPECTED_KEYS[pick(EXPECTED_KEYS.size())];
        press(frame, other, mod == 2, held);
    } else {
        // Places off the screen, both buttons at once, a press that is held long.
        const int x = int(pick(400)) - 40, y = int(pick(280)) - 40;
        if (pick(2)) {
            host_.at_frame(frame, [x, y](Machine& m) { m.set_mouse(x * 2, y, 3); });
            host_.at_frame(frame + 6, [x, y](Machine& m) { m.set_mouse(x * 2, y, 0); });
            note(frame, "both buttons " + std::to_string(x) + " " + std::to_string(y));
        } else {
            click(frame, x, y, pick(2) == 0, 20 + pick(400));
        }
    }
    const uint64_t gap = pick(20);
    if (gap < 14) return 2 + pick(28);
    if (gap < 19) return 30 + pick(150);
    return 180 + pick(700);
}
