// QLOGO.PAC: a palette and three planar pictures. The emblem (a ship in a
// ring) is split into a descending top half and a rising bottom half that
// meet at row 98 of the screen; the strip comes up at row 172. Everything
// is drawn in colours 0 to 63, which fade, and 254, which glows.
#include <algorithm>
#include <cmath>

#include "containers.h"
#include "flow_art.h"
#include "fonts.h"
#include "palette.h"

namespace sampledata {

namespace {

// The logo's own colours 0 to 63: ramps of sea blue, gold, white and red.
constexpr uint8_t NIGHT = 1;    // 1-15, dark to light blue
constexpr uint8_t GOLD = 16;    // 16-31, dark to light
constexpr uint8_t WHITE = 32;   // 32-47, grey to white
constexpr uint8_t RED = 48;     // 48-63, dark to light
constexpr uint8_t GLOW = 254;   // black in the package: it shows only while it glows
constexpr int RAMP = 16;

constexpr int EMBLEM_W = 176, EMBLEM_H = 124;  // 44 bytes per plane row; halves of 62 rows
constexpr int STRIP_W = 320, STRIP_H = 20;
// A part that slides 4 rows per page leaves its last rows behind: the
// emblem keeps 5 blank rows above and below it to wipe them.
constexpr int RIM_RADIUS = 57;

Rgb ramp(Rgb from, Rgb to, int k, int n) {
    auto mix = [&](uint8_t a, uint8_t b) { return uint8_t((a * (n - k) + b * k) / n); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

Bytes logo_palette() {
    Palette p = palette_plan();  // colours above 63 as the game's own
    p[0] = {0, 0, 0};
    for (int k = 0; k < 15; ++k) p[size_t(NIGHT + k)] = ramp({2, 4, 14}, {24, 40, 63}, k, 14);
    for (int k = 0; k < RAMP; ++k) p[size_t(GOLD + k)] = ramp({24, 14, 2}, {63, 56, 24}, k, RAMP - 1);
    for (int k = 0; k < RAMP; ++k) p[size_t(WHITE + k)] = ramp({30, 32, 36}, {63, 63, 63}, k, RAMP - 1);
    for (int k = 0; k < RAMP; ++k) p[size_t(RED + k)] = ramp({24, 2, 2}, {63, 30, 20}, k, RAMP - 1);
    p[GLOW] = {0, 0, 0};
    return base_palette(p);
}

// The whole emblem: a gold ring with a glowing rim round a night sea, a
// ship under sail, and the name across the bottom.
Canvas emblem() {
    Canvas c(EMBLEM_W, EMBLEM_H);
    const int cx = EMBLEM_W / 2, cy = EMBLEM_H / 2;
    for (int y = 0; y < EMBLEM_H; ++y)
        for (int x = 0; x < EMBLEM_W; ++x) {
            const double r = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.0);
            if (r < 48) c.set(x, y, uint8_t(NIGHT + std::clamp(int(14 - r / 4), 0, 14)));
            else if (r < 54) c.set(x, y, uint8_t(GOLD + 8 + int(std::abs(51 - r) * 2)));
            else if (r < RIM_RADIUS) c.set(x, y, GLOW);
        }
    // The sea and its waves below the centre line.
    for (int y = cy + 8; y < cy + RIM_RADIUS; ++y)
        for (int x = 0; x < EMBLEM_W; ++x)
            if (c.at(x, y) >= NIGHT && c.at(x, y) < NIGHT + 15)
                c.set(x, y, uint8_t(NIGHT + 2 + ((x / 5 + y) % 4)));
    // The ship: hull and flag below and at the centre line, sails above it.
    const Point hull[] = {{cx - 38, cy + 2}, {cx + 42, cy + 2}, {cx + 30, cy + 15}, {cx - 28, cy + 15}};
    c.polygon(hull, RED + 4);
    c.fill(cx - 30, cy + 2, 70, 2, RED + 12);
    for (int m : {-17, 2, 20}) c.fill(cx + m, cy - 38, 2, 40, GOLD + 2);
    for (int m : {-17, 2, 20}) {
        const Point sail[] = {{cx + m - 11, cy - 34}, {cx + m + 13, cy - 34},
                              {cx + m + 15, cy - 4},  {cx + m - 13, cy - 4}};
        c.polygon(sail, WHITE + 12);
        c.fill(cx + m - 11, cy - 20, 25, 1, WHITE + 6);
    }
    c.fill(cx + 2, cy - 43, 10, 5, RED + 10);
    big_text(c, cx, cy + 22, "sealanes", 2, GOLD + 15, GOLD);
    return c;
}

// A picture of the package: bytes per plane row, rows, the four plane blocks.
void append_picture(Bytes& out, const Canvas& c) {
    put_u16(out, size_t(c.width() / 4));
    put_u16(out, size_t(c.height()));
    for (int plane = 0; plane < 4; ++plane)
        for (int y = 0; y < c.height(); ++y)
            for (int x = plane; x < c.width(); x += 4) out.push_back(c.at(x, y));
}

Canvas strip() {
    Canvas c(STRIP_W, STRIP_H, NIGHT + 1);
    c.fill(0, 0, STRIP_W, 1, GOLD + 10);
    c.fill(0, STRIP_H - 1, STRIP_W, 1, GOLD + 10);
    c.text_centred(STRIP_W / 2, 6, "a game of ships, goods and fortune", default_font(), WHITE + 15,
                   NIGHT);
    return c;
}

}  // namespace

Bytes logo_package() {
    const Canvas whole = emblem();
    const int half = EMBLEM_H / 2;
    // The descending picture holds the top half above empty rows, the
    // rising one the bottom half below empty rows.
    Canvas descending(EMBLEM_W, EMBLEM_H), rising(EMBLEM_W, EMBLEM_H);
    descending.blit(whole.crop(0, 0, EMBLEM_W, half), 0, 0);
    rising.blit(whole.crop(0, half, EMBLEM_W, half), 0, half);

    Bytes palette = logo_palette(), parts[3];
    append_picture(parts[0], strip());
    append_picture(parts[1], rising);
    append_picture(parts[2], descending);

    Bytes out;
    size_t at = 8;
    put_u16(out, at);
    at += palette.size();
    for (const Bytes& p : parts) {
        put_u16(out, at);
        at += p.size();
    }
    out.insert(out.end(), palette.begin(), palette.end());
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace sampledata
