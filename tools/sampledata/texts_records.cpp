// Wording of the best voyages, the newspaper of a new record and the final
// ranking. Newspaper lines start at x 88 and must end before x 310; the
// record page and the ranking centre their lines on x 160. The newspaper's
// year argument holds the year less 1,000, so its lines write the 1 in front.
#include "text_sources.h"

namespace sampledata {

extern const TextSource records_texts{"texts_records.cpp", R"TEXTS(
# The newspaper: a headline (underlined) with the date, the story below it.
0x3a3 record voyage! *I. 1*J
0x3a4 word reached our harbour on the
0x3a5 *I. of this month, 1*J, that
0x3a6 the ship *I
0x3a7 of the *I company
0x3a8 sailing from *E
0x3a9 to *E: *J days, *I hours
0x3aa and *I minutes. a record!

# A page of the records screen, and its two buttons.
0x3ad record of the route
0x3ae the fastest passage
0x3af from *E to *I
0x3b0 ship: *I
0x3b1 company: *I
0x3b2 time at sea
0x3b3 *J days and *I hours
0x3b4 and *I minutes
0x3b5 next
0x3b6 map

# The place pages: *L place, *J company value, *I years played, *D the
# captain, *Q the company.
0x3e9 the game is over.
0x3ea after *I years at sea
0x3eb captain *D
0x3ec and the company
0x3ed *Q
0x3ee take the first place
0x3ef with a worth of
0x3f0 *J
0x3f1 close behind them,
0x3f2 after *I years at sea,
0x3f3 captain *D
0x3f4 and the company
0x3f5 *Q
0x3f6 come in at place *L
0x3f7 with a worth of
0x3f8 *J
0x3f9 a little further back
0x3fa captain *D
0x3fb and the company
0x3fc *Q
0x3fd after *I years at sea,
0x3fe place *L,
0x3ff with a worth of
0x400 *J
0x401 last of the four,
0x402 captain *D
0x403 and the company
0x404 *Q
0x405 reach place *L
0x406 after *I years at sea
0x407 with a worth of *J.
0x408 the voyage is over.

# One captain alone: 0x408 opens the page.
0x409 after *I years at sea
0x40a captain *D
0x40b leaves the company
0x40c *Q
0x40d with a worth of
0x40e *J
0x40f to the heirs.

# A row of the best-companies table: place, value, name.
0x410 *L.  *I   *J

# The ratings, best first; the last is below every limit.
0x411 a shipping legend!
0x412 the seas will tell of you.
0x413 a great merchant.
0x414 your rivals envy you.
0x415 a fine captain.
0x416 the harbours know your flag.
0x417 a sound trader.
0x418 your ships earned well.
0x419 a fair beginning.
0x41a there is more to learn.
0x41b a modest result.
0x41c the sea was hard on you.
0x41d a poor showing.
0x41e your ships lay idle too long.
0x41f a sorry end.
0x420 better stay ashore next time.

0x424 the eight best companies
0x425 your company enters the table
0x426 of the eight best companies!
)TEXTS"};

}  // namespace sampledata
