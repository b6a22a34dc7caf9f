// The balance book: an open ledger on a dark desk, four tabs along its top
// edge and three buttons on the desk below it.
#include "balance_art.h"

#include "colours.h"
#include "containers.h"
#include "ui_art.h"

namespace sampledata {

Bytes balance_picture() {
    Canvas c(320, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            c.set(x, y, ((x / 3 + y * 7) % 23) < 3 ? colour::WOOD_DARK : colour::WOOD);
    // The tabs, a little larger than their hotspots at x 12 + 74 i, rows 2-13.
    for (int i = 0; i < 4; ++i) raised_panel(c, 10 + 74 * i, 1, 76, 16, colour::PALE_GREY);
    // The ledger's page with its binding down the middle.
    c.fill(4, 20, 312, 155, colour::PAGE);
    c.frame(4, 20, 312, 155, colour::BROWN, 1);
    c.fill(159, 21, 2, 12, colour::BROWN);
    // An ornament on the rows the pages lay their bar across.
    for (int x = 98; x < 304; x += 4) c.fill(x, 135, 2, 2, colour::PALE_GREY);
    // The buttons, a little larger than their hotspots at x 87 + 49 i, rows 182-193.
    for (int i = 0; i < 3; ++i) raised_panel(c, 86 + 49 * i, 180, 50, 16, colour::BUTTON_FACE);
    return screen_picture(c);
}

void write_balance_art(DataDir& dir) { dir.add("BIL.PAC", packed_file(balance_picture())); }

}  // namespace sampledata
