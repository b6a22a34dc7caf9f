// STA.PAC, the ship status screen's pictures, as the game reads them.
#include <gtest/gtest.h>

#include "core/packed.h"
#include "sampledata/generated.h"

using testing_generated::generated;

TEST(StatusFile, NineteenPicturesThatFitTheirPlacesWithinTheBankArea) {
    const sampledata::Bytes& file = generated().file("STA.PAC");
    EXPECT_LE(file.size(), 64016u);
    struct Place {
        int x, y, max_w, max_h;
    };
    // Where each entry is drawn and how much room it has there.
    const Place places[19] = {
        {0, 0, 320, 200},   {40, 53, 240, 55},  {40, 53, 240, 55},  {51, 84, 200, 20}, {51, 84, 200, 20},
        {109, 98, 60, 12},  {27, 112, 266, 48}, {194, 136, 8, 6},   {143, 118, 32, 40}, {143, 118, 32, 40},
        {143, 118, 32, 40}, {143, 118, 32, 40}, {143, 118, 32, 40}, {253, 117, 38, 14}, {253, 144, 38, 14},
        {143, 118, 32, 40}, {143, 118, 32, 40}, {30, 120, 40, 20},  {30, 120, 40, 20}};
    // The asserts stop the test at a missing entry or a failed decode, since the lines after them
    // dereference the result.
    for (unsigned n = 0; n < 19; ++n) {
        const auto entry = picture_bank_entry(file, n);
        ASSERT_TRUE(entry) << n;
        EXPECT_LE(entry->width, places[n].max_w) << n;
        EXPECT_LE(entry->height, places[n].max_h) << n;
        // The places listed all end inside the screen, so this guards the table as well: entry 13
        // may reach 253 + 38 = 291 of 320.
        EXPECT_LE(places[n].x + entry->width, 320) << n;
        EXPECT_LE(places[n].y + entry->height, 200) << n;
        const auto pixels = testing_decode::decode(entry->block, sampledata::Packing::delta);
        ASSERT_TRUE(pixels) << n;
        // More pixels than width times height are accepted; fewer would leave part of the picture
        // without data.
        EXPECT_GE(pixels->size(), size_t(entry->width) * entry->height) << n;
    }
    // The loop sets only upper limits, which a smaller picture would meet too; the first one has
    // to be exactly the full screen.
    EXPECT_EQ(picture_bank_entry(file, 0)->width, 320);
    EXPECT_EQ(picture_bank_entry(file, 0)->height, 200);
}
