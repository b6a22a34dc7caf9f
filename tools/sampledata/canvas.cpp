/*
 * Draws shapes, copied pictures and text into a byte buffer, one byte per pixel. Nearly all
 * drawing ends in set or fill, which clip to the picture, so the shapes above them can compute
 * coordinates without bounds checks of their own. Reads go through at, which is clipped too.
 * Centred text is measured by text_width first and then drawn by text, so those two must step
 * through a string alike.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "font.h"

namespace sampledata {

Canvas::Canvas(int width, int height, uint8_t colour)
    : width_(width), height_(height), pixels_(size_t(std::max(0, width * height)), colour) {
    // The pixels are sized before this test runs, so the max in the initialiser keeps a size like
    // -2 x 3 from turning into a huge size_t.
    if (width < 0 || height < 0) throw std::invalid_argument("negative canvas size");
}

uint8_t Canvas::at(int x, int y) const {
    // Outside reads give colour 0, which a blit with skip_zero then treats as transparent.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[size_t(y * width_ + x)];
}

void Canvas::set(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y * width_ + x)] = colour;
}

void Canvas::fill(int x, int y, int w, int h, uint8_t colour) {
    const int x0 = std::max(x, 0), x1 = std::min(x + w, width_);
    const int y0 = std::max(y, 0), y1 = std::min(y + h, height_);
    // Without this, x = 330, w = 10 on a 320 wide canvas would hand std::fill a range from 330
    // back to 320. Rows need no such test, as their loop just doesn't run.
    if (x0 >= x1) return;  // wholly left or right of the canvas
    for (int yy = y0; yy < y1; ++yy)
        std::fill(pixels_.begin() + yy * width_ + x0, pixels_.begin() + yy * width_ + x1, colour);
}

void Canvas::frame(int x, int y, int w, int h, uint8_t colour, int thickness) {
    fill(x, y, w, thickness, colour);
    fill(x, y + h - thickness, w, thickness, colour);
    fill(x, y, thickness, h, colour);
    fill(x + w - thickness, y, thickness, h, colour);
}

void Canvas::line(int x0, int y0, int x1, int y1, uint8_t colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before either step, so one pass can move diagonally: (0,0)
        // to (2,1) sets (0,0), (1,1), (2,1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::disc(int cx, int cy, int radius, uint8_t colour) {
    ellipse(cx, cy, radius, radius, colour);
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, uint8_t colour) {
    if (rx < 0 || ry < 0) return;
    const long long rx2 = (long long)rx * rx, ry2 = (long long)ry * ry;
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx)
            if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2 + (rx2 + ry2) / 4)
                set(cx + dx, cy + dy, colour);
}

void Canvas::polygon(std::span<const Point> corners, uint8_t colour) {
    if (corners.size() < 3) return;
    std::vector<double> crossings;
    for (int y = 0; y < height_; ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point a = corners[i], b = corners[(i + 1) % corners.size()];
            // Skips edges that don't cross this row's centre line, horizontal ones included, so
            // the division below never meets a zero height.
            if ((a.y <= yc) == (b.y <= yc)) continue;
            crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Crossings 2.3 and 5.5 fill pixels 2 to 4; a centre exactly on the right edge is left
            // to the neighbouring shape.
            const int x0 = int(std::ceil(crossings[i] - 0.5));
            const int x1 = int(std::ceil(crossings[i + 1] - 0.5));
            fill(x0, y, x1 - x0, 1, colour);
        }
    }
}

void Canvas::recolour(int x, int y, int w, int h, uint8_t from, uint8_t to) {
    for (int yy = std::max(y, 0); yy < std::min(y + h, height_); ++yy)
        for (int xx = std::max(x, 0); xx < std::min(x + w, width_); ++xx)
            if (at(xx, yy) == from) set(xx, yy, to);
}

void Canvas::blit(const Canvas& src, int x, int y, bool skip_zero) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) {
            const uint8_t c = src.at(sx, sy);
            if (skip_zero && c == 0) continue;
            set(x + sx, y + sy, c);
        }
}

// Parts beyond the source come out as colour 0; a negative size throws in the constructor.
Canvas Canvas::crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) out.set(xx, yy, at(x + xx, y + yy));
    return out;
}

int Canvas::text(int x, int y, std::string_view s, const Font& font, uint8_t body,
                 uint8_t outline) {
    for (const char ch : s) {
        if (ch == ' ') {
            x += SPACE_ADVANCE;
            continue;
        }
        const int record = glyph_record(uint8_t(ch));
        if (record == 0) continue;
        const Glyph& g = font.glyphs[size_t(record)];
        for (int gy = 0; gy < GLYPH_HEIGHT; ++gy)
            for (int gx = 0; gx < GLYPH_WIDTH; ++gx) {
                const uint8_t p = g.at(gx, gy);
                if (p == 0) continue;
                set(x + gx, y + gy, p == FONT_BODY ? body : p == FONT_OUTLINE ? outline : p);
            }
        x += g.advance;
    }
    return x;
}

int Canvas::text_centred(int centre_x, int y, std::string_view s, const Font& font, uint8_t body,
                         uint8_t outline) {
    return text(centre_x - text_width(s, font) / 2, y, s, font, body, outline);
}

// Must add the same advances as text, or centred lines shift.
int text_width(std::string_view s, const Font& font) {
    int w = 0;
    for (const char ch : s) {
        if (ch == ' ') {
            w += SPACE_ADVANCE;
            continue;
        }
        const int record = glyph_record(uint8_t(ch));
        if (record != 0) w += font.glyphs[size_t(record)].advance;
    }
    return w;
}

}  // namespace sampledata
