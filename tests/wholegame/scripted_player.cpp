/*
 * Drives the program from callbacks on the host's frame clock: poll runs queued steps until one is
 * unfinished, then books itself again. The step makers return closures that keep their progress in
 * shared state and send input for the next frame; later polls use the frame count, the hotspot
 * table or the bytes from looks to tell whether a step is done. A failure empties the queue, asks
 * the program to quit and ends the polling.
 */
#include "wholegame/scripted_player.h"

#include <memory>

#include "ui/menu.h"

void ScriptedPlayer::start(uint64_t frame) {
    rig_.host.at_frame(frame, [this](platform::Machine&) { poll(); });
}

// Pushed in reverse so that they end up in their given order; the count tells poll how far back an
// unfinished step must go.
void ScriptedPlayer::first(std::vector<Step> steps) {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) steps_.push_front(std::move(*it));
    inserted_ += steps.size();
}

// Only the first reason is kept, with the frame and screen where it arose.
void ScriptedPlayer::fail(const std::string& why) {
    if (failure.empty()) failure = why + " (frame " + std::to_string(frame()) + ", screen " + std::to_string(screen()) + ")";
    steps_.clear();
    if (!shot_dir.empty()) write_png(shot_dir + "/failure.png", rig_.m);
    rig_.m.request_quit();
}

void ScriptedPlayer::poll() {
    screens_seen.insert(screen());
    // A picture of each screen the player comes to, once it is drawn.
    if (!shot_dir.empty() && shooting && screen() != shot_screen_) {
        shot_screen_ = screen();
        const std::string file = shot_dir + "/" + std::to_string(++shots_) + "-screen-" + std::to_string(screen()) + ".png";
        rig_.host.at_frame(frame() + 40, [this, file](platform::Machine& m) { write_png(file, m); });
    }
    if (on_poll) on_poll();
    // Steps that finish at once let the next one run in the same poll.
    while (!steps_.empty() && failure.empty()) {
        // Moved out of the queue before it runs, because the step may call fail, which clears the
        // queue and would destroy a closure still running in it.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        inserted_ = 0;
        if (step()) continue;
        // Not done: it comes again after the steps it put in front.
        if (failure.empty()) steps_.insert(steps_.begin() + std::ptrdiff_t(inserted_), std::move(step));
        break;
    }
    if (failure.empty()) rig_.host.at_frame(frame() + POLL_FRAMES, [this](platform::Machine&) { poll(); });
}

namespace {

// Done once `gap` frames have passed since the step first ran.
ScriptedPlayer::Step after(ScriptedPlayer& p, int gap, std::function<void()> act) {
    // Shared by all copies of the step; 0 means not yet run. With a gap of 24, a step first run at
    // frame 100 is done at 124.
    auto due = std::make_shared<uint64_t>(0);
    return [&p, gap, act, due] {
        if (*due == 0) {
            act();
            *due = p.frame() + uint64_t(gap);
        }
        return p.frame() >= *due;
    };
}

}  // namespace

ScriptedPlayer::Step ScriptedPlayer::click(int x, int y, bool right, int gap) {
    return after(*this, gap, [this, x, y, right] {
        rig_.host.click_at(frame() + 1, x, y, right);
    });
}

ScriptedPlayer::Step ScriptedPlayer::key(const std::string& name, int gap) {
    return after(*this, gap, [this, name] {
        platform::Key k;
        bool shift = false;
        if (!key_by_name(name, &k, &shift)) return fail("no key " + name);
        rig_.host.key_at(frame() + 1, k, shift);
    });
}

// The gap counts from the start of the typing, so it has to cover the whole text.
ScriptedPlayer::Step ScriptedPlayer::type(const std::string& text, int gap) {
    return after(*this, gap, [this, text] { rig_.host.type_at(frame() + 1, text); });
}

ScriptedPlayer::Step ScriptedPlayer::pause(int frames) {
    return after(*this, frames, [] {});
}

ScriptedPlayer::Step ScriptedPlayer::until(std::function<bool()> seen, int limit, std::string what) {
    auto give_up = std::make_shared<uint64_t>(0);
    return [this, seen, limit, what, give_up] {
        if (*give_up == 0) *give_up = frame() + uint64_t(limit);
        // Tested before the limit, so a condition that comes true on the last poll still counts.
        if (seen()) return true;
        if (frame() >= *give_up) fail("never saw " + what);
        return false;
    };
}

