// COL.TAB, colour by colour: a span of one colour, or a ramp from one value
// to another over several (6-bit components). Names in colours.h.
#include <stdexcept>

#include "colours.h"

namespace sampledata {

namespace {

struct Span {
    uint8_t first, last;
    Rgb from, to;
};

// clang-format off
constexpr Span kPlan[] = {
    // Sixteen basic colours.
    {0x00, 0x00, { 0,  0,  0}, { 0,  0,  0}},  // black: screen ground, the menu rows
    {0x01, 0x01, { 0,  0, 30}, { 0,  0, 30}},  // dark blue: outline of the tavern's and bank's lines
    {0x02, 0x02, { 0, 28,  0}, { 0, 28,  0}},  // dark green
    {0x03, 0x03, { 0, 26, 26}, { 0, 26, 26}},  // dark cyan: outline
    {0x04, 0x04, {30,  0,  0}, {30,  0,  0}},  // dark red
    {0x05, 0x05, {22,  0, 26}, {22,  0, 26}},  // dark magenta: outline of the yards' lines
    {0x06, 0x06, {34, 18,  4}, {34, 18,  4}},  // brown
    {0x07, 0x07, {46, 46, 46}, {46, 46, 46}},  // light grey: film texts
    {0x08, 0x08, {21, 21, 21}, {21, 21, 21}},  // dark grey: text on pages
    {0x09, 0x09, {14, 24, 56}, {14, 24, 56}},  // blue: underlines, text on pages
    {0x0A, 0x0A, { 8, 34, 12}, { 8, 34, 12}},  // ink green: chart lines, text on pages
    {0x0B, 0x0B, {28, 58, 60}, {28, 58, 60}},  // light cyan
    {0x0C, 0x0C, {63, 26, 22}, {63, 26, 22}},  // light red
    {0x0D, 0x0D, {60, 28, 60}, {60, 28, 60}},  // light magenta
    {0x0E, 0x0E, {63, 60, 20}, {63, 60, 20}},  // yellow
    {0x0F, 0x0F, {63, 63, 63}, {63, 63, 63}},  // white

    // Text colours, ranking places and bars.
    {0x10, 0x10, { 6,  4, 12}, { 6,  4, 12}},  // outline of the ranking's lines
    {0x11, 0x12, {12, 12, 16}, {32, 32, 38}},  // spare greys
    {0x13, 0x13, {63, 62, 30}, {63, 62, 30}},  // pale yellow: film texts on black outline
    {0x14, 0x14, {56, 44,  8}, {56, 44,  8}},  // gold: the ranking's underline
    {0x15, 0x15, { 6,  8, 26}, { 6,  8, 26}},  // navy: the naming field's text
    {0x16, 0x16, {63, 58, 42}, {63, 58, 42}},  // cream: the start menu's text
    {0x17, 0x17, {40, 30, 20}, {40, 30, 20}},  // spare tan
    {0x18, 0x18, {44, 44, 46}, {44, 44, 46}},  // pale grey: a bidder not holding the bid
    {0x19, 0x19, {20, 34, 20}, {20, 34, 20}},  // spare sage
    {0x1A, 0x1A, {58, 22, 50}, {58, 22, 50}},  // magenta: place 9
    {0x1B, 0x1B, {30, 44, 63}, {30, 44, 63}},  // sky: place 10
    {0x1C, 0x1C, {62, 62, 60}, {62, 62, 60}},  // white: rows that can be chosen, place 11
    {0x1D, 0x1D, {63, 56,  8}, {63, 56,  8}},  // yellow: pressed labels on the map, place 1
    {0x1E, 0x1E, {36, 60, 30}, {36, 60, 30}},  // light green: save names, place 2
    {0x1F, 0x1F, {20, 56, 60}, {20, 56, 60}},  // cyan: worth chart, place 3
    {0x20, 0x20, {40,  8,  6}, {40,  8,  6}},  // deep red: row outline, places 4-8, short bars
    {0x21, 0x21, {58, 22,  4}, {58, 22,  4}},  // red-orange: rows that cannot be chosen, the current player
    {0x22, 0x26, { 8,  8,  8}, {52, 52, 52}},  // grey ramp
    {0x27, 0x27, {63, 50, 12}, {63, 50, 12}},  // amber: pressed labels on the business screens
    {0x28, 0x2B, {20, 10,  4}, {50, 32, 16}},  // leather ramp
    {0x2C, 0x2C, {63, 63, 52}, {63, 63, 52}},  // message lines on the map and in the office
    {0x2D, 0x2E, {50, 56, 63}, {63, 60, 44}},  // ranking lines
    {0x2F, 0x2F, {30, 20, 40}, {30, 20, 40}},  // spare violet
    {0x30, 0x30, {12, 48, 12}, {12, 48, 12}},  // green: long bars
    {0x31, 0x31, {60, 58, 48}, {60, 58, 48}},  // the balance book's headings
    {0x32, 0x32, {63, 60, 46}, {63, 60, 46}},  // font body, as the menus show it raw
    {0x33, 0x33, {14,  8,  4}, {14,  8,  4}},  // outline of the headings
    {0x34, 0x36, {10, 20, 34}, {30, 44, 58}},  // spare blue ramp
    {0x37, 0x37, {60, 44,  4}, {60, 44,  4}},  // amber: middle bars
    {0x38, 0x38, {63, 36, 46}, {63, 36, 46}},  // pink: place 12, records page text
    {0x39, 0x39, {63, 60, 36}, {63, 60, 36}},  // pale yellow: the port information view
    {0x3A, 0x3F, {24, 12,  6}, {62, 50, 40}},  // skin ramp for the logo and intro

    // Panels, pages and more text colours.
    {0x40, 0x40, {62, 54, 24}, {62, 54, 24}},  // light gold: the bank's lines
    {0x41, 0x42, {26, 14,  6}, {40, 24, 10}},  // wood pair
    {0x43, 0x43, {54, 48, 32}, {54, 48, 32}},  // parchment: market panel, pressed labels
    {0x44, 0x44, {44, 38, 24}, {44, 38, 24}},  // parchment shade
    {0x45, 0x45, {50, 56, 63}, {50, 56, 63}},  // the options screen's labels
    {0x46, 0x46, {34, 24, 12}, {34, 24, 12}},  // wood
    {0x47, 0x47, {18, 10,  4}, {18, 10,  4}},  // dark wood: boxes of the options screen
    {0x48, 0x48, {50, 40, 28}, {50, 40, 28}},  // spare sand
    {0x49, 0x49, {63, 40, 36}, {63, 40, 36}},  // pale red: the bankruptcy film's text
    {0x4A, 0x4A, { 3,  3,  6}, { 3,  3,  6}},  // the outline of nearly every text
    {0x4B, 0x4B, {12,  6,  2}, {12,  6,  2}},  // dark brown outline
    {0x4C, 0x4F, {16, 16, 20}, {40, 40, 44}},  // spare cool greys
    {0x50, 0x50, { 8,  6, 16}, { 8,  6, 16}},  // outline of the balance book's buttons
    {0x51, 0x52, {20, 30, 44}, {36, 46, 58}},  // spare steel blues
    {0x53, 0x53, {60, 60, 50}, {60, 60, 50}},  // the balance book's buttons
    {0x54, 0x54, {58, 54, 42}, {58, 54, 42}},  // pale outline of the records page
    {0x55, 0x5F, { 6, 20,  6}, {44, 60, 30}},  // green ramp
    {0x60, 0x60, {56, 50, 36}, {56, 50, 36}},  // the paper of catalogue and book pages
    {0x61, 0x61, {46, 40, 26}, {46, 40, 26}},  // paper shade
    {0x62, 0x62, {40, 52, 63}, {40, 52, 63}},  // light blue: the clerk's fourth colour
    {0x63, 0x65, {30, 20, 10}, {50, 36, 20}},  // spare brown ramp
    {0x66, 0x66, {63, 54,  0}, {63, 54,  0}},  // gold: the bidder holding the bid
    {0x67, 0x6F, {10,  6, 20}, {50, 40, 60}},  // violet ramp
    {0x70, 0x70, {44, 60, 60}, {44, 60, 60}},  // pale cyan: the yards' lines
    {0x71, 0x7B, {40,  8,  4}, {63, 48, 30}},  // red to peach ramp
    {0x7C, 0x7C, {36, 60, 36}, {36, 60, 36}},  // light green: the clerk's second colour
    {0x7D, 0x7F, {30, 30, 10}, {54, 54, 24}},  // spare olive ramp
    {0x80, 0x80, {48, 40, 20}, {48, 40, 20}},  // spare
    {0x81, 0x81, {22,  0,  0}, {22,  0,  0}},  // dark red outline of the bankruptcy film
    {0x82, 0x87, { 4, 12, 24}, {24, 40, 56}},  // spare night-sky ramp

    // The world map and its frame.
    {0x88, 0x88, {56, 52, 34}, {56, 52, 34}},  // shore sand
    {0x89, 0x89, {34, 50, 20}, {34, 50, 20}},  // lowland
    {0x8A, 0x8A, {22, 42, 14}, {22, 42, 14}},  // grass
    {0x8B, 0x8B, {10, 30, 10}, {10, 30, 10}},  // forest
    {0x8C, 0x8C, {40, 32, 18}, {40, 32, 18}},  // hills
    {0x8D, 0x8D, {36, 34, 34}, {36, 34, 34}},  // mountains
    {0x8E, 0x8E, {60, 62, 63}, {60, 62, 63}},  // snow
    {0x8F, 0x8F, {18, 22, 14}, {18, 22, 14}},  // coast line
    {0x90, 0x90, {58, 10,  8}, {58, 10,  8}},  // port mark
    {0x91, 0x91, {63, 63, 58}, {63, 63, 58}},  // port mark light
    {0x92, 0x92, {63, 52,  4}, {63, 52,  4}},  // buoy
    {0x93, 0x93, {20, 12,  2}, {20, 12,  2}},  // buoy dark
    {0x94, 0x96, {18,  9,  4}, {44, 28, 14}},  // frame wood, dark to light
    {0x97, 0x99, {36, 24,  4}, {63, 54, 24}},  // brass, dark to light
    {0x9A, 0x9C, { 6, 10, 24}, {24, 34, 52}},  // panel blue, dark to light
    {0x9D, 0x9D, {42, 38, 30}, {42, 38, 30}},  // button face
    {0x9E, 0x9E, {16, 13,  9}, {16, 13,  9}},  // button shadow
    {0x9F, 0x9F, {60, 57, 48}, {60, 57, 48}},  // button highlight
    {0xA0, 0xA0, {62, 60, 52}, {62, 60, 52}},  // sail
    {0xA1, 0xA2, {40, 22,  8}, {20, 10,  4}},  // hull, hull shade
    {0xA3, 0xA4, {60, 12, 10}, {34,  4,  4}},  // flag, flag shade
    {0xA5, 0xA7, {12, 28, 48}, { 4, 12, 30}},  // still water, then light, then dark
    // Moving water: a smooth loop of blues, so that the rotation reads as waves.
    {0xA8, 0xA8, { 8, 18, 40}, { 8, 18, 40}},
    {0xA9, 0xA9, { 9, 20, 42}, { 9, 20, 42}},
    {0xAA, 0xAA, {11, 23, 45}, {11, 23, 45}},
    {0xAB, 0xAB, {15, 28, 49}, {15, 28, 49}},
    {0xAC, 0xAC, {11, 23, 45}, {11, 23, 45}},
    {0xAD, 0xAD, { 9, 20, 42}, { 9, 20, 42}},
    {0xAE, 0xAE, { 8, 18, 40}, { 8, 18, 40}},
    {0xAF, 0xAF, { 7, 17, 39}, { 7, 17, 39}},

    // Rooms.
    {0xB0, 0xB2, {34, 26, 18}, {54, 46, 34}},  // wall, dark to light
    {0xB3, 0xB5, {22, 12,  6}, {42, 26, 14}},  // floor, dark to light
    {0xB6, 0xB8, {20, 10,  4}, {46, 28, 12}},  // furniture timber, dark to light
    {0xB9, 0xBA, {60, 58, 50}, {46, 44, 36}},  // paper, paper shade
    {0xBB, 0xBB, { 8,  8, 14}, { 8,  8, 14}},  // ink
    {0xBC, 0xBD, {24, 40, 52}, {44, 56, 62}},  // window glass, glass light
    {0xBE, 0xBE, {46, 10, 10}, {46, 10, 10}},  // red cloth
    {0xBF, 0xBF, {10, 36, 18}, {10, 36, 18}},  // green cloth
    {0xC0, 0xC0, {12, 18, 44}, {12, 18, 44}},  // blue cloth
    {0xC1, 0xC2, {30, 32, 36}, {52, 54, 58}},  // metal, metal light
    {0xC3, 0xC3, {16, 42, 12}, {16, 42, 12}},  // plant leaves
    {0xC4, 0xC4, {10,  4, 18}, {10,  4, 18}},  // outline of the start menu's texts
    {0xC5, 0xC6, {60, 44, 34}, {44, 28, 20}},  // skin, skin shade
    {0xC7, 0xC7, {24, 14,  6}, {24, 14,  6}},  // hair
    {0xC8, 0xC9, {14, 20, 36}, { 6, 10, 22}},  // coat, coat shade
    {0xCA, 0xCA, {58, 58, 54}, {58, 58, 54}},  // shirt
    {0xCB, 0xCC, {50, 40, 10}, {63, 60, 36}},  // lamp, lamp glow
    {0xCD, 0xCD, {63, 52, 30}, {63, 52, 30}},  // candle
    {0xCE, 0xCE, {44, 36, 20}, {44, 36, 20}},  // rope
    {0xCF, 0xCF, {30, 28, 26}, {30, 28, 26}},  // stone

    // Spare ramps for later pictures.
    {0xD0, 0xD7, { 4,  4,  6}, {60, 60, 62}},  // greys
    {0xD8, 0xDF, {10,  4,  2}, {60, 40, 22}},  // browns
    {0xE0, 0xE7, { 2,  8, 20}, {40, 54, 63}},  // blues
    {0xE8, 0xEF, { 2, 14,  4}, {40, 60, 30}},  // greens
    {0xF0, 0xF7, {20,  2,  2}, {63, 44, 30}},  // reds
    {0xF8, 0xFD, {30, 24,  0}, {63, 60, 30}},  // yellows
    {0xFE, 0xFE, {63, 63, 63}, {63, 63, 63}},  // white the intro fades
    {0xFF, 0xFF, {63, 63, 63}, {63, 63, 63}},  // white
};
// clang-format on

uint8_t blend(uint8_t a, uint8_t b, int k, int n) {
    return n == 0 ? a : uint8_t((a * (n - k) + b * k + n / 2) / n);
}

Palette build_palette() {
    Palette p{};
    bool set[256] = {};
    for (const Span& s : kPlan) {
        const int n = s.last - s.first;
        for (int k = 0; k <= n; ++k) {
            const int index = s.first + k;
            if (set[index]) throw std::logic_error("palette colour planned twice");
            set[index] = true;
            p[size_t(index)] = Rgb{blend(s.from.r, s.to.r, k, n), blend(s.from.g, s.to.g, k, n),
                                   blend(s.from.b, s.to.b, k, n)};
        }
    }
    for (bool b : set)
        if (!b) throw std::logic_error("palette colour not planned");
    return p;
}

}  // namespace

const Palette& palette_plan() {
    static const Palette palette = build_palette();
    return palette;
}

}  // namespace sampledata
