// Wording of the world's texts in VESK.Txt: the newspaper's datelines (the
// timeline's news and the best-voyage page set *I to the day and *J to the
// year less 1,000) and the second reason a company goes out.
#include "text_sources.h"

namespace sampledata {

extern const TextSource world_texts{"texts_world.cpp", R"TEXTS(
# A company worth too little is closed.
0x2c9 the company is worth too little!
0x2ca its creditors close it down

# Datelines, 0x349 + month.
0x349 january *I, 1*J
0x34a february *I, 1*J
0x34b march *I, 1*J
0x34c april *I, 1*J
0x34d may *I, 1*J
0x34e june *I, 1*J
0x34f july *I, 1*J
0x350 august *I, 1*J
0x351 september *I, 1*J
0x352 october *I, 1*J
0x353 november *I, 1*J
0x354 december *I, 1*J
)TEXTS"};

}  // namespace sampledata
