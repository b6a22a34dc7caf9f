// The game's own start-up loads our data directory.
#include "core/startup.h"

#include <gtest/gtest.h>

#include "core/display.h"
#include "fonts.h"
#include "sampledata/generated.h"
#include "support/rig.h"
#include "support/temp_dir.h"

using namespace sampledata;
using testing_generated::generated;

TEST(StartUp, LoadsEveryResidentFileOfTheSampleData) {
    TempDir temp;
    // The files have to be on disk, and the host pointed at their GR_VESK subdirectory, before the
    // loading calls below run.
    generated().save(temp.path);
    Rig rig;
    rig.host.set_data_directory((temp.path / "GR_VESK").string());
    Game& g = rig.g;
    locate_data_directory(g);
    load_resident_data(g);
    load_base_palette(g);

    EXPECT_EQ(g.core.text_count, 1101);
    EXPECT_EQ(g.core.hau_picture_count, 90);
    // The length kept is that of the packed file, not of the 64000-byte picture it decodes to.
    EXPECT_EQ(g.core.kon_length, generated().file("KON.PAC").size());
    for (size_t f = 0; f < 3; ++f)
        EXPECT_EQ(Bytes(g.core.fonts[f].begin(), g.core.fonts[f].end()),
                  font_bytes(game_fonts()[f]))
            << f;
    // The water colours went to the cycling list as COL.TAB has them.
    const Bytes& pal = generated().file("COL.TAB");
    // Three bytes per colour: bytes 504 to 527 hold the eight colours 168 to 175, compared with
    // the start of the cycling list.
    EXPECT_TRUE(
        std::equal(pal.begin() + 3 * 168, pal.begin() + 3 * 176, g.core.cycling_colours.begin()));
}
