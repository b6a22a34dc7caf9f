// Talking heads: the speaker's mouth moves to the lip-sync letters of the
// text being said, and now and then at random while nobody talks.
#pragma once

#include <array>
#include <cstdint>

struct Game;

// A row of speaker_table: the byte offset of the head's first entry in the
// HeadFrameBank offset table (head number x 24) and the screen position of
// its mouth picture.
struct SpeakerRecord {
    uint16_t head_frame_base;
    uint16_t head_pos;
};
constexpr uint16_t SPEAKER_ROWS = 23;
constexpr uint16_t HEAD_COUNT = 13;
constexpr uint16_t HEAD_FRAMES = 12;
constexpr uint16_t HEAD_FRAME_WIDTH = 16;
constexpr char HEAD_FRAME_FILE[] = "KO_KOPF.PAC";

// Rows 1 to 23; row 0 is no speaker.
extern const std::array<SpeakerRecord, SPEAKER_ROWS + 1> speaker_table;
// The head frames of each lip-sync letter A to O, played in order.
constexpr int LIP_SYNC_LETTERS = 15;
constexpr int LIP_SYNC_STEPS = 11;
extern const std::array<std::array<uint8_t, LIP_SYNC_STEPS>, LIP_SYNC_LETTERS> lip_sync_table;
// One letter and its end each, picked at random while the head is idle.
extern const std::array<std::array<uint8_t, 2>, 4> idle_mouth_scripts;

// Loads KO_KOPF.PAC into the heads' own area (a bank that does not hold the
// 13 heads of 12 frames ends the program naming the file) and places the
// speaker's message line: above the head of row `speaker`, or at the top
// centre for 0. The screen entry sets current_speaker itself.
void load_speaker_heads(Game& g, uint16_t speaker);
// The centre x and base y of the message line of a head whose mouth is at
// head_pos (y * 320 + x), on the bank screen or elsewhere.
void place_speaker_bubble(uint16_t head_pos, bool bank_screen, uint16_t& bubble_x,
                          uint16_t& bubble_y);

// Once per pass: steps the mouth and draws it on the draw page.
void animate_talking_head(Game& g);
