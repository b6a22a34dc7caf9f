// The things of an office, drawn with 0 around them (the game skips 0).
#include "office_pictures.h"

#include <cmath>

#include "colours.h"
#include "ui_art.h"

namespace sampledata {

using namespace colour;

namespace {

// Wraps the variant round the list, so a short list serves a long range of variants: variant 5
// with three choices takes index 2. The variant must not be negative, because the remainder would
// then point before the list.
uint8_t pick(int variant, std::initializer_list<uint8_t> choices) {
    return *(choices.begin() + (variant % int(choices.size())));
}

// Coat and hair have nine entries each, so that pairing repeats after nine variants, while the tie
// goes round in fours. Later shapes cover earlier ones, so keep the order from coat to face.
Canvas clerk(int v) {
    Canvas c(36, 52, 0);
    const uint8_t coat = pick(v, {COAT, CLOTH_RED, CLOTH_GREEN, CLOTH_BLUE, HULL, COAT_DARK, TIMBER,
                                  CLOTH_BLUE, HULL_DARK});
    const uint8_t hair = pick(v, {HAIR, PALE_GREY, BROWN, INK, WHITE, HAIR, BROWN, PALE_GREY, INK});
    const Point body[] = {{3, 52}, {5, 29}, {11, 24}, {25, 24}, {31, 29}, {33, 52}};
    c.polygon(body, coat);
    c.line(8, 32, 8, 51, COAT_DARK);
    c.line(27, 32, 27, 51, COAT_DARK);
    const Point shirt[] = {{14, 24}, {22, 24}, {18, 36}};
    c.polygon(shirt, SHIRT);
    c.fill(17, 25, 3, 2, pick(v, {CLOTH_RED, INK, BRASS, CLOTH_GREEN}));
    c.fill(15, 20, 7, 5, SKIN_SHADE);  // neck
    c.disc(18, 13, 8, SKIN);
    c.set(10, 13, SKIN_SHADE);
    c.set(26, 13, SKIN_SHADE);
    c.fill(11, 4, 15, 4, hair);  // hair, then a hat on some
    c.fill(10, 6, 2, 6, hair);
    c.fill(25, 6, 2, 6, hair);
    // Variants 1, 4, 7 and so on. Crown and brim cover hair rows 4 and 5; rows 6 and 7 still show
    // below the brim.
    if (v % 3 == 1) {
        c.fill(11, 0, 15, 5, INK);
        c.fill(8, 5, 21, 1, INK);
    }
    c.set(15, 12, INK);
    c.set(21, 12, INK);
    // Variants 2, 6, 10 and so on. A 4 x 3 frame leaves a hole of two pixels on row 12, so the
    // eyes at columns 15 and 21 stay visible.
    if (v % 4 == 2) {  // spectacles
        c.frame(13, 11, 4, 3, METAL);
        c.frame(20, 11, 4, 3, METAL);
    }
    c.fill(16, 17, 5, 1, SKIN_SHADE);
    return c;
}

Canvas chair(int) {
    Canvas c(14, 22, 0);
    c.fill(2, 0, 10, 12, TIMBER_DARK);
    c.fill(4, 2, 6, 9, CLOTH_RED);
    c.fill(0, 12, 14, 3, TIMBER_LIGHT);
    c.fill(1, 15, 2, 7, TIMBER_DARK);
    c.fill(11, 15, 2, 7, TIMBER_DARK);
    return c;
}

// The canvas starts as dark timber instead of 0, so the whole rectangle is solid and the bare gaps
// read as the carcass.
Canvas cabinet(int v) {
    Canvas c(24, 36, TIMBER_DARK);
    c.fill(0, 0, 24, 3, TIMBER_LIGHT);
    c.fill(2, 4, 9, 30, TIMBER);
    c.fill(13, 4, 9, 30, TIMBER);
    if (v % 2) {  // glazed doors with ledgers behind
        for (int x : {3, 14}) {
            c.fill(x, 5, 7, 28, GLASS);
            // Ledgers start at rows 8, 17 and 26, six high. Adding k moves the colour on at each
            // shelf: variant 1 gives blue, paper, red from the top.
            for (int k = 0; k < 3; ++k)
                c.fill(x + 1, 8 + 9 * k, 5, 6, pick(k + v, {CLOTH_RED, CLOTH_BLUE, PAPER}));
        }
    }
    // Handles sit on the inner edges of the doors, columns 10 and 13, just outside the glass,
    // which ends at 9 and starts again at 14.
    c.set(10, 18, BRASS_LIGHT);
    c.set(13, 18, BRASS_LIGHT);
    return c;
}

Canvas desk(int v) {
    Canvas c(40, 26, 0);
    c.fill(0, 0, 40, 4, TIMBER_LIGHT);
    c.fill(1, 4, 38, 12, TIMBER);
    c.frame(3, 6, 15, 8, TIMBER_DARK);
    c.frame(22, 6, 15, 8, TIMBER_DARK);
    c.fill(2, 16, 3, 10, TIMBER_DARK);
    c.fill(35, 16, 3, 10, TIMBER_DARK);
    // Just the papers depend on the variant; the inkwell below is drawn on odd desks too.
    if (v % 2 == 0) c.fill(6, 0, 12, 2, PAPER);  // papers and an inkwell
    c.fill(28, 0, 3, 1, INK);
    return c;
}

Canvas back_shelf(int) {
    Canvas c(36, 34, TIMBER_DARK);
    for (int row = 0; row < 3; ++row) {
        const int y = 2 + 11 * row;
        // Eight books of three columns, at 2, 6 and on to 30, with a dark column between them.
        // Adding the row starts each shelf one colour further on, so equal colours don't stand in
        // columns.
        for (int x = 2; x < 34; x += 4)
            c.fill(x, y, 3, 8,
                   pick(x / 4 + row, {PAPER, CLOTH_RED, CLOTH_BLUE, BRASS, CLOTH_GREEN}));
        c.fill(1, y + 8, 34, 2, TIMBER);
    }
    return c;
}

// The variant is compared directly and not wrapped, so 2 and above all give the plain pane with a
// glint. The view goes in first, because the glazing bars and the sill must lie over it.
Canvas window(int v) {
    Canvas c(32, 36, TIMBER_DARK);
    c.fill(2, 2, 28, 32, GLASS);
    if (v == 0) {  // the harbour outside
        c.fill(2, 22, 28, 12, SEA_STILL);
        c.fill(2, 20, 10, 2, GRASS);
        c.fill(18, 14, 1, 8, HULL_DARK);
        c.fill(15, 15, 3, 5, SAIL);
        c.fill(19, 16, 3, 4, SAIL);
        c.fill(14, 21, 10, 2, HULL);
    } else if (v == 1) {  // night
        c.fill(2, 2, 28, 32, SEA_STILL_DARK);
        c.disc(22, 9, 3, LAMP_GLOW);
        c.fill(2, 26, 28, 8, COAT_DARK);
    } else {
        // Two lines one column apart make a single streak two pixels wide.
        c.line(5, 30, 25, 5, GLASS_LIGHT);
        c.line(6, 30, 26, 5, GLASS_LIGHT);
    }
    c.fill(15, 2, 2, 32, TIMBER);
    c.fill(2, 17, 28, 2, TIMBER);
    c.fill(0, 34, 32, 2, TIMBER_LIGHT);
    return c;
}

Canvas curtain(int) {
    Canvas c(10, 40, CLOTH_RED);
    for (int x = 2; x < 10; x += 3) c.fill(x, 0, 1, 40, FLAG_DARK);
    // The bands come after the folds, so the dark stripes at columns 2, 5 and 8 are interrupted
    // there.
    c.fill(0, 0, 10, 2, BRASS);
    c.fill(0, 26, 10, 2, BRASS_LIGHT);
    return c;
}

Canvas shelf_piece(int v) {
    Canvas c(16, 40, TIMBER_DARK);
    for (int row = 0; row < 3; ++row) {
        const int y = 2 + 13 * row;
        // The same offset lowers a book's top and shortens it, so all stand on the board at y +
        // 10: with x = 1 and v = 0 the book starts at y + 1 and is 9 high. As x is odd, a row uses
        // every other colour of the six; row 0 then takes indices 1, 3, 5 and row 1, moved on by
        // 3, takes 4, 0, 2.
        for (int x = 1; x < 15; x += 2)
            c.fill(x, y + (x + v) % 3, 2, 10 - (x + v) % 3,
                   pick(x + 3 * row + v,
                        {CLOTH_RED, PAPER_SHADE, CLOTH_BLUE, CLOTH_GREEN, BRASS, HULL}));
        c.fill(0, y + 10, 16, 2, TIMBER);
    }
    return c;
}

Canvas lamp(int) {
    Canvas c(10, 18, 0);
    c.fill(4, 12, 2, 6, METAL);
    c.fill(1, 16, 8, 2, METAL);
    c.fill(2, 4, 6, 8, LAMP_GLOW);
    c.frame(2, 4, 6, 8, LAMP);
    c.fill(3, 1, 4, 3, METAL);
    c.set(5, 0, METAL_LIGHT);
    return c;
}

// Draws straight into the caller's canvas at the given corner, so several crates can overlap. The
// edge and the brace must follow the fill, or it would hide them.
void crate(Canvas& c, int x, int y, int w, int h) {
    c.fill(x, y, w, h, TIMBER);
    c.frame(x, y, w, h, TIMBER_DARK);
    c.line(x, y, x + w - 1, y + h - 1, TIMBER_DARK);
}

Canvas crates(int) {
    Canvas c(24, 20, 0);
    crate(c, 0, 8, 12, 12);
    crate(c, 12, 8, 12, 12);
    // Drawn last and nine high, it ends on row 8, where the lower two begin, so the edges share
    // one row.
    crate(c, 6, 0, 11, 9);
    return c;
}

Canvas barrels(int) {
    Canvas c(20, 22, 0);
    for (int x : {0, 10}) {
        // A radius of 4 round the centre column spans 9 columns, which is why the hoops are 9
        // wide. Steps of 10 leave one free column between the barrels.
        c.ellipse(x + 4, 11, 4, 10, TIMBER);
        c.fill(x, 4, 9, 1, METAL);
        c.fill(x, 17, 9, 1, METAL);
        c.fill(x + 2, 1, 5, 1, TIMBER_LIGHT);
    }
    return c;
}

Canvas sacks(int) {
    Canvas c(20, 16, 0);
    c.ellipse(6, 10, 6, 5, ROPE);
    c.ellipse(14, 10, 5, 5, SHORE);
    c.ellipse(10, 5, 5, 4, ROPE);
    c.fill(9, 1, 3, 1, TIMBER_DARK);
    return c;
}

Canvas wall_clock(int) {
    Canvas c(16, 16, 0);
    c.disc(8, 8, 7, BRASS_DARK);
    // One less in radius than the brass below, which leaves a rim one pixel wide.
    c.disc(8, 8, 6, PAPER);
    c.line(8, 8, 8, 3, INK);
    c.line(8, 8, 11, 10, INK);
    return c;
}

Canvas standing_clock(int) {
    Canvas c(14, 40, TIMBER_DARK);
    c.fill(2, 2, 10, 10, PAPER);
    c.line(7, 7, 7, 3, INK);
    c.line(7, 7, 10, 8, INK);
    c.fill(3, 14, 8, 20, TIMBER);
    c.fill(6, 16, 2, 12, BRASS);
    c.disc(7, 29, 2, BRASS_LIGHT);
    return c;
}

Canvas standing_flag(int v) {
    Canvas c(16, 26, 0);
    c.fill(1, 0, 1, 24, BRASS_DARK);
    c.fill(0, 24, 4, 2, TIMBER_DARK);
    c.fill(2, 2, 12, 8, pick(v, {FLAG_RED, CLOTH_BLUE, CLOTH_GREEN}));
    // Rows 5 and 6 of a cloth on rows 2 to 9, which leaves three coloured rows above and below.
    c.fill(2, 5, 12, 2, WHITE);
    return c;
}

Canvas rug(int v) {
    Canvas c(48, 8, pick(v, {CLOTH_RED, CLOTH_BLUE}));
    c.frame(1, 1, 46, 6, BRASS);
    for (int x = 4; x < 44; x += 6) c.set(x, 4, BRASS_LIGHT);
    return c;
}

Canvas safe(int) {
    Canvas c(20, 24, METAL);
    c.frame(0, 0, 20, 24, INK);
    c.frame(2, 2, 16, 18, METAL_LIGHT);
    c.disc(10, 10, 3, INK);
    c.disc(10, 10, 2, BRASS);
    c.fill(14, 9, 2, 4, BRASS_DARK);
    c.fill(1, 22, 4, 2, INK);
    c.fill(15, 22, 4, 2, INK);
    return c;
}

Canvas plant(int v) {
    Canvas c(14, 28, 0);
    c.fill(3, 20, 8, 8, pick(v, {CLOTH_RED, TIMBER, STONE}));
    c.fill(2, 20, 10, 2, TIMBER_DARK);
    // Stems fan out from the rim at (7, 20) to columns 2, 4, 6, 8 and 10. Tips alternate between
    // rows 4 and 9, and each leaf is centred one row below its tip.
    for (int k = 0; k < 5; ++k) {
        const int x = 2 + 2 * k;
        c.line(7, 20, x, 4 + (k % 2) * 5, PLANT);
        c.ellipse(x, 5 + (k % 2) * 5, 2, 3, PLANT);
    }
    return c;
}

Canvas telescope(int) {
    Canvas c(20, 20, 0);
    c.line(10, 10, 4, 19, TIMBER_DARK);
    c.line(10, 10, 16, 19, TIMBER_DARK);
    c.line(10, 10, 10, 19, TIMBER_DARK);
    c.line(2, 9, 17, 2, BRASS);
    c.line(2, 10, 17, 3, BRASS_DARK);
    c.fill(16, 1, 3, 3, BRASS_LIGHT);
    return c;
}

// Sizes are worked out from w and h, so one function serves both frames; each side must be more
// than 4 to leave an inside. The scene has its own canvas, laid in at (2, 2), so its shapes can't
// paint over the frame.
Canvas painting(int w, int h, int v) {
    Canvas c(w, h, BRASS_DARK);
    c.frame(1, 1, w - 2, h - 2, BRASS_LIGHT);
    const int iw = w - 4, ih = h - 4;
    Canvas in(iw, ih, GLASS);
    switch (v % 4) {
        case 0:  // a ship at sea
            in.fill(0, ih / 2, iw, ih - ih / 2, SEA_STILL);
            // In the 28 x 20 frame the inside is 24 x 16, so the ship's origin is (2, -5), partly
            // above the picture.
            draw_sailing_ship(in, iw / 2 - 10, ih / 2 - 13);
            break;
        case 1:  // a portrait
            in.fill(0, 0, iw, ih, CLOTH_GREEN);
            in.disc(iw / 2, ih / 2 - 2, ih / 4, SKIN);
            // Doubling ih / 3 keeps the shoulders centred: in the 20 x 16 frame they run 4 columns
            // to either side of column 8, on the last 3 rows.
            in.fill(iw / 2 - ih / 3, ih - ih / 4, 2 * (ih / 3), ih / 4, COAT);
            break;
        case 2:  // hills
            in.fill(0, ih / 2, iw, ih - ih / 2, GRASS);
            in.ellipse(iw / 3, ih / 2, iw / 3, ih / 4, FOREST);
            break;
        default:  // a harbour at dusk
            in.fill(0, 0, iw, ih, CLOTH_RED);
            // Subtracting the start from ih, instead of taking a third, fills to the last row
            // whatever the rounding: with ih = 16 the water starts at row 10 and is 6 high.
            in.fill(0, ih * 2 / 3, iw, ih - ih * 2 / 3, SEA_STILL_DARK);
            in.disc(iw - 5, ih / 3, 2, LAMP_GLOW);
            break;
    }
    c.blit(in, 2, 2);
    return c;
}

Canvas anchor(int) {
    Canvas c(16, 20, 0);
    c.disc(8, 2, 2, METAL);
    // Painting 0 over the metal cuts a see-through hole, turning the disc into a ring.
    c.disc(8, 2, 1, 0);
    c.fill(7, 4, 2, 13, METAL);
    c.fill(3, 7, 10, 2, METAL);
    for (int x = 1; x < 15; ++x) {
        const int y =
            17 - int(std::lround(std::sqrt(std::max(0.0, 49.0 - (x - 8) * (x - 8))) * 0.6));
        c.fill(x, y, 1, 2, METAL);
    }
    c.fill(0, 12, 2, 3, METAL_LIGHT);
    c.fill(14, 12, 2, 3, METAL_LIGHT);
    return c;
}

Canvas ship_model(int) {
    Canvas c(28, 18, 0);
    draw_sailing_ship(c, 4, 0);
    // The stand follows the ship and covers whatever the ship has on these two rows.
    c.fill(6, 16, 16, 2, TIMBER_DARK);
    return c;
}

Canvas globe(int) {
    Canvas c(16, 24, 0);
    c.disc(8, 8, 7, SEA_STILL);
    c.ellipse(5, 6, 3, 2, GRASS);
    c.ellipse(10, 11, 2, 3, GRASS);
    c.fill(7, 16, 2, 5, BRASS_DARK);
    c.fill(3, 21, 10, 3, TIMBER_DARK);
    return c;
}

Canvas wall_map(int) {
    Canvas c(36, 24, PAPER_SHADE);
    c.fill(1, 1, 34, 22, PAPER);
    const Point land[] = {{2, 2}, {14, 2}, {12, 10}, {6, 16}, {2, 14}};
    c.polygon(land, LOWLAND);
    c.ellipse(26, 15, 7, 5, LOWLAND);
    // A dotted route of six points. Whole division gives rows 10, 10, 11, 12, 12, 13, from the
    // corner of the left land at (12, 10) into the right one.
    for (int x = 12; x < 24; x += 2) c.set(x, 10 + (x - 12) / 3, FLAG_RED);
    return c;
}

Canvas books(int) {
    Canvas c(16, 10, 0);
    c.fill(0, 7, 16, 3, CLOTH_RED);
    c.fill(1, 4, 14, 3, CLOTH_BLUE);
    c.fill(2, 1, 12, 3, CLOTH_GREEN);
    // One strip of pages on the middle row of each book, since the books are three rows high.
    for (int y : {8, 5, 2}) c.fill(3, y, 9, 1, PAPER);
    return c;
}

Canvas candle(int) {
    Canvas c(6, 12, 0);
    c.fill(2, 4, 2, 6, CANDLE);
    c.fill(2, 1, 2, 3, LAMP_GLOW);
    c.fill(0, 10, 6, 2, BRASS);
    return c;
}

// Fills rows 0 to 23 exactly, so the canvas must be 24 high. The body is 8 columns wide; callers
// step by 10 to leave a gap of two.
void person(Canvas& c, int x, uint8_t coat, uint8_t hair) {
    c.fill(x, 8, 8, 14, coat);
    c.fill(x + 1, 22, 2, 2, INK);
    c.fill(x + 5, 22, 2, 2, INK);
    c.disc(x + 4, 4, 3, SKIN);
    c.fill(x + 1, 0, 7, 2, hair);
}

Canvas passenger_marker(int) {
    // Travellers with their luggage: a passenger contract is on offer.
    Canvas c(40, 24, 0);
    person(c, 2, CLOTH_BLUE, HAIR);
    person(c, 12, CLOTH_RED, INK);
    person(c, 22, CLOTH_GREEN, PALE_GREY);
    c.fill(31, 14, 9, 10, TIMBER);
    c.frame(31, 14, 9, 10, TIMBER_DARK);
    c.fill(34, 12, 3, 2, TIMBER_DARK);
    return c;
}

Canvas goods_marker(int) {
    // Crates with a shipping tag: a goods contract is on offer.
    Canvas c(40, 24, 0);
    crate(c, 0, 10, 14, 14);
    crate(c, 14, 10, 14, 14);
    crate(c, 7, 0, 13, 11);
    c.fill(29, 4, 11, 8, PAPER);
    c.frame(29, 4, 11, 8, INK);
    c.fill(31, 7, 7, 1, FLAG_RED);
    // Runs from column 28, beside the tag, to column 20, beside the top crate, whose last column
    // is 19.
    c.line(28, 4, 20, 8, ROPE);
    return c;
}

}  // namespace

// Passes the variant on unchanged; functions with an unnamed parameter ignore it. A new kind needs
// a case here, and its canvas should match the size noted beside the enum.
Canvas furnishing(FurnishingKind kind, int variant) {
    switch (kind) {
        case FurnishingKind::clerk:
            return clerk(variant);
        case FurnishingKind::chair:
            return chair(variant);
        case FurnishingKind::cabinet:
            return cabinet(variant);
        case FurnishingKind::desk:
            return desk(variant);
        case FurnishingKind::back_shelf:
            return back_shelf(variant);
        case FurnishingKind::window:
            return window(variant);
        case FurnishingKind::curtain:
            return curtain(variant);
        case FurnishingKind::shelf_piece:
            return shelf_piece(variant);
        case FurnishingKind::lamp:
            return lamp(variant);
        case FurnishingKind::crates:
            return crates(variant);
        case FurnishingKind::barrels:
            return barrels(variant);
        case FurnishingKind::sacks:
            return sacks(variant);
        case FurnishingKind::wall_clock:
            return wall_clock(variant);
        case FurnishingKind::standing_clock:
            return standing_clock(variant);
        case FurnishingKind::flag:
            return standing_flag(variant);
        case FurnishingKind::rug:
            return rug(variant);
        case FurnishingKind::safe:
            return safe(variant);
        case FurnishingKind::plant:
            return plant(variant);
        case FurnishingKind::telescope:
            return telescope(variant);
        case FurnishingKind::painting_large:
            return painting(28, 20, variant);
        case FurnishingKind::painting_small:
            return painting(20, 16, variant);
        case FurnishingKind::anchor:
            return anchor(variant);
        case FurnishingKind::ship_model:
            return ship_model(variant);
        case FurnishingKind::globe:
            return globe(variant);
        case FurnishingKind::wall_map:
            return wall_map(variant);
        case FurnishingKind::books:
            return books(variant);
        case FurnishingKind::candle:
            return candle(variant);
        case FurnishingKind::passenger_marker:
            return passenger_marker(variant);
        case FurnishingKind::goods_marker:
            return goods_marker(variant);
    }
    // Reached just when the value matches no case; the caller then gets a 1 x 1 canvas and no
    // error.
    return Canvas(1, 1);
}

}  // namespace sampledata
