// The picture's place in a window of any size and its scaling.
#include "hosts/window_picture.h"

#include <gtest/gtest.h>

#include <random>

TEST(WindowPicture, TheLargestCentredFourByThreeArea) {
    struct Case {
        int w, h;
        Letterbox box;
    };
    // 1280 x 720 fits 720 * 4 / 3 = 960 columns, leaving 320, half on each side. At 333 x 250 the
    // width decides: 333 * 3 / 4 gives 249 rows, and the odd row left over goes below. A window
    // without width gets an empty box.
    for (const Case& c : {Case{960, 720, {0, 0, 960, 720}}, Case{1280, 720, {160, 0, 960, 720}},
                          Case{1000, 1000, {0, 125, 1000, 750}}, Case{321, 240, {0, 0, 320, 240}},
                          Case{333, 250, {0, 0, 333, 249}}, Case{0, 480, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Letterbox b = letterbox_for(c.w, c.h);
        EXPECT_EQ(b.x, c.box.x);
        EXPECT_EQ(b.y, c.box.y);
        EXPECT_EQ(b.w, c.box.w);
        EXPECT_EQ(b.h, c.box.h);
    }
}

TEST(WindowPicture, WindowPositionsAndPictureUnitsMeet) {
    // The picture is 320 x 240 units, here 3 pixels each: column 1119 is 959 into the box, which
    // is unit 319.
    const Letterbox box = letterbox_for(1280, 720);  // borders left and right
    int ux = 0, uy = 0;
    window_to_picture_units(box, 160, 0, ux, uy);
    EXPECT_EQ(ux, 0);
    EXPECT_EQ(uy, 0);
    window_to_picture_units(box, 1119, 719, ux, uy);
    EXPECT_EQ(ux, 319);
    EXPECT_EQ(uy, 239);
    window_to_picture_units(box, 150, 0, ux, uy);  // in the border: past the edge
    EXPECT_LT(ux, 0);
    // Every unit's middle lies in the pixels that map back to it.
    for (int u = 0; u < 320; u += 7) {
        int x = 0, y = 0;
        picture_units_to_window(box, float(u), float(u % 240), x, y);
        window_to_picture_units(box, x, y, ux, uy);
        EXPECT_EQ(ux, u);
        EXPECT_EQ(uy, u % 240);
    }
}

TEST(WindowPicture, ScalingPicksTheNearestSourcePixelEverywhere) {
    std::vector<uint8_t> picture(320 * 200);
    // The fixed seed gives the same picture on every run.
    std::mt19937 rng(7);
    for (uint8_t& p : picture) p = uint8_t(rng());
    uint32_t palette[256];
    // Each entry has its own value, and the top byte A0 keeps all of them apart from the
    // 0x12345678 the window is filled with.
    for (int c = 0; c < 256; ++c) palette[c] = 0xA0000000u | uint32_t(c) * 0x10101u;
    PictureScaler scaler;
    // The same scaler through several sizes: its tables follow the box.
    for (const Letterbox box : {Letterbox{2, 1, 960, 720}, Letterbox{0, 0, 333, 249},
                                Letterbox{5, 3, 320, 240}, Letterbox{0, 0, 100, 75}}) {
        SCOPED_TRACE(std::to_string(box.w) + "x" + std::to_string(box.h));
        // Three spare columns on the right and one spare row below show any drawing past the box.
        const int pitch = box.x + box.w + 3;
        std::vector<uint32_t> window(size_t(pitch) * size_t(box.y + box.h + 1), 0x12345678u);
        // The scaler gets the address of the box's top left pixel, not that of the window.
        scaler.draw(picture.data(), palette, window.data() + box.y * pitch + box.x, pitch, box);
        int wrong = 0;
        for (int y = 0; y < box.y + box.h + 1; ++y)
            for (int x = 0; x < pitch; ++x) {
                bool inside = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
                uint32_t want = 0x12345678u;
                if (inside) {
                    // Rounds down: at 960 wide, columns 3 to 5 show source column 1. At 100 wide,
                    // column 1 shows source column 3, so some are skipped.
                    int sx = (x - box.x) * 320 / box.w, sy = (y - box.y) * 200 / box.h;
                    want = palette[picture[size_t(sy * 320 + sx)]];
                }
                // Mismatches are counted so that a bad scaling gives one failure and not
                // thousands.
                wrong += window[size_t(y * pitch + x)] != want;
            }
        EXPECT_EQ(wrong, 0);
    }
}
