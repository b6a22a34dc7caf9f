// The balance book: the year's sheet, the worth chart, the ranking of the
// companies and one page per office, each drawn over the clean picture kept
// in unpack_scratch.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/packed.h"
#include "flow/balance_book.h"
#include "flow/records_screens.h"
#include "flow/text_args.h"
#include "game.h"
#include "map/map_screens.h"
#include "music/music.h"
#include "state/image.h"
#include "state/rule_tables.h"
#include "state/valuation.h"
#include "ui/context.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/messages.h"
#include "ui/text.h"

namespace {

constexpr int16_t TAB_CHART = 0x2001;
constexpr int16_t TAB_RANKING = 0x2002;
constexpr int16_t TAB_NUMBERS = 0x2003;
constexpr int16_t TAB_BEST = 0x2004;
constexpr int16_t BUTTON_SHEET = 0x2005;
constexpr int16_t BUTTON_OFFICE = 0x2006;
constexpr int16_t BUTTON_LEAVE = 0x2007;

constexpr uint16_t TAB_COLOURS = 0x3331;
constexpr uint16_t BUTTON_COLOURS = 0x5053;
constexpr uint16_t PAGE_COLOURS = 0x6009;
constexpr uint16_t CHART_COLOURS = 0x600A;
constexpr uint16_t CURRENT_PLAYER_COLOURS = 0x6021;
constexpr uint16_t OTHER_PLAYER_COLOURS = 0x6008;
constexpr uint8_t PAGE_BAR_COLOUR = 0x60;
constexpr uint8_t RULE_COLOUR = 9;
constexpr uint8_t AXIS_COLOUR = 0x0A;
constexpr uint8_t CHART_BAR_COLOUR = 0x1F;

constexpr uint16_t TEXT_AMOUNT = 0x199;
constexpr uint16_t TEXT_NAME = 0x3DA;
constexpr uint16_t TEXT_AXIS_LABEL = 0x19D;
constexpr uint16_t TEXT_PORT_NAME_BASE = 0x51;  // + port index

constexpr int TABS_END = 20;   // rows 0-19
constexpr int PAGE_END = 175;  // rows 20-174
constexpr int CHART_BASE_ROW = 133;
// Bar 27 covers columns 312 to 318 (96 + 8 x 27, 7 wide). Bar 28 would start at column 320, which
// is column 0 of the next row.
constexpr int CHART_LAST_YEAR = 27;  // the last bar that ends inside the screen

constexpr uint16_t at(int x, int y) { return uint16_t(y * 320 + x); }

void fill_rect(Game& g, int x, int y, int w, int h, uint8_t colour) {
    for (int r = y; r < y + h; ++r) std::fill_n(g.core.back_buffer.begin() + at(x, r), w, colour);
}

void restore_rows(Game& g, int first, int end) {
    const auto* from = g.core.unpack_scratch.begin() + at(0, first);
    std::copy(from, from + (end - first) * 320, g.core.back_buffer.begin() + at(0, first));
}

// The smallest of 100, 200, 400, ... that is not below `floor`.
int64_t doubling_scale_from(int64_t floor) {
    int64_t s = 100;
    while (s < floor) s *= 2;
    return s;
}

// Entry `year` of a record's worth_history, 0 past its end. Read by bytes:
// the best-companies table is packed and its entries are not aligned.
int32_t history_entry(const HallOfFameEntry& r, int year) {
    if (year < 0 || year >= WORTH_HISTORY_YEARS) return 0;
    int32_t value;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&r) + offsetof(HallOfFameEntry, worth_history) + 4 * year, 4);
    return value;
}

int32_t history_entry(const PlayerRecord& p, int year) {
    return year >= 0 && year < WORTH_HISTORY_YEARS ? p.worth_history[year] : 0;
}

// A label on the left, its amount ending at x 237.
void sheet_line(Game& g, uint16_t label, int32_t amount, int y) {
    draw_text(g, label, at(82, y), PAGE_COLOURS);
    format_money(amount, g.ui.text_arg_j);
    draw_text(g, TEXT_AMOUNT, right_align_text(g, TEXT_AMOUNT, 237, uint16_t(y)), PAGE_COLOURS);
}

void sheet_rule(Game& g, int y) { fill_rect(g, 82, y, 155, 1, RULE_COLOUR); }

void draw_centred(Game& g, uint16_t text, int y, uint16_t colours) {
    draw_text(g, text, centre_text(g, text, 160, uint16_t(y)), colours);
}

