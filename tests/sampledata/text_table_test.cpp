/*
 * Checks the two ends of the game's wording: sources parsed into numbered texts, and texts joined
 * into the byte table and found again by offset. Between them stands the check for wording the
 * game could not draw, which takes a whole list because one text may insert another by number.
 */
#include "text_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace sampledata;

TEST(TextTable, EachTextEndsWithHashAndSeparatorTheLastWithTwoHashes) {
    const std::vector<std::string> texts = {"ab", "", "c*D"};
    const Bytes file = text_table(texts);
    const std::string s(file.begin(), file.end());
    EXPECT_EQ(s, "ab#\n#\nc*D##");
    // "ab#" and its separator take 4 bytes and the empty text 2 more, hence 0, 4 and 6.
    EXPECT_EQ(text_offsets(file), (std::vector<size_t>{0, 4, 6}));
}

TEST(TextTable, IndexesAsTheGameDoes) {
    // The byte after a '#' is skipped whatever it is, here the x, and the closing "##" starts no
    // third text.
    const std::string s = "A#xB##";
    EXPECT_EQ(text_offsets(Bytes(s.begin(), s.end())), (std::vector<size_t>{0, 3}));
}

TEST(TextTable, FindsWhatTheTextDrawersWouldStumbleOver) {
    struct Case {
        std::string text;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"plain words, numbers 0-9: ok? yes! $ % & ` \" \xE4\xF6\xFC", true},
        {"two/lines", true},
        {"*D *E *F *G *I *J *K *L *M *N *P *Q *S *Z", true},
        {"*HAred *HDblue *Ax *Bx *C.", true},
        {"*02 *00 inserts", true},
        {"spoken<ABCO", true},
        {"spoken>", true},
        {"spoken>><DEF", true},
        {"", true},
        {"Capital", false},
        {"semi;colon", false},
        {"*X unknown", false},
        {"*HE", false},
        {"*H", false},
        {"*1", false},
        {"*A", false},
        {"end*", false},
        {"lips<P", false},
        {"lips<AB>", false},
        {"line\nfeed", false},
        {"*05 missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The two extra texts give "*02" something to insert, while "*05" still points past the
        // end of three.
        const std::vector<std::string> texts = {c.text, "two", "three"};
        EXPECT_EQ(text_problems(texts).empty(), c.ok);
    }
    // Inserting must not come back round.
    const std::vector<std::string> loop = {"*02", "*03", "*01"};
    // Inserts count texts from 1, so this runs 1, 2, 3 and back to 1.
    EXPECT_FALSE(text_problems(loop).empty());
    const std::vector<std::string> self = {"me *01"};
    EXPECT_FALSE(text_problems(self).empty());
}

TEST(TextTable, ReadsWordingSources) {
    const TextList texts =
        parse_text_source("# a comment\n\n0x1 gr\xC3\xBCn\n0x12d buy \n0x2\n0x3 a/b*M\r\n", "test");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts.at(1), "gr\xFCn");
    EXPECT_EQ(texts.at(0x12D), "buy ");  // trailing space kept
    EXPECT_EQ(texts.at(2), "");
    EXPECT_EQ(texts.at(3), "a/b*M");

    // In turn: a number given twice, no 0x, number zero, no hex digit, a capital umlaut, and a
    // number beyond 16 bits.
    for (const char* bad :
         {"0x1 a\n0x1 b\n", "12 a\n", "0x0 a\n", "0xg a\n", "0x1 \xC3\x84\n", "0x10000 a\n"})
        EXPECT_THROW(parse_text_source(bad, "test"), std::runtime_error) << bad;
}
