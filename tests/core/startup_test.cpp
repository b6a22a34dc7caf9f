// Start-up steps one by one.
#include <gtest/gtest.h>

#include <cstring>

#include "core/fixture.h"
#include "core/startup.h"

namespace {

// An environment block: one string, the double zero, `word`, then `path`.
Bytes environment(const std::string& path, uint16_t word = 1) {
    const std::string vars = "PATH=C:\\DOS";
    Bytes b(vars.begin(), vars.end());
    b.push_back(0);
    b.push_back(0);
    // A word of 1 announces the program path; the tests below pass other values to have the block
    // refused.
    put_word(b, word);
    b.insert(b.end(), path.begin(), path.end());
    b.push_back(0);
    return b;
}

TEST(DataDirectory, PrefixEndsAfterTheLastColonOrSeparator) {
    struct Case {
        std::string program;
        std::string data_path;
        uint16_t length;
    };
    const std::vector<Case> cases = {
        {"C:\\GAMES\\X.EXE", "C:\\GAMES\\GR_VESK\\", 17},
        {"C:X.EXE", "C:GR_VESK\\", 10},
        {"X.EXE", "GR_VESK\\", 8},
        {"/opt/sea/sealanes", "/opt/sea/GR_VESK\\", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        Rig rig;
        rig.machine->set_environment_block(environment(c.program));
        locate_data_directory(rig.g);
        EXPECT_EQ(rig.g.core.data_path_length, c.length);
        EXPECT_STREQ(rig.g.core.data_path.data(), c.data_path.c_str());
    }
}

TEST(DataDirectory, ABlockWithoutTheProgramPathEndsTheProgram) {
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"word 2", environment("C:\\X.EXE", 2)},
        {"word 0", environment("C:\\X.EXE", 0)},
        {"no double zero", Bytes{'A', '=', 'B', 0}},
        {"path without its zero", [] {
             Bytes b = environment("C:\\X.EXE");
             b.pop_back();
             return b;
         }()},
        {"path too long for data_path", environment(std::string(DATA_PATH_SIZE, 'x'))},
        {"directory too long for the data directory", environment(std::string(DATA_PATH_SIZE - 8, '\\'))},
    };
    for (const auto& [name, block] : cases) {
        SCOPED_TRACE(name);
        Rig rig;
        rig.machine->set_environment_block(block);
        testing::internal::CaptureStderr();
        EXPECT_EQ(exit_code_of([&] { locate_data_directory(rig.g); }), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

// The text file `text` loaded and indexed.
CoreVars& index_texts(DataRig& r, const std::string& text) {
    // build_text_table reads from unpack_scratch, so the text is put there rather than in a file.
    // The returned reference points into r, which has to outlive it.
    std::copy(text.begin(), text.end(), r.g.core.unpack_scratch.begin());
    build_text_table(r.g, uint16_t(text.size()));
    return r.g.core;
}

// The area opens with low-byte-first words, each the offset of a text within text_area; 0 marks an
// entry without a text.
uint16_t index_entry(const CoreVars& c, int k) { return uint16_t(c.text_area[2 * k] | (c.text_area[2 * k + 1] << 8)); }

// A is at 0 and its hash at 1, x is skipped, so B starts at 3. The second hash after B ends the
// table and entry 2 stays 0.
TEST(TextTable, OneByteAfterEachHashIsSkippedAndTwoHashesEnd) {
    DataRig r;
    const CoreVars& c = index_texts(r, "A#xB##");
    EXPECT_EQ(c.text_count, 2);
    EXPECT_EQ(index_entry(c, 0), TEXT_BYTES_START);
    EXPECT_EQ(index_entry(c, 1), TEXT_BYTES_START + 3);
    EXPECT_EQ(c.text_area[TEXT_BYTES_START + 3], 'B');
    EXPECT_EQ(index_entry(c, 2), 0);
}

TEST(TextTable, IndexingStopsAtTheLoadedLengthAndAtTheLimit) {
    {
        DataRig r;
        r.g.core.unpack_scratch.fill('#');  // bytes beyond the loaded length must not count
        const std::string text = "one#\ntwo";
        const CoreVars& c = index_texts(r, text);
        // The second text has no hash: the loaded length ends it, and it still counts.
        EXPECT_EQ(c.text_count, 2);
        // This byte would be a hash if copying had run on past the eight loaded bytes.
        EXPECT_EQ(c.text_area[TEXT_BYTES_START + text.size()], 0);
    }
    {
        DataRig r;
        std::string text;
        // Each text takes three bytes with its hash and the skipped line break, so text k starts
        // 3k after TEXT_BYTES_START.
        for (int i = 0; i < 1200; ++i) text += "t#\n";
        const CoreVars& c = index_texts(r, text);
        EXPECT_EQ(c.text_count, TEXT_INDEX_LIMIT);
        EXPECT_EQ(index_entry(c, TEXT_INDEX_LIMIT - 1), TEXT_BYTES_START + 3 * (TEXT_INDEX_LIMIT - 1));
        // The index did not run into the texts.
        EXPECT_EQ(c.text_area[TEXT_BYTES_START], 't');
    }
}

TEST(HauIndex, StopsAtTheEndRecordTheLimitAndTheEndOfTheData) {
    auto index = [](const Bytes& hau) {
        // Held by pointer because g in a DataRig refers to its own rig; a moved one would go on
        // referring to the old.
        auto r = std::make_unique<DataRig>();
        std::copy(hau.begin(), hau.end(), r->g.core.hau_area.begin());
        r->g.core.hau_length = uint16_t(hau.size());
        index_hau_pictures(r->g);
        return r;
    };
    auto record = [](Bytes& run, uint16_t w, uint16_t h) {
        put_word(run, w);
        put_word(run, h);
        // A record is four header bytes and w * h pixels, so 4 by 2 takes 12 bytes and 8 by 3
        // takes 28.
        run.resize(run.size() + size_t(w) * h, 0x5);
    };
    {
        Bytes run;
        // A zero width is enough to end the list, even with a height of 7.
        record(run, 0, 7);
        const auto r = index(run);
        EXPECT_EQ(r->g.core.hau_picture_count, 0);
        EXPECT_EQ(r->g.core.hau_picture_offsets[0], 0);
    }
    {
        Bytes run;
        record(run, 4, 2);
        record(run, 8, 3);
        record(run, 0, 0);
        const auto r = index(run);
        EXPECT_EQ(r->g.core.hau_picture_count, 2);
        EXPECT_EQ(r->g.core.hau_picture_offsets[1], 12);
        EXPECT_EQ(r->g.core.hau_picture_offsets[2], 12 + 28);
    }
    {
        Bytes run;
        // There is no end record here: the limit alone has to stop the count, and the offsets need
        // one entry more than HAU_PICTURE_LIMIT.
        for (int i = 0; i < 130; ++i) record(run, 4, 1);
        const auto r = index(run);
        EXPECT_EQ(r->g.core.hau_picture_count, HAU_PICTURE_LIMIT);
        EXPECT_EQ(r->g.core.hau_picture_offsets[HAU_PICTURE_LIMIT], HAU_PICTURE_LIMIT * 8);
    }
    {
        Bytes run;
        record(run, 4, 1);
        record(run, 4, 100);
        // With one pixel missing the record is left out altogether; its start, 8, is still noted
        // as the end of the first.
        run.resize(run.size() - 1);  // the second record runs past the data
        const auto r = index(run);
        EXPECT_EQ(r->g.core.hau_picture_count, 1);
        EXPECT_EQ(r->g.core.hau_picture_offsets[1], 8);
    }
}

TEST(DefaultState, DefPacHoldsTheBuiltInImageAfterEveryStart) {
    DataRig r;
    // The old file is longer than the image, so a write that did not cut it off would leave 99h
    // bytes at the end.
    write_file(r.data_dir / "DEF.PAC", Bytes(20000, 0x99));
    const Bytes expected = builtin_image_bytes();
    ASSERT_EQ(expected.size(), 14460u);
    ASSERT_EQ(std::string(expected.begin(), expected.begin() + 8), "GAMEVESK");
    write_default_state(r.g);
    EXPECT_EQ(read_file(r.data_dir / "DEF.PAC"), expected);
    DataRig again;
    write_file(again.data_dir / "DEF.PAC", read_file(r.data_dir / "DEF.PAC"));
    write_default_state(again.g);
    EXPECT_EQ(read_file(again.data_dir / "DEF.PAC"), expected);
}

TEST(DefaultState, AFailedWriteEndsTheProgram) {
    DataRig r;
    std::filesystem::create_directory(r.data_dir / "DEF.PAC");  // cannot be created as a file
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.exit_code_of([&] { write_default_state(r.g); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sealanes: GR_VESK/DEF.PAC: cannot be written\n");
}

TEST(DefaultState, AShortWriteEndsTheProgram) {
    DataRig r;
    int code = 0;
    testing::internal::CaptureStderr();
    {
        // The rig is built before the limit applies, and the inner block ends it before the
        // results are checked. The image has 14,460 bytes, so it cannot fit in 10,000.
        const FileSizeLimit full_disk(10000);  // most of the image is written
        code = r.exit_code_of([&] { write_default_state(r.g); });
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sealanes: GR_VESK/DEF.PAC: cannot be written\n");
}

// The size has to be exactly 1,120: a byte less or more, like a missing file, leaves the built-in
// table in place without ending the program.
TEST(BestCompanies, OnlyAWholeTableReplacesTheBuiltInOne) {
    const std::vector<std::pair<std::optional<size_t>, bool>> cases = {
        {std::nullopt, false}, {100, false}, {1119, false}, {1120, true}, {1121, false}};
    for (const auto& [size, replaced] : cases) {
        DataRig r;
        if (size) write_file(r.data_dir / "QTEIL.PAC", Bytes(*size, 0x55));
        read_best_companies(r.g);
        const HallOfFame& table = r.g.flow.hall_of_fame;
        // The unary plus hands EXPECT_EQ a copy of the value instead of a reference to the field.
        // Four bytes of 55h read the same in either byte order.
        EXPECT_EQ(+table[0].final_worth, replaced ? 0x55555555 : 2'259'708) << (size ? *size : 0);
        EXPECT_EQ(table[7].company_name[15], replaced ? 0x55 : 0);
    }
}

TEST(ResidentData, LoadsEveryFileIntoItsArea) {
    DataRig r;
    write_resident_files(r.data_dir);
    load_resident_data(r.g);
    const CoreVars& c = r.g.core;
    EXPECT_EQ(c.map_file_length, read_file(r.data_dir / "KONTI.PAC").size());
    // The last of the 5,120 bytes that write_resident_files put in MER.UNP, 2 after the wrap,
    // shows that the file arrived to its end.
    EXPECT_EQ(c.sea_texture_area[5119], uint8_t(5119 * 7 + 9));
    EXPECT_EQ(c.kon_length, read_file(r.data_dir / "KON.PAC").size());
    EXPECT_EQ(c.furnishing_length, read_file(r.data_dir / "EINRI.PAC").size());
    EXPECT_EQ(c.marker_length, read_file(r.data_dir / "VERSA.PAC").size());
    EXPECT_EQ(c.text_count, 2);
    EXPECT_EQ(c.text_area[index_entry(c, 1)], 's');
    for (int f = 0; f < 3; ++f) {
        const size_t n = 300 + 100 * size_t(f);
        // Font f was packed from 300 + 100 f pattern bytes with seed f + 1. The last one must be
        // right and the next one still 0, so the decoded length is checked from both sides.
        EXPECT_EQ(c.fonts[f][n - 1], uint8_t((n - 1) * 7 + size_t(f) + 1)) << f;
        EXPECT_EQ(c.fonts[f][n], 0) << f;
    }
    EXPECT_EQ(c.hau_picture_count, 2);
    EXPECT_EQ(c.hau_picture_offsets[2], 24);
}

TEST(ResidentData, ABadResidentFileEndsTheProgramNamingIt) {
    struct Case {
        const char* file;
        Bytes contents;
        const char* message;
    };
    Bytes bad_fonts;
    // The first two entries share the valid block at offset 6, so the third alone makes the file
    // malformed.
    put_word(bad_fonts, 6);
    put_word(bad_fonts, 6);
    put_word(bad_fonts, 200);  // entry 2 lies past the file
    put_word(bad_fonts, 16);
    bad_fonts.resize(bad_fonts.size() + 15, 0);
    bad_fonts.push_back(0xC0);
    Bytes huge_font;
    for (int i = 0; i < 3; ++i) put_word(huge_font, 6);
    Bytes block(15, 0);
    block.resize(block.size() + 70, 0xC0);  // 70 x 64 bytes: more than a font
    put_word(huge_font, uint16_t(block.size()));
    huge_font.insert(huge_font.end(), block.begin(), block.end());
    const std::vector<Case> cases = {
        {"KONTI.PAC", Bytes(MAP_FILE_AREA_SIZE + 1, 0), "sealanes: GR_VESK/KONTI.PAC: too large\n"},
        {"VESK.Txt", Bytes(TEXT_AREA_SIZE - TEXT_BYTES_START + 1, 'a'), "sealanes: GR_VESK/VESK.Txt: too large\n"},
        {"ZEICH.PAC", bad_fonts, "sealanes: GR_VESK/ZEICH.PAC: malformed\n"},
        {"ZEICH.PAC", huge_font, "sealanes: GR_VESK/ZEICH.PAC: malformed\n"},
        {"HAU.PAC", {}, "sealanes: GR_VESK/HAU.PAC: missing or empty\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        DataRig r;
        write_resident_files(r.data_dir);
        write_file(r.data_dir / c.file, c.contents);
        testing::internal::CaptureStderr();
        EXPECT_EQ(r.exit_code_of([&] { load_resident_data(r.g); }), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    }
}

TEST(ResidentData, AFileLargerThanAnAreaOfAWholeSegmentIsRefused) {
    // One read takes at most 65,535 bytes: the rest must still be looked for.
    DataRig r;
    write_resident_files(r.data_dir);
    Bytes fonts = read_file(r.data_dir / "ZEICH.PAC");
    // Zeros after the blocks leave the front well formed: a loader that stopped after one read
    // would find nothing wrong.
    fonts.resize(70000, 0);
    write_file(r.data_dir / "ZEICH.PAC", fonts);
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.exit_code_of([&] { load_resident_data(r.g); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sealanes: GR_VESK/ZEICH.PAC: too large\n");
}

TEST(SeaWeather, OneClockValueGivesEverySegmentTheSameState) {
    struct Case {
        uint32_t time_of_day;
        int8_t state;
    };
    // 12:00:07.93 gives 0764h; + 11h = 0775h has bit 6 set. 12:00:00.00 gives 0.
    const std::vector<Case> cases = {{(12 * 3600 + 7) * 100 + 93, 64}, {12 * 360000, 0}};
    for (const Case& c : cases) {
        Rig rig;
        rig.machine->set_start_time_of_day(c.time_of_day);
        rig.machine->set_clock_jitter_seed(0);
        // 99 is neither expected state, so a segment the seeding passes over is noticed.
        for (auto& s : rig.g.state.sea_segments) s.weather_state = 99;
        seed_sea_weather(rig.g);
        for (const auto& s : rig.g.state.sea_segments) EXPECT_EQ(s.weather_state, c.state);
    }
}

}  // namespace
