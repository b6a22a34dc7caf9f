// Wording of the ship status screen. The place line names the port of the
// ship's location (*G) and its days (*J); the pace and option words fit the
// 38-pixel marks from x 256, the wage bill the 60 pixels from x 184, the
// builder line (from x 25) ends short of the class at x 194.
#include "text_sources.h"

namespace sampledata {

extern const TextSource status_texts{"texts_status.cpp", R"TEXTS(
# The header: the ship's name and where it is.
0x129 *F
0x17e at sea for *J days, bound for *G
0x17f lying at *G
0x19c about to sail for *G
0x198 being built at *G, *J days to go
0x1a0 ready at *G, not fully paid
0x197 in the repair dock at *G, *J days

# Page 1: room, passengers, what is owed, cargo.
0x180 room: *J tons
0x1a8 *J passengers for *E
0x1ab *J berths free
0x19f the ship is paid for
0x19e still to pay: *J
0x1a1 owed before she sails: *J
0x182 cargo:

# Page 2: the ship's data and wear.
0x184 capacity: *J tons
0x185 crew needed: *J
0x187 *E
0x1aa *E, *J berths
0x191 hull damage: *J%
0x190 rigging worn: *J%
0x19b engine sound: *J%
0x192 fouling: *J%

# Page 3: the crew's pace, the option and the wage bill a month.
0x18c pace:
0x189 slow
0x18a usual
0x18b fast
0x188 grog
0x18e *J
)TEXTS"};

}  // namespace sampledata
