// The opening auctions on the virtual clock: the calls, the bids and their
// refusals, Esc, clicks during a gesture and the hand-over.
#include <gtest/gtest.h>

#include <set>

#include "flow/auction.h"
#include "flow/game_flow.h"
#include "flow/rooms_fixture.h"
#include "ui/context.h"
#include "ui/text.h"

namespace {

constexpr Click BIDDER_1{50, 184}, BIDDER_2{186, 184};

// Returns the text up to its '#' end mark. Without a mark, find gives npos and substr keeps the
// whole text.
std::string text_of(Game& g, uint16_t number) {
    const std::span<const uint8_t> b = text_bytes(g, number);
    std::string s(b.begin(), b.end());
    return s.substr(0, s.find('#'));
}

struct Auction : RoomRig {
    // A reference into the game image, so a test that changes the value or name changes what the
    // auction itself reads.
    ShipTemplate& ship() { return shipyard_record(g.state.image, 1).used_ships[0]; }
    // What each pass leaves: the calls said so far, with the idle ticks at each new one.
    std::vector<uint16_t> call_ticks;
    uint16_t end_ticks = 0;
    // Must be called before run(), since it only places one callback on each of the coming frames
    // and the auction then plays through them. A rise in idle_remarks_said records the idle ticks
    // of that frame. A fall means the count began again, so the list is emptied and ends up
    // holding only the calls after the last bid.
    void watch_calls(uint64_t frames) {
        const uint64_t from = m.frame_number();
        for (uint64_t f = from; f < from + frames; ++f)
            host.at_frame(f, [this](platform::Machine&) {
                if (g.flow.idle_remarks_said > call_ticks.size()) call_ticks.push_back(g.core.idle_ticks);
                if (g.flow.idle_remarks_said < call_ticks.size()) call_ticks.clear();  // a bid restarted them
            });
    }
    // The expected code is -1 when the auction returns normally and 1 when it ends the program.
    // The idle ticks are kept straight afterwards, as the moment the auction ended.
    int run() {
        const int code = exit_code_of([&] { run_ship_auction(g, ship()); });
        end_ticks = g.core.idle_ticks;
        return code;
    }
};

TEST(Auction, TheOpeningPriceIsHalfTheValueAndABidNeedsTheWholeStep) {
    struct Case {
        int32_t budget;
        uint16_t taken;
        int32_t price_after;
    };
    // Bids are in tenths, so a ship worth 3500 opens at 3500 * 5 = 17500, half its value. The next
    // bid is 19500: a budget of 19499 is refused and leaves the price alone, while exactly 19500
    // is enough. A large budget still raises the price by one step only, and a negative one is
    // refused.
    const std::vector<Case> cases = {{19499, 0, 17500}, {19500, 1, 19500}, {-1, 0, 17500}, {120000, 1, 19500}};
    for (const Case& c : cases) {
        Auction r;
        r.g.state.money_amount = 3500 * 5;
        EXPECT_EQ(try_raise_bid(r.g, c.budget), c.taken) << c.budget;
        EXPECT_EQ(r.g.state.money_amount, c.price_after) << c.budget;
    }
    Auction r;
    r.ship().ship_value = 3500;
    r.schedule({key("esc")});
    ASSERT_EQ(r.run(), -1);
    EXPECT_EQ(r.g.state.money_amount, 17500);
}

TEST(Auction, WithoutABidNineCallsComeAndTheShipStays) {
    Auction r;
    const ShipTemplate before = r.ship();
    r.watch_calls(4000);
    ASSERT_EQ(r.run(), -1);
    // The first call comes at 112 idle ticks, the second at 160, and the rest follow 80 apart up
    // to 720. One tick of slack is allowed because the watcher looks once a frame.
    const std::vector<uint16_t> due = {112, 160, 240, 320, 400, 480, 560, 640, 720};
    ASSERT_EQ(r.call_ticks.size(), due.size());
    for (size_t k = 0; k < due.size(); ++k) {
        EXPECT_GE(r.call_ticks[k], due[k]) << k;
        EXPECT_LE(r.call_ticks[k], due[k] + 1) << k;
    }
    EXPECT_LE(r.end_ticks, 722);
    EXPECT_EQ(r.g.flow.auction_bid_made, 0);
    for (const BidderEntry& b : r.g.flow.bidders) EXPECT_EQ(b.high_bidder, 0);
    // With no high bidder the hand-over must leave the offered ship as it was, which the compare
    // checks byte for byte.
    hand_over_auctioned_ship(r.g, r.ship());
    EXPECT_EQ(std::memcmp(&before, &r.ship(), sizeof before), 0);
}

TEST(Auction, ABidRestartsTheCallsFromTheFirstAfterBidText) {
    Auction r;
    r.schedule({click(BIDDER_2)}, 0);
    r.watch_calls(4000);
    ASSERT_EQ(r.run(), -1);
    EXPECT_EQ(r.g.flow.auction_bid_made, 1);
    EXPECT_EQ(r.g.flow.bidders[1].high_bidder, 1);
    EXPECT_EQ(r.g.flow.bidders[0].high_bidder, 0);
    // The calls counted again from the bid: the first 112 ticks after it.
    ASSERT_EQ(r.call_ticks.size(), 9u);
    EXPECT_GE(r.call_ticks[0], 112);
    EXPECT_LE(r.call_ticks[0], 113);
    EXPECT_EQ(text_of(r.g, 0x444).find("is bid") != std::string::npos, true);
}

TEST(Auction, EscRightAfterTheOpeningWordsEndsItWithoutASale) {
    Auction r;
    const ShipTemplate before = r.ship();
    r.schedule({key("esc")});
    ASSERT_EQ(r.run(), -1);
    // Well before the first call at 112 ticks, so Esc did not wait for the calls to run out.
    EXPECT_LT(r.end_ticks, 20);
    hand_over_auctioned_ship(r.g, r.ship());
    EXPECT_EQ(std::memcmp(&before, &r.ship(), sizeof before), 0);
    EXPECT_EQ(r.g.state.image.player_table[0].ships[0].ship_name[0], 0);
}

TEST(Auction, AClickDuringAGestureIsTakenAfterItTheLastOfSeveral) {
    Auction r;
    // Bidder 1 bids; during his gesture bidder 2 and then bidder 1 click.
    r.schedule({click(BIDDER_1), click(BIDDER_2), click(BIDDER_1), key("esc")}, 12);
    const int32_t opening = int32_t(r.ship().ship_value) * 5;
    ASSERT_EQ(r.run(), -1);
    // Three clicks give only two bids. The first is taken at once, and of the two that arrive
    // during the gesture the later one replaces the earlier. Bidder 2's click is therefore lost
    // and bidder 1 raises his own bid.
    EXPECT_EQ(r.g.state.money_amount, opening + 2 * BID_STEP);
    EXPECT_EQ(r.g.flow.bidders[0].high_bidder, 1);
    EXPECT_EQ(r.g.flow.bidders[1].high_bidder, 0);
}

TEST(Auction, TheButtonsNameEachBidderWithHisBudget) {
    Auction r;
    r.g.flow.bidders[1].budget = 50000;
    // An empty name takes record 0 out of the game, so the bidders are records 1 and 2. Bidder
    // index and player index differ here, which the bidder_player check below relies on.
    r.name_player(0, "");  // bidders are the players in record order
    r.name_player(2, "cy");
    r.g.state.image.player_table[2].ships[0].ship_name[0] = 0;
    r.g.flow.auction_hotspots = AUCTION_HOTSPOT_TABLE;
    draw_bidder_buttons(r.g);
    EXPECT_EQ(text_of(r.g, 0x399), "bob  $7.000,00");
    EXPECT_EQ(text_of(r.g, 0x39A), "cy  $5.000,00");
    const auto& h = r.g.flow.auction_hotspots;
    EXPECT_EQ(h[0].id, 0x399);
    EXPECT_EQ(h[1].id, 0x39A);
    // The table has four entries, and those without a bidder get the id -1.
    EXPECT_EQ(h[2].id, -1);
    EXPECT_EQ(h[3].id, -1);
    EXPECT_GT(h[0].width, 40);
    EXPECT_EQ(r.g.flow.bidders[1].bidder_player, player_record_offset(2));
    // The standing bid's label in gold, the others pale.
    mark_high_bidder(r.g, 0x39A);
    // Collects the colours present in the label's box of 9 rows by the hotspot's width. Asking for
    // one colour present and the other absent also catches a label that was drawn over without the
    // old one being cleared.
    const auto colours_in = [&](const HotspotEntry& e) {
        std::set<uint8_t> seen;
        for (int y = e.y; y < e.y + 9; ++y)
            for (int x = e.x; x < e.x + e.width; ++x) seen.insert(r.g.core.back_buffer[size_t(y * 320 + x)]);
        return seen;
    };
    EXPECT_TRUE(colours_in(h[1]).count(0x66));
    EXPECT_FALSE(colours_in(h[1]).count(0x18));
    EXPECT_TRUE(colours_in(h[0]).count(0x18));
    EXPECT_FALSE(colours_in(h[0]).count(0x66));
    EXPECT_EQ(r.g.flow.bidders[1].high_bidder, 1);
    EXPECT_EQ(r.g.flow.bidders[0].high_bidder, 0);
}

TEST(Auction, TheWinnerGetsTheShipInHisHomePortPaidFromHisBudget) {
    Auction r;
    GameState& s = r.g.state.image;
    s.player_table[1].offices[0].office_port = 14;
    std::memcpy(s.player_table[1].ships[0].ship_name, "taken", 5);  // the first free record is the second
    ShipTemplate& offered = r.ship();
    std::memcpy(offered.ship_name, "swift", 6);
    offered.ship_value = 4000;
    const ShipTemplate before = offered;
    // The entry holds the player's record offset, his budget and the high bidder flag. At a price
    // of 24000 the budget falls from 70000 to 46000, and the same 46000 must appear as the cash of
    // his first office.
    r.g.flow.bidders[1] = {player_record_offset(1), 70000, 1};
    r.g.state.money_amount = 24000;
    hand_over_auctioned_ship(r.g, offered);
    const ShipRecord& got = s.player_table[1].ships[1];
    EXPECT_EQ(std::memcmp(got.ship_name, "swift", 6), 0);
    // The unary plus hands EXPECT_EQ a promoted copy of the field instead of a reference into the
    // record.
    EXPECT_EQ(+got.ship_value, 4000);
    EXPECT_EQ(+got.ship_type, +before.ship_type);
    EXPECT_EQ(+got.location, 14);
    EXPECT_EQ(+got.hull_damage, 9);
    EXPECT_EQ(r.g.flow.bidders[1].budget, 46000);
    EXPECT_EQ(+s.player_table[1].offices[0].office_cash, 46000);
    // The sold ship's entry must be all zero bytes afterwards, not just without a name.
    const ShipTemplate empty{};
    EXPECT_EQ(std::memcmp(&offered, &empty, sizeof empty), 0);
}

TEST(Auction, EachPlayerBeyondTheFirstAddsTheNextListedShip) {
    struct Case {
        int players;
        std::vector<std::pair<int, int>> ships;  // yard, entry (1-based)
    };
    // The lists grow: each further player keeps the earlier ships and adds one. Two players
    // already get two ships, and the fourth brings the second entry of yard 3, so neither yard nor
    // entry follows from the count alone.
    const std::vector<Case> cases = {
        {1, {}},
        {2, {{1, 1}, {2, 1}}},
        {3, {{1, 1}, {2, 1}, {4, 1}}},
        {4, {{1, 1}, {2, 1}, {4, 1}, {3, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        Auction r;
        const char* names[] = {"ann", "bob", "cy", "dee"};
        for (int k = 0; k < PLAYER_COUNT; ++k) r.name_player(k, k < c.players ? names[k] : "");
        r.g.state.image.header.players_in_game = uint16_t(c.players);
        std::vector<uint16_t> offered;
        const uint64_t from = r.m.frame_number();
        for (uint64_t f = from; f < from + 2000; ++f)
            r.host.at_frame(f, [&](platform::Machine&) {
                // Zero means that no ship is on offer. A ship is noted only when it differs from
                // the last one noted, so the many frames of one auction count once.
                const uint16_t ship = r.g.state.current_ship;
                if (ship != 0 && (offered.empty() || offered.back() != ship)) offered.push_back(ship);
            });
        // One Esc for each possible auction, at 100, 250, 400 and 550 frames from the start. At
        // most three ships are offered, so there are enough to end them all.
        for (int a = 0; a < 4; ++a) schedule_keys(r.host, {"esc"}, from + 100 + 150 * uint64_t(a), 1);
        ASSERT_EQ(r.exit_code_of([&] { run_opening_auctions(r.g); }), -1);
        std::vector<uint16_t> want;
        for (auto [yard, entry] : c.ships)
            want.push_back(image_offset_of(r.g.state.image, &shipyard_record(r.g.state.image, yard).used_ships[entry - 1]));
        EXPECT_EQ(offered, want);
        // The labels are the text file's again.
        EXPECT_EQ(text_of(r.g, 0x399), "auction bidder label 1");
    }
    // Not on a later day: a loaded game.
    Auction r;
    r.g.state.image.header.date_day = 2;
    ASSERT_EQ(r.exit_code_of([&] { run_opening_auctions(r.g); }), -1);
    // On day 2 the auctions return before any screen is entered.
    EXPECT_EQ(r.g.core.current_screen, SCREEN_NONE);
}

TEST(Auction, APortraitOutsideItsFileEndsTheProgramNamingTheFile) {
    struct Case {
        const char* what;
        Bytes file;
    };
    Bytes offsets_only(32, 0);
    // Sixteen two-byte offsets take 32 bytes, and one portrait of 4 + 48 * 32 = 1540 bytes
    // follows. The first fifteen types share it at offset 32. The last points to 0xF0 = 240, where
    // a portrait would end at 1780 in a file of 1572 bytes. The start alone is inside the file, so
    // the portrait's whole length has to be checked.
    Bytes far_offset(32 + 4 + 48 * 32, 0);
    for (size_t t = 0; t < 16; ++t) far_offset[2 * t] = 32;
    far_offset[30] = 0xF0;  // the last type's portrait lies beyond the end
    const std::vector<Case> cases = {
        {"offsets only", offsets_only}, {"one far offset", far_offset}, {"half a table", Bytes(10, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Auction r;
        r.write("VERSI.PAC", c.file);
        testing::internal::CaptureStderr();
        EXPECT_EQ(r.exit_code_of([&] { run_ship_auction(r.g, r.ship()); }), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "sealanes: GR_VESK/VERSI.PAC: malformed: a portrait lies outside the file\n");
    }
}

TEST(Auction, TheShipNameEscapeNamesTheShipOnOffer) {
    Auction r;
    std::memcpy(r.ship().ship_name, "gull", 5);
    // The ship on offer is known by its offset within the game image, not by a pointer.
    r.g.state.current_ship = image_offset_of(r.g.state.image, &r.ship());
    const std::span<const uint8_t> name = current_ship_name(r.g);
    ASSERT_EQ(name.size(), size_t(NAME_LENGTH));
    // Comparing five bytes includes the zero after "gull". The span itself has the full field
    // length, so the caller has to look for the end of the name.
    EXPECT_EQ(std::memcmp(name.data(), "gull", 5), 0);
}

}  // namespace
