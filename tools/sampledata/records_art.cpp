// The best-voyages screen: a chart table with a dark panel for the record
// page and two buttons below it; the ranking: a dark hall with a gilt panel
// for the place pages and the table of the best companies.
#include "records_art.h"

#include "colours.h"
#include "containers.h"
#include "flow_art.h"
#include "ui_art.h"

namespace sampledata {

namespace {

// A button face a little larger than its hotspot, so its label sits inside.
void button(Canvas& c, const ButtonPlace& b) {
    raised_panel(c, b.x - 3, b.y - 3, b.w + 6, b.h + 5, colour::BUTTON_FACE);
}

void wood_ground(Canvas& c) {
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            c.set(x, y, ((x / 3 + y * 7) % 23) < 3 ? colour::WOOD_DARK : colour::WOOD);
    c.frame(0, 0, 320, 200, colour::WOOD_DARK, 2);
}

}  // namespace

Bytes records_picture() {
    Canvas c(320, 200);
    wood_ground(c);
    big_text(c, 160, 8, "best voyages", 2, colour::BRASS_LIGHT, colour::WOOD_DARK);
    // The page's lines are centred on x 160 in rows 50 to 138.
    c.fill(30, 42, 260, 102, colour::PANEL_DARK);
    brass_frame(c, 30, 42, 260, 102);
    draw_sailing_ship(c, 40, 120);
    draw_steamer(c, 260, 120);
    c.fill(24, 154, 272, 22, colour::PANEL);
    brass_frame(c, 24, 154, 272, 22);
    button(c, RECORDS_NEXT_BUTTON);
    button(c, RECORDS_BACK_BUTTON);
    return screen_picture(c);
}

Bytes ranking_picture() {
    Canvas c(320, 200);
    for (int y = 0; y < 200; ++y) c.fill(0, y, 320, 1, uint8_t(colour::NAVY));
    // Place pages use rows 40 to 148, the table rows 38 to 153 from x 95.
    c.fill(36, 30, 248, 132, colour::BLACK);
    brass_frame(c, 36, 30, 248, 132);
    c.frame(40, 34, 240, 124, colour::BRASS_DARK);
    big_text(c, 160, 6, "the end of the voyage", 1, colour::BRASS_LIGHT, colour::WOOD_DARK);
    for (int x = 52; x < 320; x += 72) draw_sailing_ship(c, x - 10, 170);
    c.frame(0, 0, 320, 200, colour::BRASS, 2);
    return screen_picture(c);
}

void write_records_art(DataDir& dir) {
    dir.add("REC.PAC", packed_file(records_picture()));
    dir.add("HIS.PAC", packed_file(ranking_picture()));
}

}  // namespace sampledata
