// The balance book: the sheet's lines, the worth chart, the ranking, the
// offices in turn and the tabs, drawn over the sample picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/balance_book.h"
#include "flow/records_fixture.h"
#include "flow/records_screens.h"
#include "game.h"
#include "generator.h"
#include "state/image.h"
#include "state/rule_tables.h"
#include "ui/context.h"
#include "ui/format.h"
#include "ui/messages.h"
#include "ui/text.h"

namespace {

// The text of an argument up to its '#', or the whole array if there is no mark.
std::string arg(const TextArg& a) {
    return std::string(a.begin(), std::find(a.begin(), a.end(), '#'));
}

TextArg money(int32_t tenths) {
    TextArg a{};
    format_money(tenths, a);
    return a;
}

// Offset of a pixel in a page 320 bytes wide. The last pixel of 200 rows is 199 * 320 + 319 =
// 63999, which still fits 16 bits.
constexpr uint16_t at(int x, int y) { return uint16_t(y * 320 + x); }

// Members are initialised in the order written, so the rig has to stay first: g refers into it,
// and me refers into g.
struct Book : ::testing::Test {
    RecordsRig r;
    Game& g = r.g;
    PlayerRecord& me = g.state.image.player_table[0];

    Book() {
        // Static, so the sample data is generated once and serves every test that uses this
        // fixture.
        static const sampledata::DataDir data = sampledata::generate_data_dir();
        r.write("BIL.PAC", data.file("BIL.PAC"));
        GameHeader& h = g.state.image.header;
        h.current_player_record = player_record_offset(0);
        h.date_year = START_YEAR;
        // Clearing comes before the names are copied. The copies bring no terminator of their own,
        // and the zeros left here end them. It also leaves the other players nameless, so a test
        // adds a player by giving him a name.
        for (PlayerRecord& p : g.state.image.player_table) std::memset(&p, 0, sizeof p);
        std::memcpy(me.player_name, "anna", 4);
        std::memcpy(me.company_name, "north star", 10);
        me.offices[0].office_port = 1;
    }
    // The pixels of rows [y, y + 9) of the back buffer.
    std::vector<uint8_t> band(int y) const {
        const auto* b = g.core.back_buffer.data() + at(0, y);
        return {b, b + 9 * 320};
    }
    // The band as the page would show `label` at label_x and `amount` ending
    // at end_x, and nothing else, over the same clean page.
    std::vector<uint8_t> expected_line(int y, uint16_t label, int label_x, const TextArg& amount, int end_x) {
        std::copy_n(g.core.unpack_scratch.begin() + at(0, y), 9 * 320, g.core.back_buffer.begin() + at(0, y));
        if (label != 0) draw_text(g, label, at(label_x, y), 0x6009);
        g.ui.text_arg_j = amount;
        draw_text(g, 0x199, right_align_text(g, 0x199, uint16_t(end_x), uint16_t(y)), 0x6009);
        return band(y);
    }
    // The shown rows are saved before expected_line draws over them and put back before the
    // compare. Later checks in the same test therefore still see the page as the screen left it.
    void expect_line(int y, uint16_t label, const TextArg& amount, int end_x = 237, int label_x = 82) {
        const std::vector<uint8_t> shown = band(y);
        const std::vector<uint8_t> wanted = expected_line(y, label, label_x, amount, end_x);
        std::copy(shown.begin(), shown.end(), g.core.back_buffer.begin() + at(0, y));
        EXPECT_EQ(shown, wanted) << "row " << y << " label " << std::hex << label;
    }
};

TEST_F(Book, RightAlignmentTakesTheCentredWidthSoAnOddTextEndsOnePixelFurther) {
    for (const char* text : {"ab", "abc", "1.234,50", "m"}) {
        std::string bytes = std::string(text) + "#";
        std::copy(bytes.begin(), bytes.end(), g.ui.text_arg_j.begin());
        const int width = line_width(text);
        // centre_text halves the width and drops the remainder, and right alignment takes twice
        // that half. A text 7 pixels wide counts as 6, starts at 237 - 6 = 231 and ends at 238,
        // one pixel beyond the asked edge.
        const int left = 160 - width / 2;  // centre_text's left edge
        EXPECT_EQ(right_align_text(g, 0x199, 237, 60), at(237 - 2 * (160 - left), 60)) << text;
    }
}

TEST_F(Book, TheSheetShowsTheYearsFiguresAndTheChangeAgainstAYearAgo) {
    struct Case {
        uint16_t year;
        int32_t income, expenses, repairs, wages, history_last_year, cash;
        uint16_t result_label, change_label, other_label;
    };
    // The first case is a loss of 3000, the second a profit of 8000 and the third a result of
    // exactly zero, which takes the same label as a profit. The worth rises in the first case and
    // falls in the other two, so the change and the remainder are seen with both of their labels.
    for (const Case& c : {
             // First year: against the head office's price + 70,000, even with more cash.
             Case{START_YEAR, 5000, 8000, 0, 0, 0, 200000, 0x3CE, 0x3C8, 0x3CA},
             Case{START_YEAR, 9000, 1000, 300, 200, 0, 1000, 0x3CC, 0x3C9, 0x3CB},
             Case{START_YEAR + 2, 0, 0, 100, 100, 999999, 5000, 0x3CC, 0x3C9, 0x3CB},
         }) {
        g.state.image.header.date_year = c.year;
        me.trade_income = c.income;
        me.trade_expenses = c.expenses;
        me.repair_costs = c.repairs;
        me.wages_paid = c.wages;
        me.offices[0].office_cash = c.cash;
        // Last year's worth lies one entry before this year's: entry 1 for START_YEAR + 2. The
        // first year has no entry before it, so the value goes to entry 0, where entering the
        // screen replaces it with the new net worth.
        me.worth_history[c.year - START_YEAR - (c.year > START_YEAR ? 1 : 0)] = c.history_last_year;
        me.taxes_due = 1234;
        enter_balance_book_screen(g);

        // Needs to be worked out separately for the first year, which has no earlier worth and is
        // measured against the head office's price plus 70000.
        const int32_t year_ago = c.year == START_YEAR ? office_prices[0] + 70000 : c.history_last_year;
        const int32_t result = c.income - c.expenses;
        // Read after the screen was entered, because entering it revalues the player and writes
        // net_worth.
        const int32_t change = me.net_worth - year_ago;
        EXPECT_EQ(me.worth_history[c.year - START_YEAR], me.net_worth);
        expect_line(40, 0x3C1, money(c.income));
        expect_line(49, 0x3C2, money(c.expenses));
        // The result keeps its label when negative.
        expect_line(60, 0x3C3, money(result));
        expect_line(69, 0x3CD, money(0));
        expect_line(80, c.result_label, money(result));
        expect_line(92, 0x3C6, money(c.repairs));
        expect_line(101, 0x3C7, money(c.wages));
        // This line takes up what the others don't explain, so that the sheet adds up to the
        // change in worth. In the third case the result is 0 and repairs and wages are 100 each,
        // so it shows the change plus 200.
        expect_line(110, c.other_label, money(change - (result - c.repairs - c.wages)));
        expect_line(121, c.change_label, money(change));
        // expected_line fills only text_arg_j, so the other argument has to be set here before the
        // tax line is drawn for the compare.
        format_number16(uint16_t(c.year - 1000), g.ui.text_arg_i);
        expect_line(150, 0x3C4, money(1234), 257, 60);
        // The rules of the sum lines.
        for (int y : {58, 78, 119}) {
            // The rules lie just below the text bands: the band from 49 ends at row 57 and the
            // rule is on 58. The line compares cannot see them, so their two ends are checked by
            // pixel.
            EXPECT_EQ(g.core.back_buffer[at(82, y)], 9);
            EXPECT_EQ(g.core.back_buffer[at(236, y)], 9);
        }
    }
}

TEST_F(Book, TheLoanLineNamesMonthsDaysOrTheEndOfTheTerm) {
    struct Case {
        int32_t debt;
        uint16_t days, text;
        const char* count;
    };
    // A month counts as 30 days and the remainder is dropped: 45 days show as 1 month and 360 as
    // 12, while 29 switches to the text that counts days. No days left with a debt still open has
    // a text of its own, and so has no debt at all.
    for (const Case& c : {Case{0, 0, 0x3E3, ""}, Case{50000, 0, 0x3E2, ""}, Case{50000, 45, 0x3E1, "1"},
                          Case{50000, 29, 0x3E4, "29"}, Case{50000, 360, 0x3E1, "12"}}) {
        me.loan_debt = c.debt;
        me.loan_days_left = c.days;
        enter_balance_book_screen(g);
        const std::vector<uint8_t> shown = band(140);
        if (*c.count != 0) {
            EXPECT_EQ(arg(g.ui.text_arg_i), c.count) << c.days;
        }
        // The count in text_arg_i is left as the screen set it, having been checked above. Only
        // the debt is supplied again before the line is redrawn on clean rows.
        std::copy_n(g.core.unpack_scratch.begin() + at(0, 140), 9 * 320, g.core.back_buffer.begin() + at(0, 140));
        g.ui.text_arg_j = money(c.debt);
        draw_text(g, c.text, centre_text(g, c.text, 160, 140), 0x6009);
        EXPECT_EQ(shown, band(140)) << c.days;
    }
}

TEST(BalanceScales, TheChartAndTheRankingDoubleTheirScaleFrom100) {
    struct Case {
        int32_t largest;
        uint32_t chart, ranking;
    };
    // The ranking doubles its scale until the largest worth gives fewer than 200 pixels: 19999 /
    // 100 = 199 stays at 100, while 20000 / 100 = 200 moves on to 200. The chart has less room:
    // 20000 / 200 = 100 rows is accepted, but 12000 / 100 = 120 is not. Its scale ends at 51200
    // even where that is too small, as 9000000 / 51200 = 175 shows.
    for (const Case& c : {Case{0, 100, 100}, Case{5'000'000, 51200, 25600}, Case{9'000'000, 51200, 51200},
                          Case{1'000'000, 12800, 6400}, Case{12'000, 200, 100}, Case{19'999, 200, 100},
                          Case{20'000, 200, 200}}) {
        PlayerRecord p{};
        // Entry 26 is the last the chart's scale looks at. The far larger value in 27 would change
        // every expected scale if it were read.
        p.worth_history[26] = c.largest;
        p.worth_history[27] = 900'000'000;  // beyond the years the scale looks at
        EXPECT_EQ(worth_chart_scale(p), c.chart) << c.largest;
        // The ranking gets a second, negative worth as well, which must not affect the scale.
        EXPECT_EQ(ranking_scale({{c.largest, 0, {}}, {-5, 0, {}}}), c.ranking) << c.largest;
    }
}

TEST_F(Book, ChartBarsStopAtThePageTopAndTheScreenEdge) {
    me.worth_history[0] = 5'000'000;   // 97 rows at the largest scale
    me.worth_history[1] = 0;           // nothing
    // The largest worth the scale sees, and at 51200 it would need 140 rows. Only 114 lie between
    // row 20 and the base line at 134, so the bar has to be cut.
    me.worth_history[2] = 51200 * 140; // cut at row 20
    me.worth_history[3] = -400000;     // nothing
    me.worth_history[27] = 51200 * 10;
    // Year 29 would start at x = 96 + 8 * 29 = 328, off the 320 pixel row, and drawing it would
    // spill into the next one.
    me.worth_history[29] = 51200 * 10;
    g.state.image.header.date_year = START_YEAR + 45;  // past the longest game
    enter_balance_book_screen(g);
    // compute_net_worth writes nothing past the history for such a date.
    g.core.clicked_hotspot = 0x2001;
    handle_balance_book_screen(g);
    const auto& b = g.core.back_buffer;
    // The topmost row above the base line with the bar colour in this column, or -1 if the column
    // has no bar. A bar of n rows therefore gives 134 - n.
    const auto column = [&](int x) {
        int top = -1;
        for (int y = 0; y <= 133; ++y)
            if (b[at(x, y)] == 0x1F && top < 0) top = y;
        return top;
    };
    EXPECT_EQ(column(96 + 3), 134 - 97);
    EXPECT_EQ(column(96 + 8 + 3), -1);
    EXPECT_EQ(column(96 + 16 + 3), 20);
    EXPECT_NE(b[at(96 + 16 + 3, 19)], 0x1F);
    EXPECT_EQ(column(96 + 24 + 3), -1);
    EXPECT_EQ(column(96 + 8 * 27), 134 - 10);
    // Year 27 starts at x = 312. Its bar reaches at least 318, and the last column, 319, must
    // still show the clean page.
    EXPECT_EQ(b[at(96 + 8 * 27 + 6, 133)], 0x1F);
    // The bars end at year 27, the last that fits.
    EXPECT_EQ(b[at(319, 130)], g.core.unpack_scratch[at(319, 130)]);
}

TEST_F(Book, TheRankingOrdersAListOfItsOwnAndReadsTheBestCompaniesAtThisYear) {
    PlayerRecord& second = g.state.image.player_table[1];
    PlayerRecord& third = g.state.image.player_table[2];
    std::memcpy(second.player_name, "ben", 3);
    std::memcpy(second.company_name, "abcdefghijklmnop", 16);  // no zero byte
    std::memcpy(third.player_name, "cleo", 4);
    me.net_worth = 0;
    second.net_worth = 0;
    third.net_worth = 12000;

    std::vector<RankingEntry> list = build_ranking_list(g);
    // Three entries for four records: the player without a name is left out.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].worth, 12000);
    EXPECT_EQ(list[0].colours, 0x6008);
    EXPECT_EQ(list[1].colours, 0x6021);  // the current player first on the tie
    EXPECT_EQ(list[2].worth, 0);
    EXPECT_EQ(ranking_scale(list), 100u);

    g.state.image.header.date_year = START_YEAR + 3;
    HallOfFame& best = g.flow.hall_of_fame;
    for (int i = 0; i < 8; ++i) {
        best[i] = {};
        // With the date at START_YEAR + 3, entry 3 is the one read. The companies get 3000, 6000,
        // 9000 and so on, except for a negative sixth. The fourth gets 12000, the same as the
        // third player, which sets up the tie checked below.
        best[i].worth_history[3] = i == 5 ? -7000 : 3000 * (i + 1);
    }
    best[2].worth_history[3] = 0;  // no value this year
    // Both sources are kept for the byte compare at the end, since sorting must happen in the
    // returned list and not in the records.
    const HallOfFame best_before = best;
    const GameState state_before = g.state.image;
    g.flow.ranking_with_best = 1;
    list = build_ranking_list(g);
    // Three players and eight best companies. A company with no value this year stays in the list
    // with worth 0, which makes three zeros with the two players.
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list[0].worth, 24000);
    // On equal worths the player, earlier in the list, comes first.
    EXPECT_EQ(list[3].worth, 12000);
    EXPECT_EQ(list[3].colours, 0x6008);
    EXPECT_EQ(list[4].worth, 12000);
    EXPECT_EQ(list[4].colours, 0x600A);
    EXPECT_EQ(list.back().worth, -7000);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const RankingEntry& e) { return e.worth == 0; }), 3);
    EXPECT_EQ(std::memcmp(&best, &best_before, sizeof best), 0);
    EXPECT_EQ(std::memcmp(&g.state.image, &state_before, sizeof state_before), 0);
}

