// Built-in tables of the talking heads.
#include "ui/talking_heads.h"

namespace {

// The head and the screen position of its mouth picture.
constexpr SpeakerRecord speaker(uint16_t head, uint16_t x, uint16_t y) {
    // Each offset table entry is a word, hence the 2. speaker(10, 121, 82) gives 10 * 12 * 2 = 240
    // and 82 * 320 + 121 = 26361.
    return {uint16_t(head * HEAD_FRAMES * 2), uint16_t(y * 320 + x)};
}

}  // namespace

// Indexed directly by speaker number, so row 0 has to stay in place; code using the table rejects
// 0 first. Several rows share a head but place its mouth differently, as rows 18 to 21 do with
// head 10.
const std::array<SpeakerRecord, SPEAKER_ROWS + 1> speaker_table = {{
    {0, 0},                 // no speaker
    speaker(0, 148, 56),    // 1
    speaker(1, 149, 58),    // 2
    speaker(2, 149, 60),    // 3
    speaker(3, 150, 58),    // 4
    speaker(4, 149, 59),    // 5
    speaker(5, 148, 60),    // 6
    speaker(6, 150, 60),    // 7
    speaker(0, 149, 59),    // 8
    speaker(4, 150, 60),    // 9
    speaker(0, 148, 59),    // 10
    speaker(5, 149, 60),    // 11
    speaker(2, 149, 60),    // 12
    speaker(5, 148, 59),    // 13
    speaker(1, 149, 57),    // 14
    speaker(7, 88, 71),     // 15
    speaker(8, 126, 103),   // 16
    speaker(9, 96, 106),    // 17
    speaker(10, 121, 82),   // 18
    speaker(10, 94, 93),    // 19
    speaker(10, 181, 91),   // 20
    speaker(10, 102, 88),   // 21
    speaker(11, 165, 79),   // 22
    speaker(12, 226, 145),  // 23
}};

// Values are frame numbers within one head and must stay below HEAD_FRAMES: a 12 would pick the
// first frame of the next head.
const std::array<std::array<uint8_t, LIP_SYNC_STEPS>, LIP_SYNC_LETTERS> lip_sync_table = {{
    {0, 1, 2, 0, 0, 2, 1, 2, 2, 0, 0},         // A
    {0, 1, 1, 2, 0, 6, 1, 2, 1, 1, 0},         // B
    {0, 1, 1, 0, 1, 2, 2, 1, 1, 0, 0},         // C
    {3, 4, 4, 5, 4, 4, 3, 4, 5, 4, 3},         // D
    {3, 5, 4, 4, 0, 6, 4, 4, 5, 4, 3},         // E
    {3, 5, 4, 5, 4, 4, 4, 5, 5, 4, 3},         // F
    {7, 8, 9, 7, 7, 9, 7, 9, 7, 8, 7},         // G
    {7, 9, 8, 7, 8, 6, 7, 8, 7, 9, 7},         // H
    {7, 8, 8, 7, 8, 9, 7, 9, 9, 7, 7},         // I
    {10, 1, 2, 1, 10, 1, 2, 1, 1, 0, 10},      // J
    {10, 2, 2, 1, 2, 6, 2, 0, 2, 0, 10},       // K
    {10, 2, 1, 0, 1, 0, 2, 1, 2, 0, 10},       // L
    {0, 0, 0, 0, 6, 6, 0, 0, 0, 0, 0},         // M
    {0, 0, 0, 11, 11, 11, 11, 11, 11, 11, 0},  // N
    {0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 0},         // O
}};

// The '#' is not a capital, so it ends the movement after one letter. 'M' fills two of the four
// rows and is therefore picked by two of the four random values.
const std::array<std::array<uint8_t, 2>, 4> idle_mouth_scripts = {{
    {'M', '#'},
    {'O', '#'},
    {'M', '#'},
    {'N', '#'},
}};
