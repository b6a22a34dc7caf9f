// The office's and the markers' files as the game reads them.
#include <gtest/gtest.h>

#include "office_art.h"
#include "port/office.h"
#include "ui/ui2_vars.h"
#include "sampledata/generated.h"

using namespace sampledata;
using testing_generated::generated;
using testing_generated::word;

TEST(OfficeFile, BackgroundIsOneScreenPictureWithRoomForTheMenu) {
    const Bytes& file = generated().file("KON.PAC");
    EXPECT_LE(file.size(), 18176u);
    const auto picture = testing_decode::decode(file, Packing::delta);
    // An ASSERT, since the next lines dereference the picture and a failed decode leaves nothing
    // to look at.
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->size(), 64000u);
    // The menu clears rows 170-199 to 0; the background leaves them so.
    for (size_t i = 170 * 320; i < 64000; ++i) ASSERT_EQ((*picture)[i], 0) << i;
}

// Works in two passes: the first decodes every picture and gathers its width and height, the
// second uses those sizes to check each object's place. The ASSERTs in the first pass end the test
// early, so the second never indexes a half-filled list.
TEST(FurnishingFile, SeventyFivePicturesThatFitTheirPlaces) {
    const Bytes& bank = generated().file("EINRI.PAC");
    EXPECT_LE(bank.size(), 65280u);
    // Each table entry is a two-byte offset, so the first offset is also the table's length: 75
    // pictures would give 150.
    ASSERT_EQ(word(bank, 0), 2 * FURNISHING_PICTURES);  // the first entry follows the table
    std::vector<std::pair<int, int>> sizes;
    for (int n = 0; n < FURNISHING_PICTURES; ++n) {
        SCOPED_TRACE(n);
        const auto entry = ::picture_bank_entry(bank, unsigned(n));
        ASSERT_TRUE(entry);
        const auto pixels = testing_decode::decode(entry->block, Packing::delta);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->size(), size_t(entry->width * entry->height));
        EXPECT_GT(pixels->size(), 0u);
        sizes.emplace_back(entry->width, entry->height);
    }
    // Every object stands inside the screen above the menu rows.
    for (int obj = 1; obj <= FURNISHING_OBJECTS; ++obj) {
        SCOPED_TRACE(obj);
        const FurnishingPlace& p = furnishing_places()[size_t(obj - 1)];
        ASSERT_LT(p.picture, FURNISHING_PICTURES);
        // The first objects each own the picture of the same rank, so object 1 shows picture 0.
        // Objects numbered above the picture count need only name a picture that exists.
        if (obj <= FURNISHING_PICTURES) {
            EXPECT_EQ(p.picture, obj - 1);
        }
        // Indexed by picture and not by object, because later objects may share a picture with an
        // earlier one.
        const auto [w, h] = sizes[p.picture];
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.x + w, 320);
        EXPECT_LE(p.y + h, 170);
    }
    // The contract markers stand where the game's objects 1Ch and 1Dh put them.
    EXPECT_EQ(furnishing_places()[0x1C - 1].picture, PASSENGER_MARKER);
    EXPECT_EQ(furnishing_places()[0x1C - 1].x, 33);
    EXPECT_EQ(furnishing_places()[0x1C - 1].y, 141);
    EXPECT_EQ(furnishing_places()[0x1D - 1].picture, GOODS_MARKER);
    EXPECT_EQ(furnishing_places()[0x1D - 1].x, 103);
    EXPECT_EQ(furnishing_places()[0x1D - 1].y, 141);
}

