// INTRO.PAC: four full pictures in a picture bank, each followed by its own
// 64-colour palette. Only colours 0 to 63 are used, so every picture fades.
#include <array>
#include <cmath>

#include "containers.h"
#include "flow_art.h"
#include "fonts.h"
#include "palette.h"

namespace sampledata {

namespace {

// The intro's colour plan; the sky ramp differs from picture to picture.
constexpr uint8_t SKY = 1;      // 1-12, top of the sky to the horizon
constexpr uint8_t SEA = 13;     // 13-20, far to near
constexpr uint8_t WOOD = 21;    // 21-26, dark to light
constexpr uint8_t WHITE = 27;   // 27-32, grey to white
constexpr uint8_t RED = 33;     // 33-37
constexpr uint8_t GREEN = 38;   // 38-42
constexpr uint8_t GOLD = 43;    // 43-48
constexpr uint8_t STONE = 49;   // 49-54
constexpr uint8_t INK = 55;     // text outline
constexpr uint8_t CAPTION = 56; // text body
// These counts must match the ranges above: a thirteenth sky colour would land on SEA.
constexpr int SKY_COLOURS = 12, SEA_COLOURS = 8;
// The first row of the sea; the sky ends one row above it.
constexpr int HORIZON = 110;

using IntroPalette = std::array<Rgb, 64>;

// Fills `count` entries from `first`, both end colours included. The division by count - 1 needs a
// count of at least 2. For a red part going from 14 to 46 in 6 steps, entry 1 is (14 * 4 + 46 * 1)
// / 5 = 20, rounded down.
void ramp(IntroPalette& p, int first, int count, Rgb from, Rgb to) {
    for (int k = 0; k < count; ++k) {
        auto mix = [&](uint8_t a, uint8_t b) { return uint8_t((a * (count - 1 - k) + b * k) / (count - 1)); };
        p[size_t(first + k)] = {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
    }
}

// The ramps and the two single colours fill entries 1 to 63 without overlap, so widening one means
// moving its neighbours. Just the sky varies, which lets the drawing code use the same colour
// numbers in each picture.
IntroPalette palette_with_sky(Rgb top, Rgb horizon) {
    IntroPalette p{};
    ramp(p, SKY, SKY_COLOURS, top, horizon);
    ramp(p, SEA, SEA_COLOURS, {6, 14, 30}, {14, 30, 46});
    ramp(p, WOOD, 6, {14, 7, 2}, {46, 30, 14});
    ramp(p, WHITE, 6, {30, 30, 34}, {63, 63, 62});
    ramp(p, RED, 5, {26, 4, 2}, {60, 20, 14});
    ramp(p, GREEN, 5, {4, 18, 6}, {30, 50, 20});
    ramp(p, GOLD, 6, {40, 26, 2}, {63, 60, 30});
    ramp(p, STONE, 6, {20, 18, 18}, {48, 44, 40});
    p[INK] = {4, 3, 8};
    p[CAPTION] = {63, 60, 46};
    // Greys without a name: the steamer's hull, funnel top and smoke use them by number.
    ramp(p, 57, 7, {10, 10, 12}, {40, 40, 44});
    return p;
}

// Three bytes per colour in the order red, green, blue, so 64 colours give 192 bytes.
Bytes palette_bytes(const IntroPalette& p) {
    Bytes out;
    for (const Rgb& c : p) out.insert(out.end(), {c.r, c.g, c.b});
    return out;
}

void sky(Canvas& c) {
    // Row 0 gets SKY and row 109 gets SKY + 11, as 109 * 12 / 110 is 11; the ramp is never
    // overrun.
    for (int y = 0; y < HORIZON; ++y) c.fill(0, y, 320, 1, uint8_t(SKY + y * SKY_COLOURS / HORIZON));
}

// Bands of sea, nearer ones lighter, with a few long crests; `glitter` is
// the centre of a track of sunlight (negative: none).
void sea(Canvas& c, int glitter = -1) {
    for (int y = HORIZON; y < 200; ++y) {
        // Runs from 0 at the horizon to 7 at row 199, so SEA + band stays within the eight sea
        // colours.
        const int band = (y - HORIZON) * SEA_COLOURS / (200 - HORIZON);
        c.fill(0, y, 320, 1, uint8_t(SEA + band));
        // One row in nine carries crests. The start x depends on the row, so the crests don't line
        // up in columns: row 114 starts at 4218 % 50 = 18.
        if ((y - HORIZON) % 9 == 4)
            for (int x = (y * 37) % 50; x < 320; x += 60) c.fill(x, y, 18 + band * 2, 1, uint8_t(WHITE + 1));
        // The track widens by 3 pixels on both sides per band, which keeps it centred on
        // `glitter`. Its rows never coincide with crest rows.
        if (glitter >= 0 && (y - HORIZON) % 6 == 2)
            c.fill(glitter - 22 - band * 3, y, 44 + band * 6, 1, uint8_t(GOLD + 2));
    }
}

void sky_and_sea(Canvas& c) {
    sky(c);
    sea(c);
}

void caption(Canvas& c, int y, std::string_view s) {
    c.text_centred(160, y, s, default_font(), CAPTION, INK);
}

// All measures are multiples of `s`, counted from x and up from the waterline. The flag tops out
// 25 * s above it, so s = 2 needs 50 free rows.
void sailing_ship(Canvas& c, int x, int waterline, int s) {
    const Point hull[] = {{x - 12 * s, waterline - 4 * s}, {x + 14 * s, waterline - 4 * s},
                          {x + 10 * s, waterline}, {x - 9 * s, waterline}};
    c.polygon(hull, WOOD + 1);
    c.fill(x - 10 * s, waterline - 4 * s, 24 * s, s, WOOD + 4);
    for (int m : {-6, 1, 8}) {
        c.fill(x + m * s, waterline - 22 * s, s, 18 * s, WOOD);
        const Point sail[] = {{x + (m - 4) * s, waterline - 20 * s}, {x + (m + 5) * s, waterline - 20 * s},
                              {x + (m + 6) * s, waterline - 6 * s}, {x + (m - 5) * s, waterline - 6 * s}};
        // Drawn after its mast, so the mast shows only above and below the sail.
        c.polygon(sail, WHITE + 5);
    }
    c.fill(x + 1 * s, waterline - 25 * s, 4 * s, 2 * s, RED + 3);
}

// Dawn over a harbour: the sun rises behind a sailing ship at the pier.
Canvas harbour_at_dawn() {
    Canvas c(320, 200);
    sky(c);
    // Discs go from large and dark to small and bright: radius 26 takes GOLD + 1, radius 2 takes
    // GOLD + 5. The sea comes afterwards and covers the half below the horizon.
    for (int r = 26; r > 0; r -= 6) c.disc(236, HORIZON, r, uint8_t(GOLD + 5 - r / 6));
    sea(c, 236);
    c.fill(0, 128, 110, 8, WOOD + 3);
    for (int x = 6; x < 110; x += 20) c.fill(x, 136, 5, 30, WOOD);
    sailing_ship(c, 150, 150, 2);
    big_text(c, 160, 158, "1854", 2, GOLD + 5, INK);
    caption(c, 186, "steam and sail share the seas");
    return c;
}

// A steamship ploughs on under a trail of smoke.
Canvas steamer_at_sea() {
    Canvas c(320, 200);
    sky_and_sea(c);
    for (int i = 0; i < 4; ++i) c.ellipse(40 + 80 * i, 20 + (i % 2) * 14, 26, 7, WHITE + 4);
    const int w = 150;
    const Point hull[] = {{60, w - 18}, {250, w - 18}, {236, w}, {76, w}};
    c.polygon(hull, 57);
    c.fill(60, w - 18, 190, 3, RED + 3);
    c.fill(100, w - 34, 110, 16, WHITE + 4);
    c.fill(108, w - 30, 94, 3, 58);
    c.fill(144, w - 62, 14, 28, RED + 2);
    c.fill(144, w - 62, 14, 4, 57);
    // Each puff lies further left and higher than the last and is larger; colours go from 59 to
    // 61, in pairs.
    for (int i = 0; i < 6; ++i) c.disc(140 - 16 * i, w - 70 - 4 * i, 7 + i, uint8_t(59 + i / 2));
    c.fill(200, w - 50, 2, 16, WOOD);
    caption(c, 176, "ships carry the goods of the world");
    return c;
}

// A quay with warehouses, crates and a crane.
Canvas quay() {
    Canvas c(320, 200);
    sky_and_sea(c);
    c.fill(0, 96, 320, 50, STONE + 1);
    for (int i = 0; i < 3; ++i) {
        const int x = 20 + 100 * i;
        c.fill(x, 50, 80, 50, STONE + 3 + i % 2);
        const Point roof[] = {{x - 4, 52}, {x + 40, 30}, {x + 84, 52}};
        c.polygon(roof, RED + 2);
        c.fill(x + 30, 70, 20, 30, WOOD);
        for (int wx : {8, 60}) c.fill(x + wx, 62, 10, 10, WHITE);
    }
    // Top and height change together, so crates of all three sizes stand on row 130.
    for (int i = 0; i < 7; ++i) c.fill(30 + 38 * i, 112 - (i % 3) * 8, 22, 18 + (i % 3) * 8, uint8_t(WOOD + 2 + i % 3));
    c.fill(270, 40, 6, 90, WOOD + 1);
    c.line(273, 42, 220, 70, WOOD + 1);
    c.line(222, 70, 222, 100, WHITE + 2);
    c.fill(0, 146, 320, 3, STONE);
    // At scale 1 the flag reaches up to row 153, below the quay's edge, so the ship stays on the
    // water.
    sailing_ship(c, 200, 178, 1);
    caption(c, 186, "buy where it is cheap, sell where it is dear");
    return c;
}

// The title under the night sky.
Canvas title_page() {
    Canvas c(320, 200);
    sky_and_sea(c);
    // The multipliers scatter the stars without a random source, so the picture is the same on
    // every run. Rows stay below 90, clear of the sea.
    for (int i = 0; i < 60; ++i) c.set((i * 97) % 320, (i * 53) % 90, WHITE + 5);
    c.disc(60, 30, 10, GOLD + 5);
    // A second disc in a sky colour, shifted right and up, cuts the moon to a crescent.
    c.disc(64, 27, 9, SKY);
    big_text(c, 160, 40, "sealanes", 5, GOLD + 5, INK);
    caption(c, 100, "a trading game for one to four captains");
    sailing_ship(c, 160, 160, 2);
    caption(c, 182, "press a key");
    return c;
}

}  // namespace

Bytes intro_picture_bank() {
    const std::array<Canvas, 4> pictures = {harbour_at_dawn(), steamer_at_sea(), quay(), title_page()};
    // The order must follow `pictures`, as the two arrays are paired by index.
    const std::array<IntroPalette, 4> palettes = {palette_with_sky({12, 10, 30}, {63, 40, 20}),
                                                  palette_with_sky({14, 30, 56}, {44, 54, 62}),
                                                  palette_with_sky({20, 34, 54}, {56, 52, 40}),
                                                  palette_with_sky({1, 2, 8}, {8, 10, 26})};
    std::array<BankPicture, 4> entries = {};
    // Each entry points at its canvas, so `pictures` must outlive the picture_bank call.
    for (size_t i = 0; i < entries.size(); ++i) entries[i] = {&pictures[i], palette_bytes(palettes[i])};
    return picture_bank(entries);
}

}  // namespace sampledata
