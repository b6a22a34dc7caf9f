/*
 * Builds the news texts and the newspaper page and adds both, packed, to the data directory.
 * news_texts places each parsed text by its number and fills the gaps, so the table has an entry
 * for every number. news_page paints from back to front and leaves the middle of the paper plain
 * for the game's lines. The two share no state and may run in either order.
 */
#include "news_files.h"

#include <stdexcept>

#include "colours.h"
#include "containers.h"
#include "fonts.h"
#include "text_sources.h"
#include "text_table.h"

namespace sampledata {

// Without extern, a const at namespace scope would be a separate object local to this file.
extern const TextSource news_wording;

namespace {

constexpr int W = 320, H = 200;
// 0x2EF is 751, so the table holds 759 texts.
constexpr int NEWS_TEXT_COUNT = LAST_NEWS_ITEM + 8;

// A line of text twice its size, for the masthead.
void big_text(Canvas& c, int centre_x, int y, std::string_view s, uint8_t body) {
    const Font& font = default_font();
    Canvas small(text_width(s, font) + 2, 10);
    small.text(1, 0, s, font, body, body);
    // The doubled text is twice small.width() wide, so half of it, the distance left of the
    // centre, is small.width() itself.
    const int x0 = centre_x - small.width();
    for (int yy = 0; yy < small.height(); ++yy)
        for (int xx = 0; xx < small.width(); ++xx)
            if (small.at(xx, yy) != 0) c.fill(x0 + 2 * xx, y + 2 * yy, 2, 2, small.at(xx, yy));
}

}  // namespace

std::vector<std::string> news_texts() {
    std::vector<std::string> texts(NEWS_TEXT_COUNT);
    // Indexed by the text's number, hence one element more; texts is indexed by number - 1.
    std::vector<bool> given(NEWS_TEXT_COUNT + 1, false);
    for (auto& [number, text] : parse_text_source(news_wording.wording, news_wording.name)) {
        // The range is tested before given is read, so a bad number can't index past its end. A
        // number used twice is an error too, instead of replacing the earlier text.
        if (number == 0 || number > NEWS_TEXT_COUNT || given[number])
            throw std::runtime_error("news text " + std::to_string(number) + " out of place");
        given[number] = true;
        texts[number - 1] = text;
    }
    // Numbers no item uses: a short mark of their own.
    for (int n = 1; n <= NEWS_TEXT_COUNT; ++n)
        if (!given[size_t(n)]) texts[size_t(n - 1)] = "news " + std::to_string(n);
    return texts;
}

Canvas news_page() {
    using namespace colour;
    Canvas c(W, H, TIMBER_DARK);
    for (int y = 6; y < H; y += 12) c.line(0, y, W - 1, y + 2, TIMBER);  // the desk's grain
    // The shadow lies 3 right and 3 down of the paper and must be drawn first; only its right and
    // bottom strips remain visible.
    c.fill(NEWS_PAPER_LEFT + 3, 7, NEWS_PAPER_RIGHT - NEWS_PAPER_LEFT, 192, BLACK);  // shadow
    c.fill(NEWS_PAPER_LEFT, 4, NEWS_PAPER_RIGHT - NEWS_PAPER_LEFT, 192, NEWSPRINT);
    big_text(c, (NEWS_PAPER_LEFT + NEWS_PAPER_RIGHT) / 2, 8, "the sea gazette", INK);
    // The rules at 30 and 33 end above NEWS_PLAIN_TOP (36) and the one at 158 lies below
    // NEWS_PLAIN_BOTTOM (156). These rows are fixed, so they need moving if those constants
    // change.
    c.fill(NEWS_PAPER_LEFT + 6, 30, NEWS_PAPER_RIGHT - NEWS_PAPER_LEFT - 12, 2, INK);
    c.fill(NEWS_PAPER_LEFT + 6, 33, NEWS_PAPER_RIGHT - NEWS_PAPER_LEFT - 12, 1, INK);
    // Below the story: two columns of small print and a picture.
    c.fill(NEWS_PAPER_LEFT + 6, 158, NEWS_PAPER_RIGHT - NEWS_PAPER_LEFT - 12, 1, INK);
    for (int y = 163; y < 192; y += 4) {
        c.fill(NEWS_PAPER_LEFT + 8, y, 110, 1, PAPER_SHADE);
        c.fill(NEWS_PAPER_LEFT + 124, y, 56, 1, PAPER_SHADE);
    }
    c.frame(NEWS_PAPER_RIGHT - 58, 162, 50, 30, INK);
    c.fill(NEWS_PAPER_RIGHT - 57, 178, 48, 13, SEA_STILL);
    c.polygon(std::initializer_list<Point>{{NEWS_PAPER_RIGHT - 40, 176}, {NEWS_PAPER_RIGHT - 30, 165}, {NEWS_PAPER_RIGHT - 30, 176}},
              SAIL);
    c.fill(NEWS_PAPER_RIGHT - 44, 176, 22, 3, HULL);
    // The left margin column: a thin rule beside the story.
    c.fill(NEWS_PAPER_LEFT + 12, NEWS_PLAIN_TOP + 2, 1, NEWS_PLAIN_BOTTOM - NEWS_PLAIN_TOP - 4, PAPER_SHADE);
    return c;
}

void write_news_files(DataDir& dir) {
    const std::vector<std::string> texts = news_texts();
    dir.add("MEL.TXT", packed_file(text_table(texts)));
    dir.add("FLM/FILM_11.PAC", packed_file(screen_picture(news_page())));
}

}  // namespace sampledata