TEST_F(Book, RankingBarsAmountsAndNames) {
    PlayerRecord& second = g.state.image.player_table[1];
    std::memcpy(second.player_name, "ben", 3);
    std::memcpy(second.company_name, "abcdefghijklmnop", 16);
    enter_balance_book_screen(g);  // revalues the current player
    me.net_worth = 19900;          // 199 pixels at 100
    second.net_worth = -50;        // shown with '-', no bar
    g.core.clicked_hotspot = 0x2002;
    handle_balance_book_screen(g);
    const auto& b = g.core.back_buffer;
    // Two places: rows 117 and 126; bars on the 7 rows below each line's top.
    const uint8_t first = ranking_bar_colours[0];
    EXPECT_EQ(b[at(103, 118)], first);
    // A worth of 19900 at scale 100 gives 199 pixels, so the bar covers x = 103 to 301 and the
    // next pixel is free.
    EXPECT_EQ(b[at(103 + 198, 124)], first);
    EXPECT_NE(b[at(103 + 199, 118)], first);
    EXPECT_NE(b[at(103, 117)], first);
    for (int x = 103; x < 320; ++x) EXPECT_NE(b[at(x, 130)], ranking_bar_colours[1]) << x;

    g.core.clicked_hotspot = 0x2003;  // amounts
    handle_balance_book_screen(g);
    EXPECT_EQ(g.flow.ranking_as_numbers, 1);
    // The arguments still hold what the last line drew, which is the second place with its worth
    // of -50. The company name fills its field without a zero byte, so it must come out with all
    // 16 letters and nothing after them.
    EXPECT_EQ(arg(g.ui.text_arg_j), arg(money(-50)));
    EXPECT_EQ(arg(g.ui.text_arg_i), "abcdefghijklmnop");
    EXPECT_EQ(g.state.money_amount, -50);
    const std::vector<uint8_t> shown = band(126);
    std::copy_n(g.core.unpack_scratch.begin() + at(0, 126), 9 * 320, g.core.back_buffer.begin() + at(0, 126));
    draw_text(g, 0x3DA, at(28, 126), 0x6008);
    draw_text(g, 0x199, right_align_text(g, 0x199, 160, 126), 0x6008);
    EXPECT_EQ(shown, band(126));
}

