// The opening auctions. Each auction is a modal screen with its own frame
// loop: the auctioneer opens with the ship's figures, each bidder button
// raises the price by a step, and nine calls without a new bid close it.
#include "flow/auction.h"

#include <algorithm>
#include <cstring>

#include "core/display.h"
#include "core/files.h"
#include "core/packed.h"
#include "flow/game_flow.h"
#include "map/map_screens.h"
#include "state/image.h"
#include "ui/animation.h"
#include "ui/command_keys.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/messages.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

// Sells used ships to the players of a new game, one modal auction after another. run_ship_auction
// sets up the screen, price and texts, then repeats continue_ship_auction until nine calls go
// unanswered or Esc is pressed. The price lives in money_amount and the leader in the high_bidder
// flags; hand_over_auctioned_ship reads both, so it must run before the next auction resets them.
// A bid raises the price, restarts the calls, plays the bidder's gesture and redraws the buttons.
constexpr uint16_t TEXT_OPENING_1 = 0x439, TEXT_OPENING_2 = 0x43A;
// Call k (0 to 8) speaks text base + k, so the runs are 0x43B to 0x443 and 0x444 to 0x44C. They
// lie back to back with TEXT_BID_TAKEN behind them; a larger CALLS would run into the next texts.
constexpr uint16_t TEXT_CALL_NO_BID = 0x43B, TEXT_CALL_AFTER_BID = 0x444;
constexpr uint16_t TEXT_BID_TAKEN = 0x44D;
constexpr uint16_t CALLS = 9;
constexpr uint16_t FIRST_CALL_TICKS = 112;
constexpr uint16_t CALL_SPACING_TICKS = 80;
constexpr uint16_t GESTURE_OVER_DELAY = 8;  // a frame waits 3 ticks; the end pause far longer
constexpr uint16_t ESC = 0x1B;
constexpr uint16_t LABEL_COLOURS = 0x0018, HIGH_BIDDER_COLOURS = 0x0066;

// The portraits of "VERSI.PAC": a word offset per ship type, each portrait a
// width and height word and then rows of pixels; 32 rows of 48 are shown.
constexpr const char* PORTRAIT_FILE = "VERSI.PAC";
constexpr unsigned PORTRAIT_WIDTH = 48, PORTRAIT_ROWS = 32;
constexpr unsigned PORTRAIT_X = 8, PORTRAIT_Y = 49;

// Every portrait must lie whole inside the file: the copy trusts none of it.
void check_portraits(Game& g, size_t length) {
    const std::span<const uint8_t> file(g.core.unpack_scratch.data(), length);
    for (unsigned t = 0; t < SHIP_TYPE_COUNT; ++t) {
        const auto offset = read_word(file, 2 * t);
        // The 4 header bytes and 48 * 32 = 1536 pixels make 1540 bytes, so a portrait at offset
        // 100 needs a file of at least 1640 bytes.
        if (!offset || size_t(*offset) + 4 + PORTRAIT_WIDTH * PORTRAIT_ROWS > length)
            fail_data_file(g, PORTRAIT_FILE, "malformed: a portrait lies outside the file");
    }
}

void draw_portrait(Game& g, uint8_t ship_type) {
    const uint16_t length = load_data_file(g, PORTRAIT_FILE, g.core.unpack_scratch.data(),
                                           g.core.unpack_scratch.size());
    check_portraits(g, length);
    // Types count from 1 while the offset table counts from 0: type 3 has its word at byte 4. Any
    // other type leaves the background as it is.
    if (ship_type < 1 || ship_type > SHIP_TYPE_COUNT) return;
    const uint8_t* scratch = g.core.unpack_scratch.data();
    const size_t at = size_t(scratch[2 * (ship_type - 1)] | scratch[2 * (ship_type - 1) + 1] << 8) + 4;
    for (unsigned r = 0; r < PORTRAIT_ROWS; ++r)
        std::memcpy(&g.core.back_buffer[(PORTRAIT_Y + r) * 320 + PORTRAIT_X],
                    scratch + at + r * PORTRAIT_WIDTH, PORTRAIT_WIDTH);
}

AnimationSlot& auctioneer(Game& g) {
    return g.flow.auction_slots[AUCTIONEER_SLOT];
}

