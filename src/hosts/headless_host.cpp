// The headless host: a virtual clock that moves only when the program waits,
// and input that a script scheduled by frame.
#include "hosts/headless_host.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/opl_chip.h"

using platform::Key;
using platform::Machine;

HeadlessHost::HeadlessHost() : program_path_("SEALANES.EXE") {}

// Trailing slashes go first, so that rfind finds the separator before the directory's own name:
// "data/GR_VESK/" gives "data\SEALANES.EXE", and a bare "GR_VESK" gives "SEALANES.EXE".
void HeadlessHost::set_data_directory(const std::string& data_dir) {
    std::string dir = data_dir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    size_t slash = dir.rfind('/');
    std::string path;
    if (slash == std::string::npos)
        path = "SEALANES.EXE";
    else
        path = dir.substr(0, slash + 1) + "SEALANES.EXE";
    std::replace(path.begin(), path.end(), '/', '\\');
    program_path_ = path;
}

// ---- the script ------------------------------------------------------------------

void HeadlessHost::at_frame(uint64_t frame, std::function<void(Machine&)> action) {
    // A multimap keeps equal keys in the order of insertion, so actions of one frame run in the
    // order they were scheduled.
    actions_.emplace(frame, std::move(action));
    // The new action may come before the one next_action_ns_ was set for; without this, wait_until
    // would run past it.
    actions_changed();
}

void HeadlessHost::key_at(uint64_t frame, Key key, bool shift) {
    at_frame(frame, [this, key, shift](Machine& m) {
        // Queued rather than pressed at once, so that a key due while a long text still waits
        // comes out after that text.
        typing_.push_back({key, shift});
        feed_keys(m);
    });
}

void HeadlessHost::type_at(uint64_t frame, const std::string& text) {
    at_frame(frame, [this, text](Machine& m) {
        for (char c : text) {
            TypedKey k{Key::None, false};
            if (key_for_char(c, &k.key, &k.shift)) typing_.push_back(k);
        }
        feed_keys(m);
    });
}

void HeadlessHost::click_at(uint64_t frame, int x320, int y, bool right) {
    uint16_t button = right ? 2 : 1;
    at_frame(frame, [this, x320, y, button](Machine& m) {
        mouse_x_ = x320 * 2;
        mouse_y_ = y;
        mouse_buttons_ = button;
        m.set_mouse(mouse_x_, mouse_y_, mouse_buttons_);
    });
    // The release uses the mouse position of its own moment: a click at frame 10 lets go at frame
    // 14, and a move at frame 12 keeps the button down, which makes a drag.
    at_frame(frame + CLICK_FRAMES, [this](Machine& m) {
        mouse_buttons_ = 0;
        m.set_mouse(mouse_x_, mouse_y_, mouse_buttons_);
    });
}

void HeadlessHost::move_at(uint64_t frame, int x320, int y) {
    at_frame(frame, [this, x320, y](Machine& m) {
        mouse_x_ = x320 * 2;
        mouse_y_ = y;
        m.set_mouse(mouse_x_, mouse_y_, mouse_buttons_);
    });
}

void HeadlessHost::quit_at(uint64_t frame) {
    at_frame(frame, [](Machine& m) { m.request_quit(); });
}

void HeadlessHost::capture_audio(bool on, int sample_rate) {
    audio_on_ = on;
    audio_rate_ = sample_rate;
}

// Keys go into the BIOS buffer as it has room, so that a long text is not
// cut off by the buffer's 15 keys; later keys wait behind the text.
void HeadlessHost::feed_keys(Machine& m) {
    // Room is checked for each key, and what is left over goes in on a later pump. Shift is down
    // only around its own key, so that the next one is not shifted as well.
    while (!typing_.empty() && m.keys_waiting() < Machine::KEY_BUFFER_KEYS) {
        TypedKey k = typing_.front();
        typing_.pop_front();
        if (k.shift) m.press_key(Key::LeftShift);
        m.press_key(k.key);
        m.release_key(k.key);
        if (k.shift) m.release_key(Key::LeftShift);
    }
}

// ---- platform::Host ----------------------------------------------------------------

// The first action's time, kept: the machine pumps after every wait.
void HeadlessHost::actions_changed() {
    next_action_ns_ = actions_.empty() ? UINT64_MAX : platform::retrace_start_ns(actions_.begin()->first);
}

void HeadlessHost::wait_until(uint64_t t_ns) {
    // The wait may end early: asked for 50 with an action due at 30, the clock stops at 30 so that
    // the action runs on time. The maximum keeps the clock from going backwards when the target
    // has already passed.
    uint64_t target = std::min(t_ns, next_action_ns_);
    now_ = std::max(now_, target);
}

