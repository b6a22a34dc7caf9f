// The auction's and the options screen's files: labels that fit their
// buttons and a portrait of every ship type inside VERSI.PAC.
#include <gtest/gtest.h>

#include "canvas.h"
#include "fonts.h"
#include "sampledata/generated.h"
#include "text_sources.h"

using namespace sampledata;
using testing_generated::generated;
using testing_generated::word;

TEST(FlowRooms, EachOptionsLabelFitsItsButton) {
    const std::vector<std::string> texts = game_texts();
    struct Button {
        uint16_t text;
        int width;
    };
    const Button buttons[] = {{0x348, 30}, {0x341, 20}, {0x342, 38}, {0x345, 36},
                              {0x344, 36}, {0x343, 74}, {0x347, 74}, {0x346, 40}};
    for (const Button& b : buttons)
        EXPECT_LE(text_width(texts[b.text - 1], default_font()), b.width) << texts[b.text - 1];
}

TEST(FlowRooms, EveryShipTypeHasAWholePortrait) {
    const Bytes& file = generated().file("VERSI.PAC");
    for (size_t t = 0; t < 16; ++t) {
        const size_t at = word(file, 2 * t);
        ASSERT_LE(at + 4 + 48 * 32, file.size()) << t;
        EXPECT_EQ(word(file, at), 48);
        EXPECT_EQ(word(file, at + 2), 32);
    }
}
