// The port information view's files: the frame and the forty port pictures
// decode to their sizes within the room the view loads them into, each port
// has a picture of its own, and the view's lines fit inside the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "canvas.h"
#include "fonts.h"
#include "sampledata/generated.h"
#include "text_sources.h"

using namespace testing_generated;
using namespace testing_decode;

namespace {

std::string picture_name(int n) {
    char name[20];
    std::snprintf(name, sizeof name, "HAP/BILD_%02d.PAC", n);
    return name;
}

}  // namespace

TEST(PortPictures, DecodeToTheirSizesWithinTheirRoom) {
    std::set<sampledata::Bytes> seen;
    for (int n = 0; n <= 40; ++n) {
        const sampledata::Bytes& file = generated().file(picture_name(n));
        EXPECT_LE(file.size(), 32016u) << n;
        const auto pixels = decode(file, sampledata::Packing::delta, 32000);
        ASSERT_TRUE(pixels) << n;
        EXPECT_EQ(pixels->size(), n == 0 ? 184u * 99u : 108u * 75u) << n;
        if (n > 0) {
            EXPECT_TRUE(seen.insert(*pixels).second) << "port " << n << " looks like another";
        }
    }
    // The frame is see-through around its board only at the corners.
    const auto frame = decode(generated().file(picture_name(0)), sampledata::Packing::delta, 32000);
    EXPECT_EQ((*frame)[0], 0);
    EXPECT_NE((*frame)[50 * 184 + 92], 0);
}

TEST(PortPictures, TheLinesFitInsideTheFrame) {
    const std::vector<std::string> texts = sampledata::game_texts();
    auto text = [&](int number) { return texts[size_t(number - 1)]; };
    const sampledata::Font& font = sampledata::default_font();
    const int inner_right = 120 + 184 - 7;
    auto fits = [&](int label, const std::string& value) {
        const int start = 140 + sampledata::text_width(text(label), font);
        size_t from = 0;
        for (;;) {  // each line of the value starts where the label ended
            const size_t slash = value.find('/', from);
            const std::string line = value.substr(from, slash == std::string::npos ? slash : slash - from);
            if (start + sampledata::text_width(line, font) > inner_right) return false;
            if (slash == std::string::npos) return true;
            from = slash + 1;
        }
    };
    for (int port = 1; port <= 40; ++port) {
        EXPECT_TRUE(fits(0x33, text(0x50 + port))) << port;
        EXPECT_TRUE(fits(0x34, text(0x82 + port))) << port;
        const std::string description = text(0x82 + port);
        EXPECT_EQ(std::count(description.begin(), description.end(), '/'), 1) << port;
    }
    for (int goods = 1; goods <= 21; ++goods) EXPECT_TRUE(fits(0x36, text(goods))) << goods;
    for (int status = 1; status <= 5; ++status) EXPECT_TRUE(fits(0x35, text(0xE6 + status))) << status;
}
