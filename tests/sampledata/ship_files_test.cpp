// The ship screens' sample files: the animation frames stand where the
// screens' slots put them, clear of the speakers' mouths, and the catalogue
// pictures fit their places on the page.
#include <gtest/gtest.h>

#include "heads.h"
#include "ships/catalogue.h"
#include "ships/ships_tables.h"
#include "state/image.h"
#include "ui/talking_heads.h"
#include "sampledata/generated.h"

using namespace testing_generated;

namespace {

struct Rect {
    int x, y, w, h;
    // Right and bottom edges are exclusive, so rectangles that merely touch do not overlap: one at
    // x 0 with width 10 is clear of one at x 10.
    bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Walks every frame the slots list, checks its place on the screen and against the speaker's
// mouth, and ticks it off. A failed ASSERT leaves only this function, so the calling test still
// goes on to its next bank.
template <size_t N>
void check_slots(const char* bank_file, const std::array<AnimationSlot, N>& slots, uint16_t speaker,
                 int frame_count) {
    const auto bank = testing_decode::decode(generated().file(bank_file), sampledata::Packing::delta);
    ASSERT_TRUE(bank) << bank_file;
    const uint16_t mouth_at = speaker_table[speaker].head_pos;
    const Rect mouth{mouth_at % 320, mouth_at / 320, sampledata::MOUTH_WIDTH, sampledata::MOUTH_ROWS};
    std::vector<bool> shown(size_t(frame_count), false);
    for (const AnimationSlot& slot : slots) {
        for (size_t s = 0; s < slot.words[SLOT_SEQUENCE_COUNT]; ++s) {
            const AnimationSequence& seq = slot.sequences[s];
            for (uint8_t f : seq.frame_list) {
                if (f & 0x80) break;
                // Must come before the next line, which uses the frame number as an index.
                ASSERT_LT(f, frame_count) << bank_file;
                shown[f] = true;
                const auto frame = animation_bank_frame(*bank, f);
                ASSERT_TRUE(frame) << bank_file << " frame " << int(f);
                const Rect r{seq.screen_pos % 320, seq.screen_pos / 320, frame->plane_row_bytes * 4, frame->rows};
                EXPECT_LE(r.x + r.w, 320) << bank_file << " frame " << int(f);
                EXPECT_LE(r.y + r.h, 170) << bank_file << " frame " << int(f);
                EXPECT_FALSE(r.overlaps(mouth)) << bank_file << " frame " << int(f);
            }
        }
    }
    // Catches the reverse fault: a frame in the expected count that no sequence lists.
    for (int f = 0; f < frame_count; ++f) EXPECT_TRUE(shown[size_t(f)]) << bank_file << " frame " << f;
}

TEST(ShipFiles, AnimationFramesFitTheirSlotsAndLeaveTheMouthsFree) {
    check_slots("WANIM.PAC", LOBBY_ANIMATION_SLOTS, 0x0F, 13);
    check_slots("REANI.PAC", REPAIR_YARD_ANIMATION_SLOTS, 0x17, 12);
}

TEST(ShipFiles, CataloguePicturesFitThePageArea) {
    const GameState& s = builtin_game_state();
    for (int n = 1; n <= SHIP_TYPE_RECORDS; ++n) {
        char name[] = "SHP/SHIP_00.PAC";
        // Positions 9 and 10 are the two zeros of the pattern, so type 12 gives SHP/SHIP_12.PAC.
        name[9] = char('0' + n / 10);
        name[10] = char('0' + n % 10);
        const auto& file = generated().file(name);
        EXPECT_LE(file.size(), 31248u) << name;
        const auto picture = testing_decode::decode(file, sampledata::Packing::delta, 32768);
        ASSERT_TRUE(picture) << name;
        const int w = word(*picture, 0), h = word(*picture, 2);
        // The decoded picture starts with its width and height as two words, which the 4 accounts
        // for.
        EXPECT_EQ(picture->size(), size_t(4 + w * h)) << name;
        // Type numbers and file names start at 1, the table at 0. The position is again row * 320
        // + column, and the picture must stay within the 252 by 128 area whose corner is at 39,
        // 12.
        const uint16_t at = s.ship_type_table[n - 1].picture_pos;
        const int x = at % 320, y = at / 320;
        EXPECT_GE(x, 39) << name;
        EXPECT_GE(y, 12) << name;
        EXPECT_LE(x + w, 39 + 252) << name;
        EXPECT_LE(y + h, 12 + 128) << name;
    }
}

TEST(ShipFiles, TheCatalogueBookHoldsItsCornerAndStrips) {
    const auto book = testing_decode::decode(generated().file("KAT.PAC"), sampledata::Packing::delta);
    ASSERT_TRUE(book);
    ASSERT_EQ(book->size(), 64000u);
    int corner_paper = 0, corner_clear = 0;
    // The conditional picks which counter to raise: pixels of value 0 count as clear, all others
    // as paper. Both kinds must occur in the corner.
    for (int r = 0; r < PAGE_EDGE_HEIGHT; ++r)
        for (int c = 0; c < PAGE_EDGE_WIDTH; ++c)
            ++((*book)[size_t((PAGE_EDGE_Y + r) * 320 + PAGE_EDGE_X + c)] == 0 ? corner_clear : corner_paper);
    EXPECT_GT(corner_paper, 0);
    EXPECT_GT(corner_clear, 0);  // the page shows through around the corner
    // No pixel of value 0 is allowed in columns 0 to 267 of these 18 rows.
    for (int r = 168; r < 186; ++r)
        for (int c = 0; c < 268; ++c) ASSERT_NE((*book)[size_t(r * 320 + c)], 0) << r << "," << c;
}

}  // namespace
