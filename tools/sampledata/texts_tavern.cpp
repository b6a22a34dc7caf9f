// Wording of the tavern: its menus, the crew hire, the tip, the office
// purchase and the money moved to a ship. Menu items fit the 280-pixel
// menu line; message lines fit the screen.
#include "text_sources.h"

namespace sampledata {

extern const TextSource tavern_texts{"texts_tavern.cpp", R"TEXTS(
# The menus.
0x259 hire a crew
0x25a buy a tip
0x25b move money to a ship
0x25c leave the tavern
0x25d buy an office here
0x25e hire them
0x25f never mind
0x260 level 1: harbour rats
0x261 level 2: landlubbers
0x262 level 3: deck hands
0x263 level 4: fair sailors
0x264 level 5: able seamen
0x265 level 6: good seamen
0x266 level 7: old salts
0x267 level 8: fine sailors
0x268 level 9: a crack crew
0x269 level 10: the best of the coast
0x26a buy the office
0x26b the next ship: *F
0x26c pay *J to *F
0x1ba amount: *J - left more, right less

# The crew hire: the ship's state as the sailors see it, from a wreck to new.
0x277 which ship needs a crew?
0x278 *J men for that wreck? nobody will go.
0x279 *J men for that old tub? they want a lot.
0x27a the ship looks bad. *J men will cost you.
0x27b a worn ship, captain. you need *J men.
0x27c she has seen better days. *J men, then.
0x27d not the best ship. you need *J men.
0x27e a fair ship. *J men will sign on.
0x27f a sound ship. you need *J men.
0x280 a good ship. *J men will gladly come.
0x281 a fine ship! *J men are ready.
0x282 a splendid ship! *J men want to sail her.
0x283 a new ship! *J men queue up for her.
0x294 maybe another time.
0x297 done. the crew needs *J days to gather.
0x298 all your ships here have a crew.
0x299 that makes *I a month for the whole crew.
0x29a what kind of crew do you want?
0x28d you have no ship here, captain.

# The office.
0x286 the office is yours, captain. good luck!
0x287 you cannot pay for the office.
0x289 you cannot run more offices.
0x28b you already have an office here.
0x28c an office here costs *J.

# The tip.
0x28e you cannot even pay for a tip.
0x292 i have heard nothing, sorry.
0x2a9 they pay well for *E in *J.

# Money for a ship.
0x284 from the office: *J. *I stay there.
0x285 you need two ships here for that.
0x290 *J to *F. *I stay with the payer.
0x291 all the money of the office: *J.
0x29e all the money: *J.
0x2a0 the money is aboard *F.
0x2a1 there is not that much money.

# The landlord and the cat.
0x295 welcome to the anchor, captain! a drink?
0x29b the cat is asleep. leave it be.

# Remarks of the landlord the dialogs do not use.
0x288 the rum is from the islands.
0x28a sailors pay in stories, mostly.
0x28f the best tips cost a round.
0x293 mind the stairs, captain.
0x296 another drink, captain?
0x29c the fire is warm tonight.
0x29d the cook has fish again.
0x29f no fighting in my house!
0x2a2 the old captain sits there every night.
0x2a3 a storm is coming, they say.
0x2a4 the harbour master drinks here too.
0x2a5 we close when the last one falls asleep.
0x2a6 the ale is fresh today.
0x2a7 they sing when the fleet is in.
0x2a8 good luck at sea, captain.
)TEXTS"};

}  // namespace sampledata
