// Data files, the clock value and exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/display.h"
#include "core/files.h"
#include "core/fixture.h"
#include "core/timer.h"

namespace {

// The 0xEE fill shows which bytes a read has touched. A missing file and an empty one both return
// 0, so the caller cannot tell them apart by the count.
TEST(DataFiles, ReadingMissingEmptyAndLongFiles) {
    DataRig r;
    Bytes buffer(16, 0xEE);
    EXPECT_EQ(read_data_file(r.g, "NONE.PAC", buffer.data(), buffer.size()), 0);
    EXPECT_EQ(buffer, Bytes(16, 0xEE));

    write_file(r.data_dir / "EMPTY.PAC", {});
    EXPECT_EQ(read_data_file(r.g, "EMPTY.PAC", buffer.data(), buffer.size()), 0);

    // A longer file is read up to the count given; a sub-directory name works.
    write_file(r.data_dir / "SND" / "SND00.MVQ", Bytes(20, 0x11));
    // The DOS name with its backslash has to find SND00.MVQ inside the SND directory of the host.
    EXPECT_EQ(read_data_file(r.g, "SND\\SND00.MVQ", buffer.data(), 10), 10);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 10), Bytes(10, 0x11));
    EXPECT_EQ(buffer[10], 0xEE);
}

// The new data is shorter than the old file, so without truncation 380 old bytes would remain
// behind it.
TEST(DataFiles, WritingTruncatesALongerFile) {
    DataRig r;
    write_file(r.data_dir / "GAM.PAC", Bytes(500, 0x22));
    const Bytes data(120, 0x33);
    EXPECT_EQ(write_data_file(r.g, "GAM.PAC", data.data(), 120), 120);
    EXPECT_EQ(read_file(r.data_dir / "GAM.PAC"), data);
    // Cannot be created: a directory that does not exist.
    EXPECT_EQ(write_data_file(r.g, "NODIR\\X.PAC", data.data(), 120), 0);
}

// A plain write is not all or nothing: it returns the 1,000 bytes that fitted and leaves them in
// the file. The atomic write below returns 0 in the same situation.
TEST(DataFiles, AWriteEndedShortByAFullDiskReturnsItsCount) {
    DataRig r;
    const Bytes data(3000, 0x44);
    uint16_t written = 0;
    {
        // The limit applies only inside this block, so it is lifted before the result is checked.
        const FileSizeLimit full_disk(1000);
        written = write_data_file(r.g, "REC.PAC", data.data(), uint16_t(data.size()));
    }
    EXPECT_EQ(written, 1000);
    EXPECT_EQ(read_file(r.data_dir / "REC.PAC"), Bytes(1000, 0x44));
}

// The existing file is a.pac while the name asked for is A.PAC, so the write must find it
// regardless of case and replace it under its own spelling.
TEST(DataFiles, AWholeWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    DataRig r;
    write_file(r.data_dir / "GAME" / "a.pac", Bytes(500, 0x22));
    const Bytes data(120, 0x33);
    EXPECT_EQ(write_data_file_atomic(r.g, "GAME\\A.PAC", data.data(), 120), 120);
    EXPECT_EQ(read_file(r.data_dir / "GAME" / "a.pac"), data);
    // One directory entry rules out both a leftover temporary file and a second file named A.PAC.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(r.data_dir / "GAME"),
                            std::filesystem::directory_iterator{}),
              1);
    // A new file in the data directory itself.
    EXPECT_EQ(write_data_file_atomic(r.g, "GAM.PAC", data.data(), 120), 120);
    EXPECT_EQ(read_file(r.data_dir / "GAM.PAC"), data);
}