TEST(MarkerFile, OnePackedBankOfFifteenSprites) {
    const Bytes& file = generated().file("VERSA.PAC");
    EXPECT_LE(file.size(), 1648u);
    const auto block = ::length_block(file);
    ASSERT_TRUE(block);
    // The two-byte length in front must cover the rest of the file exactly, with no bytes left
    // over.
    EXPECT_EQ(block->size(), file.size() - 2);
    const auto bank = testing_decode::decode(*block, Packing::delta);
    ASSERT_TRUE(bank);
    EXPECT_LE(bank->size(), 64016u);
    ASSERT_EQ(word(*bank, 0), 30);  // 15 offsets, then sprite 0
    std::vector<std::pair<int, int>> sizes;
    for (size_t n = 0; n < 15; ++n) {
        const size_t at = word(*bank, 2 * n);
        const int w = word(*bank, at), h = word(*bank, at + 2);
        // A sprite ends where the next one starts, and the last ends with the bank. Together with
        // the check below this rules out gaps and overlaps: a 12 by 9 sprite takes 4 + 108 = 112
        // bytes.
        const size_t end = n + 1 < 15 ? word(*bank, 2 * (n + 1)) : bank->size();
        EXPECT_EQ(end, at + 4 + size_t(w * h)) << n;
        sizes.emplace_back(w, h);
    }
    for (size_t n = 7; n <= 10; ++n) EXPECT_EQ(sizes[n], std::make_pair(12, 9)) << n;
    // Head, foot and rows of the fleet list: 9 rows each, from x 91 past the
    // condition column at 281 and inside the screen.
    for (size_t n = 0; n <= 2; ++n) {
        EXPECT_EQ(sizes[n].second, 9) << n;
        // With the next check this allows widths from 210 to 229.
        EXPECT_GT(91 + sizes[n].first, 300) << n;
        EXPECT_LE(91 + sizes[n].first, 320) << n;
    }
    // State icons fit the row, between the icon column (181) and the ports (211).
    for (size_t n : {3u, 4u, 5u, 6u, 12u, 13u, 14u}) {
        EXPECT_LE(sizes[n].second, 9) << n;
        EXPECT_LE(181 + sizes[n].first, 211) << n;
    }
}

TEST(OfficeFile, TheClosedOfficeIsOneScreenPictureWithRoomForTheMenu) {
    const auto picture = testing_decode::decode(generated().file("KONTZ.PAC"), Packing::delta);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->size(), 64000u);
    for (size_t i = 170 * 320; i < 64000; ++i) ASSERT_EQ((*picture)[i], 0) << i;
}

// Follows each slot id to its built-in slot, then through the slot's sequences to their frame
// lists, and looks up every listed frame in the decoded bank.
TEST(OfficeFile, TheAnimationBankHoldsEveryFrameTheOfficeSlotsPlay) {
    const auto bank = testing_decode::decode(generated().file("KOANI.PAC"), Packing::delta);
    ASSERT_TRUE(bank);
    for (uint16_t id : OFFICE_ANIMATION_SLOTS) {
        SCOPED_TRACE(id);
        const AnimationSlot* slot = nullptr;
        // Bound by reference so that the pointer kept in slot refers to the table's own entry and
        // stays valid after the loop.
        for (const NamedAnimationSlot& s : BUILTIN_ANIMATION_SLOTS)
            if (s.id == id) slot = &s.slot;
        ASSERT_NE(slot, nullptr);
        for (uint16_t k = 0; k < slot->words[SLOT_SEQUENCE_COUNT]; ++k) {
            const AnimationSequence& seq = slot->sequences[k];
            for (uint8_t f : seq.frame_list) {
                // A byte with the top bit set ends the list, so frame numbers run from 0 to 127.
                if (f & 0x80) break;
                const auto frame = ::animation_bank_frame(*bank, f);
                ASSERT_TRUE(frame) << int(f);
                // Inside the picture, above the menu rows.
                EXPECT_LE(seq.screen_pos % 320 + 4 * frame->plane_row_bytes, 320u) << int(f);
                // The position counts pixels along 320-pixel rows: 6440 is column 40, row 20. The
                // row bytes belong to one of four planes, hence the factor 4 for the width above.
                EXPECT_LE(seq.screen_pos / 320 + frame->rows, 170u) << int(f);
            }
        }
    }
}
