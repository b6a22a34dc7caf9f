#include "ui/messages.h"

#include <algorithm>

#include "game.h"
#include "ui/text.h"

namespace {

constexpr int LINE_LEFT_MARGIN = 8;
constexpr int LINE_RIGHT_END = 312;

bool sayable(uint16_t text) {
    return text != 0 && (text & 0x8000) == 0;
}

// The left x of a line `width` pixels wide centred on centre_x. A line wider
// than the room starts at the screen's left edge rather than left of it.
int place_line(int centre_x, int width) {
    int x = centre_x - width / 2;
    if (x < 0) x = LINE_LEFT_MARGIN;
    if (x + width >= LINE_RIGHT_END) x = LINE_RIGHT_END - width;
    return x < 0 ? 0 : x;
}

// Makes `text` the current message, drawn after `delay` ticks: its place
// above the speaker, the text to say after it, and its lip-sync letters.
void start_message(Game& g, uint16_t text, uint16_t delay) {
    CoreVars& c = g.core;
    UiSceneVars& s = g.ui.scene;
    c.message_text = text;
    c.message_delay_ticks = delay;

    uint16_t line_flag = 0;
    const int width = measure_text(g, text, 0, line_flag);
    const int x = place_line(s.bubble_x, width);
    // A two-line text starts one line higher, but never above the screen.
    const int y = std::max(0, int(s.bubble_y) - int(line_flag));
    c.message_pos = uint16_t(y * 320 + x);

    uint16_t follow_up = 0;
    LipSyncCodes codes{};
    const std::span<const uint8_t> bytes = text_bytes(g, text);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '>') follow_up = uint16_t(text + 1);
        if (bytes[i] == '<') {
            codes = {LipSyncCodes::TEXT, text, uint16_t(i + 1)};
            break;
        }
        if (bytes[i] == '#') break;
    }
    c.next_message = follow_up;
    // The mouth frame and its ticks go on from where the last letter left them.
    s.lip_sync_codes = codes;
    c.message_show_ticks = MESSAGE_SHOW_TICKS;
    c.full_redraw_frames = 2;
}

}  // namespace

void show_message(Game& g, uint16_t text) {
    if (!sayable(text)) return;
    CoreVars& c = g.core;
    if (c.message_text == 0) {
        start_message(g, text, SHOW_MESSAGE_DELAY);
    } else if (c.message_text == text) {
        start_message(g, text, 0);
    } else {
        // The message step ends the current text on its next pass and starts this one.
        c.next_message = text;
        g.ui.scene.lip_sync_codes = {};
        c.message_show_ticks = 0;
        c.full_redraw_frames = 2;
    }
}

void queue_message(Game& g, uint16_t text) {
    if (!sayable(text)) return;
    CoreVars& c = g.core;
    if (c.message_text == 0)
        start_message(g, text, QUEUE_MESSAGE_DELAY);
    else if (c.message_text == text)
        start_message(g, text, 0);
    else
        c.next_message = text;
}

void run_message_step(Game& g) {
    CoreVars& c = g.core;
    if (c.message_text == 0 || c.message_delay_ticks != 0) return;
    // Drawn again on every pass: the message is not in back_buffer.
    draw_text_to_page(g, c.message_text, c.message_pos, g.ui.text_colour_table[0]);
    if (c.message_show_ticks != 0) return;
    c.full_redraw_frames = 2;
    c.message_text = 0;
    if (c.next_message != 0) {
        const uint16_t next = c.next_message;
        c.next_message = 0;
        queue_message(g, next);
    }
}

uint16_t centre_text(Game& g, uint16_t text, uint16_t centre_x, uint16_t y) {
    uint16_t line_flag = 0;
    const int width = measure_text(g, text, 0, line_flag);
    return uint16_t(y * 320 + place_line(centre_x, width));
}
