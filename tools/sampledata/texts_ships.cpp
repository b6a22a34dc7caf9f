// Wording of the shipyard lobby, the repair yard and the ship catalogues.
// Spoken lines break with '/' so that they fit above the speaker's head;
// menu items fit their 280-pixel line. *E is current_item (the yard, or a
// ship class), *F the chosen ship, *I and *J the number buffers.
#include "text_sources.h"

namespace sampledata {

extern const TextSource ships_texts{"texts_ships.cpp", R"TEXTS(
# Items the port screens share: back, and an amount stepped down to nothing.
# (Leave, 0x12f, and the account that cannot pay, 0x162 and 0x163, are
# worded with the office's texts.)
0x1b7 back
0x1c5 that comes to nothing

# The lobby's menus.
0x1f5 order a new ship
0x1f6 look at used ships
0x1f7 to the repair yard
0x1f8 sell a ship
0x1f9 repeat the offer
0x1fa accept the offer
0x1fb place the order
0x1fc repeat the question
0x1fd change the amount
0x1fe pay *I
0x1ff pay instalments

# The lobby speaks.
0x209 which ship do you mean?
0x20a you have no ship/in port to sell
0x20b anything else?
0x20c the order is placed./she will be ready in *I months
0x20d your ship is in good hands/at the repair yard
0x20e thank you for/the payment
0x210 back from the repair yard?/what else can i do?
0x211 shall we build the *J?/the deposit is *I
0x212 your fleet is full:/no room for another ship
0x216 we build no ship/for you here
0x217 that ship is paid/for in full
0x218 *J are owed./will you pay *I now?
0x219 that pays it all:/*I
0x21a i can offer/*J for her
0x21b unload her cargo/first, please
0x21d i offer *J, and the/money aboard goes to you
0x21f there is nobody here/to take the money
0x221 sold. the money is/in your office
0x222 sold. the money is/aboard the *F
0x224 we have no used ship/for sale just now
0x225 she is yours. we overhaul/her for free: *J days
0x227 nothing to your liking?
0x228 this yard builds/no ships
0x22b sold. it pays for your new/ship: *J still owed
0x22d sold. your new ship is paid/for, *J go aboard her
0x22f her crew must go/ashore first
0x231 her passengers must/go ashore first
0x317 welcome to *E!
0x318 good day. *E/at your service
0x319 come in, captain./this is *E
0x31a a fine day for/ship business
0x32e the yard is full:/we take no more work

# The catalogue's data sheet.
0x186 class: *E
0x18d crew: *J men
0x1a2 capacity: *J tons
0x1a3 days: *I
0x1a4 price: *J
0x1a5 deposit: *J
0x1a7 berths: *J
0x1ac years at sea: *J
0x1ad years at sea: under *J
0x252 hull:
0x253 sturdy
0x254 plain

# The catalogues' menus.
0x200 next page
0x201 buy this ship
0x24f next page
0x250 previous page
0x251 name and order this ship

# The repair yard's menus.
0x2f9 scrape the hull clean
0x2fa repair the hull
0x2fb full overhaul
0x2fc repair rigging or engine
0x2fd commission the scraping
0x2fe repeat the offer
0x2ff repeat the offer
0x300 commission the hull work
0x301 repeat the offer
0x302 repeat the offer
0x303 commission the engine work
0x304 commission the rigging work
0x305 repeat the offer
0x306 commission the overhaul

# The yard master speaks.
0x30d which ship shall/we take?
0x30e you have no ship/in port
0x30f unload her before/we scrape her
0x310 unload her before/we mend her hull
0x311 unload her before/the overhaul
0x313 what else can/*E do for you?
0x314 her hull is/clean enough
0x315 scraping costs *J/and takes *I days
0x31b her purse cannot/pay *J
0x31c the office cannot/pay *J
0x31d she goes into/the dock now
0x31f her hull is sound
0x320 the hull costs *J/and takes *I days
0x322 we will mend/her hull
0x323 the rigging costs *J/and takes *I days
0x325 we will mend/her engine
0x326 we will mend/her rigging
0x327 her rigging is sound
0x328 her engine runs well
0x329 the engine costs *J/and takes *I days
0x32b she needs/no overhaul
0x32c an overhaul costs *J/and takes *I days
0x330 welcome to/the repair yard
)TEXTS"};

}  // namespace sampledata
