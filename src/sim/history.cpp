/*
 * Catches the game up with a dated table of events and shows the newspaper pages that go with some
 * of them. The table is a flat run of words, and the game state holds a byte offset to the next
 * entry to apply. For each due entry, its values are written into the state image, the offset
 * moves on, and any news is drawn into the back buffer and then shown until a key, a button or the
 * timer ends it. The news texts are unpacked afresh for each page, which overwrites the shared
 * scratch and bank buffers.
 */
#include "sim/history.h"

#include <algorithm>
#include <cstring>

#include "core/display.h"
#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "music/music.h"
#include "state/image.h"
#include "ui/command_keys.h"
#include "ui/format.h"
#include "ui/pointer.h"
#include "ui/text.h"
#include "ui/text_tables.h"

namespace {

constexpr char NEWS_FILE[] = "MEL.TXT";
constexpr char NEWS_PICTURE[] = "FLM\\FILM_11.PAC";
// The index of offsets sits below this point and the texts above it. 8192 + 57344 = 65536, so each
// text offset still fits in 16 bits.
constexpr size_t NEWS_TEXTS_START = 8192;
constexpr size_t NEWS_TEXT_BYTES = 57344;
constexpr uint16_t DATELINE_TEXTS = 0x349;  // + month: "january *I, 1*J"
constexpr uint16_t NEWS_COLOURS = 0x5409;
constexpr uint8_t UNDERLINE_COLOUR = 9;
constexpr uint16_t NEWS_LINES = 8;
constexpr uint16_t NEWS_TICKS = 500;
constexpr int16_t NEWS_SONG = 6;
constexpr uint16_t NEWS_X = 88;
constexpr uint16_t DATELINE_X = 90, DATELINE_Y = 38;
constexpr uint16_t HEADLINE_Y = 58, UNDERLINE_Y = 68, FIRST_LINE_Y = 74, LINE_ROWS = 10;

constexpr size_t HEAD_WORDS = 3;

// Words of the entry at word index i: its head, its pairs and the 0 ending them.
size_t entry_words(size_t i) {
    size_t n = HEAD_WORDS;
    while (i + n < historic_events.size() && historic_events[i + n] != 0) n += 2;
    // The extra word is the closing 0: an entry with two pairs takes 3 + 4 + 1 = 8 words.
    return n + 1;
}

void write_pairs(Game& g, size_t i) {
    const ImageBytes image(g.state.image);
    for (size_t k = i + HEAD_WORDS; k + 1 < historic_events.size() && historic_events[k] != 0; k += 2)
        image.write_u16(historic_events[k], historic_events[k + 1]);
}

bool due(const GameHeader& h, const HistoricEvent& e) {
    if (e.event_year == HISTORIC_EVENTS_END) return false;
    // The day plays no part, so an entry falls due as soon as its month begins.
    return e.event_year < h.date_year || (e.event_year == h.date_year && e.event_month <= h.date_month);
}

void build_news_page(Game& g, uint16_t news) {
    load_screen_pictures(g, NEWS_PICTURE);
    load_news_table(g);

    const GameHeader& h = g.state.image.header;
    g.ui.text_segment = TextSegment::Texts;
    format_number16(h.date_day, g.ui.text_arg_i);
    // The text supplies the leading 1 itself, so 1912 is passed as 912.
    format_number16(uint16_t(h.date_year - 1000), g.ui.text_arg_j);
    draw_text(g, uint16_t(DATELINE_TEXTS + h.date_month), screen_pos(DATELINE_X, DATELINE_Y), NEWS_COLOURS);

    g.ui.text_segment = TextSegment::News;
    const uint16_t start = screen_pos(NEWS_X, HEADLINE_Y);
    const uint16_t end = draw_text(g, news, start, NEWS_COLOURS);
    if (end > start) {
        // The cap of 320 - 88 = 232 pixels keeps the underline from running into the next row.
        const size_t length = std::min<size_t>(size_t(end - start) + 1, 320 - NEWS_X);
        std::fill_n(g.core.back_buffer.begin() + screen_pos(NEWS_X, UNDERLINE_Y), length, UNDERLINE_COLOUR);
    }
    // An item's texts are numbered in a row: headline 10 has its lines in 11 to 18.
    for (uint16_t line = 0; line < NEWS_LINES; ++line)
        draw_text(g, uint16_t(news + 1 + line), screen_pos(NEWS_X, uint16_t(FIRST_LINE_Y + line * LINE_ROWS)),
                  NEWS_COLOURS);
}


}  // namespace

