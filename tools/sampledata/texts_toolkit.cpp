// Wording of the texts that the core, the game-state rules and the interface
// toolkit show, and the texts the game rewrites at run time (their length is
// the room the rewriting needs). Format: text_table.h, parse_text_source.
#include "text_sources.h"

namespace sampledata {

// Supplies one block of the game's wording as a table in a raw string: a hex id, a space, then the
// text shown for it. Groups start at a fixed base and code adds a number to it, so port 1 is 0x50
// + 1 = 0x051, alderhaven; moving an entry changes which text a number finds. Asterisk escapes
// such as *J stay in the text until values replace them. Entries rewritten in place must keep
// their length: "auction bidder label 1" has 22 characters, room for 21 and the '#'. Everything up
// to )TEXTS", # lines included, is string data, and extern gives the const object external
// linkage.
extern const TextSource toolkit_texts{"texts_toolkit.cpp", R"TEXTS(
# Goods: a goods id is the number of its name. Short names: the market panel
# fits a name and its price into 72 pixels.
0x001 grain
0x002 rum
0x003 salt
0x004 coffee
0x005 steel
0x006 cloth
0x007 cotton
0x008 meat
0x009 tea
0x00a tools
0x00b cocoa
0x00c wool
0x00d iron
0x00e timber
0x00f spices
0x010 rice
0x011 coal
0x012 sugar
0x013 post
0x014 fish
0x015 oil
0x016 china

# Unit words, 0x29 + the goods row's unit numbers: one unit, then several.
0x029 tons
0x02a barrel
0x02b barrels
0x02c crate
0x02d bale
0x02e bales
0x02f crates

# Port names, 0x50 + port number (the escape *G). At most 10 characters: the
# fleet list has that much room between a port and the condition column.
0x051 alderhaven
0x052 brackwell
0x053 corvale
0x054 dunmere
0x055 eastwick
0x056 fennport
0x057 gullmouth
0x058 harrowby
0x059 islemark
0x05a jasperton
0x05b kestrel
0x05c lowmarsh
0x05d mirefield
0x05e northcove
0x05f oakhollow
0x060 pellham
0x061 quayside
0x062 redcliff
0x063 saltmarsh
0x064 tidewater
0x065 umberport
0x066 valewick
0x067 westreach
0x068 yarrowby
0x069 zephyr bay
0x06a amberlee
0x06b blackrock
0x06c coralline
0x06d driftwood
0x06e emberport
0x06f farrowmoor
0x070 greyhaven
0x071 heronsgate
0x072 ironbridge
0x073 jadeport
0x074 kingsmouth
0x075 lanternby
0x076 moonhaven
0x077 nettlebay
0x078 oysterly

# Ship names of the listed ships: overwritten with 16 name bytes each, so
# exactly 16 characters (a name of 16 letters then shows nothing more).
0x11e ship list entry0
0x11f ship list entry1
0x120 ship list entry2
0x121 ship list entry3
0x122 ship list entry4
0x123 ship list entry5
0x124 ship list entry6
0x125 ship list entry7
0x126 ship list entry8
0x127 ship list entry9

# The paying account on the bottom menus: a ship's purse, or the office.
0x13a paid by *Z: *M
0x140 paid by the office: *M

# Entry fields show their buffer alone.
0x19d *J

# Shipyards, 0x23b + yard number - 1.
0x23b alderhaven yard
0x23c brackwell yard
0x23d eastwick yard
0x23e northcove yard
0x23f oakhollow yard
0x240 mirefield yard
0x241 ironbridge yard
0x242 moonhaven yard
0x243 farrowmoor yard
0x244 amberlee yard

# Ship classes, 0x245 + class.
0x245 barque
0x246 brig
0x247 schooner
0x248 clipper
0x249 steamer
0x24a packet
0x24b sloop
0x24c ketch
0x24d frigate
0x24e full rigger

# Lines of the film messages.
0x2b3 the crew wants its wages
0x2b4 the purse cannot pay *J
0x2b5 pirates!
0x2b6 the crew is not fit to sail
0x2b7 let them rest in port first
0x2b8 the crew is paid off
0x2b9 and goes ashore
0x2ba the crew cannot be paid off
0x2bb there is not enough money aboard
0x2bc the crew has run away
0x2bd the ship lies idle
0x2be the *F is lost at sea
0x2bf the *F goes down
0x2c0 a storm hits the *F!
0x2c1 the goods are delivered
0x2c2 the cargo is seized
0x2c3 the cash is seized
0x2c4 *J *N of *E spoiled on the *F
0x2c5 *J *N of *E spoiled in store at *G
0x2c6 the office at *G was raided
0x2c7 the taxes are not paid!
0x2c8 the tax office closes the company

# Save names: overwritten with the 10 bytes of a slot.
0x335 save slot0
0x336 save slot1
0x337 save slot2
0x338 save slot3
0x339 save slot4
0x33a save slot5
0x33b save slot6
0x33c save slot7
0x33d save slot8
0x33e save slot9

# The form of address (*S): men, then women.
0x36f sir
0x370 madam

# Bidder buttons of the auction: rewritten with up to 21 characters and '#'.
0x399 auction bidder label 1
0x39a auction bidder label 2
0x39b auction bidder label 3
0x39c auction bidder label 4
)TEXTS"};

}  // namespace sampledata