// Picks one of four texts: no debt, a debt with no days left, at least 30 days left, or fewer.
// From 30 days on the text gets whole thirties, so 75 days pass as 2, while 29 days pass as 29.
void set_loan_line(Game& g, const PlayerRecord& p) {
    format_money(p.loan_debt, g.ui.text_arg_j);
    uint16_t text = 0x3E3;
    if (p.loan_debt != 0) {
        if (p.loan_days_left == 0) {
            text = 0x3E2;
        } else if (p.loan_days_left / 30 != 0) {
            text = 0x3E1;
            format_number16(uint16_t(p.loan_days_left / 30), g.ui.text_arg_i);
        } else {
            text = 0x3E4;
            format_number16(p.loan_days_left, g.ui.text_arg_i);
        }
    }
    draw_centred(g, text, 140, PAGE_COLOURS);
}

}  // namespace

// centre_text gives a screen offset whose remainder by 320 is the left column, and the width is
// twice the distance from there to 160. A text centred from column 130 is 60 wide and, to end at
// 237, starts at 177. The text's arguments must be set before the call, as they count in the
// width.
uint16_t right_align_text(Game& g, uint16_t text, uint16_t end_x, uint16_t y) {
    const int left = centre_text(g, text, 160, y) % 320;
    const int width = 2 * (160 - left);
    return at(std::max(0, int(end_x) - width), y);
}

// Sets the screen state first, then loads the picture, saves it and draws on top. The picture has
// to be saved before a label is drawn, since the tabs and each page start by copying rows back
// from it.
void enter_balance_book_screen(Game& g) {
    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    stop_music(g);
    auto& table = g.flow.balance_hotspots;
    table = {{{TAB_CHART, 12, 2, 72, 12, 0, 0x59},
              {TAB_RANKING, 86, 2, 72, 12, 0, 0x59},
              {TAB_NUMBERS, 160, 2, 72, 12, 0, 0x59},
              {TAB_BEST, 234, 2, 72, 12, 0, 0x59},
              {BUTTON_SHEET, 87, 182, 48, 12, 0, 0x58},
              {BUTTON_OFFICE, 136, 182, 48, 12, 0, 0x58},
              {BUTTON_LEAVE, 185, 182, 48, 12, 0, 0x58},
              {}}};
    set_hotspot_table(g, table);
    c.current_screen = SCREEN_BALANCE_BOOK;
    c.full_redraw_frames = 2;
    c.screen_changed = 1;
    c.message_text = c.next_message = c.clicked_hotspot = 0;
    ui.button_label_colours = 0x4A27;
    ui.hotspot_origin_x = ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;

    load_screen_pictures(g, "BIL.PAC");
    std::copy_n(c.back_buffer.begin(), BACK_BUFFER_SIZE, c.unpack_scratch.begin());
    draw_balance_tabs(g);
    show_balance_sheet(g);
    draw_text(g, 0x3D4, at(97, 184), BUTTON_COLOURS);
    draw_text(g, 0x3D5, at(145, 184), BUTTON_COLOURS);
    draw_text(g, 0x3D6, at(198, 184), BUTTON_COLOURS);
}

void handle_balance_book_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_BALANCE_BOOK || c.clicked_hotspot == 0) return;
    const uint16_t id = c.clicked_hotspot;
    c.clicked_hotspot = 0;
    FlowVars& f = g.flow;
    switch (int16_t(id)) {
        case TAB_CHART: show_worth_chart(g); break;
        case TAB_RANKING: show_company_ranking(g); break;
        case TAB_NUMBERS:
            f.ranking_as_numbers ^= 1;
            draw_balance_tabs(g);
            show_company_ranking(g);
            break;
        case TAB_BEST:
            f.ranking_with_best ^= 1;
            draw_balance_tabs(g);
            show_company_ranking(g);
            break;
        case BUTTON_SHEET: show_balance_sheet(g); break;
        case BUTTON_OFFICE: show_office_page(g); break;
        case BUTTON_LEAVE: enter_map_screen(g); break;
        default: break;
    }
}

