/*
 * Paints the section pictures and the sea texture from shape lists and hashed noise, with no
 * random state, so the same input gives the same picture. land_field turns a section's shapes into
 * a height field, land_mask cuts it at 0.5 into land and sea, coast_distance counts the steps
 * inland, and section_picture colours by that count and lays the marks on top. The map frame calls
 * land_mask too, so a change to the field also moves the coasts on its selector buttons.
 */
#include "map_art.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "colours.h"

namespace sampledata {

namespace {

constexpr int W = 320, H = 200;

using Field = std::vector<float>;

// Deterministic value noise in [-1, 1], smooth over cells of `cell` pixels.
float hash01(int x, int y, int seed) {
    // The arithmetic is unsigned so that the large products wrap around; in signed int the
    // overflow would be undefined.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h) / 4294967295.0f;
}

float value_noise(float x, float y, int cell, int seed) {
    const float fx = x / float(cell), fy = y / float(cell);
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    float tx = fx - float(ix), ty = fy - float(iy);
    // Smoothstep: the slope is 0 at both ends of a cell, so neighbouring cells join without a
    // crease. A tx of 0.25 becomes 0.0625 * 2.5 = 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const float c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return 2 * (top + (bottom - top) * ty) - 1;
}

// Blurs rows into tmp, then columns back into f, which equals a square blur at less cost: radius 3
// reads 7 + 7 samples per pixel instead of 49. Clamping repeats the edge pixels, so the divisor
// holds at the border too.
void box_blur(Field& f, int radius) {
    Field tmp(f.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += f[size_t(y * W + std::clamp(x + k, 0, W - 1))];
            tmp[size_t(y * W + x)] = sum / float(2 * radius + 1);
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += tmp[size_t(std::clamp(y + k, 0, H - 1) * W + x)];
            f[size_t(y * W + x)] = sum / float(2 * radius + 1);
        }
}

void add_disc(Field& f, float cx, float cy, float r, float amount) {
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
            // A disc may reach past the screen, as a port near the edge can cause; those pixels
            // are dropped, not wrapped into the next row.
            if (x < 0 || y < 0 || x >= W || y >= H) continue;
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) f[size_t(y * W + x)] += amount;
        }
}

const MapSquare* find_square(const MapSection& s, int node) {
    for (const MapSquare& q : s.squares)
        if (q.node == node) return &q;
    return nullptr;
}

float centre_x(const MapSquare& q) {
    return float(q.x) + SQUARE / 2.0f;
}
float centre_y(const MapSquare& q) {
    return float(q.y) + SQUARE / 2.0f;
}

// The land field: our shapes softened, roughened by noise; every port on a
// coast with its land turned away from the sea routes that reach it, every
// waypoint in open water.
Field land_field(const MapSection& s) {
    Canvas shapes(W, H, 0);
    for (const LandShape& shape : s.land) {
        if (shape.corners.empty())
            shapes.ellipse(shape.cx, shape.cy, shape.rx, shape.ry, 1);
        else
            shapes.polygon(shape.corners, 1);
    }
    Field f(size_t(W * H));
    for (size_t i = 0; i < f.size(); ++i) f[i] = float(shapes.pixels()[i]);
    // The blurs turn the hard 0/1 outline into a ramp. The noise added next is at most 0.30 either
    // way, so against the 0.5 cut only blurred values between 0.2 and 0.8 can change sides: coasts
    // get rough while inland and open sea stay whole.
    box_blur(f, 3);
    box_blur(f, 2);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            f[size_t(y * W + x)] += 0.22f * value_noise(float(x), float(y), 9, s.section) +
                                    0.08f * value_noise(float(x), float(y), 4, s.section + 50);

    for (const MapSquare& q : s.squares) {
        if (q.node >= 50) continue;
        float sx = 0, sy = 0;  // towards the sea the port is reached by
        for (const RouteLink& link : route_links()) {
            // The far end of a link that touches this port, else 0, which is no node. Links to a
            // node without a square in this section are skipped too.
            const int other = link.a == q.node ? link.b : link.b == q.node ? link.a : 0;
            const MapSquare* o = other != 0 ? find_square(s, other) : nullptr;
            if (!o) continue;
            const float dx = centre_x(*o) - centre_x(q), dy = centre_y(*o) - centre_y(q);
            const float len = std::sqrt(dx * dx + dy * dy);
            if (len > 0) {
                // Each route adds a unit vector, so a distant neighbour pulls no harder than a
                // near one.
                sx += dx / len;
                sy += dy / len;
            }
        }
        float len = std::sqrt(sx * sx + sy * sy);
        // With no route here, or routes that cancel out, there is no direction to normalise; the
        // sea is then taken to lie below the port.
        if (len < 0.1f) {
            sx = 0;
            sy = 1;
            len = 1;
        }
        sx /= len;
        sy /= len;
        // The port's centre is 6 from the land disc's centre (radius 7.5) and 7 from the water
        // disc's (radius 6.5), so it stands on land with water starting half a pixel ahead. Where
        // the two overlap water wins: even a field of 1.3 ends at 1.3 + 2 - 3 = 0.3, below the
        // cut.
        add_disc(f, centre_x(q) - 6 * sx, centre_y(q) - 6 * sy, 7.5f, 2.0f);
        add_disc(f, centre_x(q) + 7 * sx, centre_y(q) + 7 * sy, 6.5f, -3.0f);
    }
    for (const MapSquare& q : s.squares)
        if (q.node >= 50) add_disc(f, centre_x(q), centre_y(q), 10.0f, -3.0f);
    return f;
}