// Here k counts from 0 while the texts count from 1: k = 2 uses slot 8 and text 0x39B. A bid the
// budget cannot cover changes nothing, not even the call count. The gesture goes into the entry
// right behind the six listed slots, because the timer tick stops at the first null entry of
// animation_list.
void take_bid_of_bidder(Game& g, unsigned k) {
    if (try_raise_bid(g, g.flow.bidders[k].budget) == 0) return;
    announce_bid(g);
    AnimationSlot& gesture = g.flow.auction_slots[AUCTIONEER_SLOT + 1 + k];
    g.ui.scene.listed_slots[GESTURE_ENTRY] = &gesture;
    g.ui.animation_list[GESTURE_ENTRY] = gesture.words.data();
    mark_high_bidder(g, uint16_t(BIDDER_TEXT_BASE + 1 + k));
}

// A gesture that has reached its end pause is taken off the list.
void end_finished_gesture(Game& g) {
    uint16_t* gesture = g.ui.animation_list[GESTURE_ENTRY];
    if (gesture == nullptr || gesture[SLOT_DELAY] < GESTURE_OVER_DELAY) return;
    // Rewinding the slot makes the bidder's next gesture start again from its first frame.
    gesture[SLOT_DELAY] = 0;
    gesture[SLOT_FRAME_POS] = 0;
    g.ui.animation_list[GESTURE_ENTRY] = nullptr;
    g.ui.scene.listed_slots[GESTURE_ENTRY] = nullptr;
}

// The speaker's step of this screen: a queued text gets the auction's longer time.
void run_auction_message_step(Game& g) {
    CoreVars& c = g.core;
    // This must be worked out before run_message_step, which moves the message state on. It holds
    // when a text is up and both of its counters have run out.
    const bool ending = c.message_text != 0 && c.message_delay_ticks == 0 && c.message_show_ticks == 0;
    const uint16_t queued = c.next_message;
    run_message_step(g);
    if (ending && queued != 0) c.message_show_ticks = 80;
}

}  // namespace

void run_opening_auctions(Game& g) {
    GameState& image = g.state.image;
    const GameHeader& header = image.header;
    // The auctions belong to the first day of a new game and need at least two players to bid
    // against each other.
    if (header.date_year != START_YEAR || header.date_day != 1 || header.players_in_game < 2) return;
    // One ship is put up per player, up to the four in the table; three players see the first
    // three.
    for (size_t i = 0; i < auction_ship_slots.size() && i < header.players_in_game; ++i) {
        const AuctionShipSlot& slot = auction_ship_slots[i];
        ShipTemplate& ship = shipyard_record(image, slot.yard).used_ships[slot.entry - 1];
        run_ship_auction(g, ship);
        hand_over_auctioned_ship(g, ship);
    }
    // The button labels were written as overrides of texts 0x399 to 0x39C; they are dropped once
    // the last auction is done.
    for (uint16_t k = 1; k <= 4; ++k) clear_text_override(g, uint16_t(BIDDER_TEXT_BASE + k));
    g.state.current_ship = 0;
    enter_map_screen(g);
}

// The checks come before any change, so when no winner, player or free record is found, the ship,
// the budget and the cash stay as they were. An auction left with Esc also comes here, so the
// leader at that moment gets the ship.
void hand_over_auctioned_ship(Game& g, ShipTemplate& ship) {
    auto winner = std::find_if(g.flow.bidders.begin(), g.flow.bidders.end(),
                               [](const BidderEntry& b) { return b.high_bidder == 1; });
    if (winner == g.flow.bidders.end()) return;
    PlayerRecord* player = find_player_record(g.state.image, winner->bidder_player);
    if (player == nullptr) return;
    ShipRecord* free_record = nullptr;
    for (ShipRecord& record : player->ships) {
        if (record.ship_name[0] == 0) {
            free_record = &record;
            break;
        }
    }
    // A new game's players own no ships yet; without a free record the ship stays.
    if (free_record == nullptr) return;
    winner->budget = std::max<int32_t>(0, winner->budget - g.state.money_amount);
    // The ship is copied before the yard's entry is zeroed. Only the template part of the record
    // is overwritten; location and damage are set separately below.
    static_cast<ShipTemplate&>(*free_record) = ship;
    std::memset(static_cast<void*>(&ship), 0, sizeof ship);
    free_record->location = int16_t(player->offices[0].office_port);
    free_record->hull_damage = 9;
    // The first office's cash is set to the reduced budget, which also limits the winner in the
    // later auctions.
    player->offices[0].office_cash = winner->budget;
}

