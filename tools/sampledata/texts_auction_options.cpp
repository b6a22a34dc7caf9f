// Wording of the opening auctions and the options screen. The auctioneer
// speaks from a board 264 pixels wide, so each call is one short line; the
// options labels must fit their buttons (the load button is 20 pixels).
#include "text_sources.h"

namespace sampledata {

extern const TextSource auction_options_texts{"texts_auction_options.cpp", R"TEXTS(
# Opening words: *F the ship, *J its age in years, *L its capacity, *I the price.
0x439 now the *F, *J years old
0x43a *L tons. we start at $*I

# The calls while nobody has bid, then the calls after a bid.
0x43b who will bid $*I?
0x43c a fine ship for $*I!
0x43d come now, gentlemen
0x43e do i hear $*I?
0x43f she sails like a dream
0x440 nobody? at $*I?
0x441 last chance, gentlemen
0x442 going...
0x443 no sale, then.
0x444 $*I is bid
0x445 do i hear more?
0x446 any advance on $*I?
0x447 $*I once
0x448 $*I twice
0x449 more, gentlemen?
0x44a going at $*I
0x44b going...
0x44c sold!
0x44d $*I, thank you!

# The options screen's buttons.
0x341 get
0x342 save
0x343 news: films
0x344 quit
0x345 new
0x346 back
0x347 news: quiet
0x348 wipe
)TEXTS"};

}  // namespace sampledata
