// The auction room (VST.PAC, VERANI.PAC, the ship portraits VERSI.PAC) and
// the options screen (OPT.PAC, OPTANI.PAC). Frames are drawn where the
// game's slot tables place them; buttons and boxes where its hotspots lie.
#include "colours.h"
#include "containers.h"
#include "flow_art.h"
#include "fonts.h"
#include "generator.h"
#include "ui_art.h"

namespace sampledata {

using namespace colour;

namespace {

// ---- the auction ----

// A seated figure: head, body and an arm raised by `lift` pixels (0 to 8).
Canvas bidder_frame(int lift, uint8_t coat) {
    Canvas c(24, 28, 0);
    c.disc(12, 6, 5, SKIN);
    c.fill(8, 1, 9, 3, HAIR);
    c.fill(5, 12, 14, 16, coat);
    c.fill(9, 12, 6, 4, SHIRT);
    c.fill(18, 14 - lift, 4, 10, coat);
    c.disc(20, 13 - lift, 2, SKIN);
    return c;
}

Canvas auctioneer_frame(int pose) {
    Canvas c(32, 36, 0);
    c.disc(16, 8, 6, SKIN);
    c.fill(10, 2, 12, 3, HAIR);
    c.fill(13, 10 + (pose % 2), 6, 2, SKIN_SHADE);  // the mouth
    c.fill(6, 16, 20, 20, COAT_DARK);
    c.fill(13, 16, 6, 8, SHIRT);
    // The gavel hand: up, half, down, aside.
    const int hand_y[] = {8, 14, 20, 24};
    c.fill(26, hand_y[pose % 4], 4, 10, COAT_DARK);
    c.fill(26, hand_y[pose % 4] - 3, 6, 3, TIMBER_DARK);
    return c;
}

Canvas small_frame(int w, int h, uint8_t colour, int shift) {
    Canvas c(w, h, 0);
    c.fill(2 + shift, 2, w - 6, h - 4, colour);
    c.frame(0, 0, w, h, TIMBER_DARK);
    return c;
}

// The 35 frames the slot tables name: 4-5 cat, 6-7 clerk, 8-9 sailor,
// 10-12 lamp, 13-24 the bidders' gestures, 25-28 clock, 31-34 auctioneer.
std::vector<Canvas> auction_frames() {
    std::vector<Canvas> f;
    for (int i = 0; i < 4; ++i) f.push_back(small_frame(8, 8, STONE, 0));  // unused 0-3
    f.push_back(small_frame(16, 12, HAIR, 0));
    f.push_back(small_frame(16, 12, HAIR, 2));
    f.push_back(bidder_frame(0, COAT));
    f.push_back(bidder_frame(3, COAT));
    f.push_back(bidder_frame(0, CLOTH_BLUE));
    f.push_back(bidder_frame(4, CLOTH_BLUE));
    for (int i = 0; i < 3; ++i) f.push_back(small_frame(8, 16, uint8_t(LAMP + (i == 2)), i));
    const uint8_t coats[] = {CLOTH_RED, CLOTH_GREEN, CLOTH_BLUE, COAT};
    for (uint8_t coat : coats)
        for (int lift : {8, 4, 0}) f.push_back(bidder_frame(lift, coat));
    for (int i = 0; i < 4; ++i) f.push_back(small_frame(16, 20, i == 3 ? BRASS_LIGHT : BRASS, i % 3));
    f.push_back(small_frame(8, 8, STONE, 0));  // unused 29-30
    f.push_back(small_frame(8, 8, STONE, 0));
    for (int pose = 0; pose < 4; ++pose) f.push_back(auctioneer_frame(pose));
    return f;
}

Canvas auction_room() {
    Canvas c(320, 200, 0);
    c.fill(0, 0, 320, 120, WALL);
    for (int x = 0; x < 320; x += 40) c.fill(x + 4, 6, 32, 100, WALL_LIGHT);
    c.fill(0, 120, 320, 56, FLOOR);
    for (int y = 126; y < 176; y += 7) c.fill(0, y, 320, 1, FLOOR_DARK);
    // The speaker's board above the rostrum and the rostrum itself.
    c.fill(36, 14, 264, 28, PANEL_DARK);
    brass_frame(c, 36, 14, 264, 28);
    c.fill(124, 88, 56, 40, TIMBER);
    c.fill(120, 84, 64, 6, TIMBER_LIGHT);
    // The portrait frame of the ship on offer.
    c.fill(4, 45, 56, 40, BRASS_DARK);
    brass_frame(c, 4, 45, 56, 40);
    // Rows of chairs before the rostrum.
    for (int x = 30; x < 300; x += 56) c.fill(x, 132, 36, 8, TIMBER_DARK);
    // The bidder buttons' rows stay black for their labels.
    c.fill(0, 176, 320, 24, 0);
    c.fill(0, 176, 320, 2, BRASS);
    return c;
}

// A ship of type t (1 to 16) on the sea: more masts and a longer hull for
// the larger types, a funnel for the steamers (types 9 and up).
Canvas ship_portrait(int t) {
    Canvas c(48, 32, SEA_STILL);
    c.fill(0, 0, 48, 18, GLASS_LIGHT);
    c.fill(0, 24, 48, 8, SEA_STILL_DARK);
    const int length = 24 + (t % 8) * 2;
    const int left = 24 - length / 2;
    const Point hull[] = {{left, 20}, {left + length, 20}, {left + length - 4, 26}, {left + 4, 26}};
    c.polygon(hull, HULL);
    const int masts = t >= 9 ? 1 : 1 + (t - 1) / 3;
    for (int m = 0; m < masts; ++m) {
        const int x = left + (m + 1) * length / (masts + 1);
        c.fill(x, 4, 1, 16, HULL_DARK);
        c.fill(x - 5, 6, 10, 5, SAIL);
        c.fill(x - 4, 12, 8, 5, SAIL);
    }
    if (t >= 9) {
        c.fill(28, 8, 4, 12, FLAG_RED);
        c.fill(30, 4, 3, 3, LIGHT_GREY);
    }
    // The type's number as dots along the hull, so each portrait differs.
    for (int i = 0; i < t; ++i) c.set(left + 2 + 2 * i, 22, SAIL);
    return c;
}

// ---- the options screen ----

void wood_box(Canvas& c, int x, int y, int w, int h) {
    c.fill(x - 1, y - 1, w + 2, h + 2, WOOD);
    c.fill(x, y, w, h, OPTIONS_BOX);
}

Canvas options_room() {
    Canvas c(320, 200, WOOD_DARK);
    for (int y = 0; y < 200; y += 12) c.fill(0, y, 320, 1, WOOD);
    // The captain's desk and the saved games' ledger.
    c.fill(110, 30, 100, 126, PAPER);
    c.frame(110, 30, 100, 126, TIMBER_DARK, 2);
    c.text_centred(160, 37, "saved games", default_font(), INK, PAPER);
    c.fill(125, 49, 63, 99, 0);
    wood_box(c, 141, 154, 30, 10);  // delete
    wood_box(c, 74, 168, 20, 10);   // load
    wood_box(c, 117, 168, 84, 10);  // the name field
    wood_box(c, 213, 168, 38, 10);  // save
    wood_box(c, 43, 185, 36, 10);   // new game
    wood_box(c, 111, 185, 36, 10);  // quit
    wood_box(c, 163, 185, 74, 10);  // news films
    wood_box(c, 250, 185, 40, 10);  // return
    // A window with a gull, a wheel on the wall and a candle on the desk.
    c.fill(250, 8, 56, 40, GLASS_LIGHT);
    c.frame(250, 8, 56, 40, TIMBER, 2);
    c.disc(312, 136, 7, TIMBER);
    c.fill(40, 150, 24, 20, TIMBER);
    return c;
}

// 0-4 the wheel turning, 5-9 the gull, 10-17 the candle.
std::vector<Canvas> options_frames() {
    std::vector<Canvas> f;
    for (int i = 0; i < 5; ++i) {
        Canvas c(16, 16, 0);
        c.disc(8, 8, 7, TIMBER);
        c.disc(8, 8, 2, BRASS);
        c.line(8, 8, 8 + (i - 2) * 3, 1, TIMBER_DARK);
        c.line(8, 8, 8 - (i - 2) * 3, 15, TIMBER_DARK);
        f.push_back(std::move(c));
    }
    for (int i = 0; i < 5; ++i) {
        Canvas c(16, 8, 0);
        const int wing = (i % 3) * 2;
        c.line(0, 2 + wing, 7, 4, WHITE);
        c.line(8, 4, 15, 2 + wing, WHITE);
        f.push_back(std::move(c));
    }
    for (int i = 0; i < 8; ++i) {
        Canvas c(8, 16, 0);
        c.fill(2, 6, 4, 10, CANDLE);
        c.fill(3 - i % 2, 1 + i % 3, 2, 5 - i % 3, LAMP_GLOW);
        f.push_back(std::move(c));
    }
    return f;
}

}  // namespace

void write_auction_and_options_art(DataDir& dir) {
    dir.add("VST.PAC", packed_file(screen_picture(auction_room())));
    dir.add("VERANI.PAC", packed_file(animation_bank(auction_frames())));
    std::vector<Canvas> portraits;
    for (int t = 1; t <= 16; ++t) portraits.push_back(ship_portrait(t));
    dir.add("VERSI.PAC", marker_bank(portraits));
    dir.add("OPT.PAC", packed_file(screen_picture(options_room())));
    dir.add("OPTANI.PAC", packed_file(animation_bank(options_frames())));
}

}  // namespace sampledata
