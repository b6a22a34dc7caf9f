// Variables of the flow subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

// One bidder of the opening auctions (one per player in the game, in record order).
struct BidderEntry {
    uint16_t bidder_player = 0;  // offset of the bidder's PlayerRecord
    int32_t budget = 0;          // tenths, for all the auctions of the game
    uint16_t high_bidder = 0;    // 1 while this bidder's bid stands
};

struct FlowVars {
    // The logo's two counters: A moves the descending part, B the rising part.
    uint16_t logo_descending_step = 0;
    uint16_t logo_rising_step = 0;

    std::array<BidderEntry, 4> bidders{};
};
