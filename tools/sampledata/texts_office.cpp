// Wording of the office: greetings, the clerk's remarks, the trading dialog,
// the market board and the contract scene. Menu items fit the 280-pixel
// menu line; message lines fit the screen.
#include "text_sources.h"

namespace sampledata {

// Supplies the office wording as one raw string, in which a line pairs a hex id with its text.
// `extern` is needed because a namespace-scope const is otherwise local to its file. Ids carry
// meaning by position, so a line may be reworded but not renumbered: greetings fill 0x0f1 to 0x100
// and 0x105 to 0x10c, idle remarks 0x10f to 0x117. Clerk remarks are sparse: a clerk_remark of 3
// gives 0x0b8, while 1 has no line here, and the last, 0x0e5, is 48. Marks such as *J are filled
// in when shown, so rewording must keep them. Even '#' lines are part of the string.
extern const TextSource office_texts{"texts_office.cpp", R"TEXTS(
# Greetings: one of the first sixteen, then one of the next eight.
0x0f1 good day, captain *D.
0x0f2 welcome to the office, captain.
0x0f3 ah, captain *D! come in.
0x0f4 good to see you, captain.
0x0f5 welcome to *G, captain.
0x0f6 the office of *Q, at your service.
0x0f7 captain *D, what a pleasure.
0x0f8 come in out of the wind, captain.
0x0f9 good morning, captain *D.
0x0fa welcome back, captain.
0x0fb the kettle is on, captain.
0x0fc a fine day for trade, captain.
0x0fd captain! i hoped you would come.
0x0fe welcome, welcome, captain *D.
0x0ff the books are ready, captain.
0x100 at your service, captain *D.
0x105 what can i do for you?
0x106 shall we do some business?
0x107 the board shows the prices of the day.
0x108 buying or selling today?
0x109 the market is lively today.
0x10a what brings you here?
0x10b how may i help you?
0x10c the prices are on the board.

# Idle remarks, from the first after a quiet while to the ninth and last.
0x10f hm, hm.
0x110 take your time, captain.
0x111 the prices will not wait for ever.
0x112 is something the matter, captain?
0x113 i have other customers, you know.
0x114 shall i come back later?
0x115 captain? are you still there?
0x116 i think i will have a little nap.
0x117 zzz ...
0x119 ah, there you are again.

# The clerks' remarks, 0xb5 + the port's clerk_remark.
0x0b5 they say the seas are calm this year.
0x0b8 the harbour master drinks, they say.
0x0bb the crews here are the best.
0x0bd the new steamers are the future.
0x0c0 the tax man came by yesterday.
0x0c2 trade with the north is good.
0x0c5 our cloth is the finest anywhere.
0x0c7 the war has raised all prices.
0x0c9 pirates were seen off the cape.
0x0cb a storm wrecked three ships here.
0x0ce the new canal will change everything.
0x0d0 a contract is a contract, captain.
0x0d2 ships are cheap at the yard now.
0x0d4 the guild wants higher wages.
0x0d6 the old docks are falling down.
0x0d8 coffee is worth its weight in gold.
0x0db the governor is a friend of trade.
0x0de keep an eye on the weather, captain.
0x0e0 the rats ate half my sugar.
0x0e3 the town is growing fast.
0x0e5 business is business.

# The menus of the office.
0x12d buy goods
0x12e sell goods
0x12f leave the office
0x130 back
0x131 amount: *J *N - left more, right less
0x132 buy *J for *I into the ship
0x133 amount: *J *N - left more, right less
0x134 sell *J for *I
0x135 buy *J for *I into the store
0x136 another ship or the store
0x137 a ship instead
0x13b leave
0x13d the office store
0x128 the office store

# The buying dialog.
0x14d where do the goods come from?
0x14e as you wish, captain.
0x14f where shall the *E go?
0x150 you have nothing to sell here.
0x151 the hold is empty now.
0x152 the store is empty now.
0x153 i take all of it at *L a piece.
0x154 that makes *I.
0x155 nothing at all, then?
0x156 that is all we want.
0x157 done. *I *N stay aboard.
0x158 there is nothing more to sell.
0x159 we do not need it: *L a piece.
0x15a that is all i can do.
0x15b the price is *L.
0x15c done. *I *N stay in store.
0x15d which goods, captain?
0x15e we have nothing to sell today.
0x15f there is no room for it, captain.
0x160 where would the goods go?
0x161 nothing bought, nothing sold.
0x162 the purse cannot pay even one.
0x163 the office cannot pay even one.
0x164 that fills the store.
0x165 that fills the hold.
0x166 it costs *I.
0x167 that costs *I.
0x168 none, then?
0x169 *P *N at *L a piece: *I.
0x16a that is all the money.
0x16b that is all the money allows.
0x16c that is all we have.
0x16d that is all we have in stock.
0x16e the price stays *L.
0x16f we need only *J at *L.
0x170 all right.
0x171 the ship has no room for it.
0x172 a pleasure, captain.
0x173 which goods from the ship?
0x174 which goods from the store?
0x175 come back when you like.
0x176 the passengers are aboard.
0x177 there is nothing on offer here.
0x178 you have no ship in port.
0x179 we pay extra for *J: *L a piece.

# The market board: a price at the end of its row.
0x199 *J

# The contract scene: menus, the destination's state, the offer, the ship choice.
0x385 repeat the offer
0x386 *I *N of *E for *J,/at *L each.
0x387 leave
0x388 leave
0x389 all is quiet in *J.
0x38a there is unrest in *J.
0x38b *J is in uproar.
0x38c *J is at war.
0x38d war rages around *J.
0x38e take the passengers
0x38f *I passengers for *J,/at *L each.
0x390 a good choice.
0x391 which ship shall take them?
0x392 no ship here has free berths.
0x393 very well.
0x394 that ship is too worn to sail.
)TEXTS"};

}  // namespace sampledata
