// Wording of the balance book. Sheet labels start at x 82 and stay clear of
// the amounts that end at x 237; tab labels fit 72 pixels, button labels 48.
// Years shown as the year less 1,000 write the 1 in front.
#include "text_sources.h"

namespace sampledata {

extern const TextSource balance_texts{"texts_balance.cpp", R"TEXTS(
# The balance sheet.
0x3c1 income
0x3c2 expenses
0x3c3 trade result
0x3c4 taxes due for 1*I
0x3c6 repairs
0x3c7 wages
0x3c8 gain of year
0x3c9 loss of year
0x3ca other gains
0x3cb other losses
0x3cc with stock
0x3cd goods in stock
0x3ce loss w. stock
0x3e1 loan *J, *I months left
0x3e2 loan *J, due now
0x3e3 no loan
0x3e4 loan *J, *I days left

# The tabs and the buttons.
0x3d3 worth
0x3c5 ranking
0x3d0 amounts
0x3cf bars
0x3d1 best too
0x3d2 players
0x3d4 sheet
0x3d5 office
0x3d6 map

# The worth chart: its years along the axis and its caption.
0x3db 1854
0x3dc 1860
0x3dd 1865
0x3de 1871
0x3df 1877
0x3e0 company worth to 1*J

# The ranking: a company's name, or a scale figure placed by its end.
0x3da *I

# The offices page.
0x3d7 in store:
0x3d8 office at *E
0x3d9 cash at *E: *I
0x17d *E *J at *I
0x183 nothing in store
)TEXTS"};

}  // namespace sampledata
