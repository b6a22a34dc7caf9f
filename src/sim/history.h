// The historic timeline: dated entries that write into the game state, some
// with a newspaper page from the news file.
#pragma once

#include <cstdint>
#include <span>

struct Game;

constexpr int HISTORIC_EVENT_COUNT = 300;
constexpr uint16_t HISTORIC_EVENTS_END = 0xFFFF;

// The head of an entry of the table; its {address, value} pairs follow it,
// ended by an address of 0.
struct HistoricEvent {
    uint16_t event_year;   // HISTORIC_EVENTS_END ends the table
    uint16_t event_month;  // 0 = January
    uint16_t news_number;  // the news item's headline text, 0 = no news
};

// The table as the words the game steps through (byte offsets into it are
// what next_event_offset holds): the entries in date order, then the end word.
extern const std::span<const uint16_t> historic_events;

// Whether a stored next_event_offset may be resumed from: 0, an entry's
// start, or the end word's.
bool is_historic_event_offset(uint16_t offset);

// Applies every entry that has come due by the calendar date, showing the
// news page of each that carries news (unless news films are off). A page
// ended by a key goes on with the next entry; one ended by its time or a
// mouse press leaves the rest for the next turn change.
void apply_historic_events(Game& g);

// The news file's texts in unpack_scratch, indexed as the news table.
// Ends the program naming the file when it is not a usable news table.
void load_news_table(Game& g);

// How a newspaper page was put away.
enum class PageEnd { timed_out, button, key };
// Shows the page in back_buffer on both display pages, with the news song,
// until its time is up, a fresh mouse button (which then clicks nothing) or a
// key (read, so the screen after it does not see it).
PageEnd show_news_page(Game& g);