// The strip is wiped first because the last two labels change with their flags, and the old words
// would show through the new ones.
void draw_balance_tabs(Game& g) {
    restore_rows(g, 0, TABS_END);
    draw_text(g, 0x3D3, at(21, 4), TAB_COLOURS);
    draw_text(g, 0x3C5, at(88, 4), TAB_COLOURS);
    draw_text(g, g.flow.ranking_as_numbers ? 0x3CF : 0x3D0, at(172, 4), TAB_COLOURS);
    draw_text(g, g.flow.ranking_with_best ? 0x3D2 : 0x3D1, at(255, 4), TAB_COLOURS);
    // The display flips between two pages, so the buffer has to be copied on two frames in a row
    // for both to show the change.
    g.core.full_redraw_frames = 2;
}

void clear_balance_page(Game& g, bool with_bar) {
    restore_rows(g, TABS_END, PAGE_END);
    if (with_bar) fill_rect(g, 98, 134, 206, 4, PAGE_BAR_COLOUR);
}

// A column that adds up: the trading result, plus stock, less repairs and wages, plus a remainder,
// equals the change in net worth over the year. compute_net_worth has to run first, because that
// change is taken from the net_worth it refreshes.
void show_balance_sheet(Game& g) {
    clear_balance_page(g, true);
    compute_net_worth(g);
    const PlayerRecord& p = current_player(g);
    const GameHeader& h = g.state.image.header;

    sheet_line(g, 0x3C1, p.trade_income, 40);
    sheet_line(g, 0x3C2, p.trade_expenses, 49);
    sheet_rule(g, 58);
    const int32_t result = int32_t(int64_t{p.trade_income} - p.trade_expenses);
    sheet_line(g, 0x3C3, result, 60);
    const int32_t stock = sum_stock_value(g);
    sheet_line(g, 0x3CD, stock, 69);
    sheet_rule(g, 78);
    const int64_t with_stock = int64_t{result} + stock;
    sheet_line(g, with_stock < 0 ? 0x3CE : 0x3CC, int32_t(with_stock), 80);
    sheet_line(g, 0x3C6, p.repair_costs, 92);
    sheet_line(g, 0x3C7, p.wages_paid, 101);

    // Measured against the head office's price and the ordinary starting cash,
    // whatever cash this game started with.
    const int year = int(h.date_year) - START_YEAR;
    const uint16_t head_port = p.offices[0].office_port;
    const int64_t head_price = head_port >= 1 && head_port <= PORT_COUNT ? office_prices[head_port - 1] : 0;
    // In the first year there is no earlier history entry to compare with. In year 3 the
    // comparison is with entry 2.
    const int64_t year_ago = year == 0 ? head_price + start_capital : history_entry(p, year - 1);
    const int64_t change = int64_t{p.net_worth} - year_ago;
    // Whatever the lines above do not explain. With a change of 100,000, a result with stock of
    // 150,000, repairs of 20,000 and wages of 10,000, it is 100,000 - 120,000 = -20,000, and the
    // label for a negative amount is used.
    const int64_t other = change - (with_stock - p.repair_costs - p.wages_paid);
    sheet_line(g, other < 0 ? 0x3CB : 0x3CA, int32_t(other), 110);
    sheet_rule(g, 119);
    sheet_line(g, change < 0 ? 0x3C9 : 0x3C8, int32_t(change), 121);

    format_number16(uint16_t(h.date_year - 1000), g.ui.text_arg_i);
    draw_text(g, 0x3C4, at(60, 150), PAGE_COLOURS);
    format_money(p.taxes_due, g.ui.text_arg_j);
    draw_text(g, TEXT_AMOUNT, right_align_text(g, TEXT_AMOUNT, 257, 150), PAGE_COLOURS);
    set_loan_line(g, p);
    g.core.full_redraw_frames = 2;
}

// Aims at bars of about 100 rows at most. A largest worth of 2,500,000 gives 2500 x 10 = 25,000,
// rounded up to a scale of 25,600 and a bar of 97 rows. The thousands are cut off first, so 10,999
// keeps scale 100 and reaches 109 rows.
uint32_t worth_chart_scale(const PlayerRecord& p) {
    int32_t largest = p.worth_history[0];
    for (int i = 1; i <= 26; ++i) {
        const int32_t worth = p.worth_history[i];  // by value: the record is packed
        if (worth > largest) largest = worth;
    }
    // The cap is itself a step of the doubling (100 x 512), so the scale never passes 51,200, and
    // larger fortunes give bars that show_worth_chart has to cut.
    const int64_t m = std::min<int64_t>(int64_t{largest} / 1000 * 10, 51200);
    return uint32_t(doubling_scale_from(m));
}

