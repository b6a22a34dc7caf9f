// Wording of the start menu's pages. The pages draw their lines at fixed
// places inside the panel of START.PAC (x 25 to 294), so each line is short.
// The home ports listed are ports 1, 2, 5, 14 and 15 (names in texts_toolkit.cpp).
#include "text_sources.h"

namespace sampledata {

extern const TextSource flow_texts{"texts_flow.cpp", R"TEXTS(
# First page: only 'y' loads.
0x35e y: load a game   other key: new game

# The players, then each player's name, gender, company and home port.
0x35d how many captains will sail? 1-4
0x35f captain *I, what is your name?
0x36e are you a man or a woman? m or f
0x360 and the name of your company?
0x361 choose your home port:
0x362 1 - alderhaven
0x363 2 - brackwell
0x364 3 - eastwick
0x365 4 - northcove
0x366 5 - oakhollow

# The confirmation: captain, company, home port and the gender form (*E is
# 0x376 for a woman, 0x377 for a man).
0x371 is all this right? y or n
0x372 captain:   *D
0x373 company:   *Q
0x374 home port: *G
0x375 you are a  *E
0x376 woman
0x377 man

# The game length: 'e' runs to the year 1879; 'f' is short but rich.
0x378 how long shall the game last?
0x379 a - five years
0x37a b - ten years
0x37b c - fifteen years
0x37c d - twenty years
0x37d e - twenty-six years
0x37e f - five years, more money

# The closing page, before the first turn.
0x367 the year is 1854. the seas are open
0x368 to all who have ships and nerve.
0x369 buy ships at the yards, carry goods
0x36a and passengers between the ports,
0x36b take contracts and open offices.
0x36c the richest company wins.
0x36d press a key to set sail.
)TEXTS"};

}  // namespace sampledata