bool is_historic_event_offset(uint16_t offset) {
    if (offset % 2 != 0) return false;
    const size_t word = offset / 2u;
    // Entries differ in length, so only a walk from the start can tell an entry's head from a word
    // inside it. The match is tested before the end word stops the walk, so the end word's own
    // offset is accepted.
    for (size_t i = 0; i < historic_events.size(); i += entry_words(i)) {
        if (i == word) return true;
        if (historic_events[i] == HISTORIC_EVENTS_END) break;
    }
    return false;
}

void load_news_table(Game& g) {
    auto& scratch = g.core.unpack_scratch;
    const uint16_t length = load_data_file(g, NEWS_FILE, scratch.data(), scratch.size());
    const size_t size = unpack_file_block(g, NEWS_FILE, Decoding::delta, scratch.data(), length,
                                          g.core.bank_area.data(), g.core.bank_area.size());
    g.core.bank_length = 0;  // the screen's bank is gone
    g.core.bank_file[0] = 0;
    if (size > NEWS_TEXT_BYTES) fail_data_file(g, NEWS_FILE, "too large");
    std::copy_n(g.core.bank_area.begin(), size, scratch.begin() + NEWS_TEXTS_START);

    // Each text ends with '#' and one byte after it is skipped; "##" ends the file.
    const auto begin = scratch.begin() + NEWS_TEXTS_START;
    const auto end = begin + ptrdiff_t(size);
    uint16_t count = 0;
    auto text = begin;
    for (;;) {
        if (count == NEWS_INDEX_LIMIT) fail_data_file(g, NEWS_FILE, "too large");
        // Offsets count from the start of the scratch buffer, not of the texts, so the first is
        // 8192, stored low byte first as 0 and 32.
        const uint16_t offset = uint16_t(text - scratch.begin());
        scratch[2u * count] = uint8_t(offset);
        scratch[2u * count + 1] = uint8_t(offset >> 8);
        ++count;
        const auto hash = std::find(text, end, '#');
        // A '#' must have a byte after it, or the test and the skip below would go past the data.
        if (hash == end || hash + 1 == end) fail_data_file(g, NEWS_FILE, "malformed");
        if (hash[1] == '#') break;
        text = hash + 2;
    }
    g.ui.news_text_count = count;
}

void apply_historic_events(Game& g) {
    GameHeader& h = g.state.image.header;
    for (;;) {
        const size_t i = h.next_event_offset / 2u;
        if (i + HEAD_WORDS > historic_events.size()) break;
        const HistoricEvent e{historic_events[i], historic_events[i + 1], historic_events[i + 2]};
        if (!due(h, e)) break;
        write_pairs(g, i);
        // Moved on before the page is shown, so an entry is not applied again when its page ends
        // the loop. An entry at word 10 that is 8 words long gives 2 * 18 = 36.
        h.next_event_offset = uint16_t(2 * (i + entry_words(i)));
        if (e.news_number == 0 || h.news_films_off != 0) continue;
        build_news_page(g, e.news_number);
        if (show_news_page(g) != PageEnd::key) break;
    }
    g.ui.text_segment = TextSegment::Texts;
    g.core.film_ticks = 0;
}

PageEnd show_news_page(Game& g) {
    CoreVars& c = g.core;
    flush_keyboard(g);
    // A button still down from an earlier scene is no answer to this page.
    ignore_held_buttons(g);
    // Two frames, so that the copy and flip below put the picture on both display pages.
    c.full_redraw_frames = 2;
    g.ui.pending_pointer_key = 0;
    c.message_text = c.next_message = c.clicked_hotspot = 0;
    c.film_ticks = NEWS_TICKS;
    play_song_file(g, NEWS_SONG);
    while (c.film_ticks != 0) {
        if (c.full_redraw_frames != 0) {
            --c.full_redraw_frames;
            copy_buffer_to_page(g);
            flip_page(g);
        } else {
            wait_vertical_retrace(g);
        }
        if (read_mouse_buttons(g) != 0) return PageEnd::button;
        if (g.machine.bios_key_available()) {
            g.machine.bios_read_key();
            return PageEnd::key;
        }
    }
    return PageEnd::timed_out;
}
