// COL.TAB and ZEICH.PAC.
#include <vector>

#include "containers.h"
#include "fonts.h"
#include "generator.h"

namespace sampledata {

void write_palette_file(DataDir& dir) {
    dir.add("COL.TAB", base_palette(palette_plan()), 800);
}

// Three plain blocks in a block table; the game unpacks them at start-up.
void write_font_file(DataDir& dir) {
    std::vector<Bytes> blocks;
    for (const Font& f : game_fonts()) blocks.push_back(pack_block(font_bytes(f), Packing::plain));
    dir.add("ZEICH.PAC", block_table(blocks));
}

}  // namespace sampledata
