// The timeline at a turn change: entries applied by date, the newspaper page
// of those with news, how a page ends, and the news file's faults.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "containers.h"
#include "fonts.h"
#include "news_files.h"
#include "sim/history.h"
#include "sim_fixture.h"
#include "support/exit_code.h"
#include "text_table.h"

namespace {

// Each History test sets the date and, where needed, next_event_offset, runs
// apply_historic_events, then reads the port table, the offset and the ticks the call took. The
// ticks tell how many pages were shown: silent entries cost none, and a page left alone costs
// PAGE_TICKS. Input and frame callbacks must be scheduled before the call, because the frames run
// inside it. The NewsFile tests put another MEL.TXT into a fresh rig and check the exit code or
// the page drawn.
constexpr double PAGE_TICKS = 500;
constexpr uint8_t NEWS_BODY = 0x09;

// Byte offsets of the table's entries (element i: entry i; the last: the end word).
std::vector<uint16_t> entry_offsets() {
    std::vector<uint16_t> at;
    size_t i = 0;
    // An entry is three words, then pairs of words up to a zero. The inner loop steps by two so
    // that a zero in the second word of a pair counts as data and does not end the entry. An entry
    // without pairs takes four words, so the next one starts 8 bytes on.
    while (historic_events[i] != HISTORIC_EVENTS_END) {
        at.push_back(uint16_t(2 * i));
        i += 3;
        while (historic_events[i] != 0) i += 2;
        ++i;
    }
    at.push_back(uint16_t(2 * i));
    return at;
}

struct History : ::testing::Test {
    SimRig r;
    Game& g = r.g;
    GameHeader& h = g.state.image.header;
    const std::vector<uint16_t> at = entry_offsets();

