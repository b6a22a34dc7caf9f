// Wording of the warehouse: its menus, the goods moved between holds and
// store, the money moved between office and purses, and closing the office.
// Menu items fit the 280-pixel menu line; spoken lines break with '/' so that
// they fit the screen. *E is the goods, *F the ship, *I and *J the numbers.
#include "text_sources.h"

namespace sampledata {

extern const TextSource warehouse_texts{"texts_warehouse.cpp", R"TEXTS(
# The menus (cancel is the shared back item, 0x1b7; the cash step is the
# tavern's amount item, 0x1ba).
0x1af unload a ship
0x1b0 load a ship
0x1b1 office cash to a ship
0x1b2 money from a ship to the office
0x1b3 leave the warehouse
0x1b4 the next hold
0x1b5 quantity: *J - left more, right less
0x1b6 unload *J of *E
0x1b8 the next ship
0x1b9 load *J of *E
0x1bb amount: *J - left more, right less
0x1bc pay *J over
0x1bd pay *J into the office
0x1be the next ship: *F
0x1bf close this office
0x1c0 close it for good

# Unloading.
0x1c3 none of your ships here/carries any goods.
0x1c4 which ship shall we unload?
0x1c7 *J of *E into the store./the slot will hold *I.
0x1c8 we unload *F, captain.
0x1c9 the store has no room/for that cargo.
0x1ca done, captain.
0x1cb as you wish.

# Loading.
0x1cf *J of *E aboard./the ship will hold *I.
0x1d0 which goods shall we load?
0x1d1 no ship here has room/for *E.
0x1d2 the store is empty, captain.
0x1d5 *F can take/*J of *E.

# Office cash to a ship.
0x1d6 *J for the ship./*I stay in the office.
0x1d7 all the cash: *J./nothing stays here.
0x1d9 the office has no cash, captain.
0x1db no ship of yours is here/to take the money.
0x1dc the office holds *J./how much for the ship?
0x1de the office cannot pay/into its own cash.

# A ship's money to the office.
0x1df *J to the office./*I stay aboard.
0x1e0 none of your ships here/holds any money.
0x1e1 done. the purse is empty now.
0x1e2 the whole purse: *J.
0x1e3 *F holds *J./shall we take *I?

# Closing the office.
0x1e4 close this office for good?
0x1e7 close it? the cash of *J/is lost with it.
0x1e8 close it? the goods in store/are lost with it.
0x1e9 the head office stays open,/captain.
0x1eb welcome to the warehouse,/captain.

# Remarks of the keeper the dialogs do not use.
0x1c1 mind the crates, captain.
0x1c2 every sack is counted twice.
0x1c6 the rats eat more than we do.
0x1cc a dry store keeps the goods.
0x1cd we close at sundown.
0x1ce the hoist needs new rope.
0x1d3 the scales are honest here.
0x1d4 nothing leaves without a note.
0x1d8 the cash box is locked.
0x1da the ledger never lies.
0x1dd a ship is only as good as her cargo.
0x1e5 the store was full last winter.
0x1e6 we keep the goods dry.
0x1ea the keys stay with me.
)TEXTS"};

}  // namespace sampledata
