// The end of a game: one page per player still in it, best first, and the
// table of the eight best companies that lasts from game to game.
#include <algorithm>
#include <cstring>

#include "core/display.h"
#include "core/files.h"
#include "core/packed.h"
#include "flow/records_screens.h"
#include "flow/text_args.h"
#include "game.h"
#include "state/image.h"
#include "ui/command_keys.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/messages.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

constexpr char BEST_COMPANIES_FILE[] = "QTEIL.PAC";
constexpr uint16_t RANKING_COLOURS = 0x102E;
constexpr uint16_t TABLE_ROW_COLOURS = 0x102D;
constexpr uint8_t TABLE_UNDERLINE_COLOUR = 0x14;
constexpr uint16_t TEXT_PLACE_PAGES = 0x3E9;  // + 8 x place
constexpr uint16_t TEXT_ONLY_PLAYER_PAGE = 0x408;
constexpr uint16_t TEXT_TABLE_ROW = 0x410;
constexpr uint16_t TEXT_RATINGS = 0x411;  // + 2 x rating
constexpr uint16_t TEXT_TABLE_TITLE = 0x424;
constexpr uint16_t TEXT_ENTERED_TABLE = 0x425;
constexpr int PAGE_LINES = 8;

constexpr uint16_t at(int x, int y) { return uint16_t(y * 320 + x); }

uint16_t draw_centred(Game& g, uint16_t text, uint16_t y) {
    return draw_text(g, text, centre_text(g, text, 160, y), RANKING_COLOURS);
}

// Whole or not at all: a write cut short leaves the old file, which the next
// start still takes.
bool write_best_companies_file(Game& g, const char** problem) {
    // The table is written as it lies in memory, so the layout of HallOfFameEntry is the file
    // format. A count other than the full size means failure.
    const auto* bytes = reinterpret_cast<const uint8_t*>(g.flow.hall_of_fame.data());
    return write_data_file_atomic(g, BEST_COMPANIES_FILE, bytes, uint16_t(HALL_OF_FAME_SIZE), problem) ==
           HALL_OF_FAME_SIZE;
}

// Until a page is clicked; the command keys are off on this screen.
void wait_for_page_click(Game& g) {
    // Runs whole frames itself, in the order restore, cursor, flip. It ends only on a click, so a
    // hotspot must be set beforehand, and it clears the click so that the next page waits for its
    // own.
    CoreVars& c = g.core;
    for (;;) {
        if (c.full_redraw_frames != 0) {
            --c.full_redraw_frames;
            copy_buffer_to_page(g);
        }
        restore_dirty_rects(g);
        handle_command_keys(g);
        poll_pointer(g);
        track_button_clicks(g);
        draw_pointer_cursor(g);
        flip_page(g);
        if (c.clicked_hotspot != 0) {
            c.clicked_hotspot = 0;
            return;
        }
    }
}

void show_place_page(Game& g, const RichestPlayer& richest, uint16_t place) {
    GameHeader& h = g.state.image.header;
    UiVars& ui = g.ui;
    g.state.money_amount = richest.net_worth;
    // record_best_line takes the name and history from the current player, so this has to be set
    // before it is called. The worth comes from the RichestPlayer copy, since the record's own has
    // been wiped.
    h.current_player_record = image_offset_of(g.state.image, richest.player);
    format_money(richest.net_worth, ui.text_arg_j);
    const uint16_t years = uint16_t(h.date_year - START_YEAR);
    format_number16(uint16_t(years + 1), ui.text_arg_i);
    format_number16(uint16_t(place + 1), ui.text_arg_l);

    // Places count from 0 and each has eight texts of its own: place 2 starts at 0x3E9 + 16 =
    // 0x3F9.
    const uint16_t first = h.players_in_game == 1 ? TEXT_ONLY_PLAYER_PAGE
                                                   : uint16_t(TEXT_PLACE_PAGES + PAGE_LINES * place);
    for (uint16_t line = 0; line < PAGE_LINES; ++line) draw_centred(g, uint16_t(first + line), uint16_t(40 + 10 * line));

    uint16_t verdict = TEXT_ENTERED_TABLE;
    // The call also enters the company in the table and saves it, so it must run once per player.
    // Only a company that did not get in is given a rating. A verdict is two texts, hence the step
    // of 2.
    if (record_best_line(g, richest.net_worth) < 0)
        verdict = uint16_t(TEXT_RATINGS + 2 * find_rating(years, g.state.money_amount));
    draw_centred(g, verdict, 130);
    draw_centred(g, uint16_t(verdict + 1), 140);
}

