// The final ranking: who is taken in which order, where a company enters the
// best-companies table and the file it writes, the ratings, and the pages.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/startup.h"
#include "flow/records_fixture.h"
#include "flow/records_screens.h"
#include "game.h"
#include "state/image.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace {

// The table is compared and stored as raw bytes, so even bytes that no field check looks at must
// agree.
Bytes table_bytes(const HallOfFame& t) {
    const auto* p = reinterpret_cast<const uint8_t*>(t.data());
    return {p, p + HALL_OF_FAME_SIZE};
}

// A file that cannot be opened gives an empty result, not an error.
Bytes read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The header holds the player as an offset into the state image, not as a pointer.
void make_current(Game& g, int player) {
    g.state.image.header.current_player_record = image_offset_of(g.state.image, &g.state.image.player_table[player]);
}

TEST(TakeRichestPlayer, BestFirstTheLowerRecordOnTiesAndNeverTheWorthlessOrAbsent) {
    RecordsRig r;
    PlayerRecord* p = r.g.state.image.player_table;
    // Players 1 and 2 tie at 700, so the order shows that the lower record goes first. Player 3 is
    // kept for the cases that must not be ranked.
    const int32_t worth[4] = {500, 700, 700, -5};
    for (int k = 0; k < 4; ++k) p[k].net_worth = worth[k];
    // The copy is made while player 3 still has a name and is worth -5. Put back later, it tests a
    // player in the game with a value below 0, apart from the one whose empty name marks him as
    // out.
    PlayerRecord absent = p[3];
    p[3].player_name[0] = 0;
    p[3].net_worth = 900;  // out of the game: never ranked

    for (const auto& [player, value] : {std::pair{1, 700}, {2, 700}, {0, 500}}) {
        const RichestPlayer taken = take_richest_player(r.g);
        ASSERT_EQ(taken.player, &p[player]);
        EXPECT_EQ(+taken.net_worth, value);
        // Taking a player sets his worth to 0. That is how repeated calls move on to the next one
        // and at last return no player.
        EXPECT_EQ(+p[player].net_worth, 0);
    }
    EXPECT_EQ(take_richest_player(r.g).player, nullptr);
    EXPECT_EQ(+p[3].net_worth, 900);
    // A value of 0 or below gets no page.
    p[3] = absent;
    EXPECT_EQ(take_richest_player(r.g).player, nullptr);
}

TEST(RecordBestLine, EntersBeforeTheFirstSmallerValueAndWritesTheWholeTable) {
    const HallOfFame& builtin = builtin_hall_of_fame();
    // The best built-in value is 2,259,708: one more takes place 1, while an equal value goes
    // behind it to place 2. The last is 544,300, so an equal value finds no smaller one and gets
    // -1.
    for (const auto& [value, place] : {std::pair<int32_t, int16_t>{3'000'000, 1}, {2'259'709, 1},
                                       {2'259'708, 2}, {630'000, 6}, {625'000, 6}, {600'000, 8},
                                       {544'301, 8}, {544'300, -1}, {0, -1}}) {
        RecordsRig r;
        PlayerRecord& player = r.g.state.image.player_table[2];
        make_current(r.g, 2);
        // Sixteen name bytes: only fifteen are taken.
        std::memcpy(player.company_name, "abcdefghijklmnop", 16);
        // A different number for each year, so that a shifted or partly copied history would show.
        for (int y = 0; y < WORTH_HISTORY_YEARS; ++y) player.worth_history[y] = 1000 + y;
        const std::filesystem::path file = r.temp.path / "GR_VESK" / "QTEIL.PAC";

        EXPECT_EQ(record_best_line(r.g, value), place) << value;
        const HallOfFame& t = r.g.flow.hall_of_fame;
        if (place < 0) {
            // Without a place nothing is touched: the table stays built in and no file appears.
            EXPECT_EQ(table_bytes(t), table_bytes(builtin));
            EXPECT_FALSE(std::filesystem::exists(file));
            continue;
        }
        const HallOfFameEntry& e = t[size_t(place - 1)];
        EXPECT_EQ(+e.final_worth, value);
        EXPECT_EQ(0, std::memcmp(e.company_name, "abcdefghijklmno", 15));
        // The sixteenth byte is not part of the copied name. It keeps what the entry at this place
        // held before the new line came in.
        EXPECT_EQ(e.company_name[15], builtin[size_t(place - 1)].company_name[15]);
        for (int y = 0; y < WORTH_HISTORY_YEARS; ++y) EXPECT_EQ(+e.worth_history[y], 1000 + y);
        for (int k = 0; k < place - 1; ++k) EXPECT_EQ(+t[size_t(k)].final_worth, +builtin[size_t(k)].final_worth);
        // From the new place on, each old entry moves down by one and the last drops out.
        for (int k = place; k < HALL_OF_FAME_ENTRIES; ++k)
            EXPECT_EQ(0, std::memcmp(&t[size_t(k)], &builtin[size_t(k - 1)], sizeof(HallOfFameEntry))) << k;
        EXPECT_EQ(read_bytes(file), table_bytes(t)) << value;
    }
}

TEST(RecordBestLine, TheNextStartReadsTheTableBack) {
    RecordsRig first;
    make_current(first.g, 0);
    // The second million is equal to the first and goes behind it, so equal values stand in the
    // order they came.
    ASSERT_EQ(record_best_line(first.g, 1'000'000), 4);
    ASSERT_EQ(record_best_line(first.g, 1'000'000), 5);

    Rig next;
    next.host.set_data_directory((first.temp.path / "GR_VESK").string());
    locate_data_directory(next.g);
    // Finding the directory alone does not load the table. The difference before and after the
    // read shows that the values come from the file.
    EXPECT_EQ(table_bytes(next.g.flow.hall_of_fame), table_bytes(builtin_hall_of_fame()));
    read_best_companies(next.g);
    EXPECT_EQ(table_bytes(next.g.flow.hall_of_fame), table_bytes(first.g.flow.hall_of_fame));
}

TEST(RecordBestLine, AFailedWriteSaysSoKeepsTheTableInMemoryAndTheOldFileWhole) {
    RecordsRig r;
    make_current(r.g, 0);
    const std::filesystem::path file = r.temp.path / "GR_VESK" / "QTEIL.PAC";
    // A first write that succeeds leaves a whole file, which the failed one must not damage.
    ASSERT_EQ(record_best_line(r.g, 3'000'000), 1);
    const Bytes before = read_bytes(file);
    {
        // The disk fills up halfway through the next write.
        const FileSizeLimit full_disk(HALL_OF_FAME_SIZE / 2);
        testing::internal::CaptureStderr();
        // The place is still reported although the write fails: 4, behind the new 3,000,000 and
        // two built-in values.
        EXPECT_EQ(record_best_line(r.g, 2'000'000), 4);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "sealanes: GR_VESK/QTEIL.PAC: cannot be written whole\n");
    }
    EXPECT_EQ(+r.g.flow.hall_of_fame[3].final_worth, 2'000'000);
    EXPECT_EQ(read_bytes(file), before);
    // The next start takes the old table.
    Rig next;
    next.host.set_data_directory((r.temp.path / "GR_VESK").string());
    locate_data_directory(next.g);
    read_best_companies(next.g);
    EXPECT_EQ(table_bytes(next.g.flow.hall_of_fame), before);
}

