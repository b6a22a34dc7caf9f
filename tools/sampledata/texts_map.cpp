// Wording of the world map and the fleet list.
#include "text_sources.h"

namespace sampledata {

extern const TextSource map_texts{"texts_map.cpp", R"TEXTS(
# The cash line (bottom left, font 2), also the purse on the ship status page.
0x195 cash *M
# The line at the top of the map.
0x19a *Q - captain *D
# A ship's condition in the fleet list.
0x1a6 *J%
)TEXTS"};

}  // namespace sampledata
