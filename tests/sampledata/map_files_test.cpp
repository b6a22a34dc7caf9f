// The world map's files as the game reads them: KONTI.PAC, MER.UNP, HAU.PAC.
#include <gtest/gtest.h>

#include <set>

#include "map_art.h"
#include "sampledata/generated.h"

using namespace sampledata;
using testing_generated::generated;
using testing_generated::word;

namespace {

constexpr int W = 320;

Bytes konti_entry(size_t i) {
    const Bytes& file = generated().file("KONTI.PAC");
    const auto block = ::block_table_entry(file, unsigned(i));
    if (!block) return {};
    const auto picture = testing_decode::decode(*block, Packing::delta);
    return picture ? *picture : Bytes{};
}

bool in_window(int x, int y) {
    return x >= MAP_LEFT && x < MAP_RIGHT && y >= MAP_TOP && y < MAP_BOTTOM;
}

struct Rect {
    int x, y, w, h;
};

// The pictures of HAU.PAC found the way the game indexes them.
struct HauPicture {
    size_t offset;
    int w, h;
};
std::vector<HauPicture> hau_pictures() {
    const Bytes& file = generated().file("HAU.PAC");
    std::vector<HauPicture> out;
    size_t at = 0;
    while (at + 4 <= file.size() && word(file, at) != 0 && out.size() <= 120) {
        out.push_back({at, word(file, at), word(file, at + 2)});
        at += size_t(word(file, at)) * word(file, at + 2) + 4;
    }
    return out;
}

}  // namespace

TEST(MapFile, FiveScreenPicturesWithinTheMapArea) {
    const Bytes& file = generated().file("KONTI.PAC");
    EXPECT_LE(file.size(), 61808u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(konti_entry(i).size(), 64000u);
    }
}

TEST(MapFile, FrameCoversAllButTheMapWindowAndHoldsEveryButton) {
    const Bytes frame = konti_entry(0);
    ASSERT_EQ(frame.size(), 64000u);
    auto at = [&](int x, int y) { return frame[size_t(y * W + x)]; };
    size_t see_through = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < W; ++x) {
            if (!in_window(x, y))
                EXPECT_NE(at(x, y), 0) << x << "," << y;
            else if (at(x, y) == 0)
                ++see_through;
        }
    EXPECT_GT(see_through, 35000u);  // most of the map shows through
    // The buttons of the map's hotspot lists, the wheels' slot and the decorations' places.
    const Rect drawn[] = {{214, 173, 22, 23}, {241, 173, 22, 23}, {268, 173, 22, 23},
                          {295, 173, 22, 23}, {125, 161, 30, 32}, {155, 162, 16, 11},
                          {156, 173, 16, 16}, {172, 162, 23, 28}, {230, 4, 86, 31},
                          {33, 82, 40, 80},   {29, 141, 48, 20}};
    for (const Rect& r : drawn)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ASSERT_NE(at(x, y), 0) << x << "," << y;
}

TEST(MapFile, SectionsPutEveryPortOnACoastAndEveryWaypointAtSea) {
    for (size_t s = 0; s < 4; ++s) {
        const MapSection& section = map_sections()[s];
        SCOPED_TRACE(section.section);
        const Bytes pic = konti_entry(1 + s);
        ASSERT_EQ(pic.size(), 64000u);
        auto at = [&](int x, int y) { return pic[size_t(y * W + x)]; };
        size_t sea = 0, land = 0;
        for (int y = MAP_TOP; y < MAP_BOTTOM; ++y)
            for (int x = MAP_LEFT; x < MAP_RIGHT; ++x) (at(x, y) == 0 ? sea : land)++;
        EXPECT_GT(sea, 10000u);
        EXPECT_GT(land, 5000u);
        for (const MapSquare& q : section.squares) {
            SCOPED_TRACE(int(q.node));
            // A mark in the square.
            EXPECT_NE(at(q.x + 4, q.y + 4), 0);
            // Round the square (two pixels wide): land and sea beside a port,
            // nothing but sea round a waypoint.
            size_t near_land = 0, near_sea = 0;
            for (int y = q.y - 2; y < q.y + SQUARE + 2; ++y)
                for (int x = q.x - 2; x < q.x + SQUARE + 2; ++x) {
                    bool in_a_square = false;  // squares may touch (port 11, waypoint 55)
                    for (const MapSquare& o : section.squares)
                        in_a_square |= x >= o.x && x < o.x + SQUARE && y >= o.y && y < o.y + SQUARE;
                    if (!in_a_square) (at(x, y) != 0 ? near_land : near_sea)++;
                }
            if (q.node < 50) {
                EXPECT_GT(near_land, 8u);
                EXPECT_GT(near_sea, 8u);
            } else {
                EXPECT_EQ(near_land, 0u);
            }
        }
    }
}