// Steps from the nearest sea pixel, 4-neighbourhood (0 at sea).
std::vector<int> coast_distance(const Canvas& mask) {
    // Breadth-first search from all sea pixels at once, so the first visit to a pixel is by its
    // shortest way; -1 means not yet visited. land_mask leaves everything outside the map window
    // 0, so land at the window's edge also counts as coast.
    std::vector<int> d(size_t(W * H), -1);
    std::deque<int> queue;
    for (int i = 0; i < W * H; ++i)
        if (mask.pixels()[size_t(i)] == 0) {
            d[size_t(i)] = 0;
            queue.push_back(i);
        }
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        const int x = i % W, y = i / W;
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= W || n[1] >= H) continue;
            const int j = n[1] * W + n[0];
            if (d[size_t(j)] >= 0) continue;
            d[size_t(j)] = d[size_t(i)] + 1;
            queue.push_back(j);
        }
    }
    return d;
}

void draw_port_mark(Canvas& c, int x, int y) {
    c.fill(x + 1, y + 1, 7, 7, colour::COAST_LINE);
    c.fill(x + 2, y + 2, 5, 5, colour::PORT_WHITE);
    c.fill(x + 3, y + 3, 3, 3, colour::PORT_RED);
}

void draw_waypoint_mark(Canvas& c, int x, int y) {
    const int cx = x + 4, cy = y + 4;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            // Steps from the centre, not straight distance, which makes a diamond: up to 2 is the
            // body, exactly 3 the dark rim, and the corners beyond keep the map.
            const int m = std::abs(dx) + std::abs(dy);
            if (m <= 2)
                c.set(cx + dx, cy + dy, colour::BUOY_YELLOW);
            else if (m == 3)
                c.set(cx + dx, cy + dy, colour::BUOY_DARK);
        }
}

}  // namespace

Canvas land_mask(const MapSection& section) {
    const Field f = land_field(section);
    Canvas mask(W, H, 0);
    for (int y = MAP_TOP; y < MAP_BOTTOM; ++y)
        for (int x = MAP_LEFT; x < MAP_RIGHT; ++x)
            if (f[size_t(y * W + x)] > 0.5f) mask.set(x, y, 1);
    return mask;
}

Canvas section_picture(const MapSection& section) {
    const Canvas mask = land_mask(section);
    const std::vector<int> d = coast_distance(mask);
    Canvas c(W, H, 0);
    for (int y = MAP_TOP; y < MAP_BOTTOM; ++y)
        for (int x = MAP_LEFT; x < MAP_RIGHT; ++x) {
            const int dist = d[size_t(y * W + x)];
            // Sea stays 0, the value that lets the sea texture show.
            if (dist <= 0) continue;
            // Inland heights rise with the distance from the coast; the noise
            // keeps the bands from following it too closely.
            const float h =
                float(dist) + 5 * value_noise(float(x), float(y), 7, section.section + 7);
            // The first two bands test dist itself, which keeps the coast line unbroken; the rest
            // test h, up to 5 off. At dist 10, h runs from 5 to 15, so the pixel may be lowland,
            // grass or forest, and this second noise field picks between the last two.
            const float wood = value_noise(float(x), float(y), 6, section.section + 90);
            uint8_t col;
            if (dist == 1)
                col = colour::COAST_LINE;
            else if (dist <= 3)
                col = colour::SHORE;
            else if (h < 9)
                col = colour::LOWLAND;
            else if (h < 17)
                col = wood > 0.35f ? colour::FOREST : colour::GRASS;
            else if (h < 24)
                col = colour::HILLS;
            else if (h < 36)
                col = colour::MOUNTAIN;
            else
                col = colour::SNOW;
            c.set(x, y, col);
        }
    for (const MapSquare& q : section.squares) {
        if (q.node < 50)
            draw_port_mark(c, q.x, q.y);
        else
            draw_waypoint_mark(c, q.x, q.y);
    }
    return c;
}

Canvas sea_texture() {
    // Diagonal swell of period 16 across and 32 down, so that the game's
    // tiling (bands of 16 rows shifted 8 columns against each other) meets
    // without seams; a gentle wobble keeps the crests from looking ruled.
    Canvas t(W, 16, 0);
    for (int y = 0; y < 16; ++y) {
        // One full sine over the 16 rows, so row 16 would repeat row 0; rounding gives whole steps
        // from -2 to 2.
        const int wobble = int(std::lround(1.5 * std::sin(2 * std::numbers::pi * y / 16.0)));
        for (int x = 0; x < W; ++x) {
            // Two columns make one phase and eight phases one swell. In row 0, x 4 gives 320 / 2 =
            // 160, phase 0, and x 20 gives 168, phase 0 again. Sixteen rows add 8 through y / 2,
            // just like 8 columns, which is the shift between the bands.
            const int phase = ((x + 316 + y / 2) / 2 + wobble) & 7;  // x - 4, kept positive
            t.set(x, y, uint8_t(colour::WATER + phase));
        }
    }
    return t;
}

}  // namespace sampledata
