// The soak's random input: clicks on the current screen's hotspots, the keys
// the screens read, and keys, places and button presses no screen expects.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "game.h"
#include "hosts/headless_host.h"

// Typed into the set-up's name fields: a little past what each field takes.
constexpr int NAME_TYPED_LIMIT = 12;
constexpr int COMPANY_TYPED_LIMIT = 17;

// A name of up to `longest` characters, now and then an empty one, drawn from
// letters, digits, spaces and punctuation.
std::string random_name(std::mt19937_64& rng, int longest);

class SoakInput {
public:
    SoakInput(std::mt19937_64& rng, HeadlessHost& host) : rng_(rng), host_(host) {}

    // Feeds one random input at `frame` chosen from what the game shows;
    // returns the frames to wait before the next one.
    uint64_t feed(const Game& g, uint64_t frame);

    // The last inputs fed, oldest first, for a fault's report.
    const std::deque<std::string>& recent() const { return recent_; }
    void note(uint64_t frame, const std::string& what);

private:
    uint64_t pick(uint64_t n) { return rng_() % n; }
    void click(uint64_t frame, int x, int y, bool right, uint64_t hold);
    void press(uint64_t frame, platform::Key key, bool shift, platform::Key held = platform::Key::None);
    bool click_hotspot(const Game& g, uint64_t frame);

    std::mt19937_64& rng_;
    HeadlessHost& host_;
    std::deque<std::string> recent_;
};
