// The opening auctions: one modal auction per player of a new game, the
// yards' used ships put up one after the other.
#pragma once

#include <array>
#include <cstdint>

#include "game.h"
#include "state/records.h"

// A used ship put up: its yard (1-based, as shipyard_table numbers them) and
// its entry of the yard's list (1-based).
struct AuctionShipSlot {
    uint8_t yard;
    uint8_t entry;
};
constexpr size_t AUCTION_SHIP_SLOT_COUNT = 4;
extern const std::array<AuctionShipSlot, AUCTION_SHIP_SLOT_COUNT> auction_ship_slots;

extern const std::array<HotspotEntry, AUCTION_HOTSPOTS> AUCTION_HOTSPOT_TABLE;
extern const std::array<AnimationSlot, AUCTION_SLOT_COUNT> AUCTION_SLOTS;

constexpr size_t AUCTIONEER_SLOT = 5;
constexpr size_t GESTURE_ENTRY = 6;  // of animation_list; 0 while no gesture plays
constexpr uint16_t BIDDER_TEXT_BASE = 0x398;  // + k: label and id of bidder k (1 to 4)
constexpr int32_t BID_STEP = 2000;

// One auction of `ship`; returns when nine calls passed without a new bid, or on Esc.
void run_ship_auction(Game& g, ShipTemplate& ship);
// One pass of the auction's frame loop; false once the auction is over.
bool continue_ship_auction(Game& g);
// Raises money_amount by a step and returns 1 when `budget` covers the new
// price; otherwise returns 0 and changes nothing.
uint16_t try_raise_bid(Game& g, int32_t budget);
void announce_bid(Game& g);
void say_auction_text(Game& g, uint16_t text);
void take_bid_of_bidder_1(Game& g);
void take_bid_of_bidder_2(Game& g);
void take_bid_of_bidder_3(Game& g);
void take_bid_of_bidder_4(Game& g);
void mark_high_bidder(Game& g, uint16_t clicked_id);
void draw_bidder_buttons(Game& g);
// The ship to the first high bidder, paid from his budget; with no bid it stays.
void hand_over_auctioned_ship(Game& g, ShipTemplate& ship);