TEST_F(Book, TheTabsChangeAtOnceAndTheToggleShowsTheRankingWhateverWasShown) {
    enter_balance_book_screen(g);
    const std::vector<uint8_t> tabs_before = band(4);
    g.core.clicked_hotspot = 0x2004;
    handle_balance_book_screen(g);
    // The toggle is clicked while the sheet is showing, and it both changes the choice and turns
    // to the ranking. The missing bar at row 134 tells the two pages apart.
    EXPECT_EQ(g.flow.ranking_with_best, 1);
    EXPECT_NE(band(4), tabs_before);
    // The ranking page has no bar across it; the sheet has.
    EXPECT_EQ(g.core.back_buffer[at(98, 134)], g.core.unpack_scratch[at(98, 134)]);
    g.core.clicked_hotspot = 0x2005;
    handle_balance_book_screen(g);
    EXPECT_EQ(g.core.back_buffer[at(98, 134)], 0x60);
    g.core.clicked_hotspot = 0x2004;
    handle_balance_book_screen(g);
    // Toggling twice must give the same tab row as at the start, so a label may leave no pixels of
    // its other wording behind.
    EXPECT_EQ(band(4), tabs_before);
    // Kept for the run: a new entry starts on the sheet with the choices as they were.
    g.flow.ranking_as_numbers = 1;
    enter_balance_book_screen(g);
    EXPECT_NE(band(4), tabs_before);
    // Another screen's click waits for its own handler.
    g.core.current_screen = SCREEN_MAP;
    g.core.clicked_hotspot = 0x2003;
    handle_balance_book_screen(g);
    // The click stays set and the choice unchanged because current_screen names another screen.
    // Taking it here would lose it for the handler it belongs to.
    EXPECT_EQ(g.core.clicked_hotspot, 0x2003);
    EXPECT_EQ(g.flow.ranking_as_numbers, 1);
}

