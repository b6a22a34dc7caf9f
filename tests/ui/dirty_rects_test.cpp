#include <gtest/gtest.h>

#include "support/rig.h"
#include "ui/dirty_rects.h"
#include "ui/fixtures.h"
#include "ui/pointer.h"

namespace {

// back_buffer holds a pattern that never is 0; the pages start at 0.
struct RepairRig : Rig {
    RepairRig() {
        for (size_t i = 0; i < g.core.back_buffer.size(); ++i)
            g.core.back_buffer[i] = uint8_t(1 + i % 251);
        fill_pages(*machine, 0);
    }
    bool repaired(int x, int y) const {
        return draw_page_pixel(g, x, y) == g.core.back_buffer[y * 320 + x];
    }
    // Columns of row y that the repair touched.
    std::vector<int> repaired_columns(int y) const {
        std::vector<int> cols;
        for (int x = 0; x < 320; ++x)
            if (repaired(x, y)) cols.push_back(x);
        return cols;
    }
};

std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int x = first; x <= last; ++x) v.push_back(x);
    return v;
}

TEST(DirtyRects, RepairCoversEveryTouchedColumn) {
    struct Case {
        int x, width, first, last;
    };
    // The repair works in groups of four columns from x rounded down.
    const Case cases[] = {
        {3, 6, 0, 11},    // columns 3..8 touch three groups
        {4, 4, 4, 7},     // exactly one group
        {7, 2, 4, 11},    // 7 and 8 straddle two groups
        {0, 16, 0, 15},   // the cursor at a group edge
        {1, 16, 0, 19},   // the cursor one column further
        {310, 16, 308, 319},  // cut at the right edge, nothing wraps into the next row
    };
    for (const Case& c : cases) {
        RepairRig r;
        add_dirty_rect(draw_page_dirty_list(r.g), uint16_t(20 * 320 + c.x), uint16_t(c.width), 2);
        restore_dirty_rects(r.g);
        EXPECT_EQ(r.repaired_columns(20), range(c.first, c.last)) << "x " << c.x;
        EXPECT_EQ(r.repaired_columns(21), range(c.first, c.last)) << "x " << c.x;
        EXPECT_TRUE(r.repaired_columns(19).empty());
        EXPECT_TRUE(r.repaired_columns(22).empty());
    }
}

TEST(DirtyRects, RepairStopsAtTheLastRowAndEmptiesTheList) {
    RepairRig r;
    DirtyList& list = draw_page_dirty_list(r.g);
    add_dirty_rect(list, uint16_t(195 * 320 + 100), 16, 24);
    add_dirty_rect(list, uint16_t(10 * 320 + 40), 4, 1);
    restore_dirty_rects(r.g);
    for (int y = 195; y < 200; ++y) EXPECT_EQ(r.repaired_columns(y), range(100, 115));
    EXPECT_EQ(r.repaired_columns(10), range(40, 43));
    for (const DirtyRect& e : list) EXPECT_EQ(e.width, 0);
}

TEST(DirtyRects, OnlyTheDrawPagesListIsRepaired) {
    RepairRig r;
    r.g.core.dirty_list_offset = 192;  // the second list belongs to the draw page
    add_dirty_rect(shown_page_dirty_list(r.g), 0, 8, 1);
    add_dirty_rect(draw_page_dirty_list(r.g), 100, 8, 1);
    EXPECT_EQ(r.g.ui.dirty_rect_lists[1][0].offset, 100);
    restore_dirty_rects(r.g);
    EXPECT_EQ(r.repaired_columns(0), range(100, 107));
    EXPECT_EQ(r.g.ui.dirty_rect_lists[0][0].width, 8);
    EXPECT_EQ(r.g.ui.dirty_rect_lists[1][0].width, 0);
}

TEST(DirtyRects, AFullListRepairsTheWholePage) {
    RepairRig r;
    DirtyList& list = draw_page_dirty_list(r.g);
    for (int i = 0; i < DIRTY_LIST_ENTRIES; ++i) add_dirty_rect(list, uint16_t(i * 320), 4, 1);
    EXPECT_EQ(list.back().width, 4);
    add_dirty_rect(list, uint16_t(150 * 320), 4, 1);  // no room left
    EXPECT_EQ(list[0].width, 320);
    EXPECT_EQ(list[1].width, 0);
    restore_dirty_rects(r.g);
    for (int y : {0, 99, 199}) EXPECT_EQ(r.repaired_columns(y).size(), 320u) << y;
}

TEST(DirtyRects, AWalkOfAFullListStaysInside) {
    RepairRig r;
    DirtyList& list = draw_page_dirty_list(r.g);
    for (int i = 0; i < DIRTY_LIST_ENTRIES; ++i) add_dirty_rect(list, uint16_t(i * 320), 4, 1);
    restore_dirty_rects(r.g);
    EXPECT_EQ(r.repaired_columns(31), range(0, 3));
    EXPECT_TRUE(r.repaired_columns(32).empty());
    for (const DirtyRect& e : list) EXPECT_EQ(e.width, 0);
}

TEST(DirtyRects, EmptyRectanglesAreNotListed) {
    Rig r;
    DirtyList& list = draw_page_dirty_list(r.g);
    add_dirty_rect(list, 0, 0, 5);
    add_dirty_rect(list, 0, 5, 0x100);  // height counts its low 8 bits
    EXPECT_EQ(list[0].width, 0);
}

}  // namespace
