// A player at the keyboard and mouse of the running program: a queue of
// steps, each run on the virtual clock until it is done. A step may look at
// what the screen shows and put the steps of its decision in front of the
// queue; the game's state is only ever read.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/rig.h"

class ScriptedPlayer {
public:
    using Step = std::function<bool()>;  // true once done

    explicit ScriptedPlayer(Rig& rig) : rig_(rig) {}

    // The first poll; steps run from then on, every POLL_FRAMES frames.
    void start(uint64_t frame);
    void then(Step step) { steps_.push_back(std::move(step)); }
    // Steps that come before everything still queued, in their order.
    void first(std::vector<Step> steps);

    Step click(int x, int y, bool right = false, int gap = 24);
    Step key(const std::string& name, int gap = 24);
    Step type(const std::string& text, int gap = 24);
    Step pause(int frames);
    Step until(std::function<bool()> seen, int limit, std::string what);
    // A click on the shown screen's hotspot `id` (a menu line by its item,
    // scrolling the menu to it); it fails when the screen never shows it.
    Step choose(int16_t id, bool right = false, int gap = 16, int limit = 400);
    // The same for the item the screen shows at the time the step runs.
    Step choose_of(std::function<int16_t()> id_of, bool right = false, int gap = 16, int limit = 400);
    Step call(std::function<void()> f) {
        return [f] {
            f();
            return true;
        };
    }

    bool shows(int16_t id) const;  // whether the hotspot is on screen now
    uint16_t screen() const { return rig_.g.core.current_screen; }
    uint64_t frame() const { return rig_.m.frame_number(); }
    void fail(const std::string& why);

    std::set<uint16_t> screens_seen;
    std::string failure;
    std::function<void()> on_poll;  // the checks, each poll
    static constexpr int POLL_FRAMES = 2;
    // Pictures: the failure's, and while `shooting`, one of each screen reached.
    std::string shot_dir;
    bool shooting = false;
    void shot(const std::string& name) { write_png(shot_dir + "/" + std::to_string(++shots_) + "-" + name + ".png", rig_.m); }

private:
    void poll();
    const HotspotEntry* entry(int16_t id) const;
    std::vector<uint8_t> looks() const;

    Rig& rig_;
    std::deque<Step> steps_;
    size_t inserted_ = 0;
    uint16_t shot_screen_ = 0;
    int shots_ = 0;  // steps the running step put in front
};