TEST_F(Book, TheOfficesPageTakesTheOfficesInTurnAndStopsWhenThereIsNone) {
    me.offices[0].office_cash = 4200;
    me.offices[4].office_port = 7;
    me.offices[4].store_goods[1] = 0x3C;
    me.offices[4].store_quantities[1] = 12;
    me.offices[4].store_prices[1] = 85;
    enter_balance_book_screen(g);
    // Records 0 and 4 are the only offices, so the page has to skip the empty ones between them
    // and return to the first after the last.
    const uint16_t ports[] = {1, 7, 1};
    for (uint16_t port : ports) {
        g.core.clicked_hotspot = 0x2006;
        handle_balance_book_screen(g);
        EXPECT_EQ(current_item(g), 0x50 + port);
        EXPECT_EQ(arg(g.ui.text_arg_i), arg(money(port == 1 ? 4200 : 0)));
    }
    // The cursor names the record where the next search starts. After the office in record 0 that
    // is 1, and the next click finds the branch in record 4.
    EXPECT_EQ(g.flow.office_page_cursor, 1);
    g.core.clicked_hotspot = 0x2006;
    handle_balance_book_screen(g);
    // The store line of the branch office.
    EXPECT_EQ(arg(g.ui.text_arg_j), "12");
    const std::vector<uint8_t> shown = band(70);
    std::copy_n(g.core.unpack_scratch.begin() + at(0, 70), 9 * 320, g.core.back_buffer.begin() + at(0, 70));
    draw_text(g, 0x3D7, at(50, 70), 0x6009);
    // The good's name and the price reach the text through the current item and text_arg_i. The
    // page left other values in them, so they are set again before the second half of the line is
    // drawn.
    current_item(g) = 0x3C;
    g.ui.text_arg_i = money(85);
    draw_text(g, 0x17D, at(130, 70), 0x6009);
    EXPECT_EQ(shown, band(70));

    // With no office at all, the search through the records must end after one round instead of
    // looking for ever.
    for (OfficeRecord& o : me.offices) o.office_port = 0;
    g.core.clicked_hotspot = 0x2006;
    handle_balance_book_screen(g);
    // Only the heading: the page below it is the clean page with its bar.
    for (int y = 52; y < 175; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint8_t clean = (y >= 134 && y <= 137 && x >= 98 && x < 304) ? 0x60 : g.core.unpack_scratch[at(x, y)];
            ASSERT_EQ(g.core.back_buffer[at(x, y)], clean) << x << "," << y;
        }
}

