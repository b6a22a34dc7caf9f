// The news file "MEL.TXT" and the newspaper page "FLM\FILM_11.PAC" that the
// historic timeline shows its news on.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "data_dir.h"

namespace sampledata {

// Where the page leaves room for the game's lines: plain paper from x 88 to
// the paper's edge, rows 36 to 156.
constexpr int NEWS_PAPER_LEFT = 70;
constexpr int NEWS_PAPER_RIGHT = 316;  // first column past the paper
constexpr int NEWS_PLAIN_TOP = 36;
constexpr int NEWS_PLAIN_BOTTOM = 156;
constexpr uint8_t NEWSPRINT = 0x54;  // the paper, also the outline of the news lines
constexpr uint16_t LAST_NEWS_ITEM = 0x2EF;

// The texts of MEL.TXT from number 1 (element 0) to the last item's last line.
std::vector<std::string> news_texts();
// The page: a desk, the paper and its masthead.
Canvas news_page();

void write_news_files(DataDir& dir);  // MEL.TXT, FLM/FILM_11.PAC

}  // namespace sampledata
