// The options screen's buttons and the animation slots of "OPTANI.PAC".
#include "flow/saved_games.h"

namespace {

constexpr uint8_t END = 0x80;

// The three lists draw on separate numbers: 0 to 4 here, 5 to 9 for GULL and 10 to 17 for CANDLE.
constexpr uint8_t WHEEL[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, END, 0};
constexpr uint8_t GULL[] = {5, 6, 7, 8, 9, 5, 6, 7, 8, 9, END, 0};
constexpr uint8_t CANDLE[] = {17, 10, 11, 12, 13, 14, 15, 16, 17, 17, END, 5};

// The row 0 is a placeholder: list_saved_games sets id, label and row for each name it shows, and
// gives the entries left over the id -1.
constexpr HotspotEntry save_slot_entry(int n) {
    return {int16_t(n), 126, 0, 59, 9, uint16_t(SAVE_NAME_TEXT_BASE + n), 0};
}

}  // namespace

// The order counts: NEWS_FILMS_BUTTON and FIRST_SAVE_HOTSPOT are positions in this table. The
// closing entry with id 0 also serves as the end mark when all ten names are listed.
const std::array<HotspotEntry, OPTIONS_HOTSPOTS> OPTIONS_HOTSPOT_TABLE = {{
    {0x20FF, 141, 154, 30, 10, 0x348, 1},  // delete
    {0x2001, 74, 168, 20, 10, 0x341, 1},   // load
    {0x2002, 117, 168, 82, 10, 0, 0},      // name field
    {0x2003, 213, 168, 38, 10, 0x342, 1},  // save
    {0x2004, 43, 185, 36, 10, 0x345, 1},   // new game
    {0x2005, 111, 185, 36, 10, 0x344, 1},  // quit
    {0x2006, 163, 185, 74, 10, 0x343, 1},  // news films
    {0x2007, 250, 185, 40, 10, 0x346, 1},  // return
    save_slot_entry(1), save_slot_entry(2), save_slot_entry(3), save_slot_entry(4),
    save_slot_entry(5), save_slot_entry(6), save_slot_entry(7), save_slot_entry(8),
    save_slot_entry(9), save_slot_entry(10),
    {0, 0, 0, 0, 0, 0, 0},
}};

const std::array<AnimationSlot, OPTIONS_SLOT_COUNT> OPTIONS_SLOTS = {
    make_animation_slot(0, 0, {{screen_pos(304, 128), WHEEL, 3}}),
    make_animation_slot(0, 0, {{screen_pos(266, 17), GULL, 4}}),
    make_animation_slot(0, 0, {{screen_pos(46, 145), CANDLE, 4}}),
};
