// The data directory as a whole: every file start-up reads, the same bytes
// on every run, quickly written, and what the build put beside the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "sampledata/generated.h"
#include "support/temp_dir.h"

using namespace sampledata;
using testing_generated::generated;

namespace {

// Binary mode keeps line ends and other bytes as they are. A file that cannot be opened reads as
// empty, so its absence shows as a mismatch with nonempty contents.
Bytes read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Looks under GR_VESK inside root, not in root itself. EXPECT lets one run report every missing
// directory and differing file.
void expect_directory_holds(const std::filesystem::path& root, const DataDir& dir) {
    for (const std::string& d : dir.directories())
        EXPECT_TRUE(std::filesystem::is_directory(root / "GR_VESK" / d)) << d;
    for (const auto& [path, contents] : dir.files())
        EXPECT_EQ(read_file(root / "GR_VESK" / path), contents) << path;
}

}  // namespace

TEST(DataDir, HoldsEveryFileStartUpReadsAndTheSubDirectories) {
    for (const char* f : {"KONTI.PAC", "MER.UNP", "KON.PAC", "EINRI.PAC", "VESK.Txt", "ZEICH.PAC",
                          "VERSA.PAC", "HAU.PAC", "COL.TAB"})
        EXPECT_FALSE(generated().file(f).empty()) << f;
    for (const char* d : {"SND", "FLM", "HAP", "SHP", "GAME"})
        EXPECT_TRUE(generated().directories().count(d)) << d;
    // The songs' writer is one of the groups too.
    EXPECT_FALSE(generated().file("SND/SND.MVQ").empty());
}

TEST(DataDir, TwoRunsWriteTheSameBytes) {
    // The map is compared whole, so a changed name, an extra file or a single differing byte
    // fails.
    const DataDir again = generate_data_dir();
    EXPECT_EQ(again.files(), generated().files());
    EXPECT_EQ(again.directories(), generated().directories());
}

TEST(DataDir, RefusesFilesTooLargeForTheirAreaAndNamesGivenTwice) {
    DataDir dir;
    // Eleven bytes against a limit of ten: one too many is enough to be refused.
    EXPECT_THROW(dir.add("X", Bytes(11), 10), std::runtime_error);
    // Adding a file with a path also records its directory. The second add differs in contents, so
    // the name alone makes it a duplicate.
    dir.add("SND/A", Bytes(3));
    EXPECT_TRUE(dir.directories().count("SND"));
    EXPECT_THROW(dir.add("SND/A", Bytes(1)), std::runtime_error);
}

TEST(DataDir, TheBuildWroteItBesideTheProgram) {
    expect_directory_holds(SEALANES_BUILD_DIR, generated());
}

TEST(DataDir, TheProgramWritesItIntoTheDirectoryGiven) {
    TempDir temp;
    const std::string command =
        std::string(SEALANES_BUILD_DIR) + "/sealanes-sampledata " + temp.str();
    // The comparison makes sense only after a successful run, so any other exit status ends the
    // test.
    ASSERT_EQ(std::system(command.c_str()), 0);
    expect_directory_holds(temp.path, generated());
}