void show_worth_chart(Game& g) {
    clear_balance_page(g, true);
    fill_rect(g, 93, CHART_BASE_ROW, 211, 1, AXIS_COLOUR);
    fill_rect(g, 93, 33, 1, 100, AXIS_COLOUR);
    for (int y = 33; y <= 113; y += 20) fill_rect(g, 91, y, 2, 1, AXIS_COLOUR);
    draw_text(g, 0x3DB, at(88, 135), CHART_COLOURS);
    const uint16_t decade_texts[] = {0x3DC, 0x3DD, 0x3DE, 0x3DF};
    for (int i = 0; i < 4; ++i) draw_text(g, decade_texts[i], at(142 + 45 * i, 135), CHART_COLOURS);

    const PlayerRecord& p = current_player(g);
    const uint32_t s = worth_chart_scale(p);
    // Tick k is 20k rows above the base and stands for 20 x k x scale; the number passed is a
    // tenth of that. At scale 100 the first tick means 2000 and gets 200.
    for (int k = 1; k <= 5; ++k) {
        format_number32(2 * k * s, g.ui.text_arg_j);
        const uint16_t y = uint16_t(129 - 20 * k);
        draw_text(g, TEXT_AXIS_LABEL, right_align_text(g, TEXT_AXIS_LABEL, 85, y), CHART_COLOURS);
    }

    const GameHeader& h = g.state.image.header;
    const int last = std::min(int(h.date_year) - START_YEAR, CHART_LAST_YEAR);
    for (int i = 0; i <= last; ++i) {
        // The scale is made signed first: dividing by an unsigned one would turn a negative worth
        // into a huge positive height.
        const int32_t height = p.worth_history[i] / int32_t(s);
        if (height <= 0) continue;
        // A bar taller than the page stops at its top, short of the tabs.
        const int top = std::max(CHART_BASE_ROW + 1 - height, TABS_END);
        // The base row counts as the first row of the bar, so a height of 40 fills rows 94 to 133.
        // Width 7 in steps of 8 leaves one column free between bars.
        fill_rect(g, 96 + 8 * i, top, 7, CHART_BASE_ROW + 1 - top, CHART_BAR_COLOUR);
    }

    format_number16(uint16_t(h.date_year - 1000), g.ui.text_arg_j);
    draw_centred(g, 0x3E0, 155, PAGE_COLOURS);
    g.core.full_redraw_frames = 2;
}

std::vector<RankingEntry> build_ranking_list(Game& g) {
    std::vector<RankingEntry> list;
    // The current player is known by the address of its record, so the loop has to go by
    // reference; a copy would never match.
    const PlayerRecord* current = &current_player(g);
    for (const PlayerRecord& p : g.state.image.player_table) {
        if (!player_in_game(p)) continue;
        RankingEntry e{p.net_worth, &p == current ? CURRENT_PLAYER_COLOURS : OTHER_PLAYER_COLOURS, {}};
        std::memcpy(e.company_name.data(), p.company_name, NAME_LENGTH);
        list.push_back(e);
    }
    if (g.flow.ranking_with_best) {
        const int year = int(g.state.image.header.date_year) - START_YEAR;
        for (const HallOfFameEntry& b : g.flow.hall_of_fame) {
            // Takes the company's worth at the same point of its own game, not its final worth;
            // past the end of its history it counts as 0.
            RankingEntry e{history_entry(b, year), CHART_COLOURS, {}};
            std::memcpy(e.company_name.data(), b.company_name, NAME_LENGTH);
            list.push_back(e);
        }
    }
    // Largest first; equal worths keep their order in the list.
    std::stable_sort(list.begin(), list.end(),
                     [](const RankingEntry& a, const RankingEntry& b) { return a.worth > b.worth; });
    return list;
}

// The 1 added keeps the widest bar under 200 pixels. A largest worth of 20,000 gives 101, so scale
// 200 and 100 pixels, where scale 100 would give 200. An empty list, or one with no positive
// worth, gets scale 100.
uint32_t ranking_scale(const std::vector<RankingEntry>& list) {
    int32_t largest = 0;
    for (const RankingEntry& e : list) largest = std::max(largest, e.worth);
    return uint32_t(doubling_scale_from(int64_t{largest} / 200 + 1));
}