void run_ship_auction(Game& g, ShipTemplate& ship) {
    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    FlowVars& f = g.flow;
    g.state.current_ship = image_offset_of(g.state.image, &ship);
    f.auction_hotspots = AUCTION_HOTSPOT_TABLE;
    set_hotspot_table(g, f.auction_hotspots);
    c.message_text = c.next_message = c.clicked_hotspot = 0;
    c.current_screen = SCREEN_AUCTION_RANKING;
    c.full_redraw_frames = 2;
    ui.animation_cursor = 0;
    ui.hotspot_origin_x = ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;
    ui.button_label_colours = 0x1E;

    load_screen_pictures(g, "VST.PAC", "VERANI.PAC");
    // The portrait must follow the background, which would otherwise paint over it.
    draw_portrait(g, ship.ship_type);

    f.auction_slots = AUCTION_SLOTS;
    std::array<AnimationSlot*, AUCTIONEER_SLOT + 1> listed{};
    // Only slots 0 to 5 run from the start. The gesture slots 6 to 9 are added one at a time when
    // a bid is taken.
    for (size_t i = 0; i < listed.size(); ++i) listed[i] = &f.auction_slots[i];
    set_animation_list(g, listed);

    // The opening price is five times ship_value: 10000 opens at 50000, and the first bid makes it
    // 52000.
    g.state.money_amount = int32_t(ship.ship_value) * 5;
    format_money(g.state.money_amount, ui.text_arg_i);
    // Age is given as the running year of 364 days: 363 days is year 1, 364 days is year 2.
    format_number16(uint16_t(ship.age_days / 364 + 1), ui.text_arg_j);
    format_number16(uint16_t(uint32_t(ship.capacity) * 725 / 256), ui.text_arg_l);

    // Only the lead is cleared; budgets carry over from the auction before.
    for (BidderEntry& b : f.bidders) b.high_bidder = 0;
    ui.text_colour_table[0] = 0x4A7C;
    ui.scene.bubble_x = 140;
    ui.scene.bubble_y = 21;
    c.idle_ticks = 0;
    f.idle_remarks_said = 0;
    f.auction_bid_made = 0;
    c.message_text = c.next_message = 0;

    say_auction_text(g, TEXT_OPENING_1);
    say_auction_text(g, TEXT_OPENING_2);
    // say_auction_text sets 50 ticks, so the longer time has to be set after it.
    c.message_show_ticks = 80;

    draw_bidder_buttons(g);
    while (continue_ship_auction(g)) {
    }
}

bool continue_ship_auction(Game& g) {
    CoreVars& c = g.core;
    FlowVars& f = g.flow;
    // A count of 2 copies the whole buffer on two successive passes, each before its own flip.
    if (c.full_redraw_frames != 0) {
        --c.full_redraw_frames;
        copy_buffer_to_page(g);
    }
    restore_dirty_rects(g);
    handle_command_keys(g);
    poll_pointer(g);
    track_button_clicks(g);
    run_ambient_animations(g);

    if (c.idle_ticks >= FIRST_CALL_TICKS) {
        const uint16_t k = f.idle_remarks_said;
        if (k >= CALLS) return false;
        // The first call waits for tick 112, since 80 has already passed by then; the others
        // follow at 160, 240 and so on up to 720. The pass after the ninth call ends the auction.
        // A bid sets idle_ticks and the count back to 0, so the full series starts again.
        if (c.idle_ticks >= CALL_SPACING_TICKS * (k + 1)) {
            say_auction_text(g, uint16_t((f.auction_bid_made ? TEXT_CALL_AFTER_BID : TEXT_CALL_NO_BID) + k));
            ++f.idle_remarks_said;
        }
    }
    end_finished_gesture(g);
    run_auction_message_step(g);
    draw_pointer_cursor(g);
    flip_page(g);

    // Clicks and keys wait until the gesture is over.
    if (g.ui.animation_list[GESTURE_ENTRY] != nullptr) return true;
    // A click goes first; a key pressed in the same pass stays pending for a later one.
    if (c.clicked_hotspot != 0) {
        const uint16_t id = c.clicked_hotspot;
        c.clicked_hotspot = 0;
        switch (id) {
            case BIDDER_TEXT_BASE + 1: take_bid_of_bidder_1(g); break;
            case BIDDER_TEXT_BASE + 2: take_bid_of_bidder_2(g); break;
            case BIDDER_TEXT_BASE + 3: take_bid_of_bidder_3(g); break;
            case BIDDER_TEXT_BASE + 4: take_bid_of_bidder_4(g); break;
            default: break;
        }
        return true;
    }
    const uint16_t key = g.ui.pending_pointer_key;
    g.ui.pending_pointer_key = 0;
    return (key & 0xFF) != ESC;
}

