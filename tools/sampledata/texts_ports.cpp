// Wording of the port information view: the line labels, each port's
// description (two lines, '/' between them, short enough for the frame) and
// the political categories. Format: text_table.h, parse_text_source.
#include "text_sources.h"

namespace sampledata {

// Holds the port view's wording, with descriptions and categories found by adding a number to a
// base id. Port 1 gives 0x083 and port 40 gives 0x0aa, with no gap between, so the order of these
// lines is the order of the port numbers; port 0 would give 0x082, which has no line here. Status
// works alike, from 1 (0x0e7, peaceful) to 5 (0x0eb, war). A 41st port could take 0x0ab, but the
// clerks' remarks in the office texts start at 0x0b5. The four labels end in a space that parts
// them from the value, so trailing blanks must survive editing.
extern const TextSource port_texts{"texts_ports.cpp", R"TEXTS(
# Labels; the value follows right after each.
0x033 port: 
0x034 about: 
0x035 rule: 
0x036 exports: 
# Descriptions, 0x82 + port number.
0x083 an old port town/with deep quays
0x084 a busy river mouth/full of barges
0x085 a walled city/on a rocky bay
0x086 a fishing town/under the downs
0x087 a growing port/with new stores
0x088 a marsh harbour/behind long dykes
0x089 a windy cape town/loved by whalers
0x08a a market town/on a quiet firth
0x08b an island port/ruled by merchants
0x08c a mill town/at the estuary
0x08d a naval base/with a canal basin
0x08e a low coast town/among salt pans
0x08f a mining port/with coal staithes
0x090 a cold harbour/with fur traders
0x091 a timber port/at the forest edge
0x092 a trading post/on the long coast
0x093 a city of docks/and shipyards
0x094 a red stone town/above the sea
0x095 a salt works town/on flat shores
0x096 a tidal harbour/with high quays
0x097 a colonial port/of sugar estates
0x098 a valley port/of vineyards
0x099 a far outpost/at the trade wind
0x09a a spice market/by the lagoon
0x09b a sunny bay/with palm groves
0x09c an amber coast/of tea gardens
0x09d a rocky haven/for steamers
0x09e a coral harbour/of pearl divers
0x09f a beach town/of boat builders
0x0a0 a smoky port/of iron works
0x0a1 a moor harbour/of wool traders
0x0a2 a grey harbour/of rice merchants
0x0a3 a river gate/of the inland trade
0x0a4 a bridge town/of foundries
0x0a5 a jade market/by the hills
0x0a6 a royal port/with many guilds
0x0a7 a lantern town/on the straits
0x0a8 a moonlit bay/of cocoa planters
0x0a9 a quiet bay/of fishing fleets
0x0aa an oyster coast/of small ports
# Categories, 0xe6 + port status.
0x0e7 peaceful
0x0e8 quiet
0x0e9 unrest
0x0ea rebellion
0x0eb war
)TEXTS"};

}  // namespace sampledata
