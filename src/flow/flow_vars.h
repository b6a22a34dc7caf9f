// Variables of the flow subsystem, gathered into struct Game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/ui2_vars.h"
#include "state/records.h"
#include "ui/ui_vars.h"

// One bidder of the opening auctions (one per player in the game, in record order).
struct BidderEntry {
    uint16_t bidder_player = 0;  // offset of the bidder's PlayerRecord
    int32_t budget = 0;          // tenths, for all the auctions of the game
    uint16_t high_bidder = 0;    // 1 while this bidder's bid stands
};

// "GAM.PAC": ten save slots of 10 bytes (the name, zero-padded) and a reserved entry.
constexpr int SAVE_SLOTS = 10;
constexpr int SAVE_SLOT_BYTES = 10;
constexpr int SAVE_NAME_LIST_SIZE = 110;
constexpr int AUCTION_SLOT_COUNT = 10;  // five ambient, the auctioneer, four gestures
constexpr int OPTIONS_SLOT_COUNT = 3;
constexpr int AUCTION_HOTSPOTS = 5;   // four bidder buttons, the end
constexpr int OPTIONS_HOTSPOTS = 19;  // eight buttons, ten save names, the end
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

    // Opening auctions.
    uint16_t auction_bid_made = 0;
    uint16_t idle_remarks_said = 0;  // auctioneer's calls since the start or the last bid
    std::array<HotspotEntry, AUCTION_HOTSPOTS> auction_hotspots{};
    std::array<AnimationSlot, AUCTION_SLOT_COUNT> auction_slots{};

    // Options screen and saved games.
    uint16_t options_caller_flag = 0;  // 1 while a dialogue of the start menu or the game's end
    uint16_t save_name_cursor = 0;     // 1-based cursor position while a name is typed
    std::array<uint8_t, SAVE_NAME_LIST_SIZE> save_name_list{};
    std::array<HotspotEntry, OPTIONS_HOTSPOTS> options_hotspots{};
    std::array<AnimationSlot, OPTIONS_SLOT_COUNT> options_slots{};
    // A game was set up or loaded in this run: only then is there one to save.
    bool game_in_progress = false;
    // The best companies of all games; start-up reads "QTEIL.PAC" over it.
    HallOfFame hall_of_fame = builtin_hall_of_fame();

    // The best-voyages screen: its buttons and the record shown (0 to 6).
    std::array<HotspotEntry, 3> records_hotspots{};
    uint16_t records_page = 0;
    // The ranking's one hotspot, the whole screen.
    std::array<HotspotEntry, 2> ranking_hotspots{};

    // The balance book: its buttons, and the choices kept for the whole run.
    std::array<HotspotEntry, 8> balance_hotspots{};
    uint16_t ranking_as_numbers = 0;  // 0 bars, 1 amounts
    uint16_t ranking_with_best = 0;   // 1 mixes in the best companies
    uint16_t office_page_cursor = 0;  // the office slot the offices page looks at next
};
