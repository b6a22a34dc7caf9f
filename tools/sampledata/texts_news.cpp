// Wording of the news file MEL.TXT: each item the timeline shows, a headline
// and eight lines about its events. The lines are drawn from x 88 and must
// end before the paper's edge at x 316. While the page is drawn the news
// file is the text table, so no line uses an escape.
#include "text_sources.h"

namespace sampledata {

// Items start ten numbers apart: the fourth has its headline at 3 * 10 + 1 = 31 (0x1f) and its
// lines at 0x20 to 0x27, and 0x28 stays unused. Some whole blocks are left out, such as 0xab to
// 0xb3, so a new item must keep the spacing. These numbers form a table of their own and overlap
// those of VESK.Txt; 0x17d, for one, is also in balance_texts, so listing this source in
// text_sources would make game_texts throw. The extern is needed because text_sources.h does not
// declare the name, and a plain const would be private to this file.
extern const TextSource news_wording{"texts_news.cpp", R"TEXTS(

0x1 the sea gazette is out
0x2 our first issue greets all
0x3 captains and merchants.
0x4 from today we bring news
0x5 of the ports and the seas.
0x6 trouble at jasperton: crowds
0x7 fill the quays and shout
0x8 at the governor. beware.
0x9 more news next month.

0xb the telegraph at alderhaven
0xc the wire has reached alderhaven
0xd at last. news of prices
0xe now comes in hours,
0xf not in weeks. merchants
0x10 crowd the new office to
0x11 send their orders to
0x12 the ports of the world.
0x13 the world grows smaller.

0x15 great fair at northcove
0x16 traders from every port
0x17 have come to northcove for
0x18 the great autumn fair.
0x19 silk, tea and iron
0x1a change hands on the square
0x1b and the inns are full.
0x1c a fine time for business.
0x1d the fair ends next week.

0x1f office at jasperton closed
0x20 the shipping office of
0x21 jasperton has shut its doors.
0x22 the war makes trade too
0x23 dangerous, the clerks say.
0x24 no goods can be bought
0x25 or sold there until
0x26 peace returns to the town.
0x27 the clerks wait for peace.

0x29 fever at redcliff
0x2a a fever has broken out
0x2b among the dock workers
0x2c of redcliff. the doctors
0x2d ask ships to stay out
0x2e at anchor and to send
0x2f no crews ashore until
0x30 the sickness is gone.
0x31 the sick are cared for.

0x33 peace at harrowby!
0x34 the fighting at harrowby has
0x35 ended and a treaty is
0x36 signed on the town square.
0x37 the port office opens
0x38 again this very month.
0x39 goods and ships are
0x3a welcome once more.
0x3b the bells ring all day.

0x3d rich harvest at valewick
0x3e the farms around valewick
0x3f bring in the best crop
0x40 in living memory.
0x41 the barns are full and
0x42 the grain waits for ships.
0x43 buyers will find good
0x44 prices on the quays.
0x45 send your ships early.

0x47 new light at oakhollow
0x48 a tall lighthouse now
0x49 guards the rocks before
0x4a oakhollow. its lamp is seen
0x4b twenty miles out at sea.
0x4c captains say the night
0x4d passage is safe at last.
0x4e the town paid for it all.
0x4f may it shine for ever.

0x51 emberport under siege
0x52 the guns have not stopped
0x53 at emberport for a week.
0x54 the port office is shut
0x55 and its clerks have fled.
0x56 merchants are warned to
0x57 keep their ships away
0x58 from the burning town.
0x59 may the guns soon fall silent.

0x5b great storm at blackrock
0x5c a gale of rare force
0x5d has struck blackrock. roofs
0x5e were torn off and boats
0x5f sank at their moorings.
0x60 the harbour master asks
0x61 all ships to take care
0x62 on the coast this month.
0x63 the town clears the ruins.

0x65 corvale under siege
0x66 the guns have not stopped
0x67 at corvale for a week.
0x68 the port office is shut
0x69 and its clerks have fled.
0x6a merchants are warned to
0x6b keep their ships away
0x6c from the burning town.
0x6d may the guns soon fall silent.

0x6f jasperton opens its office
0x70 after long months of war
0x71 jasperton is quiet again.
0x72 the clerks are back at
0x73 their desks and the cranes
0x74 turn on the quays.
0x75 the town hopes that trade
0x76 will heal its wounds.
0x77 welcome back, jasperton!

0x79 gold near kingsmouth!
0x7a gold has been found in
0x7b the hills behind kingsmouth.
0x7c thousands rush to the
0x7d town and pay any price
0x7e for tools and food.
0x7f ships full of diggers
0x80 arrive every week.
0x81 prices there are wild.

0x83 new docks at eastwick
0x84 the new stone docks of
0x85 eastwick are finished. the
0x86 deep basin takes the
0x87 largest ships afloat,
0x88 and steam cranes unload
0x89 them in half the time.
0x8a a good day for trade.
0x8b the mayor is very proud.

0x8d war breaks out at driftwood
0x8e cannon fire was heard
0x8f over the harbour of driftwood.
0x90 soldiers hold the quays
0x91 and the town is in arms.
0x92 ships that call there
0x93 risk their cargo and crew.
0x94 offices fear for the cash.
0x95 sail elsewhere if you can.

0x97 pirates near westreach
0x98 a pirate ship was seen
0x99 off westreach last week.
0x9a two traders were robbed
0x9b of cargo and cash.
0x9c the navy hunts the
0x9d robbers. sail in company
0x9e and keep a sharp watch.
0x9f a reward is offered.

0xa1 railway at brackwell
0xa2 the first train has
0xa3 steamed into brackwell.
0xa4 goods from the inland
0xa5 towns now reach the port
0xa6 in a day. the quays are
0xa7 busier than ever and
0xa8 the warehouses are full.
0xa9 the future has arrived.

0xb5 fire at lowmarsh
0xb6 a great fire burned
0xb7 half the warehouses of
0xb8 lowmarsh last night.
0xb9 much stock was lost and
0xba the merchants count the
0xbb cost. the town will
0xbc build again in stone.
0xbd nobody was hurt, luckily.

0xbf fast passage to oysterly
0xc0 a clipper reached oysterly
0xc1 in record time this week.
0xc2 her captain crowded on
0xc3 every sail and never
0xc4 slowed in the storms.
0xc5 the owners will have
0xc6 full holds for her.
0xc7 a fine ship, a fine crew.

0xc9 fighting grows at jadeport
0xca the rebels of jadeport have
0xcb taken the old fort and
0xcc the navy blocks the bay.
0xcd trade in the port is down
0xce and prices climb each day.
0xcf our man at jadeport writes
0xd0 that nobody is safe now.
0xd1 we pray for a quick peace.

0xd3 mail line to zephyr bay
0xd4 a new mail line now
0xd5 links zephyr bay with the
0xd6 great ports. letters and
0xd7 passengers travel on
0xd8 fast packets twice a
0xd9 month. the town hopes
0xda for many new visitors.
0xdb the first ship sails soon.

0xdd new ships at brackwell
0xde the yard of brackwell has
0xdf learned to build steamers.
0xe0 the first hull is on
0xe1 the slip and the owners
0xe2 are proud of the design.
0xe3 captains may order
0xe4 them from this month on.
0xe5 the price is fair, they say.

0xe7 strike at northcove
0xe8 the dock workers of northcove
0xe9 have stopped work for
0xea higher wages. ships lie
0xeb idle at the quays and
0xec cargo waits in the rain.
0xed talks go on, but no
0xee end is in sight yet.
0xef ship owners are worried.

0xf1 treaty signed at emberport
0xf2 the powers met at emberport
0xf3 and signed a treaty of
0xf4 free trade and peace.
0xf5 customs duties will fall
0xf6 and ports stay open to
0xf7 all flags. merchants
0xf8 hail a new age.
0xf9 long may it hold.

0x105 ice at nettlebay
0x106 the hardest winter for
0x107 years has frozen the
0x108 harbour of nettlebay.
0x109 ships are locked in the
0x10a ice and nothing moves.
0x10b the thaw may come late
0x10c this year, they say.
0x10d plan your voyages with care.

0x10f canal works at kestrel
0x110 digging goes on at the
0x111 great canal near kestrel.
0x112 thousands of men work
0x113 day and night. once it is
0x114 open, ships will save
0x115 weeks on the long route.
0x116 we will report each step.
0x117 the work takes years yet.

0x119 great fair at alderhaven
0x11a traders from every port
0x11b have come to alderhaven for
0x11c the great autumn fair.
0x11d silk, tea and iron
0x11e change hands on the square
0x11f and the inns are full.
0x120 a fine time for business.
0x121 the fair ends next week.

0x123 the yard of ironbridge is shut
0x124 with war at the gates
0x125 the shipwrights of ironbridge
0x126 have laid down their tools.
0x127 no ship can be built
0x128 or sold at the yard now.
0x129 the owners hope to open
0x12a again in better times.
0x12b ship owners must wait.

0x12d wreck off tidewater
0x12e a fine barque ran onto
0x12f the reef off tidewater in
0x130 thick fog. the crew
0x131 was saved by fishermen
0x132 but the cargo is lost.
0x133 divers try to bring up
0x134 what they can.
0x135 sail with care there.

0x137 war breaks out at oysterly
0x138 cannon fire was heard
0x139 over the harbour of oysterly.
0x13a soldiers hold the quays
0x13b and the town is in arms.
0x13c ships that call there
0x13d risk their cargo and crew.
0x13e offices fear for the cash.
0x13f sail elsewhere if you can.

0x141 steam takes the seas
0x142 more and more steamers
0x143 call at brackwell. they keep
0x144 to time in any wind,
0x145 though coal is dear.
0x146 old captains shake their
0x147 heads, but the owners
0x148 count the profits.
0x149 the age of steam is here.

0x155 rich harvest at pellham
0x156 the farms around pellham
0x157 bring in the best crop
0x158 in living memory.
0x159 the barns are full and
0x15a the grain waits for ships.
0x15b buyers will find good
0x15c prices on the quays.
0x15d send your ships early.

0x15f the telegraph at moonhaven
0x160 the wire has reached moonhaven
0x161 at last. news of prices
0x162 now comes in hours,
0x163 not in weeks. merchants
0x164 crowd the new office to
0x165 send their orders to
0x166 the ports of the world.
0x167 the world grows smaller.

0x169 fever at gullmouth
0x16a a fever has broken out
0x16b among the dock workers
0x16c of gullmouth. the doctors
0x16d ask ships to stay out
0x16e at anchor and to send
0x16f no crews ashore until
0x170 the sickness is gone.
0x171 the sick are cared for.

0x173 ironbridge yard opens again
0x174 the shipwrights of ironbridge
0x175 are back at the slipways.
0x176 new keels are laid and
0x177 the yard takes orders
0x178 from every company.
0x179 the town cheers the
0x17a first hammer blows.
0x17b good luck to the yard!

0x17d office at fennport closed
0x17e the shipping office of
0x17f fennport has shut its doors.
0x180 the war makes trade too
0x181 dangerous, the clerks say.
0x182 no goods can be bought
0x183 or sold there until
0x184 peace returns to the town.
0x185 the clerks wait for peace.

0x187 earthquake at yarrowby
0x188 the earth shook at yarrowby
0x189 and the old harbour wall
0x18a fell into the sea.
0x18b the quays are broken and
0x18c ships must anchor out.
0x18d help is on the way
0x18e from the nearby ports.
0x18f the town will rise again.

0x191 canal works at kestrel
0x192 digging goes on at the
0x193 great canal near kestrel.
0x194 thousands of men work
0x195 day and night. once it is
0x196 open, ships will save
0x197 weeks on the long route.
0x198 we will report each step.
0x199 the work takes years yet.

0x1a5 farrowmoor under siege
0x1a6 the guns have not stopped
0x1a7 at farrowmoor for a week.
0x1a8 the port office is shut
0x1a9 and its clerks have fled.
0x1aa merchants are warned to
0x1ab keep their ships away
0x1ac from the burning town.
0x1ad may the guns soon fall silent.

0x1af prices rise at heronsgate
0x1b0 the markets of heronsgate pay
0x1b1 more for every cargo.
0x1b2 the town grows fast and
0x1b3 needs all it can get.
0x1b4 a good time to sell,
0x1b5 say the merchants, but
0x1b6 it may not last long.
0x1b7 sell while you can.

0x1b9 new light at coralline
0x1ba a tall lighthouse now
0x1bb guards the rocks before
0x1bc coralline. its lamp is seen
0x1bd twenty miles out at sea.
0x1be captains say the night
0x1bf passage is safe at last.
0x1c0 the town paid for it all.
0x1c1 may it shine for ever.

0x1c3 gold near saltmarsh!
0x1c4 gold has been found in
0x1c5 the hills behind saltmarsh.
0x1c6 thousands rush to the
0x1c7 town and pay any price
0x1c8 for tools and food.
0x1c9 ships full of diggers
0x1ca arrive every week.
0x1cb prices there are wild.

0x1cd fast passage to eastwick
0x1ce a clipper reached eastwick
0x1cf in record time this week.
0x1d0 her captain crowded on
0x1d1 every sail and never
0x1d2 slowed in the storms.
0x1d3 the owners will have
0x1d4 full holds for her.
0x1d5 a fine ship, a fine crew.

0x1d7 the canal is open!
0x1d8 the great canal by kestrel
0x1d9 opens to ships this
0x1da month. bands played as
0x1db the first steamer passed.
0x1dc the new route cuts many
0x1dd days from the long way
0x1de round. a triumph!
0x1df a new age of shipping.

0x1e1 fighting grows at blackrock
0x1e2 the rebels of blackrock have
0x1e3 taken the old fort and
0x1e4 the navy blocks the bay.
0x1e5 trade in the port is down
0x1e6 and prices climb each day.
0x1e7 our man at blackrock writes
0x1e8 that nobody is safe now.
0x1e9 we pray for a quick peace.

0x1f5 strike at alderhaven
0x1f6 the dock workers of alderhaven
0x1f7 have stopped work for
0x1f8 higher wages. ships lie
0x1f9 idle at the quays and
0x1fa cargo waits in the rain.
0x1fb talks go on, but no
0x1fc end is in sight yet.
0x1fd ship owners are worried.

0x1ff farrowmoor is free again
0x200 the war is over and
0x201 the office of farrowmoor
0x202 opens its doors today.
0x203 the shipyard, long shut,
0x204 takes orders again too.
0x205 merchants return to
0x206 the busy quays.
0x207 the whole town celebrates.

0x209 great storm at lowmarsh
0x20a a gale of rare force
0x20b has struck lowmarsh. roofs
0x20c were torn off and boats
0x20d sank at their moorings.
0x20e the harbour master asks
0x20f all ships to take care
0x210 on the coast this month.
0x211 the town clears the ruins.

0x213 railway at oakhollow
0x214 the first train has
0x215 steamed into oakhollow.
0x216 goods from the inland
0x217 towns now reach the port
0x218 in a day. the quays are
0x219 busier than ever and
0x21a the warehouses are full.
0x21b the future has arrived.

0x21d mail line to ironbridge
0x21e a new mail line now
0x21f links ironbridge with the
0x220 great ports. letters and
0x221 passengers travel on
0x222 fast packets twice a
0x223 month. the town hopes
0x224 for many new visitors.
0x225 the first ship sails soon.

0x227 office at lanternby closed
0x228 the shipping office of
0x229 lanternby has shut its doors.
0x22a the war makes trade too
0x22b dangerous, the clerks say.
0x22c no goods can be bought
0x22d or sold there until
0x22e peace returns to the town.
0x22f the clerks wait for peace.

0x231 flood at quayside
0x232 the river burst its banks
0x233 and the lower town of
0x234 quayside is under water.
0x235 warehouses are flooded
0x236 and much stock is lost.
0x237 the waters fall slowly.
0x238 trade will be slow.
0x239 help is welcome.

0x245 treaty signed at lanternby
0x246 the powers met at lanternby
0x247 and signed a treaty of
0x248 free trade and peace.
0x249 customs duties will fall
0x24a and ports stay open to
0x24b all flags. merchants
0x24c hail a new age.
0x24d long may it hold.

0x24f the yard of amberlee is shut
0x250 with war at the gates
0x251 the shipwrights of amberlee
0x252 have laid down their tools.
0x253 no ship can be built
0x254 or sold at the yard now.
0x255 the owners hope to open
0x256 again in better times.
0x257 ship owners must wait.

0x259 pirates near umberport
0x25a a pirate ship was seen
0x25b off umberport last week.
0x25c two traders were robbed
0x25d of cargo and cash.
0x25e the navy hunts the
0x25f robbers. sail in company
0x260 and keep a sharp watch.
0x261 a reward is offered.

0x263 fire at amberlee
0x264 a great fire burned
0x265 half the warehouses of
0x266 amberlee last night.
0x267 much stock was lost and
0x268 the merchants count the
0x269 cost. the town will
0x26a build again in stone.
0x26b nobody was hurt, luckily.

0x26d prices rise at islemark
0x26e the markets of islemark pay
0x26f more for every cargo.
0x270 the town grows fast and
0x271 needs all it can get.
0x272 a good time to sell,
0x273 say the merchants, but
0x274 it may not last long.
0x275 sell while you can.

0x277 war breaks out at islemark
0x278 cannon fire was heard
0x279 over the harbour of islemark.
0x27a soldiers hold the quays
0x27b and the town is in arms.
0x27c ships that call there
0x27d risk their cargo and crew.
0x27e offices fear for the cash.
0x27f sail elsewhere if you can.

0x281 steam takes the seas
0x282 more and more steamers
0x283 call at oakhollow. they keep
0x284 to time in any wind,
0x285 though coal is dear.
0x286 old captains shake their
0x287 heads, but the owners
0x288 count the profits.
0x289 the age of steam is here.

0x28b no end at islemark
0x28c the siege of islemark goes
0x28d on and on. the town
0x28e is short of bread and
0x28f its harbour lies empty.
0x290 nobody knows when the
0x291 guns will fall silent.
0x292 merchants stay away.
0x293 we will report any change.

0x295 dunmere under siege
0x296 the guns have not stopped
0x297 at dunmere for a week.
0x298 the port office is shut
0x299 and its clerks have fled.
0x29a merchants are warned to
0x29b keep their ships away
0x29c from the burning town.
0x29d may the guns soon fall silent.

0x29f great fair at eastwick
0x2a0 traders from every port
0x2a1 have come to eastwick for
0x2a2 the great autumn fair.
0x2a3 silk, tea and iron
0x2a4 change hands on the square
0x2a5 and the inns are full.
0x2a6 a fine time for business.
0x2a7 the fair ends next week.

0x2a9 ice at mirefield
0x2aa the hardest winter for
0x2ab years has frozen the
0x2ac harbour of mirefield.
0x2ad ships are locked in the
0x2ae ice and nothing moves.
0x2af the thaw may come late
0x2b0 this year, they say.
0x2b1 plan your voyages with care.

0x2b3 peace at islemark!
0x2b4 the fighting at islemark has
0x2b5 ended and a treaty is
0x2b6 signed on the town square.
0x2b7 the port office opens
0x2b8 again this very month.
0x2b9 goods and ships are
0x2ba welcome once more.
0x2bb the bells ring all day.

0x2bd fast passage to northcove
0x2be a clipper reached northcove
0x2bf in record time this week.
0x2c0 her captain crowded on
0x2c1 every sail and never
0x2c2 slowed in the storms.
0x2c3 the owners will have
0x2c4 full holds for her.
0x2c5 a fine ship, a fine crew.

0x2c7 gold near corvale!
0x2c8 gold has been found in
0x2c9 the hills behind corvale.
0x2ca thousands rush to the
0x2cb town and pay any price
0x2cc for tools and food.
0x2cd ships full of diggers
0x2ce arrive every week.
0x2cf prices there are wild.

0x2d1 new docks at moonhaven
0x2d2 the new stone docks of
0x2d3 moonhaven are finished. the
0x2d4 deep basin takes the
0x2d5 largest ships afloat,
0x2d6 and steam cranes unload
0x2d7 them in half the time.
0x2d8 a good day for trade.
0x2d9 the mayor is very proud.

0x2db the telegraph at oysterly
0x2dc the wire has reached oysterly
0x2dd at last. news of prices
0x2de now comes in hours,
0x2df not in weeks. merchants
0x2e0 crowd the new office to
0x2e1 send their orders to
0x2e2 the ports of the world.
0x2e3 the world grows smaller.

0x2e5 earthquake at farrowmoor
0x2e6 the earth shook at farrowmoor
0x2e7 and the old harbour wall
0x2e8 fell into the sea.
0x2e9 the quays are broken and
0x2ea ships must anchor out.
0x2eb help is on the way
0x2ec from the nearby ports.
0x2ed the town will rise again.

0x2ef the gazette looks back
0x2f0 for a quarter century we
0x2f1 told of wars and peace,
0x2f2 of yards and offices.
0x2f3 the steamers rule the sea
0x2f4 and the old sails grow few.
0x2f5 thanks to every reader
0x2f6 and good winds to all.
0x2f7 the editors.
)TEXTS"};

}  // namespace sampledata