// Whatever stops the write, the result is 0, a problem text is set, and the old file stays whole.
TEST(DataFiles, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* what;
        const char* name;
        uint64_t size_limit;  // 0: none
        const char* problem;
    };
    // The two size limits fail while the data is being written, after the temporary file exists.
    // The missing directory fails earlier, when that file is created, and so has its own problem
    // text.
    const std::vector<Case> cases = {
        {"full disk", "QTEIL.PAC", 1000, "cannot be written whole"},
        {"no room at all", "QTEIL.PAC", 1, "cannot be written whole"},
        {"missing directory", "NODIR\\QTEIL.PAC", 0, "cannot create a temporary file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataRig r;
        const Bytes old(500, 0x22);
        write_file(r.data_dir / "QTEIL.PAC", old);
        // A second link to the old file keeps its bytes whatever happens.
        std::filesystem::create_hard_link(r.data_dir / "QTEIL.PAC", r.temp.path / "link");
        const Bytes data(3000, 0x44);
        const char* problem = nullptr;
        uint16_t written = 0;
        {
            // The limit is optional because the missing directory case must fail without one. It
            // ends with this block, before the checks.
            std::optional<FileSizeLimit> full_disk;
            if (c.size_limit) full_disk.emplace(c.size_limit);
            written = write_data_file_atomic(r.g, c.name, data.data(), 3000, &problem);
        }
        EXPECT_EQ(written, 0);
        ASSERT_NE(problem, nullptr);
        EXPECT_STREQ(problem, c.problem);
        EXPECT_EQ(read_file(r.data_dir / "QTEIL.PAC"), old);
        // A write in place would change the bytes seen through this link too, even if the old
        // contents were put back under the name later.
        EXPECT_EQ(read_file(r.temp.path / "link"), old);
        // Only QTEIL.PAC itself may be left. The link lies outside the data directory and is not
        // counted.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(r.data_dir),
                                std::filesystem::directory_iterator{}),
                  1);
    }
}

// A successful write must put a new file under the name instead of overwriting the old one's
// bytes. The second link therefore still reads the 500 old bytes, while the name reads the 64 new
// ones.
TEST(DataFiles, AWholeWriteOverAFileWithASecondLinkLeavesThatLinksBytes) {
    DataRig r;
    write_file(r.data_dir / "QTEIL.PAC", Bytes(500, 0x22));
    std::filesystem::create_hard_link(r.data_dir / "QTEIL.PAC", r.temp.path / "link");
    const Bytes data(64, 0x55);
    EXPECT_EQ(write_data_file_atomic(r.g, "QTEIL.PAC", data.data(), 64), 64);
    EXPECT_EQ(read_file(r.data_dir / "QTEIL.PAC"), data);
    EXPECT_EQ(read_file(r.temp.path / "link"), Bytes(500, 0x22));
}

// The file is one byte longer than the largest count a 16-bit length can hold. It fits the area,
// so this is not the "too large" error: the load simply stops at 65,535 and leaves the last byte
// of the area alone.
TEST(DataFiles, LoadingReadsAtMost65535Bytes) {
    DataRig r;
    Bytes file(65536);
    for (size_t i = 0; i < file.size(); ++i) file[i] = uint8_t(i * 3);
    write_file(r.data_dir / "BIG.PAC", file);
    auto& scratch = r.g.core.unpack_scratch;
    scratch.fill(0xEE);
    EXPECT_EQ(load_data_file(r.g, "BIG.PAC", scratch.data(), scratch.size()), 65535);
    EXPECT_TRUE(std::equal(file.begin(), file.end() - 1, scratch.begin()));
    EXPECT_EQ(scratch[65535], 0xEE);
}

