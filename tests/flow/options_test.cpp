// The options screen driven by clicks and keys: saving, loading, deleting,
// the name list, the news films and the caller flag.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/file_size_limit.h"
#include "flow/game_flow.h"
#include "flow/rooms_fixture.h"
#include "flow/saved_games.h"
#include "state/rule_tables.h"
#include "ui/context.h"
#include "ui/text.h"

namespace {

// Copies the first SAVE_STATE_SIZE bytes of the built-in game state as they lie in memory, the
// same form a save file has, so a test can damage or change single bytes before writing the file.
Bytes builtin_image_bytes() {
    const auto* image = reinterpret_cast<const uint8_t*>(&builtin_game_state());
    return Bytes(image, image + SAVE_STATE_SIZE);
}

constexpr Click NAME_FIELD{150, 172}, SAVE{225, 172}, LOAD{82, 172}, DELETE{150, 158};
constexpr Click NEWS_FILMS{190, 189}, RETURN{265, 189}, NEW_GAME{55, 189};
// Rows count from 1 and are 10 pixels high from y 49 on; the added 4 aims inside the row, so row 3
// is clicked at y 49 + 20 + 4 = 73.
Click listed(int row) { return {140, 49 + 10 * (row - 1) + 4}; }

std::vector<Step> name_and(const std::string& name, Click button) {
    return {click(NAME_FIELD), type(name), key("enter"), click(button)};
}

// Drives the screen by scheduled steps and lets a test compare the name list on disk, through
// list(), with the one in memory, through slot() and listed_names().
struct Options : RoomRig {
    // Runs the screen on the steps, then the return button; the exit code
    // (-1: the screen returned).
    int run(std::vector<Step> steps) {
        // Without this last click a script of saves or failed loads would leave the screen
        // waiting. Scripts that leave the screen themselves, by a load that works or by a button
        // under test, call schedule() directly.
        steps.push_back(click(RETURN));
        schedule(steps);
        return exit_code_of([&] { run_options_screen(g); });
    }
    Bytes list() const { return temp.read("GR_VESK/GAM.PAC"); }
    // Name n goes to slot n, counted from 0, and "" leaves a slot free. A name shorter than its
    // slot is ended by the zeros already there; one of ten bytes gets no end mark.
    void write_list(const std::vector<std::string>& names) const {
        Bytes bytes(SAVE_NAME_LIST_SIZE, 0);
        for (size_t n = 0; n < names.size(); ++n)
            std::memcpy(&bytes[n * SAVE_SLOT_BYTES], names[n].data(), std::min<size_t>(names[n].size(), 10));
        write("GAM.PAC", bytes);
    }
    // n counts from 0 here, while hotspot ids count from 1. strnlen keeps a name that fills its
    // slot from running on into the next one.
    std::string slot(int n) const {
        const char* b = reinterpret_cast<const char*>(&g.flow.save_name_list[size_t(n) * SAVE_SLOT_BYTES]);
        return std::string(b, strnlen(b, SAVE_SLOT_BYTES));
    }
    // The listed names, in hotspot order.
    std::vector<std::string> listed_names() {
        std::vector<std::string> out;
        for (size_t i = FIRST_SAVE_HOTSPOT; i < g.flow.options_hotspots.size(); ++i) {
            const HotspotEntry& e = g.flow.options_hotspots[i];
            // An id of 0 or less ends the list. The others are slot numbers counted from 1, so id
            // 2 reads slot(1).
            if (e.id <= 0) break;
            out.push_back(slot(e.id - 1));
        }
        return out;
    }
    // Searches the folders below too, so a leftover beside the saves in GAME is found as well as
    // one beside GAM.PAC.
    bool temporary_files_left() const {
        for (const auto& e : std::filesystem::recursive_directory_iterator(temp.path / "GR_VESK"))
            if (e.path().filename().string().starts_with("~")) return true;
        return false;
    }
};

TEST(OptionsScreen, SavingWritesTheImageAndListsTheNameOnce) {
    Options r;
    r.write_list({"", "old"});  // slot 1 free, slot 2 taken
    // The listed name needs its file: a name whose file is gone is dropped when the list is next
    // written, and "old" would vanish from the result.
    r.write("GAME/old.pac", Bytes(SAVE_STATE_SIZE, 1));
    r.g.state.image.header.date_year = 1861;
    // The field keeps the name: the second save is under it again.
    ASSERT_EQ(r.run({click(NAME_FIELD), type("tea"), key("enter"), click(SAVE), click(SAVE)}), -1);
    EXPECT_EQ(r.temp.read(r.game_file("tea")), r.image_bytes());
    // The first free slot; the list follows slot order.
    EXPECT_EQ(r.slot(0), "tea");
    EXPECT_EQ(r.slot(1), "old");
    EXPECT_EQ(r.listed_names(), (std::vector<std::string>{"tea", "old"}));
    const Bytes list = r.list();
    ASSERT_EQ(list.size(), 110u);
    // Compares all ten bytes, so stray bytes behind the name would show; the explicit length keeps
    // the string from ending at its first zero.
    EXPECT_EQ(std::string(list.begin(), list.begin() + 10), std::string("tea\0\0\0\0\0\0\0", 10));
    EXPECT_FALSE(r.temporary_files_left());
}

// No Enter comes before the save click, so the save itself has to end the typing and take "ab" as
// the name.
TEST(OptionsScreen, ANameTypedAndNotEndedIsSavedAsTypedSoFar) {
    Options r;
    ASSERT_EQ(r.run({click(NAME_FIELD), type("ab"), click(SAVE)}), -1);
    EXPECT_EQ(r.temp.read(r.game_file("ab")).size(), SAVE_STATE_SIZE);
    EXPECT_EQ(r.slot(0), "ab");
    // The cursor is back at 0, which shows that the typing did not stay open after the save.
    EXPECT_EQ(save_name_cursor(r.g), 0);
}

// Ten names fill every slot, so "new" can neither be saved nor loaded; choosing row 3, which is
// g2, makes the same save button work again.
TEST(OptionsScreen, WithTenNamesOnlyAListedNameCanBeSavedOrLoaded) {
    Options r;
    std::vector<std::string> names;
    for (int n = 0; n < 10; ++n) {
        names.push_back("g" + std::to_string(n));
        r.write("GAME/" + names.back() + ".pac", r.image_bytes());
    }
    r.write_list(names);
    // Changed after the ten files were written, so g2.pac can match the image below only if the
    // save rewrote it.
    r.g.state.image.header.date_year = 1870;
    ASSERT_EQ(r.run({click(NAME_FIELD), type("new"), key("enter"), click(SAVE), click(LOAD),
                     click(listed(3)), click(SAVE)}),
              -1);
    EXPECT_FALSE(std::filesystem::exists(r.temp.path / r.game_file("new")));
    EXPECT_EQ(r.temp.read(r.game_file("g2")), r.image_bytes());
    EXPECT_EQ(r.listed_names(), names);
}

// The field first holds seven letters, then the two of "ab". If the tail "cdefg" still counted,
// the save would not find slot 1 and would take a second slot, which the empty slot(1) rules out.
TEST(OptionsScreen, AListedNameClickedAfterALongerOneMatchesItsSlot) {
    Options r;
    r.write_list({"ab"});
    r.write("GAME/ab.pac", r.image_bytes());
    ASSERT_EQ(r.run({click(NAME_FIELD), type("abcdefg"), key("enter"), click(listed(1)), click(SAVE)}), -1);
    EXPECT_EQ(r.listed_names(), (std::vector<std::string>{"ab"}));
    EXPECT_EQ(r.slot(1), "");
}

TEST(OptionsScreen, NamesThatNameNoFileOfOursAreDroppedAtTheNextWrite) {
    struct Case {
        const char* what;
        Bytes slot;  // the 10 bytes of slot 1
    };
    // The length is passed along because the slots contain zeros, at which a plain string would
    // end.
    const auto bytes = [](const char* s, size_t n) { return Bytes(s, s + n); };
    const std::vector<Case> cases = {
        {"file gone", bytes("gone\0\0\0\0\0\0", 10)},
        {"up a directory", bytes("../x\0\0\0\0\0\0", 10)},
        {"a path", bytes("a/b\0\0\0\0\0\0\0", 10)},
        {"unterminated", bytes("abcdefghij", 10)},
        {"a capital", bytes("Keep\0\0\0\0\0\0", 10)},
        {"a leading space", bytes(" keep\0\0\0\0\0", 10)},
        {"empty name, second byte set", bytes("\0x\0\0\0\0\0\0\0\0", 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options r;
        Bytes list(SAVE_NAME_LIST_SIZE, 0);
        std::copy(c.slot.begin(), c.slot.end(), list.begin());
        // Byte 10 starts the second slot, so "keep" stands right behind the bad name.
        std::memcpy(&list[10], "keep", 4);
        list[105] = 7;  // the reserved entry is written back as read
        r.write("GAM.PAC", list);
        r.write("GAME/keep.pac", r.image_bytes());
        // Files the bad names could reach, if they were taken as names.
        r.write("x.pac", Bytes(SAVE_STATE_SIZE, 2));
        r.write("GAME/a/b.pac", Bytes(SAVE_STATE_SIZE, 2));
        r.write("GAME/abcdefgh.pac", Bytes(SAVE_STATE_SIZE, 2));
        // With this file present, "Keep" has to be refused for its capital and not for lack of a
        // file.
        r.write("GAME/Keep.pac", Bytes(SAVE_STATE_SIZE, 2));
        // Row 1 has to be "keep" although it sits in slot 2, since the bad name gets no row.
        // Saving under it is the write that drops the bad name.
        ASSERT_EQ(r.run({click(listed(1)), click(SAVE)}), -1);
        EXPECT_EQ(r.listed_names(), (std::vector<std::string>{"keep"}));
        // The bad slot becomes ten zeros, even where only its second byte was set, and "keep"
        // stays in slot 2 instead of moving up.
        Bytes expected(SAVE_NAME_LIST_SIZE, 0);
        std::memcpy(&expected[10], "keep", 4);
        expected[105] = 7;
        EXPECT_EQ(r.list(), expected);
        EXPECT_EQ(r.temp.read("GR_VESK/x.pac"), Bytes(SAVE_STATE_SIZE, 2));
    }
}

TEST(OptionsScreen, ALoadThatCannotBeUsedChangesNothingAndSaysWhy) {
    struct Case {
        const char* what;
        Bytes file;
        const char* message;  // nullptr: nothing said
    };
    Bytes unsound = builtin_image_bytes();
    unsound[offsetof(GameHeader, current_player_record)] = 0x01;  // names no player record
    Bytes short_one = builtin_image_bytes();
    // One byte less than a whole save: 14,459 instead of 14,460.
    short_one.pop_back();
    Bytes foreign = builtin_image_bytes();
    foreign[0] = 'X';
    const std::vector<Case> cases = {
        {"14,459 bytes", short_one, "sealanes: GR_VESK/GAME/bad.pac: too short for a saved game\n"},
        {"no signature", foreign, "sealanes: GR_VESK/GAME/bad.pac: not a saved game\n"},
        {"unsound", unsound, "sealanes: GR_VESK/GAME/bad.pac: unsound saved game\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options r;
        r.write_list({"bad"});
        r.write("GAME/bad.pac", c.file);
        r.g.state.image.header.date_year = 1866;
        // Taken after the year was changed, so a load that copied even part of the file before
        // refusing it would show in the comparison.
        const Bytes before = r.image_bytes();
        testing::internal::CaptureStderr();
        ASSERT_EQ(r.run({click(listed(1)), click(LOAD)}), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(r.image_bytes(), before);
        EXPECT_EQ(r.temp.read(r.game_file("bad")), c.file);
        EXPECT_EQ(r.listed_names(), (std::vector<std::string>{"bad"}));
        // The screen stayed: the return button was still taken.
        EXPECT_EQ(options_caller_flag(r.g), 0);
    }
}

TEST(OptionsScreen, ALoadTakesTheWholeImageAndLeavesTheScreen) {
    Options r;
    Bytes saved = builtin_image_bytes();
    // The bytes pass through a GameState so that fields can be set by name, and are then copied
    // back as the file's contents.
    GameState loaded;
    std::memcpy(&loaded, saved.data(), SAVE_STATE_SIZE);
    loaded.header.date_year = 1872;
    loaded.header.news_films_off = 1;
    std::memcpy(saved.data(), &loaded, SAVE_STATE_SIZE);
    r.write_list({"one"});
    r.write("GAME/one.pac", saved);
    // Starts as false so that the load itself has to set it.
    r.g.flow.game_in_progress = false;
    r.g.state.goods_table[3].demand_rate = 1;  // of the game before: put back as a new game has it
    // The return button would turn this 1 into 0xFFFF, so finding 1 afterwards also shows that the
    // load alone closed the screen.
    options_caller_flag(r.g) = 1;
    r.schedule({click(listed(1)), click(LOAD)});
    ASSERT_EQ(r.exit_code_of([&] { run_options_screen(r.g); }), -1);
    EXPECT_EQ(r.image_bytes(), saved);
    EXPECT_EQ(options_caller_flag(r.g), 1);  // a load leaves the flag
    EXPECT_TRUE(r.g.flow.game_in_progress);
    EXPECT_EQ(r.g.state.goods_table[3].demand_rate, builtin_goods_table()[3].demand_rate);
}

// What a run keeps beside the image and a load must work out again.
struct RunTime {
    uint16_t season_bit, february, canal_node;
    int16_t shock_countdown;
    uint16_t shock_index;
    bool operator==(const RunTime&) const = default;
};
// Months count from 0, so month_lengths[1] is February.
RunTime run_time_of(const Game& g) {
    return {g.sim.season_bit, g.sim.month_lengths[1], g.state.sea_segments[CANAL_SEGMENT].node_b,
            g.sim.demand_shock_countdown, g.sim.demand_shock_index};
}

TEST(OptionsScreen, ALoadPlaysTheSameWhateverTheRunPlayedBefore) {
    struct Case {
        uint16_t year, month, ticks;
        RunTime expected;
    };
    // The season bits agree with 0x80 shifted right by year_ticks / 8192: 53000 gives 6 and so
    // 0x02, 30000 gives 3 and so 0x10. Month 10 is November, when the canal opens in 1869.
    const Case cases[] = {
        {1854, 0, 0, {0x80, 28, CANAL_NODE_CLOSED, 0, 0}},
        {1869, 9, 53000, {0x02, 28, CANAL_NODE_CLOSED, 0, 0}},  // the month before the canal
        {1869, 10, 60000, {0x01, 28, CANAL_NODE_OPEN, 0, 0}},
        {1872, 5, 30000, {0x10, 29, CANAL_NODE_OPEN, 0, 0}},  // a leap year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        GameState image = builtin_game_state();
        image.header.date_year = c.year;
        image.header.date_month = c.month;
        image.header.year_ticks = c.ticks;
        const auto* b = reinterpret_cast<const uint8_t*>(&image);
        const Bytes saved(b, b + SAVE_STATE_SIZE);
        // Each call uses a new rig, so the two loads of a case differ only in what was set
        // beforehand.
        auto load = [&](bool played_before) {
            Options r;
            r.write_list({"one"});
            r.write("GAME/one.pac", saved);
            if (played_before) {
                // Another season, the other February and canal, shocks under way.
                r.g.sim.season_bit = 0x04;
                // Picks the February the case does not expect, so a load that left the value alone
                // would fail; the canal node below is chosen in the same way.
                r.g.sim.month_lengths[1] = c.expected.february == 28 ? 29 : 28;
                r.g.state.sea_segments[CANAL_SEGMENT].node_b =
                    c.expected.canal_node == CANAL_NODE_OPEN ? CANAL_NODE_CLOSED : CANAL_NODE_OPEN;
                r.g.sim.demand_shock_countdown = 7;
                r.g.sim.demand_shock_index = 12;
            }
            r.schedule({click(listed(1)), click(LOAD)});
            EXPECT_EQ(r.exit_code_of([&] { run_options_screen(r.g); }), -1);
            EXPECT_EQ(r.image_bytes(), saved);
            return run_time_of(r.g);
        };
        const RunTime fresh = load(false);
        EXPECT_EQ(fresh, c.expected);
        // Compared with the load in a new rig, so nothing set beforehand may come through.
        EXPECT_EQ(load(true), fresh);
    }
}

TEST(OptionsScreen, DeletingTheOnlyGameLeavesAnEmptyListAndField) {
    Options r;
    r.write_list({"solo"});
    r.write("GAME/solo.pac", r.image_bytes());
    ASSERT_EQ(r.run({click(listed(1)), click(DELETE)}), -1);
    EXPECT_FALSE(std::filesystem::exists(r.temp.path / r.game_file("solo")));
    EXPECT_EQ(r.list(), Bytes(SAVE_NAME_LIST_SIZE, 0));
    EXPECT_TRUE(r.listed_names().empty());
    // Deleting empties the name field as well: its text starts with the end mark.
    EXPECT_EQ(r.g.ui.text_arg_j[0], 0);
}

TEST(OptionsScreen, TheNewsFilmButtonFlipsTheSettingAndItsLabel) {
    Options r;
    ASSERT_EQ(r.run({click(NEWS_FILMS)}), -1);
    EXPECT_EQ(+r.g.state.image.header.news_films_off, 1);
    // The label has to change along with the setting: 0x347 while the films are off, 0x343 while
    // they are on.
    EXPECT_EQ(r.g.flow.options_hotspots[6].label_text, 0x347);
    Options again;
    ASSERT_EQ(again.run({click(NEWS_FILMS), click(NEWS_FILMS)}), -1);
    EXPECT_EQ(+again.g.state.image.header.news_films_off, 0);
    EXPECT_EQ(again.g.flow.options_hotspots[6].label_text, 0x343);
}

TEST(OptionsScreen, ReturnAndNewGameSetACallersFlagToMinusOne) {
    struct Case {
        uint16_t flag;
        Click button;
        uint16_t after;
    };
    // A flag of 0 stays 0; a flag of 1 becomes 0xFFFF, which is -1 in 16 bits.
    const std::vector<Case> cases = {{0, RETURN, 0}, {1, RETURN, 0xFFFF}, {1, NEW_GAME, 0xFFFF}};
    for (const Case& c : cases) {
        Options r;
        options_caller_flag(r.g) = c.flag;
        r.schedule({click(c.button)});
        ASSERT_EQ(r.exit_code_of([&] { run_options_screen(r.g); }), -1);
        EXPECT_EQ(options_caller_flag(r.g), c.after) << c.flag;
    }
}

TEST(OptionsScreen, ASaveCutShortLeavesTheOldSaveAndTheList) {
    Options r;
    r.write_list({"old"});
    const Bytes old(SAVE_STATE_SIZE, 3);
    r.write("GAME/old.pac", old);
    // A second name for the same file: writing into the old save in place would change what "link"
    // reads, even if the save were put right later.
    std::filesystem::create_hard_link(r.temp.path / r.game_file("old"), r.temp.path / "link");
    const Bytes list = r.list();
    testing::internal::CaptureStderr();
    {
        // 5,000 bytes are fewer than the 14,460 of a save, so the write breaks off part way. The
        // block confines the limit to this run.
        const FileSizeLimit full_disk(5000);
        ASSERT_EQ(r.run({click(listed(1)), click(SAVE)}), -1);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "sealanes: GR_VESK/GAME/old.pac: cannot be written whole\n");
    EXPECT_EQ(r.temp.read(r.game_file("old")), old);
    EXPECT_EQ(r.temp.read("link"), old);
    EXPECT_EQ(r.list(), list);
    EXPECT_FALSE(r.temporary_files_left());
}

TEST(OptionsScreen, AWholeSaveOverAFileWithASecondLinkLeavesThatLink) {
    Options r;
    r.write_list({"old"});
    r.write("GAME/old.pac", Bytes(SAVE_STATE_SIZE, 3));
    std::filesystem::create_hard_link(r.temp.path / r.game_file("old"), r.temp.path / "link");
    ASSERT_EQ(r.run({click(listed(1)), click(SAVE)}), -1);
    EXPECT_EQ(r.temp.read(r.game_file("old")), r.image_bytes());
    // The link still has the old bytes, so a save puts a new file in the old one's place and does
    // not write through it.
    EXPECT_EQ(r.temp.read("link"), Bytes(SAVE_STATE_SIZE, 3));
}

TEST(OptionsScreen, ASaveThatFindsGameMissingCreatesIt) {
    Options r;
    // Takes away the folder the rig set up, so the save has to make it before it can write.
    std::filesystem::remove_all(r.temp.path / "GR_VESK" / "GAME");
    ASSERT_EQ(r.run(name_and("fresh", SAVE)), -1);
    EXPECT_EQ(r.temp.read(r.game_file("fresh")), r.image_bytes());
    EXPECT_EQ(r.listed_names(), (std::vector<std::string>{"fresh"}));
}

TEST(OptionsScreen, ThereIsNoGameToSaveBeforeOneIsSetUpAfterItsEndOrWithNoPlayer) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*prepare)(Options&);
    };
    const std::vector<Case> cases = {
        {"nothing set up or loaded", [](Options& r) { r.g.flow.game_in_progress = false; }},
        {"after the last day",
         [](Options& r) {
             auto& h = r.g.state.image.header;
             h.end_year = 1860;
             h.date_year = 1859;
             h.year_ticks = 65335;
         }},
        {"no player left",
         [](Options& r) {
             r.name_player(0, "");
             r.name_player(1, "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options r;
        r.write_list({"real"});
        const Bytes real(SAVE_STATE_SIZE, 4);
        r.write("GAME/real.pac", real);
        c.prepare(r);
        // Tries both ways to save, over a listed name and under a new one, since each has to be
        // refused.
        ASSERT_EQ(r.run({click(listed(1)), click(SAVE), click(NAME_FIELD), type("other"),
                         key("enter"), click(SAVE)}),
                  -1);
        EXPECT_EQ(r.temp.read(r.game_file("real")), real);
        EXPECT_FALSE(std::filesystem::exists(r.temp.path / r.game_file("other")));
        EXPECT_EQ(r.listed_names(), (std::vector<std::string>{"real"}));
    }
    // The last day of a game whose end is later may be saved.
    Options r;
    auto& h = r.g.state.image.header;
    // Same date as in the refused case above; only the end year differs, 1870 instead of 1860, so
    // the refusal depends on the game's end and not on the last day of a year.
    h.end_year = 1870;
    h.date_year = 1859;
    h.year_ticks = 65335;
    EXPECT_TRUE(game_can_be_saved(r.g));
}

}  // namespace