TEST(BalancePicture, AMissingOrBrokenPictureEndsTheProgram) {
    // An empty file, a file of one byte and no file at all. For the null pointer nothing is
    // written, so the picture is missing, and in each case the program has to end with code 1.
    for (const char* content : {static_cast<const char*>(""), "x", static_cast<const char*>(nullptr)}) {
        RecordsRig r;
        if (content != nullptr) r.write("BIL.PAC", Bytes(content, content + std::strlen(content)));
        EXPECT_EQ(r.exit_code_of([&] { enter_balance_book_screen(r.g); }), 1) << (content ? content : "missing");
    }
}

}  // namespace

namespace {

TEST_F(Book, EveryPageAndToggleChangesNothingButTheCurrentPlayersValuation) {
    me.offices[3].office_port = 9;
    me.offices[0].office_cash = 100000;
    me.loan_debt = 30000;
    me.loan_days_left = 200;
    const GameState before = g.state.image;
    const HallOfFame best_before = g.flow.hall_of_fame;
    enter_balance_book_screen(g);
    // Both toggles are clicked twice, so each is drawn in both states. The offices button comes
    // three times, which shows both offices and then the first again.
    for (int16_t id : {0x2001, 0x2002, 0x2003, 0x2004, 0x2003, 0x2004, 0x2006, 0x2006, 0x2006, 0x2005}) {
        g.core.clicked_hotspot = uint16_t(id);
        handle_balance_book_screen(g);
        // A handled click is cleared, otherwise the next pass would carry it out again.
        EXPECT_EQ(g.core.clicked_hotspot, 0);
    }
    GameState after = g.state.image;
    PlayerRecord& p = after.player_table[0];
    // Makes sure that the valuation really ran. Without it the test would also pass if entering
    // the screen did nothing.
    EXPECT_NE(p.net_worth, 0);
    // The three fields the valuation may write are set back in a copy, and then the whole state is
    // compared. A change to any other byte fails the test, including one in another player's
    // record.
    p.net_worth = before.player_table[0].net_worth;
    p.worth_history[0] = before.player_table[0].worth_history[0];
    p.wealth_class = before.player_table[0].wealth_class;
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&g.flow.hall_of_fame, &best_before, sizeof best_before), 0);
}

}  // namespace

