// The drawing kit clips whatever it is given to the canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "canvas.h"

namespace {

TEST(Canvas, FillsAreClippedToTheCanvas) {
    struct Case {
        int x, y, w, h;
        int painted;
    };
    const Case cases[] = {
        {-20, 0, 10, 4, 0},   // wholly left
        {40, 0, 10, 4, 0},    // wholly right
        {0, -9, 4, 4, 0},     // wholly above
        {0, 12, 4, 4, 0},     // wholly below
        {-2, -2, 4, 4, 4},    // the top-left corner only
        {28, 8, 10, 10, 8},   // the bottom-right corner only
        {-5, 2, 50, 1, 32},   // a row across the whole width
    };
    for (const Case& c : cases) {
        sampledata::Canvas canvas(32, 10);
        canvas.fill(c.x, c.y, c.w, c.h, 7);
        const auto& px = canvas.pixels();
        EXPECT_EQ(std::count(px.begin(), px.end(), 7), c.painted) << c.x << "," << c.y;
    }
}

}  // namespace