    // Months count from 0: month 3 gives the dateline "april 17, 1854" in the page test. The date
    // goes straight into the header that apply() reads.
    void date(uint16_t year, uint16_t month, uint16_t day = 1) {
        h.date_year = year;
        h.date_month = month;
        h.date_day = day;
    }
    double apply() {
        return r.ticks_during([&] { apply_historic_events(g); });
    }
    // Scheduling needs an absolute frame number. The fraction of a frame is cut off, so the input
    // can come slightly early; the tick checks allow for that with their tolerance.
    uint64_t frame_in(double ticks) const {
        return r.m.frame_number() + uint64_t(ticks / SimRig::TICKS_PER_FRAME);
    }
};

// In the table: entry 0 (March) writes port 10's status, entry 1 (April)
// brings news 0x1, entry 7 (August) news 0xB, entries 8 and 9 (September and
// October) are silent, entry 10 comes in November, 11 and 12 in December.
TEST_F(History, DueEntriesAreAppliedInOrderAndTheFirstNewsWaitsForItsPage) {
    date(START_YEAR, 2);
    EXPECT_EQ(apply(), 0.0);  // entry 0 has no news
    EXPECT_EQ(g.state.image.port_table[9].port_status, 3);
    EXPECT_EQ(h.next_event_offset, at[1]);

    date(START_YEAR, 3);
    EXPECT_NEAR(apply(), PAGE_TICKS, 4.0);
    EXPECT_EQ(h.next_event_offset, at[2]);
    EXPECT_EQ(g.ui.text_segment, TextSegment::Texts);
    EXPECT_EQ(g.core.film_ticks, 0);
}

// Month 9 makes entries 0 to 9 due. The key ends only the first page and the same call goes on to
// entry 7, but a page that runs its full time ends the call, so entries 8 and 9 stay due although
// they have no news.
TEST_F(History, AKeyShowsTheNextPageAndTimeLeavesTheRestDue) {
    date(START_YEAR, 9);
    r.host.key_at(frame_in(100), platform::Key::Space);
    EXPECT_NEAR(apply(), 100 + PAGE_TICKS, 6.0);  // page 0x1 for 100 ticks, then 0xB in full
    EXPECT_EQ(h.next_event_offset, at[8]);
    EXPECT_EQ(apply(), 0.0);  // the silent entries 8 and 9 wait no longer
    EXPECT_EQ(h.next_event_offset, at[10]);
}

TEST_F(History, ANewMousePressEndsThePageAndTheRestWaits) {
    date(START_YEAR, 8);
    r.host.click_at(frame_in(50), 160, 100);
    EXPECT_NEAR(apply(), 50, 6.0);
    // The press stops the call right after entry 1, so entries 2 to 7 are still due. The next call
    // takes them all and spends one page's time, since only entry 7 among them has news.
    EXPECT_EQ(h.next_event_offset, at[2]);
    // The button, still down, is no new press: the next page is not ended by it.
    EXPECT_NEAR(apply(), PAGE_TICKS, 6.0);
    EXPECT_EQ(h.next_event_offset, at[8]);
}

// Without pages nothing ends the call early, so one call catches up on more than two years of
// entries.
TEST_F(History, WithNewsOffEveryDueEntryIsAppliedSilently) {
    h.news_films_off = 1;
    date(START_YEAR + 2, 8);
    EXPECT_EQ(apply(), 0.0);
    EXPECT_EQ(h.next_event_offset, at[41]);  // entry 40 is of the same month
    const PortRecord& p30 = g.state.image.port_table[29];
    EXPECT_EQ(p30.port_status, 5);
    EXPECT_EQ(p30.port_flags, PORT_OFFICE_CLOSED);
}

TEST_F(History, ADecemberEntryLeftAtTheYearsLastTurnChangeComesInJanuary) {
    h.news_films_off = 1;
    date(START_YEAR, 10, 30);
    apply();
    EXPECT_EQ(h.next_event_offset, at[11]);
    EXPECT_EQ(g.state.image.port_table[22].port_status, 2);
    // Month 0 of the next year must still release the December entries 11 and 12. A test of the
    // month alone would hold them back, since 0 is below 11; the year has to count as well.
    date(START_YEAR + 1, 0);
    apply();
    EXPECT_EQ(g.state.image.port_table[22].port_status, 3);
    EXPECT_EQ(h.next_event_offset, at[14]);
}

TEST_F(History, AnOfficeClosesWithoutItsYardAndReopensWithIt) {
    h.news_films_off = 1;
    const PortRecord& farrowmoor = g.state.image.port_table[30];
    ASSERT_EQ(farrowmoor.port_flags, 9);
    date(START_YEAR + 13, 4);
    apply();
    // Closing replaces the whole flags word, so the 9 in its low part is gone and cannot be read
    // back from the port. The later entry has to bring the full value 0x0009 again.
    EXPECT_EQ(farrowmoor.port_flags, 0x0080);
    date(START_YEAR + 16, 5);
    apply();
    EXPECT_EQ(farrowmoor.port_flags, 0x0009);
}

TEST_F(History, TheEndWordStopsTheTimelineForGood) {
    date(START_YEAR + 25, 9);
    h.news_films_off = 1;
    apply();
    EXPECT_EQ(h.next_event_offset, at.back());
    h.news_films_off = 0;
    date(START_YEAR + 29, 11);
    // The copy is taken after the new date is set, so the byte comparison finds only what apply()
    // itself changes. News is switched on again, so a wrongly shown page would show up as time
    // spent.
    const GameState before = g.state.image;
    EXPECT_EQ(apply(), 0.0);
    EXPECT_EQ(std::memcmp(&before, &g.state.image, sizeof before), 0);
}

TEST_F(History, ThePageShowsTheDatelineTheUnderlinedHeadlineAndEightLines) {
    date(START_YEAR, 3, 17);
    h.next_event_offset = at[1];
    std::vector<uint8_t> page;
    // The screen has to be copied while apply() is running: 200 ticks lie well inside the page's
    // 500. The copy holds 320 x 200 palette indices, one byte a pixel.
    r.host.at_frame(frame_in(200), [&](platform::Machine& m) { page.assign(m.shown_indices(), m.shown_indices() + 64000); });
    apply();
    ASSERT_EQ(page.size(), 64000u);
    const auto px = [&](int x, int y) { return page[size_t(y * 320 + x)]; };
    const auto inked = [&](int x0, int x1, int y0, int rows) {
        for (int y = y0; y < y0 + rows; ++y)
            for (int x = x0; x < x1; ++x)
                if (px(x, y) == NEWS_BODY) return true;
        return false;
    };
    const std::vector<std::string> news = sampledata::news_texts();
    const int dateline = sampledata::text_width("april 17, 1854", sampledata::default_font());
    EXPECT_TRUE(inked(90, 90 + dateline, 38, 9));
    // The gap of 2 pixels leaves the text's edge out of the check. No ink up to x 315 shows that
    // the dateline is not longer than expected.
    EXPECT_FALSE(inked(90 + dateline + 2, 316, 38, 9));
    const int headline = sampledata::text_width(news[0], sampledata::default_font());
    EXPECT_TRUE(inked(88, 88 + headline, 58, 9));
    // The underline includes both ends, so it is one pixel longer than the headline's width; the
    // pixel after it must be bare paper.
    for (int x = 88; x <= 88 + headline; ++x) EXPECT_EQ(px(x, 68), NEWS_BODY) << x;
    EXPECT_EQ(px(89 + headline, 68), sampledata::NEWSPRINT);
    for (int line = 0; line < 8; ++line) {
        const int w = sampledata::text_width(news[size_t(line + 1)], sampledata::default_font());
        EXPECT_TRUE(inked(88, 88 + w, 74 + 10 * line, 9)) << line;
        EXPECT_FALSE(inked(88 + w + 2, 316, 74 + 10 * line, 9)) << line;
    }
}

// ---- the news file ---------------------------------------------------------

struct NewsFileCase {
    const char* what;
    std::vector<uint8_t> file;
};

sampledata::Bytes news_file(const std::vector<std::string>& texts) {
    return sampledata::packed_file(sampledata::text_table(texts));
}

TEST(NewsFile, AFileThatIsNoUsableNewsTableEndsTheProgram) {
    // Two properly closed texts in a valid packed file, so only the missing end of the table can
    // be the reason for refusal.
    sampledata::Bytes no_end = sampledata::packed_file(std::vector<uint8_t>{'a', '#', '\n', 'b', '#', '\n'});
    const std::vector<NewsFileCase> cases = {
        {"empty", {}},
        {"not packed", {1, 2, 3}},
        {"without its end", no_end},
        {"too many texts", news_file(std::vector<std::string>(4097, "a"))},
        {"too many bytes", news_file(std::vector<std::string>(60, std::string(1000, 'a')))},
    };
    for (const NewsFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        SimRig r;
        r.write("MEL.TXT", c.file);
        r.g.state.image.header.date_month = 3;
        EXPECT_EQ(exit_code_of([&] { apply_historic_events(r.g); }), 1);
    }
    SimRig r;
    std::filesystem::remove(r.dir.path / "GR_VESK" / "MEL.TXT");
    r.g.state.image.header.date_month = 3;
    EXPECT_EQ(exit_code_of([&] { apply_historic_events(r.g); }), 1);
}

TEST(NewsFile, LinesBeyondTheFilesEndAreDrawnEmpty) {
    SimRig r;
    r.write("MEL.TXT", news_file({"the headline", "line one", "line two"}));
    r.g.state.image.header.date_month = 3;
    // Starting at entry 1 makes its news the page shown. It takes texts 0 to 8, of which this file
    // has only the first three.
    r.g.state.image.header.next_event_offset = entry_offsets()[1];
    std::vector<uint8_t> page;
    r.host.at_frame(r.m.frame_number() + 100, [&](platform::Machine& m) { page.assign(m.shown_indices(), m.shown_indices() + 64000); });
    apply_historic_events(r.g);
    ASSERT_EQ(page.size(), 64000u);
    const auto inked_row = [&](int y0) {
        for (int y = y0; y < y0 + 9; ++y)
            for (int x = 88; x < 316; ++x)
                if (page[size_t(y * 320 + x)] == NEWS_BODY) return true;
        return false;
    };
    // Rows 58 to 66 are checked, which leaves out the underline at row 68; otherwise the line
    // could pass for a headline.
    EXPECT_TRUE(inked_row(58));
    EXPECT_TRUE(inked_row(74));
    EXPECT_TRUE(inked_row(84));
    for (int line = 2; line < 8; ++line) EXPECT_FALSE(inked_row(74 + 10 * line)) << line;
}

}  // namespace