void show_table_page(Game& g) {
    UiVars& ui = g.ui;
    const uint16_t title = centre_text(g, TEXT_TABLE_TITLE, 160, 38);
    const uint16_t title_end = draw_text(g, TEXT_TABLE_TITLE, title, RANKING_COLOURS);
    const int width = std::clamp(int(title_end) - int(title), 0, 320 - title % 320);
    std::fill_n(g.core.back_buffer.begin() + title + 10 * 320, width, TABLE_UNDERLINE_COLOUR);

    for (int k = 1; k <= HALL_OF_FAME_ENTRIES; ++k) {
        const HallOfFameEntry& e = g.flow.hall_of_fame[size_t(k - 1)];
        format_number16(uint16_t(k), ui.text_arg_l);
        format_money(e.final_worth, ui.text_arg_i);
        copy_name_arg(ui.text_arg_j, e.company_name);
        draw_text(g, TEXT_TABLE_ROW, at(95, 60 + 12 * (k - 1)), TABLE_ROW_COLOURS);
    }
}

}  // namespace

// The limits must run from high to low, because the first one below the value wins. A value equal
// to a limit falls to a later rating, and a value above none of them gets RATING_LIMITS. Seven
// years use row 1.
uint16_t find_rating(uint16_t years, int32_t value) {
    const int row = years <= 5 ? 0 : years <= 10 ? 1 : years <= 15 ? 2 : years <= 20 ? 3 : 4;
    const auto& limits = rating_thresholds[size_t(row)];
    for (uint16_t i = 0; i < RATING_LIMITS; ++i)
        if (limits[i] < value) return i;
    return RATING_LIMITS;
}

void show_final_ranking(Game& g) {
    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    auto& table = g.flow.ranking_hotspots;
    table = {{{1, 0, 0, 320, 200, 0, 0}, {}}};
    set_hotspot_table(g, table);
    c.message_text = c.next_message = c.clicked_hotspot = 0;
    c.current_screen = SCREEN_AUCTION_RANKING;
    ui.hotspot_origin_x = ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;

    load_screen_pictures(g, "HIS.PAC");
    std::copy_n(c.back_buffer.begin(), BACK_BUFFER_SIZE, c.unpack_scratch.begin());
    // The table page has to wait until this loop is done, because each place page may still enter
    // a company in the table.
    for (uint16_t place = 0;; ++place) {
        std::copy_n(c.unpack_scratch.begin(), BACK_BUFFER_SIZE, c.back_buffer.begin());
        const RichestPlayer richest = take_richest_player(g);
        if (richest.player == nullptr) break;
        show_place_page(g, richest, place);
        c.full_redraw_frames = 2;
        wait_for_page_click(g);
    }
    show_table_page(g);
    c.full_redraw_frames = 2;
    wait_for_page_click(g);
}

// Uses up what it reads: the chosen player's worth is set to 0 so that the next call finds the
// next richest, and only the returned copy keeps it. On equal worths the earlier record comes
// first. Players without a name are skipped.
RichestPlayer take_richest_player(Game& g) {
    RichestPlayer best;
    for (PlayerRecord& p : g.state.image.player_table) {
        if (p.player_name[0] == 0 || !(p.net_worth > best.net_worth)) continue;
        best.player = &p;
        best.net_worth = p.net_worth;
    }
    if (best.player != nullptr) best.player->net_worth = 0;
    return best;
}

// A worth of 600 in a table of 900, 500, 300 goes in second and returns 2; the lower entries move
// down and the last drops out. An equal worth ranks below the one already there, and -1 means that
// no entry was lower.
int16_t record_best_line(Game& g, int32_t value) {
    HallOfFame& table = g.flow.hall_of_fame;
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [value](const HallOfFameEntry& e) { return e.final_worth < value; });
    if (entry == table.end()) return -1;
    // Source and target overlap, so the copy has to run from the back; a forward copy would repeat
    // one entry down the table.
    std::copy_backward(entry, table.end() - 1, table.end());

    const PlayerRecord& player = current_player(g);
    // The name and its zero byte; the field's last byte keeps what it held.
    std::memcpy(entry->company_name, player.company_name, NAME_LENGTH - 1);
    entry->final_worth = value;
    for (int y = 0; y < WORTH_HISTORY_YEARS; ++y) entry->worth_history[y] = player.worth_history[y];
    // The game goes on with the new table in memory.
    const char* problem = "cannot be written";
    if (!write_best_companies_file(g, &problem)) report_data_file(BEST_COMPANIES_FILE, problem);
    return int16_t(entry - table.begin() + 1);
}