uint16_t try_raise_bid(Game& g, int32_t budget) {
    const int32_t price = g.state.money_amount + BID_STEP;
    // A budget equal to the new price is enough: at 50000 a bidder with 52000 can still bid.
    if (budget - price < 0) return 0;
    g.state.money_amount = price;
    return 1;
}

void announce_bid(Game& g) {
    CoreVars& c = g.core;
    g.flow.auction_bid_made = 1;
    format_money(g.state.money_amount, g.ui.text_arg_i);
    show_message(g, TEXT_BID_TAKEN);
    c.message_show_ticks = 50;
    auctioneer(g).words[SLOT_DELAY] = 0;
    c.idle_ticks = 0;
    g.flow.idle_remarks_said = 0;
}

void say_auction_text(Game& g, uint16_t text) {
    queue_message(g, text);
    g.core.message_show_ticks = 50;
    auctioneer(g).words[SLOT_DELAY] = 0;
}

void take_bid_of_bidder_1(Game& g) { take_bid_of_bidder(g, 0); }
void take_bid_of_bidder_2(Game& g) { take_bid_of_bidder(g, 1); }
void take_bid_of_bidder_3(Game& g) { take_bid_of_bidder(g, 2); }
void take_bid_of_bidder_4(Game& g) { take_bid_of_bidder(g, 3); }

void mark_high_bidder(Game& g, uint16_t clicked_id) {
    // The ids must be compared before draw_bidder_buttons resets and reassigns them. Unused
    // buttons have id -1, which matches no bidder text.
    for (size_t i = 0; i < g.flow.bidders.size(); ++i)
        g.flow.bidders[i].high_bidder = uint16_t(g.flow.auction_hotspots[i].id) == clicked_id ? 1 : 0;
    draw_bidder_buttons(g);
}

void draw_bidder_buttons(Game& g) {
    FlowVars& f = g.flow;
    // Buttons left without a player keep id -1.
    for (size_t i = 0; i < f.bidders.size(); ++i) f.auction_hotspots[i].id = -1;
    size_t k = 0;
    for (int p = 0; p < PLAYER_COUNT && k < f.bidders.size(); ++p) {
        const PlayerRecord& player = g.state.image.player_table[p];
        // Unnamed players are skipped without using up a button: if only players 0 and 2 have
        // names, they get buttons 1 and 2.
        if (player.player_name[0] == 0) continue;
        BidderEntry& bidder = f.bidders[k];
        bidder.bidder_player = player_record_offset(p);

        // "name  $budget#", rewritten over the bidder's text.
        std::array<uint8_t, 32> label{};
        size_t n = 0;
        while (n < PLAYER_NAME_LENGTH && player.player_name[n] != 0) {
            label[n] = player.player_name[n];
            ++n;
        }
        for (uint8_t b : {' ', ' ', '$'}) label[n++] = b;
        format_money(bidder.budget, g.ui.text_arg_p);
        for (size_t i = 0; i < g.ui.text_arg_p.size() && n < label.size(); ++i) {
            label[n++] = g.ui.text_arg_p[i];
            // The '#' is copied too, because it ends the text.
            if (g.ui.text_arg_p[i] == '#') break;
        }
        const uint16_t text = uint16_t(BIDDER_TEXT_BASE + 1 + k);
        set_text_override(g, text, std::span<const uint8_t>(label.data(), n));

        HotspotEntry& entry = f.auction_hotspots[k];
        entry.id = int16_t(text);
        entry.label_text = text;
        const uint16_t at = uint16_t(entry.y * 320 + entry.x);
        const uint16_t end = draw_text(g, text, at, bidder.high_bidder == 1 ? HIGH_BIDDER_COLOURS : LABEL_COLOURS);
        // The clickable width follows the drawn text, so it changes with the name and the budget.
        entry.width = uint16_t(end - at);
        ++k;
    }
    g.core.full_redraw_frames = 2;
}