namespace {

TEST_F(Book, EveryTabAndButtonLabelFitsItsHotspot) {
    enter_balance_book_screen(g);
    struct Label {
        uint16_t text, x;
        int16_t id;
    };
    // The two toggles appear twice because their wording changes with their state, and both
    // wordings have to fit the same hotspot.
    for (const Label& l : {Label{0x3D3, 21, 0x2001}, Label{0x3C5, 88, 0x2002}, Label{0x3D0, 172, 0x2003},
                           Label{0x3CF, 172, 0x2003}, Label{0x3D1, 255, 0x2004}, Label{0x3D2, 255, 0x2004},
                           Label{0x3D4, 97, 0x2005}, Label{0x3D5, 145, 0x2006}, Label{0x3D6, 198, 0x2007}}) {
        // Each id listed above must be in balance_hotspots, since the entry found is used
        // directly.
        const HotspotEntry& h = *std::find_if(g.flow.balance_hotspots.begin(), g.flow.balance_hotspots.end(),
                                              [&](const HotspotEntry& e) { return e.id == l.id; });
        uint16_t flag = 0;
        // The measured value is compared with the hotspot's right edge, so it is the column where
        // a text starting at l.x ends, not its width.
        EXPECT_LE(measure_text(g, l.text, l.x, flag), h.x + h.width) << std::hex << l.text;
    }
}

}  // namespace