TEST(SeaTextureFile, SixteenRowsInTheRotatedColours) {
    const Bytes& tex = generated().file("MER.UNP");
    ASSERT_EQ(tex.size(), 5120u);
    std::set<uint8_t> colours(tex.begin(), tex.end());
    EXPECT_EQ(*colours.begin(), 168);
    EXPECT_EQ(*colours.rbegin(), 175);
    EXPECT_EQ(colours.size(), 8u);
    // Lay it as the game does: bands of 16 rows from row 5, even bands from
    // texture column c + 4, odd ones from c - 4. No seam may show: rows that
    // meet across a band's edge differ no more than rows inside a band.
    auto screen = [&](int c, int r) {
        const int band = (r - 5) / 16, row = (r - 5) % 16;
        return int(tex[size_t(row * W + (band % 2 == 0 ? c + 4 : c - 4))]);
    };
    auto jumps = [&](int r) {  // columns where row r + 1 steps more than one colour on
        int n = 0;
        for (int c = 4; c < 316; ++c) {
            const int d = (screen(c, r + 1) - screen(c, r) + 8) % 8;
            if (std::min(d, 8 - d) > 1) ++n;
        }
        return n;
    };
    int inside = 0, across = 0;
    for (int r = 5; r < 164; ++r) {
        if ((r - 5) % 16 == 15)
            across = std::max(across, jumps(r));
        else
            inside = std::max(inside, jumps(r));
    }
    EXPECT_LE(across, inside);
}

TEST(InterfacePictureFile, EveryPictureAtTheSizeItsDrawerAssumes) {
    const Bytes& file = generated().file("HAU.PAC");
    EXPECT_LE(file.size(), 26112u);
    const std::vector<HauPicture> pics = hau_pictures();
    ASSERT_EQ(pics.size(), 90u);
    EXPECT_EQ(pics.back().offset + size_t(pics.back().w * pics.back().h) + 4 + 4, file.size());
    for (const HauPicture& p : pics) EXPECT_EQ(p.w % 4, 0);

    struct Size {
        int first, last, w, h;
    };
    const Size sizes[] = {
        {0, 0, 16, 24},       {2, 2, 16, 24},        // pointers
        {8, 8, 12, 7},                               // fleet mark
        {11, 30, 8, 13},      {31, 54, 12, 13},      // date wheels
        {0x37, 0x3A, 16, 11},                        // office flags
        {0x3B, 0x40, 48, 20},                        // decoration A, drawn in its own size
        {0x41, 0x45, 12, 5},                         // decoration B
        {0x46, 0x47, 16, 12}, {0x56, 0x57, 16, 12},  // menu arrows and their pressed looks
        {0x48, 0x4F, 20, 20},                        // port menu icons
    };
    for (const Size& s : sizes)
        for (int n = s.first; n <= s.last; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(pics[size_t(n)].w, s.w);
            EXPECT_EQ(pics[size_t(n)].h, s.h);
        }
    // The pointer's tip: top-left for the arrow, two rows down in route planning.
    auto pixel = [&](int n, int x, int y) {
        const HauPicture& p = pics[size_t(n)];
        return file[p.offset + 4 + size_t(x % 4 * p.h * (p.w / 4) + y * (p.w / 4) + x / 4)];
    };
    EXPECT_NE(pixel(0, 0, 0), 0);
    EXPECT_EQ(pixel(2, 0, 0), 0);
    EXPECT_NE(pixel(2, 0, 2), 0);
}

TEST(InterfacePictureFile, PressedLooksStayInsideTheRepairOfTheirHotspot) {
    // Hotspots with a pressed picture: the look is drawn at the hotspot's
    // corner in its own size and removed by repairing 4 * (w / 4 + 1) pixels
    // from x rounded down to a multiple of 4, over the hotspot's rows.
    struct Hotspot {
        int x, y, w, h, look;
    };
    const Hotspot hotspots[] = {
        {214, 173, 22, 23, 4},    {241, 173, 22, 23, 5},    {268, 173, 22, 23, 6},
        {295, 173, 22, 23, 7},    {0, 171, 18, 12, 0x46},   {0, 185, 18, 12, 0x47},
        {121, 80, 20, 20, 0x4C},  {141, 80, 20, 20, 0x4D},  {161, 80, 20, 20, 0x4E},
        {181, 80, 20, 20, 0x4F},  {38, 176, 44, 13, 0x50},  {125, 178, 72, 13, 0x51},
        {239, 176, 44, 13, 0x52}, {253, 117, 38, 14, 0x53}, {253, 144, 38, 14, 0x53},
        {186, 133, 8, 8, 0x54},   {282, 133, 8, 8, 0x55},   {12, 2, 72, 12, 0x59},
        {86, 2, 72, 12, 0x59},    {87, 182, 48, 12, 0x58},  {185, 182, 48, 12, 0x58},
    };
    const std::vector<HauPicture> pics = hau_pictures();
    for (const Hotspot& h : hotspots) {
        SCOPED_TRACE(h.look);
        const HauPicture& p = pics[size_t(h.look)];
        const int repair_left = h.x & ~3, repair_right = repair_left + 4 * (h.w / 4 + 1);
        EXPECT_LE(h.x + p.w, repair_right);
        EXPECT_LE(p.h, h.h);
        EXPECT_GE(h.x, repair_left);
    }
}
