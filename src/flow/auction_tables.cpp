// The auction's fixed tables: the ships put up, the bidder buttons and the
// animation slots of "VERANI.PAC".
#include "flow/auction.h"

namespace {

// Holds the starting values that run_ship_auction copies into the flow state for each auction, so
// changes made during play do not reach these tables. Hotspots and slots are addressed by
// position, which ties their order to the bidder numbers and to AUCTIONEER_SLOT. The frame lists
// each close with END and one further byte.
constexpr uint8_t END = 0x80;
// This must stay below GESTURE_OVER_DELAY (8), or a gesture would be taken off the list while its
// frames still play.
constexpr uint16_t FRAME_DELAY = 3;

constexpr AnimationSequence seq(uint16_t x, uint16_t y, std::span<const uint8_t> frames) {
    return {screen_pos(x, y), frames, FRAME_DELAY};
}

constexpr uint8_t SAILOR_A[] = {8, 9, 9, 9, 9, 9, 9, 9, 9, 8, END, 3};
constexpr uint8_t SAILOR_B[] = {8, 9, 9, 8, 8, 8, 9, 9, 8, 8, END, 2};
constexpr uint8_t CLERK_A[] = {6, 6, 6, 7, 7, 6, 7, 6, 7, 6, END, 4};
constexpr uint8_t CLERK_B[] = {7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, END, 3};
constexpr uint8_t LAMP_A[] = {10, 11, 12, 12, 12, 12, 12, 12, 11, 10, END, 3};
constexpr uint8_t LAMP_B[] = {10, 11, 12, 12, 11, 10, END, 2};
constexpr uint8_t CLOCK[] = {25, 26, 27, 27, 27, 27, 27, 27, 27, 26, 25, 28, 25, 25, END, 31};
constexpr uint8_t CAT[] = {4, 5, 4, 5, 4, 5, 4, 4, 5, 4, 5, 4, END, 5};
constexpr uint8_t AUCTIONEER[] = {31, 32, 33, 34, 32, 33, 34, 32, 31, 34, 32, 33, 31, 34, 31,
                                  32, 34, 31, 32, 33, 31, 34, 31, 33, 32, 34, 31, 32, END, 47};
constexpr uint8_t GESTURE_1[] = {15, 14, 13, 13, 14, 15, END, 15};
constexpr uint8_t GESTURE_2[] = {18, 17, 16, 16, 17, 18, END, 15};
constexpr uint8_t GESTURE_3[] = {21, 20, 19, 19, 20, 21, END, 15};
constexpr uint8_t GESTURE_4[] = {24, 23, 22, 22, 23, 24, END, 15};

}  // namespace

// The order decides what a small game sees: two players get only the first entries of yards 1 and
// 2.
const std::array<AuctionShipSlot, AUCTION_SHIP_SLOT_COUNT> auction_ship_slots = {{
    {1, 1}, {2, 1}, {4, 1}, {3, 2}}};

// The ids of -1 and widths of 0 last until draw_bidder_buttons fills them in. The label texts are
// BIDDER_TEXT_BASE + 1 to + 4, in button order.
const std::array<HotspotEntry, AUCTION_HOTSPOTS> AUCTION_HOTSPOT_TABLE = {{
    {-1, 44, 180, 0, 10, 0x399, 1},
    {-1, 180, 180, 0, 10, 0x39A, 1},
    {-1, 44, 190, 0, 10, 0x39B, 1},
    {-1, 180, 190, 0, 10, 0x39C, 1},
    {0, 0, 0, 0, 0, 0, 0},
}};

// Slot 5 must be the auctioneer, and slots 6 to 9 the gestures of bidders 1 to 4, since
// take_bid_of_bidder finds them by adding to AUCTIONEER_SLOT.
const std::array<AnimationSlot, AUCTION_SLOT_COUNT> AUCTION_SLOTS = {
    make_animation_slot(40, 0, {seq(9, 81, SAILOR_A), seq(9, 81, SAILOR_B)}),
    make_animation_slot(25, 0, {seq(105, 86, CLERK_A), seq(105, 86, CLERK_B)}),
    make_animation_slot(20, 0, {seq(140, 92, LAMP_A), seq(140, 92, LAMP_B)}),
    make_animation_slot(70, 0, {seq(73, 47, CLOCK)}),
    make_animation_slot(12, 0, {seq(66, 76, CAT)}),
    make_animation_slot(0, 0, {seq(134, 54, AUCTIONEER)}),
    make_animation_slot(0, 0, {seq(46, 104, GESTURE_1)}),
    make_animation_slot(0, 0, {seq(98, 99, GESTURE_2)}),
    make_animation_slot(0, 0, {seq(214, 100, GESTURE_3)}),
    make_animation_slot(0, 0, {seq(285, 144, GESTURE_4)}),
};