void HeadlessHost::pump_input(Machine& machine) {
    // Due once the clock reaches the start of the action's frame.
    while (next_action_ns_ <= now_) {
        // The entry leaves the map and next_action_ns_ is renewed before the call, because an
        // action may itself use at_frame. The node keeps the function alive while it runs.
        auto node = actions_.extract(actions_.begin());
        actions_changed();
        node.mapped()(machine);
    }
    feed_keys(machine);
}

void HeadlessHost::on_retrace(Machine& machine, uint64_t frame) {
    frames_ = frame + 1;
    if (!audio_on_) return;
    if (platform::FmSynth* synth = machine.opl().synth()) {
        synth->render_until(now_, audio_rate_, audio_);
    } else {
        // Without a synth the track is silence of the right length. The count runs from time zero,
        // so rounding does not add up: half a second at 44100 Hz is 22050 samples.
        size_t due = size_t(now_ * uint64_t(audio_rate_) / platform::NS_PER_SECOND);
        if (audio_.size() < due) audio_.resize(due, 0);
    }
}

// ---- script key names ----------------------------------------------------------------

bool key_for_char(char c, Key* key, bool* shift) {
    // A character's index is its digit: '!' at 1 is Shift+1. The '#' at 3 only holds its place,
    // since the chain below catches it earlier as Key::Hash without Shift.
    static const char SHIFTED_DIGITS[] = ")!@#$%^&*(";
    *shift = false;
    unsigned char u = static_cast<unsigned char>(c);
    if (std::islower(u))
        *key = Key(int(Key::A) + (c - 'a'));
    else if (std::isupper(u))
        *key = Key(int(Key::A) + (c - 'A')), *shift = true;
    else if (std::isdigit(u))
        *key = Key(int(Key::Digit0) + (c - '0'));
    else if (c == '#')
        *key = Key::Hash;
    else if (c == ' ')
        *key = Key::Space;
    else if (c == '-')
        *key = Key::Minus;
    else if (c == '_')
        *key = Key::Minus, *shift = true;
    else if (c == '+')
        *key = Key::Plus;
    else if (c == ',')
        *key = Key::Comma;
    else if (c == '.')
        *key = Key::Period;
    else if (c == '/')
        *key = Key::Slash;
    else if (c == '?')
        *key = Key::Slash, *shift = true;
    else if (const char* p = c ? std::strchr(SHIFTED_DIGITS, c) : nullptr) {
        *key = Key(int(Key::Digit0) + int(p - SHIFTED_DIGITS));
        *shift = true;
    } else {
        // A zero character ends here too: strchr would find the string's terminator at index 10,
        // hence the test before it.
        return false;
    }
    return true;
}

bool key_by_name(const std::string& name_in, Key* key, bool* shift) {
    std::string name = name_in;
    bool shifted = false;
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // A bare "shift+" is not cut and ends as unknown. The name is cut along with its lower-case
    // copy because single characters need their case.
    if (lower.starts_with("shift+") && lower.size() > 6) {
        shifted = true;
        name = name.substr(6);
        lower = lower.substr(6);
    }
    static const std::pair<const char*, Key> NAMES[] = {
        {"tab", Key::Tab},
        {"enter", Key::Enter},
        {"return", Key::Enter},
        {"space", Key::Space},
        {"esc", Key::Escape},
        {"escape", Key::Escape},
        {"backspace", Key::Backspace},
        {"up", Key::Up},
        {"down", Key::Down},
        {"left", Key::Left},
        {"right", Key::Right},
        {"pgup", Key::PageUp},
        {"pgdn", Key::PageDown},
        {"home", Key::Home},
        {"end", Key::End},
        {"f1", Key::F1},
        {"f2", Key::F2},
        {"f3", Key::F3},
        {"f4", Key::F4},
        {"f5", Key::F5},
        {"f6", Key::F6},
        {"f7", Key::F7},
        {"f8", Key::F8},
        {"f9", Key::F9},
        {"f10", Key::F10},
        {"hash", Key::Hash},
    };
    for (const auto& [n, k] : NAMES) {
        if (lower == n) {
            *key = k;
            *shift = shifted;
            return true;
        }
    }
    // Unlike the table's names, single characters are matched by case: "A" brings its own Shift,
    // and "shift+a" gets it from the prefix.
    if (name.size() == 1 && key_for_char(name[0], key, shift)) {
        *shift = *shift || shifted;
        return true;
    }
    return false;
}
