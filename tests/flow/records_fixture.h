// Fixtures of the best-voyages and ranking tests: the sample pictures, fonts
// and texts (some reworded), a plain newspaper page, song 6, the display,
// the timer tick and the mouse.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "flow/fixture.h"

using Texts = std::map<uint16_t, std::string>;

constexpr uint8_t NEWS_PAPER = 0x60;  // the fixture newspaper's one colour

struct RecordsRig : FlowRig {
    explicit RecordsRig(const Texts& reworded = {});
    // The shown page, row after row.
    std::vector<uint8_t> shown() const;
    // Schedules a copy of the shown page at `frame`.
    void shoot_at(uint64_t frame);
    std::map<uint64_t, std::vector<uint8_t>> shots;
};

int line_width(const std::string& text);
// The first and last x in row band [y, y + 9) where `pic` differs from `ground`.
std::pair<int, int> drawn_extent(const std::vector<uint8_t>& pic, const std::vector<uint8_t>& ground, int y);
// Timer ticks to frames of the vertical retrace.
uint64_t frames_for_ticks(double ticks);