TEST(Rating, TheFirstLimitStrictlyBelowTheValueOfTheGamesRow) {
    struct Case {
        uint16_t years;
        int32_t value;
        uint16_t rating;
    };
    // The limit itself does not count: with 4, a value of 110,000 gives rating 1 and 110,001 gives
    // 0. A value above none of the row's limits, such as -5, gives 7. The same 100,000 rates 3
    // with 4 and 7 with 21, since the row depends on the years.
    for (const Case& c : {Case{4, 100'000, 3}, Case{4, 110'000, 1}, Case{4, 110'001, 0}, Case{4, 80'000, 7},
                          Case{4, 88'000, 7}, Case{0, 95'000, 4}, Case{5, 89'000, 6}, Case{9, 178'000, 4},
                          Case{9, 172'000, 5}, Case{9, 165'000, 6}, Case{6, 250'000, 0},
                          Case{14, 255'000, 6}, Case{19, 381'000, 6}, Case{25, 481'000, 6},
                          Case{21, 100'000, 7}, Case{25, -5, 7}}) {
        EXPECT_EQ(find_rating(c.years, c.value), c.rating) << c.years << " " << c.value;
    }
}

// The ranking run: clicks on its pages, pictures of each page.
struct Ranking {
    // The rig comes first, since the references below point into its game. All four players start
    // at 0, so a test ranks only those it gives a worth.
    RecordsRig r;
    Game& g = r.g;
    PlayerRecord* p = g.state.image.player_table;
    std::vector<uint64_t> clicks;

    explicit Ranking(const Texts& texts) : r(texts) {
        GameHeader& h = g.state.image.header;
        h.date_year = 1858;  // the last year of a five-year game
        h.end_year = 1859;
        for (int k = 0; k < 4; ++k) p[k].net_worth = 0;
    }
    // Clicks `pages` pages, each shot just before its click; then the run must have ended.
    void run(int pages) {
        // Page n is clicked at frame 40 + 40n and shot 5 frames earlier. For three pages the
        // clicks fall on 40, 80 and 120.
        for (int n = 0; n < pages; ++n) {
            const uint64_t frame = 40 + 40 * uint64_t(n);
            r.shoot_at(frame - 5);
            r.host.click_at(frame, 160, 100);
            clicks.push_back(frame);
        }
        // A way out if the run waits for yet another click: with three pages the quit comes at
        // frame 360. A run that returns by itself gives -1 and must be done before frame 180.
        r.host.quit_at(40 + 40 * uint64_t(pages) + 200);
        EXPECT_EQ(r.exit_code_of([&] { show_final_ranking(g); }), -1) << "the ranking wants more clicks";
        EXPECT_LT(r.m.frame_number(), 40 + 40 * uint64_t(pages) + 20);
    }
    const std::vector<uint8_t>& page(int n) const { return r.shots.at(clicks[size_t(n)] - 5); }
    int row_width(int n, int y) const {
        const auto [first, last] = drawn_extent(page(n), clean(), y);
        // A row with nothing drawn has its last column before its first and counts as 0 wide.
        return last < first ? 0 : last - first + 1;
    }
    // The 320 by 200 background as it lies in the scratch area after the run. Each shot is
    // compared with it, so what differs is what was drawn on top.
    std::vector<uint8_t> clean() const {
        return {g.core.unpack_scratch.begin(), g.core.unpack_scratch.begin() + 64000};
    }
};

// Texts of clearly different widths, so that a row's width tells which one is drawn.
const Texts page_texts = {{0x3E9, "aa"},   {0x3F1, "aaaaaaaaaaaa"}, {0x408, "aaaaaaaaaaaaaaaaaaaaaaa"},
                          {0x425, "bbb"},  {0x417, "bbbbbbbbbbbbbbbbbbb"}};

TEST(FinalRanking, OnePagePerPlayerBestFirstThenTheTable) {
    Ranking run(page_texts);
    run.g.state.image.header.players_in_game = 3;
    run.p[0].net_worth = 100'000;    // rating 3 in a five-year game
    run.p[2].net_worth = 3'000'000;  // enters the table at the top
    run.p[1].player_name[0] = 0;
    run.p[1].net_worth = 9'000'000;  // out of the game
    // Two players' pages and the table. The player without a name has the highest worth by far and
    // would come first if he were counted.
    run.run(3);

    // Row 40 crosses the headline and row 130 the text of the rating, and the widths tell which
    // text was picked.
    EXPECT_NEAR(run.row_width(0, 40), line_width("aa"), 3);
    EXPECT_NEAR(run.row_width(0, 130), line_width("bbb"), 3);
    EXPECT_NEAR(run.row_width(1, 40), line_width("aaaaaaaaaaaa"), 3);
    EXPECT_NEAR(run.row_width(1, 130), line_width("bbbbbbbbbbbbbbbbbbb"), 3);
    // The table page: its title underlined in colour 0x14, eight rows.
    EXPECT_GT(std::count(run.page(2).begin() + 48 * 320, run.page(2).begin() + 49 * 320, uint8_t(0x14)), 40);
    for (int k = 0; k < 8; ++k) EXPECT_GT(run.row_width(2, 60 + 12 * k), 0) << k;

    EXPECT_EQ(+run.p[0].net_worth, 0);
    EXPECT_EQ(+run.p[2].net_worth, 0);
    // Each player is made the current one for his page, and the last one ranked stays so.
    EXPECT_EQ(+run.g.state.image.header.current_player_record,
              image_offset_of(run.g.state.image, &run.p[0]));
    EXPECT_EQ(+run.g.flow.hall_of_fame[0].final_worth, 3'000'000);
    EXPECT_EQ(read_bytes(run.r.temp.path / "GR_VESK" / "QTEIL.PAC"), table_bytes(run.g.flow.hall_of_fame));
}

TEST(FinalRanking, OneCaptainAloneHasHisOwnPage) {
    Ranking run(page_texts);
    run.g.state.image.header.players_in_game = 1;
    // The fourth record is used to show that the number of players decides the headline, not the
    // place of the record. 100,000 is below the table's last value, so the second page shows the
    // table unchanged.
    run.p[3].net_worth = 100'000;
    run.run(2);
    EXPECT_NEAR(run.row_width(0, 40), line_width("aaaaaaaaaaaaaaaaaaaaaaa"), 3);
}

TEST(FinalRanking, NobodyWorthAnythingSeesOnlyTheTable) {
    Ranking run(page_texts);
    run.g.state.image.header.players_in_game = 2;
    // A single click has to end the run, so no player's page may come before the table.
    run.run(1);
    EXPECT_GT(std::count(run.page(0).begin() + 48 * 320, run.page(0).begin() + 49 * 320, uint8_t(0x14)), 40);
    EXPECT_FALSE(std::filesystem::exists(run.r.temp.path / "GR_VESK" / "QTEIL.PAC"));
    EXPECT_EQ(table_bytes(run.g.flow.hall_of_fame), table_bytes(builtin_hall_of_fame()));
}

}  // namespace

namespace {

TEST(FinalRanking, AMissingPictureEndsTheProgram) {
    RecordsRig r;
    std::filesystem::remove(r.temp.path / "GR_VESK" / "HIS.PAC");
    // The message goes to stderr before the program ends, so the capture must start before the
    // run.
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.exit_code_of([&] { show_final_ranking(r.g); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sealanes: GR_VESK/HIS.PAC: missing or empty\n");
}

}  // namespace
