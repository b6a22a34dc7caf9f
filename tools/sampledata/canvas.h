// A small drawing kit for the sample art: an 8-bit picture (one palette
// index per pixel, row after row) with filled shapes, frames, lines and text
// in the game's own fonts. Everything outside the picture is clipped.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "encoder.h"

namespace sampledata {

struct Font;

struct Point {
    int x, y;
};

class Canvas {
  public:
    Canvas(int width, int height, uint8_t colour = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    const Bytes& pixels() const { return pixels_; }
    uint8_t at(int x, int y) const;
    void set(int x, int y, uint8_t colour);

    void fill(int x, int y, int w, int h, uint8_t colour);
    // A frame `thickness` pixels wide inside the rectangle.
    void frame(int x, int y, int w, int h, uint8_t colour, int thickness = 1);
    void line(int x0, int y0, int x1, int y1, uint8_t colour);
    void disc(int cx, int cy, int radius, uint8_t colour);
    void ellipse(int cx, int cy, int rx, int ry, uint8_t colour);
    // Fills the polygon by the even-odd rule, sampling pixel centres.
    void polygon(std::span<const Point> corners, uint8_t colour);
    // Replaces every pixel of colour `from` inside the rectangle.
    void recolour(int x, int y, int w, int h, uint8_t from, uint8_t to);

    // Copies `src` to (x, y); with `skip_zero` its pixels of colour 0 are not copied.
    void blit(const Canvas& src, int x, int y, bool skip_zero = false);
    Canvas crop(int x, int y, int w, int h) const;

    // Draws text in one of our fonts as the game's text drawer does: body
    // pixels in `body`, outline pixels in `outline`, the font's fixed
    // colours as they are; a space advances 4 pixels; unmapped bytes are
    // skipped. Returns the x after the last glyph.
    int text(int x, int y, std::string_view s, const Font& font, uint8_t body, uint8_t outline);
    // The same, centred on `centre_x`.
    int text_centred(int centre_x, int y, std::string_view s, const Font& font, uint8_t body,
                     uint8_t outline);

  private:
    int width_, height_;
    Bytes pixels_;
};

// Width in pixels of a line of text in a font (spaces 4 pixels).
int text_width(std::string_view s, const Font& font);

}  // namespace sampledata
