// The picture scaled into the window's own pixels.
#include "hosts/window_picture.h"

#include <cstring>

namespace {

// Fits a 4:3 box into a window, converts positions between window pixels and the 320 x 240 units
// of that box, and stretches the 320 x 200 indices over it. The 200 rows therefore cover 240 units
// of height.
constexpr int SRC_W = 320, SRC_H = 200;
constexpr int UNITS_W = 320, UNITS_H = 240;

int floor_div(int a, int b) {
    // Rounds down for positive b, where plain division goes towards zero: -1 over 960 gives -1, so
    // a point just left of the picture is not unit 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

Letterbox letterbox_for(int w, int h) {
    Letterbox b;
    if (w <= 0 || h <= 0) return b;
    // Height is the limit: 1000 x 600 gives an 800 x 600 box at x = 100.
    if (int64_t(w) * 3 >= int64_t(h) * 4) {
        b.h = h;
        b.w = int(int64_t(h) * 4 / 3);
    } else {
        b.w = w;
        b.h = int(int64_t(w) * 3 / 4);
    }
    b.x = (w - b.w) / 2;
    b.y = (h - b.h) / 2;
    return b;
}

void window_to_picture_units(const Letterbox& box, int x, int y, int& ux, int& uy) {
    ux = box.w > 0 ? floor_div((x - box.x) * UNITS_W, box.w) : 0;
    uy = box.h > 0 ? floor_div((y - box.y) * UNITS_H, box.h) : 0;
}

void picture_units_to_window(const Letterbox& box, float ux, float uy, int& x, int& y) {
    x = box.x + int((ux + 0.5f) * float(box.w) / UNITS_W);
    y = box.y + int((uy + 0.5f) * float(box.h) / UNITS_H);
}

void PictureScaler::draw(const uint8_t* indices, const uint32_t palette[256], uint32_t* dst, int pitch,
                         const Letterbox& box) {
    if (box.w <= 0 || box.h <= 0) return;
    if (box.w != w_ || box.h != h_) {
        w_ = box.w;
        h_ = box.h;
        column_.resize(size_t(w_));
        row_.resize(size_t(h_));
        for (int x = 0; x < w_; ++x) column_[size_t(x)] = uint16_t(int64_t(x) * SRC_W / w_);
        for (int y = 0; y < h_; ++y) row_[size_t(y)] = uint8_t(int64_t(y) * SRC_H / h_);
    }
    const uint32_t* last = nullptr;
    int last_row = -1;
    for (int y = 0; y < h_; ++y, dst += pitch) {
        // last_row starts at -1, so the first row is always looked up and last is set before any
        // copy.
        if (row_[size_t(y)] == last_row) {
            std::memcpy(dst, last, size_t(w_) * sizeof *dst);
            continue;
        }
        last_row = row_[size_t(y)];
        const uint8_t* src = indices + last_row * SRC_W;
        for (int x = 0; x < w_; ++x) dst[x] = palette[src[column_[size_t(x)]]];
        last = dst;
    }
}