// The result points into the live table, so use it within the same poll. The table ends at its
// size or at the first id 0.
const HotspotEntry* ScriptedPlayer::entry(int16_t id) const {
    const UiVars& ui = rig_.g.ui;
    if (ui.hotspot_table == nullptr) return nullptr;
    for (uint16_t i = 0; i < ui.hotspot_table_size && ui.hotspot_table[i].id != 0; ++i)
        if (ui.hotspot_table[i].id == id) return &ui.hotspot_table[i];
    return nullptr;
}

bool ScriptedPlayer::shows(int16_t id) const { return entry(id) != nullptr; }

ScriptedPlayer::Step ScriptedPlayer::choose(int16_t id, bool right, int gap, int limit) {
    return choose_of([id] { return id; }, right, gap, limit);
}

// What a click on a menu or a button changes: the screen, the menu, the
// speaker's text or an amount shown.
std::vector<uint8_t> ScriptedPlayer::looks() const {
    const Game& g = rig_.g;
    std::vector<uint8_t> v;
    auto add = [&v](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        v.insert(v.end(), b, b + n);
    };
    add(&g.core.current_screen, sizeof g.core.current_screen);
    add(&g.core.message_text, sizeof g.core.message_text);
    add(&g.ui.scene.menu_scroll, sizeof g.ui.scene.menu_scroll);
    // The list is taken to its full capacity; one that appears or goes changes the length, which
    // also counts as a difference.
    if (g.ui.scene.menu_list != nullptr) add(g.ui.scene.menu_list, sizeof(uint16_t) * g.ui.scene.menu_capacity);
    for (const TextArg* t : {&g.ui.text_arg_i, &g.ui.text_arg_j, &g.ui.text_arg_m}) add(t->data(), t->size());
    add(&g.state.current_ship, sizeof g.state.current_ship);
    return v;
}

ScriptedPlayer::Step ScriptedPlayer::choose_of(std::function<int16_t()> id_of, bool right, int gap, int limit) {
    struct State {
        uint64_t give_up = 0, busy_until = 0;
        int clicks = 0;
        std::vector<uint8_t> before;
    };
    auto st = std::make_shared<State>();
    return [this, id_of, right, gap, limit, st] {
        if (st->give_up == 0) st->give_up = frame() + uint64_t(limit);
        if (frame() < st->busy_until) return false;
        const int16_t id = id_of();
        // A click the screen took changes what it shows; one it dropped (while
        // it was redrawn) is clicked again.
        if (st->clicks > 0 && (st->clicks >= 3 || looks() != st->before || !shows(id))) return true;
        const UiVars& ui = rig_.g.ui;
        auto click_on = [&](const HotspotEntry& e, bool r) {
            // The middle of the hotspot, moved by the table's origin: x 40, width 20 and origin 8
            // give 58.
            const int x = e.x + ui.hotspot_origin_x + e.width / 2, y = e.y + ui.hotspot_origin_y + e.height / 2;
            rig_.host.click_at(frame() + 1, x, y, r);
        };
        if (const HotspotEntry* e = entry(id)) {
            // Recorded just before the click, so the check after `gap` frames sees what changed
            // since. After three clicks the step counts as done even if nothing did.
            st->before = looks();
            click_on(*e, right);
            ++st->clicks;
            st->busy_until = frame() + uint64_t(gap);
            return false;
        }
        // A menu item out of sight: the arrow towards it.
        const UiSceneVars& sc = ui.scene;
        if (sc.menu_list != nullptr) {
            for (uint16_t i = 0; i < sc.menu_capacity && sc.menu_list[i] != 0; ++i) {
                if (sc.menu_list[i] != uint16_t(id)) continue;
                // Items before menu_scroll lie above the visible part: with a scroll of 5, the
                // item at index 2 needs the up arrow.
                const HotspotEntry* arrow = entry(i < sc.menu_scroll ? MENU_UP_ID : MENU_DOWN_ID);
                if (arrow != nullptr) {
                    click_on(*arrow, false);
                    // An arrow click does not add to clicks, so the step cannot finish before the
                    // item itself is clicked.
                    st->busy_until = frame() + 30;
                    return false;
                }
            }
        }
        // Reached only when neither the item nor an arrow towards it could be clicked in this
        // poll.
        if (frame() >= st->give_up) fail("no hotspot " + std::to_string(id));
        return false;
    };
}
