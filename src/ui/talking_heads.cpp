/*
 * Plays mouth movements for the current speaker from a bank of head frames. load_speaker_heads
 * must run first: it checks the whole bank once, and draw_head_frame relies on that when it
 * follows offsets. After that, animate_talking_head looks up the letter at the lip-sync position
 * on each pass, draws one of its 11 frames and moves on when lip_sync_ticks is 0. A byte that is
 * no capital ends the sequence and starts a rest, after which a random idle script may begin.
 */
#include "ui/talking_heads.h"

#include <span>

#include "core/files.h"
#include "game.h"
#include "ui/page_draw.h"
#include "ui/text.h"

namespace {

constexpr uint16_t IDLE_REST_TICKS = 40;
constexpr uint16_t MOUTH_FRAME_TICKS = 2;
constexpr uint16_t SHOW_AFTER_MOUTH_TICKS = 9;
constexpr uint16_t BUBBLE_ABOVE_HEAD = 30;
constexpr uint16_t BUBBLE_ABOVE_BANKER = 63;  // the bank's speaker sits lower in his picture
constexpr uint16_t TOP_LINE_Y = 10;
constexpr uint16_t CENTRE_X = 160;

uint16_t word_at(std::span<const uint8_t> bytes, size_t at) {
    return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

// Every frame of every head lies inside the loaded bank and is 16 pixels wide.
bool head_bank_whole(std::span<const uint8_t> bank) {
    // 13 heads of 12 frames make 156 word offsets, so the table takes the first 312 bytes.
    constexpr size_t entries = size_t(HEAD_COUNT) * HEAD_FRAMES;
    if (bank.size() < 2 * entries) return false;
    for (size_t e = 0; e < entries; ++e) {
        const size_t at = word_at(bank, 2 * e);
        // The four header bytes must be inside the bank before the row count and width can be
        // read.
        if (at + 4 > bank.size()) return false;
        const size_t rows = word_at(bank, at + 2);
        if (word_at(bank, at) != HEAD_FRAME_WIDTH || at + 4 + rows * HEAD_FRAME_WIDTH > bank.size())
            return false;
    }
    return true;
}

bool is_capital(uint8_t b) {
    return b >= 'A' && b <= 'Z';
}

// The byte at the lip-sync position; 0 (no letter) past the end of its text.
uint8_t lip_sync_letter(Game& g) {
    const LipSyncCodes& codes = g.ui.scene.lip_sync_codes;
    if (codes.source == LipSyncCodes::IDLE_SCRIPT) {
        const auto& script = idle_mouth_scripts[codes.text % idle_mouth_scripts.size()];
        return codes.at < script.size() ? script[codes.at] : 0;
    }
    const std::span<const uint8_t> bytes = text_bytes(g, codes.text);
    return codes.at < bytes.size() ? bytes[codes.at] : 0;
}

// The frames of a letter. The letters after O, which the table has no row
// for, keep the mouth closed as M does.
const std::array<uint8_t, LIP_SYNC_STEPS>& lip_sync_row(uint8_t letter) {
    // Needs a capital letter, which animate_talking_head has checked; a smaller byte would give a
    // negative row. 'P' gives 15, past the table, and falls back to row 12.
    const int row = letter - 'A';
    return lip_sync_table[row < LIP_SYNC_LETTERS ? row : 'M' - 'A'];
}

void start_idle_movement(Game& g) {
    // Nonzero ticks mean the rest after the last movement is still running.
    if (g.core.lip_sync_ticks != 0) return;
    const uint16_t script = get_clock_random(g) & 3;
    g.ui.scene.lip_sync_codes = {LipSyncCodes::IDLE_SCRIPT, script, 0};
}

void draw_head_frame(Game& g, const SpeakerRecord& speaker, uint8_t frame) {
    const UiSceneVars& s = g.ui.scene;
    const std::span<const uint8_t> bank(s.head_frame_bank.data(), s.head_frame_bank_length);
    // head_frame_base is a byte offset, so halving it gives an entry index: head 2 has base 48,
    // and its frame 5 is entry 24 + 5 = 29.
    const size_t entry = speaker.head_frame_base / 2u + frame;
    if (2 * entry + 2 > bank.size()) return;  // no bank loaded
    const size_t at = word_at(bank, 2 * entry);
    const unsigned rows = word_at(bank, at + 2);
    const uint8_t* pixels = bank.data() + at + 4;
    draw_pixels_to_page(g, speaker.head_pos % 320u, speaker.head_pos / 320u, HEAD_FRAME_WIDTH, rows,
                        true,
                        [&](unsigned r, unsigned c) { return pixels[r * HEAD_FRAME_WIDTH + c]; });
}

}  // namespace

void place_speaker_bubble(uint16_t head_pos, bool bank_screen, uint16_t& bubble_x,
                          uint16_t& bubble_y) {
    const int x = head_pos % 320, y = head_pos / 320;
    // Adding 8 gives the middle of the 16 pixel mouth. From x = 304 on, the line would sit too
    // near the right edge and is centred instead.
    bubble_x = x + 8 >= 312 ? CENTRE_X : uint16_t(x + 8);
    // Signed, so a high head shows up as negative: y = 60 on the bank screen gives -3, and the
    // line goes to y = 10.
    const int above = y - (bank_screen ? BUBBLE_ABOVE_BANKER : BUBBLE_ABOVE_HEAD);
    bubble_y = above < 0 ? TOP_LINE_Y : uint16_t(above);
}

void load_speaker_heads(Game& g, uint16_t speaker) {
    UiSceneVars& s = g.ui.scene;
    s.head_frame_bank_length =
        load_data_file(g, HEAD_FRAME_FILE, s.head_frame_bank.data(), s.head_frame_bank.size());
    if (!head_bank_whole({s.head_frame_bank.data(), s.head_frame_bank_length}))
        fail_data_file(g, HEAD_FRAME_FILE, "malformed: not 13 heads of 12 frames 16 pixels wide");
    if (speaker == 0 || speaker > SPEAKER_ROWS) {
        s.bubble_x = CENTRE_X;
        s.bubble_y = TOP_LINE_Y;
        return;
    }
    place_speaker_bubble(speaker_table[speaker].head_pos, g.core.current_screen == SCREEN_BANK,
                         s.bubble_x, s.bubble_y);
}

void animate_talking_head(Game& g) {
    UiSceneVars& s = g.ui.scene;
    CoreVars& c = g.core;
    if (s.lip_sync_codes.source == LipSyncCodes::NONE) {
        start_idle_movement(g);
        return;
    }
    const uint8_t letter = lip_sync_letter(g);
    // Reached at a script's '#', at any other byte that is no capital, and at the 0 returned past
    // the end. Clearing the codes lets the next idle script start once the rest is over.
    if (!is_capital(letter)) {
        s.lip_sync_frame = 0;
        s.lip_sync_codes = {};
        c.lip_sync_ticks = IDLE_REST_TICKS;
        return;
    }
    if (s.current_speaker == 0 || s.current_speaker > SPEAKER_ROWS) {
        start_idle_movement(g);
        return;
    }
    // Letter and step are both taken before advancing, so step 10 is still drawn in the pass that
    // moves on to the next letter.
    const uint16_t shown = s.lip_sync_frame % LIP_SYNC_STEPS;
    uint16_t k = shown;
    if (c.lip_sync_ticks == 0) {
        c.lip_sync_ticks = MOUTH_FRAME_TICKS;
        // The message stays until a little after the mouth has stopped.
        c.message_show_ticks = SHOW_AFTER_MOUTH_TICKS;
        // Only a full row of 11 steps moves to the next letter; at 2 ticks a step that is 22 ticks
        // per letter.
        if (++k == LIP_SYNC_STEPS) {
            ++s.lip_sync_codes.at;
            k = 0;
        }
    }
    s.lip_sync_frame = k;
    draw_head_frame(g, speaker_table[s.current_speaker], lip_sync_row(letter)[shown]);
}
