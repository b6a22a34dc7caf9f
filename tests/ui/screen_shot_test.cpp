// A whole test screen through the toolkit on the sample fonts and palette: two
// labelled buttons (one held down), a two-line text with a colour change and the
// pointer, shown by a page flip. With SEALANES_UI_SHOT set to a file name the
// shown picture is written there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "colours.h"
#include "core/display.h"
#include "fonts.h"
#include "hosts/headless_host.h"
#include "support/rig.h"
#include "ui/fixtures.h"
#include "ui/hotspots.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

namespace colour = sampledata::colour;

constexpr uint16_t MESSAGE_PAIR = colour::OUTLINE << 8 | colour::MESSAGE_TEXT;
constexpr uint16_t LABEL_PAIR = colour::OUTLINE << 8 | colour::ROW_TEXT;
constexpr uint16_t PRESSED_PAIR = colour::DEEP_RED << 8 | colour::PRESSED_TEXT;
constexpr uint16_t PAIR_B = colour::OUTLINE << 8 | colour::CLERK_GREEN;

void fill_rect(Game& g, int x, int y, int w, int h, uint8_t c) {
    for (int row = y; row < y + h; ++row)
        std::fill_n(g.core.back_buffer.begin() + row * 320 + x, w, c);
}

// A raised face around the hotspot, its label at the hotspot's corner.
void draw_button(Game& g, const HotspotEntry& e) {
    fill_rect(g, e.x - 4, e.y - 3, e.width + 8, e.height + 6, colour::BUTTON_SHADOW);
    fill_rect(g, e.x - 4, e.y - 3, e.width + 6, e.height + 4, colour::BUTTON_LIGHT);
    fill_rect(g, e.x - 2, e.y - 1, e.width + 4, e.height + 2, colour::BUTTON_FACE);
    if (e.label_text != 0) draw_text(g, e.label_text, uint16_t(e.y * 320 + e.x), LABEL_PAIR);
}

// The pointer: an arrow with a dark edge.
TestPicture arrow_picture() {
    TestPicture p = solid_picture(16, 24, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x <= y / 2 + 1 && x < 16; ++x)
            p.pixels[y * 16 + x] = (x == 0 || x == y / 2 + 1 || y == 15) ? colour::BLACK
                                                                         : colour::WHITE;
    return p;
}

TEST(ScreenShot, PressedButtonAndTwoLineTextWithTheSampleFonts) {
    Rig r;
    Game& g = r.g;
    set_planar_video_mode(g);
    const sampledata::Bytes palette = sampledata::base_palette(sampledata::palette_plan());
    r.machine->bios_set_dac_block(0, 256, palette.data());
    for (int f = 0; f < 3; ++f) {
        const sampledata::Bytes font = sampledata::font_bytes(sampledata::game_fonts()[f]);
        std::copy(font.begin(), font.end(), g.core.fonts[f].begin());
    }
    install_hau(g, {arrow_picture()});
    install_texts(g, {"end of turn", "options", "a text on two lines,/the second in *HBanother colour"});
    g.ui.text_colour_table = {MESSAGE_PAIR, PAIR_B, 0, 0};
    g.ui.button_label_colours = PRESSED_PAIR;

    std::vector<HotspotEntry> table{
        {1, 44, 42, 72, 10, 1, 1},  // a labelled button: pressed, its label changes colour
        {2, 164, 42, 72, 10, 2, 1},
        {0, 0, 0, 0, 0, 0, 0},
    };
    set_hotspot_table(g, table);
    g.core.back_buffer.fill(colour::PAGE);
    for (int i = 0; i < 2; ++i) draw_button(g, table[i]);
    copy_buffer_to_page(g);

    // The left button is held down with the pointer on it.
    init_mouse(g);
    r.machine->set_mouse(2 * 60, 48, 1);
    poll_pointer(g);
    track_button_clicks(g);
    ASSERT_EQ(g.ui.pressed_hotspot, 1);
    const uint16_t end = draw_text_to_page(g, 3, uint16_t(90 * 320 + 30), MESSAGE_PAIR);
    draw_pointer_cursor(g);

    // The label shows in the pressed colours, the second line 10 rows down,
    // partly in pair B.
    auto count = [&](int x0, int y0, int x1, int y1, uint8_t c) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += draw_page_pixel(g, x, y) == c;
        return n;
    };
    EXPECT_GT(count(44, 42, 116, 51, colour::PRESSED_TEXT), 20);
    EXPECT_EQ(count(44, 42, 116, 51, colour::ROW_TEXT), 0);
    EXPECT_EQ(count(164, 42, 236, 51, colour::PRESSED_TEXT), 0);
    EXPECT_GT(count(164, 42, 236, 51, colour::ROW_TEXT), 20);
    EXPECT_GT(count(30, 90, 300, 99, colour::MESSAGE_TEXT), 50);
    EXPECT_GT(count(30, 100, 300, 109, colour::MESSAGE_TEXT), 20);
    EXPECT_GT(count(30, 100, 300, 109, colour::CLERK_GREEN), 20);
    EXPECT_EQ(count(30, 90, 300, 99, colour::CLERK_GREEN), 0);
    EXPECT_EQ(end / 320, 100);

    flip_page(g);
    wait_vertical_retrace(g);
    if (const char* shot = std::getenv("SEALANES_UI_SHOT")) {
        EXPECT_TRUE(write_png(shot, *r.machine));
    }
}

}  // namespace