TEST(DataFiles, ARequiredFileThatCannotBeLoadedEndsTheProgramNamingIt) {
    struct Case {
        const char* name;
        // No value means the file is not created at all, while an empty Bytes creates one of
        // length 0. Both end with the same message.
        std::optional<Bytes> contents;  // none: missing
        size_t area;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"KONTI.PAC", std::nullopt, 100, "sealanes: GR_VESK/KONTI.PAC: missing or empty\n"},
        {"MER.UNP", Bytes{}, 100, "sealanes: GR_VESK/MER.UNP: missing or empty\n"},
        {"VERSA.PAC", Bytes(101, 1), 100, "sealanes: GR_VESK/VERSA.PAC: too large\n"},
        {"SND\\SND03.MVQ", std::nullopt, 100, "sealanes: GR_VESK/SND/SND03.MVQ: missing or empty\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataRig r;
        if (c.contents) write_file(r.data_dir / c.name, *c.contents);
        // Eight guard bytes follow the area. The size passed to the load leaves them out, so even
        // the 101-byte file for a 100-byte area must not reach them.
        Bytes area(c.area + 8, 0xEE);
        testing::internal::CaptureStderr();
        // The load does not return to its caller on failure: it ends the program with code 1,
        // after printing the file's path with forward slashes.
        EXPECT_EQ(r.exit_code_of([&] { load_data_file(r.g, c.name, area.data(), c.area); }), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(Bytes(area.begin() + long(c.area), area.end()), Bytes(8, 0xEE));
    }
    // A file exactly as large as its area is whole.
    DataRig r;
    write_file(r.data_dir / "VERSA.PAC", Bytes(100, 1));
    Bytes area(100);
    // The limit is inclusive: 100 bytes into an area of 100 load, whereas 101 are refused above.
    EXPECT_EQ(load_data_file(r.g, "VERSA.PAC", area.data(), area.size()), 100);
}

TEST(DataFiles, ANameTooLongForTheDataPathIsRefused) {
    DataRig r;
    // The name alone is already as long as the whole path buffer, which leaves no room for the
    // directory in front or the terminating zero.
    const std::string name(DATA_PATH_SIZE, 'A');
    Bytes buffer(4);
    // Plain reads and writes report the refusal as a count of 0, while loading a required file
    // ends the program.
    EXPECT_EQ(read_data_file(r.g, name.c_str(), buffer.data(), 4), 0);
    EXPECT_EQ(write_data_file(r.g, name.c_str(), buffer.data(), 4), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.exit_code_of([&] { load_data_file(r.g, name.c_str(), buffer.data(), 4); }), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("path too long"), std::string::npos);
}

// The high byte is the seconds and the low byte is hundredths plus seconds: 7 s and 93 hundredths
// give 7 and 100. The largest sum is 99 + 59 = 158, so the low byte never carries into the
// seconds.
TEST(ClockValue, SecondsHighAndHundredthsPlusSecondsLow) {
    struct Case {
        uint32_t time_of_day;  // hundredths since midnight
        uint16_t expected;
    };
    const std::vector<Case> cases = {
        {((12 * 60 + 0) * 60 + 7) * 100 + 93, (7 << 8) | 100},
        {((12 * 60 + 0) * 60 + 59) * 100 + 99, (59 << 8) | 158},
        {0, 0},
    };
    for (const Case& c : cases) {
        // A new machine for each case, since the start time is set before its clock is read.
        Rig rig;
        rig.machine->set_start_time_of_day(c.time_of_day);
        rig.machine->set_clock_jitter_seed(0);
        EXPECT_EQ(get_clock_random(rig.g), c.expected) << c.time_of_day;
    }
}

// Without a hook there is no earlier vector to put back, so the exit must leave interrupt 8 as it
// found it and still return the screen to text mode.
TEST(Exit, BeforeTheTickIsHookedInterrupt8IsLeftAlone) {
    DataRig r;
    const platform::FarPtr bios = r.g.machine.dos_get_vector(8);
    set_planar_video_mode(r.g);
    EXPECT_EQ(r.exit_code_of([&] { exit_program(r.g); }), 0);
    EXPECT_EQ(r.g.machine.dos_get_vector(8), bios);
    EXPECT_EQ(r.g.machine.video_mode(), 3);
}

TEST(Exit, AfterTheTickIsHookedInterrupt8IsRestored) {
    DataRig r;
    // The vector has to be noted before the hook, as it is what the exit must put back.
    const platform::FarPtr bios = r.g.machine.dos_get_vector(8);
    hook_timer_tick(r.g);
    EXPECT_EQ(r.g.machine.dos_get_vector(8), r.g.core.timer_handler);
    // The handler must differ from the BIOS vector, or the restore check below would pass without
    // any restoring.
    EXPECT_NE(r.g.core.timer_handler, bios);
    // The code given to the exit must come through; without one, as in the test above, it is 0.
    EXPECT_EQ(r.exit_code_of([&] { exit_program(r.g, 1); }), 1);
    EXPECT_EQ(r.g.machine.dos_get_vector(8), bios);
}

}  // namespace
