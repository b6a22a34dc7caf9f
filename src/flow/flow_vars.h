// Variables of the flow subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/records.h"
#include "ui/ui_vars.h"

// One bidder of the opening auctions (one per player in the game, in record order).
struct BidderEntry {
    uint16_t bidder_player = 0;  // offset of the bidder's PlayerRecord
    int32_t budget = 0;          // tenths, for all the auctions of the game
    uint16_t high_bidder = 0;    // 1 while this bidder's bid stands
};

#pragma pack(push, 1)
// One company of the best-companies table, as "QTEIL.PAC" stores it.
struct HallOfFameEntry {
    int32_t final_worth;                          // tenths
    int32_t worth_history[WORTH_HISTORY_YEARS];   // net worth of each game year
    uint8_t company_name[NAME_LENGTH];            // zero-terminated, zero-padded
};
#pragma pack(pop)
static_assert(sizeof(HallOfFameEntry) == 140);
static_assert(offsetof(HallOfFameEntry, worth_history) == 4);
static_assert(offsetof(HallOfFameEntry, company_name) == 124);

constexpr int HALL_OF_FAME_ENTRIES = 8;
using HallOfFame = std::array<HallOfFameEntry, HALL_OF_FAME_ENTRIES>;
constexpr size_t HALL_OF_FAME_SIZE = sizeof(HallOfFame);  // the image of "QTEIL.PAC"
static_assert(HALL_OF_FAME_SIZE == 1120);

// The table used when "QTEIL.PAC" is missing.
const HallOfFame& builtin_hall_of_fame();

struct FlowVars {
    // The logo's two counters: A moves the descending part, B the rising part.
    uint16_t logo_descending_step = 0;
    uint16_t logo_rising_step = 0;

    std::array<BidderEntry, 4> bidders{};

    // The best companies of all games; start-up reads "QTEIL.PAC" over it.
    HallOfFame hall_of_fame = builtin_hall_of_fame();

    // The best-voyages screen: its buttons and the record shown (0 to 6).
    std::array<HotspotEntry, 3> records_hotspots{};
    uint16_t records_page = 0;
    // The ranking's one hotspot, the whole screen.
    std::array<HotspotEntry, 2> ranking_hotspots{};
};
