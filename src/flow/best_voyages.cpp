// The best voyages: the seven route records, the newspaper of a new record
// and the records screen.
#include <algorithm>
#include <cstring>

#include "core/display.h"
#include "core/packed.h"
#include "flow/record_time.h"
#include "flow/records_screens.h"
#include "flow/text_args.h"
#include "game.h"
#include "map/map_screens.h"
#include "music/music.h"
#include "sim/history.h"
#include "ui/command_keys.h"
#include "ui/context.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/messages.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

// The balance book uses the same two ids, so a click belongs to this screen only while
// current_screen is SCREEN_RECORDS.
constexpr int16_t RECORDS_NEXT = 0x2001;
constexpr int16_t RECORDS_BACK = 0x2002;
constexpr uint16_t TEXT_NEXT_LABEL = 0x3B5;
constexpr uint16_t TEXT_BACK_LABEL = 0x3B6;
constexpr uint16_t RECORD_PAGE_COLOURS = 0x4B38;
constexpr uint16_t RECORD_LABEL_COLOURS = 0x4B1C;

constexpr uint16_t NEWS_COLOURS = 0x5409;
constexpr uint8_t NEWS_UNDERLINE_COLOUR = 9;
constexpr uint16_t TEXT_MONTH_NAMES = 0x349;  // + date_month
constexpr uint16_t TEXT_NEWS_HEADLINE = 0x3A3;
// Ports count from 1 here: port 1 is text 0x51, the same text that the balance book reaches from
// its base 0x51 with index 0.
constexpr uint16_t TEXT_PORT_NAME_BASE = 0x50;  // + port number

constexpr uint16_t at(int x, int y) { return uint16_t(y * 320 + x); }

// The text centred on x 160 in row y, with its arguments already set.
void draw_record_line(Game& g, uint16_t text, uint16_t y) {
    draw_text(g, text, centre_text(g, text, 160, y), RECORD_PAGE_COLOURS);
}

// Days go into text_arg_j and hours into text_arg_i. Callers print the minutes through text_arg_i
// too, so they must draw the line with the hours before they format the minutes.
void set_time_args(Game& g, uint16_t ticks) {
    const RecordTime t = split_record_time(ticks);
    format_number16(t.days, g.ui.text_arg_j);
    format_number16(t.hours, g.ui.text_arg_i);
}

// The port where the voyage began: the end of the first leg that the second
// leg does not touch; 0 (no node) when the route names no leg.
uint8_t voyage_origin(const Game& g, const ShipRecord& ship) {
    const auto& segments = g.state.sea_segments;
    if (ship.route[0] >= segments.size()) return 0;
    const SeaSegment& first = segments[ship.route[0]];
    if (ship.route[1] >= segments.size()) return first.node_a;
    const SeaSegment& second = segments[ship.route[1]];
    // With legs 3-7 and 7-9 the shared node is 7 and the voyage began at 3. If the first leg is
    // stored as 7-3, its node_a is the shared one and node_b gives the same answer.
    const bool shared = first.node_a == second.node_a || first.node_a == second.node_b;
    return shared ? first.node_b : first.node_a;
}

// The texts share a few argument slots, and text_arg_i alone carries the day, the ship, the
// company, the hours and the minutes in turn. Each value has to be set just before the lines that
// use it, so these steps cannot be regrouped.
void draw_newspaper(Game& g, const VoyageRecord& record) {
    const GameHeader& h = g.state.image.header;
    UiVars& ui = g.ui;
    load_screen_pictures(g, "FLM\\FILM_11.PAC");
    draw_text(g, uint16_t(TEXT_MONTH_NAMES + h.date_month), at(90, 38), NEWS_COLOURS);

    format_number16(h.date_day, ui.text_arg_i);
    format_number16(uint16_t(h.date_year - 1000), ui.text_arg_j);
    const uint16_t headline = at(88, 58);
    const uint16_t headline_end = draw_text(g, TEXT_NEWS_HEADLINE, headline, NEWS_COLOURS);
    draw_text(g, 0x3A4, at(88, 70), NEWS_COLOURS);
    draw_text(g, 0x3A5, at(88, 79), NEWS_COLOURS);

    copy_name_arg(ui.text_arg_i, record.ship_name);
    draw_text(g, 0x3A6, at(88, 88), NEWS_COLOURS);
    copy_name_arg(ui.text_arg_i, record.company_name);
    draw_text(g, 0x3A7, at(88, 97), NEWS_COLOURS);
    current_item(g) = uint16_t(TEXT_PORT_NAME_BASE + record.origin);
    draw_text(g, 0x3A8, at(88, 106), NEWS_COLOURS);
    current_item(g) = uint16_t(TEXT_PORT_NAME_BASE + record.destination);
    set_time_args(g, record.record_ticks);
    draw_text(g, 0x3A9, at(88, 115), NEWS_COLOURS);
    format_number16(split_record_time(record.record_ticks).minutes, ui.text_arg_i);
    draw_text(g, 0x3AA, at(88, 124), NEWS_COLOURS);

    // The drawn width and one pixel more, kept on the headline's row.
    const int width = std::clamp(int(headline_end) - int(headline), 0, 320 - 88 - 1) + 1;
    std::fill_n(g.core.back_buffer.begin() + at(88, 58 + 10), width, NEWS_UNDERLINE_COLOUR);
}