void show_company_ranking(Game& g) {
    clear_balance_page(g, false);
    const std::vector<RankingEntry> list = build_ranking_list(g);
    const uint32_t s = ranking_scale(list);
    const int n = int(list.size());
    for (int place = 1; place <= n; ++place) {
        const RankingEntry& e = list[place - 1];
        // The list is built up from the bottom: the last place sits at row 126 and each better one
        // 9 rows higher, so three entries take rows 108, 117 and 126.
        const int y = 126 - 9 * (n - place);
        g.state.money_amount = e.worth;
        format_money(e.worth, g.ui.text_arg_j);
        copy_name_arg(g.ui.text_arg_i, e.company_name);
        draw_text(g, TEXT_NAME, at(28, y), e.colours);
        if (g.flow.ranking_as_numbers) {
            draw_text(g, TEXT_AMOUNT, right_align_text(g, TEXT_AMOUNT, 160, uint16_t(y)), e.colours);
        } else if (e.worth > 0) {
            // The scale is unsigned, so the test for a positive worth has to come before this
            // division.
            const int width = std::min<int64_t>(e.worth / s, 320 - 103);
            if (width > 0) fill_rect(g, 103, y + 1, width, 7, ranking_bar_colours[place - 1]);
        }
    }
    if (!g.flow.ranking_as_numbers) {
        // Column 203 is 100 pixels into the bars and stands for 100 x scale; the number passed is
        // a tenth of that, 4000 at scale 400. The second number goes through text_arg_i and the
        // text otherwise used for names.
        format_number32(10 * s, g.ui.text_arg_j);
        draw_text(g, TEXT_AMOUNT, centre_text(g, TEXT_AMOUNT, 203, 138), CHART_COLOURS);
        format_number32(20 * s, g.ui.text_arg_i);
        draw_text(g, TEXT_NAME, right_align_text(g, TEXT_NAME, 312, 138), CHART_COLOURS);
    }
    g.core.full_redraw_frames = 2;
}

// Each call shows the next used slot and leaves the cursor after it, wrapping at the end. With
// offices in slots 0 and 3 and the cursor at 1, slot 3 is shown. With no office the search ends
// after one full round, the cursor stays and the page has a heading but no details.
void show_office_page(Game& g) {
    PlayerRecord& p = current_player(g);
    uint16_t& cursor = g.flow.office_page_cursor;
    const OfficeRecord* office = nullptr;
    for (int step = 0; step < OFFICE_SLOTS && office == nullptr; ++step) {
        const int slot = (cursor + step) % OFFICE_SLOTS;
        if (p.offices[slot].office_port != 0) {
            office = &p.offices[slot];
            cursor = uint16_t((slot + 1) % OFFICE_SLOTS);
        }
    }
    clear_balance_page(g, true);
    // With no office the heading names no port.
    current_item(g) = office != nullptr ? uint16_t(TEXT_PORT_NAME_BASE + office->office_port - 1) : 0;
    const uint16_t heading = centre_text(g, 0x3D8, 160, 40);
    const uint16_t heading_end = draw_text(g, 0x3D8, heading, PAGE_COLOURS);
    const int width = std::clamp(int(heading_end) - int(heading), 0, 320 - heading % 320);
    fill_rect(g, heading % 320, 50, width, 1, RULE_COLOUR);
    if (office != nullptr) {
        draw_text(g, 0x3D7, at(50, 70), PAGE_COLOURS);
        int y = 70;
        bool any = false;
        // The goods lines reuse current_item for their own texts, so the port is kept here and put
        // back before the cash line is drawn.
        const uint16_t port_text = current_item(g);
        for (int i = 0; i < STORE_SLOTS; ++i) {
            if (office->store_goods[i] == 0) continue;
            any = true;
            current_item(g) = office->store_goods[i];
            format_number16(office->store_quantities[i], g.ui.text_arg_j);
            format_money(office->store_prices[i], g.ui.text_arg_i);
            draw_text(g, 0x17D, at(130, y), PAGE_COLOURS);
            y += 10;
        }
        if (!any) draw_text(g, 0x183, at(130, 70), PAGE_COLOURS);
        current_item(g) = port_text;
        format_money(office->office_cash, g.ui.text_arg_i);
        draw_centred(g, 0x3D9, 54, PAGE_COLOURS);
    }
    g.core.full_redraw_frames = 2;
}

// Indexed by place - 1 without a check, so the ranking may hold at most twelve entries.
const std::array<uint8_t, 12> ranking_bar_colours = {0x1D, 0x1E, 0x1F, 0x20, 0x20, 0x20,
                                                     0x20, 0x20, 0x1A, 0x1B, 0x1C, 0x38};