void show_newspaper(Game& g) {
    show_news_page(g);
    g.core.film_ticks = 0;
}

}  // namespace

// The remainder of a day is multiplied by 24 before it is divided, which gives whole hours from 0
// to 23. The product has to fit 16 bits, so the remainder may be 2730 at most. What is left over
// becomes minutes by the fixed ratio 25 / 74, which is tied to TICKS_PER_DAY and would have to
// change with it.
RecordTime split_record_time(uint16_t ticks) {
    const uint16_t part = ticks % TICKS_PER_DAY;
    const uint16_t hours_part = uint16_t(part * 24);
    return {uint16_t(ticks / TICKS_PER_DAY), uint16_t(hours_part / TICKS_PER_DAY),
            uint16_t(hours_part % TICKS_PER_DAY * 25 / 74)};
}

void enter_records_screen(Game& g) {
    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    auto& table = g.flow.records_hotspots;
    table = {{{RECORDS_BACK, 200, 161, 22, 10, TEXT_BACK_LABEL, 1},
              {RECORDS_NEXT, 94, 161, 40, 10, TEXT_NEXT_LABEL, 1},
              {}}};
    set_hotspot_table(g, table);
    c.current_screen = SCREEN_RECORDS;
    c.full_redraw_frames = 2;
    c.screen_changed = 1;
    c.message_text = c.next_message = c.clicked_hotspot = 0;
    ui.button_label_colours = RECORD_PAGE_COLOURS;
    ui.hotspot_origin_x = ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;
    g.flow.records_page = 0;

    load_screen_pictures(g, "REC.PAC");
    // The labels go in before the picture is saved, so they are part of what show_voyage_record
    // copies back for each page.
    draw_text(g, TEXT_NEXT_LABEL, at(94, 161), RECORD_LABEL_COLOURS);
    draw_text(g, TEXT_BACK_LABEL, at(200, 161), RECORD_LABEL_COLOURS);
    std::copy_n(c.back_buffer.begin(), BACK_BUFFER_SIZE, c.unpack_scratch.begin());
    show_voyage_record(g, g.state.image.voyage_records[0]);
}

void handle_records_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_RECORDS || c.clicked_hotspot == 0) return;
    const uint16_t id = c.clicked_hotspot;
    c.clicked_hotspot = 0;
    if (id == RECORDS_NEXT) {
        uint16_t& page = g.flow.records_page;
        // Also brings a page number past the end back to 0. With seven records, page 6 is followed
        // by page 0.
        page = page >= VOYAGE_RECORD_COUNT - 1 ? 0 : uint16_t(page + 1);
        show_voyage_record(g, g.state.image.voyage_records[page]);
    } else if (id == RECORDS_BACK) {
        enter_map_screen(g);
    }
}

// Starts from the whole saved picture, so nothing of the record before remains. The origin travels
// in current_item and the destination in text_arg_i, so both are set before the route line; later
// lines overwrite text_arg_i.
void show_voyage_record(Game& g, const VoyageRecord& record) {
    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    std::copy_n(c.unpack_scratch.begin(), BACK_BUFFER_SIZE, c.back_buffer.begin());
    draw_record_line(g, 0x3AD, 50);
    draw_record_line(g, 0x3AE, 70);
    current_item(g) = uint16_t(TEXT_PORT_NAME_BASE + record.origin);
    copy_port_name_arg(g, ui.text_arg_i, record.destination);
    draw_record_line(g, 0x3AF, 80);
    copy_name_arg(ui.text_arg_i, record.ship_name);
    draw_record_line(g, 0x3B0, 90);
    copy_name_arg(ui.text_arg_i, record.company_name);
    draw_record_line(g, 0x3B1, 100);
    draw_record_line(g, 0x3B2, 110);
    set_time_args(g, record.record_ticks);
    draw_record_line(g, 0x3B3, 120);
    format_number16(split_record_time(record.record_ticks).minutes, ui.text_arg_i);
    draw_record_line(g, 0x3B4, 130);
    c.full_redraw_frames = 2;
    c.screen_changed = 1;
}

// Returns 0xFFFF after a new record and 0 otherwise. The route has to match in direction, origin
// to destination, and an equal time does not replace the holder. A route without an entry, or a
// ship without a first leg, changes nothing.
uint16_t check_voyage_record(Game& g, ShipRecord& ship, PlayerRecord& owner) {
    const uint8_t origin = voyage_origin(g, ship);
    if (origin == 0) return 0;
    VoyageRecord* record = nullptr;
    for (VoyageRecord& v : g.state.image.voyage_records) {
        if (v.origin == origin && v.destination == uint16_t(ship.location)) {
            record = &v;
            break;
        }
    }
    if (record == nullptr || !(ship.voyage_ticks < record->record_ticks)) return 0;

    // A ship raised often enough stays at the highest value rather than wrapping.
    ship.ship_value = uint16_t(std::min<uint32_t>(ship.ship_value + ship.ship_value / 16u, 0xFFFF));
    record->record_ticks = ship.voyage_ticks;
    std::memcpy(record->ship_name, ship.ship_name, NAME_LENGTH);
    std::memcpy(record->captain_name, owner.player_name, PLAYER_NAME_LENGTH);
    std::memcpy(record->company_name, owner.company_name, NAME_LENGTH);

    // The page is drawn from the record itself, so its fields have to be overwritten first.
    draw_newspaper(g, *record);
    show_newspaper(g);
    return 0xFFFF;
}
