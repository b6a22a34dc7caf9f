// The 320 x 200 picture in a window of any size: shown at 4:3 as a monitor
// showed it, as large as the window allows, centred with black borders.
#pragma once

#include <cstdint>
#include <vector>

struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0;  // the picture's place in the window, in pixels
};

// The largest 4:3 area that fits a window of w x h pixels, centred.
Letterbox letterbox_for(int w, int h);

// A window position as the 320 x 240 units of the 4:3 picture (outside the
// picture the units run on past its edges).
void window_to_picture_units(const Letterbox& box, int x, int y, int& ux, int& uy);
// The window pixel at the middle of picture unit (ux, uy).
void picture_units_to_window(const Letterbox& box, float ux, float uy, int& x, int& y);

// Nearest-pixel scaling of the picture's colour indices through a 32-bit
// palette into the box's rows. Rows and columns that repeat a source row or
// column are copied, not looked up again.
class PictureScaler {
  public:
    // dst points at the box's top-left pixel; pitch is in pixels.
    void draw(const uint8_t* indices, const uint32_t palette[256], uint32_t* dst, int pitch,
              const Letterbox& box);

  private:
    int w_ = -1, h_ = -1;
    std::vector<uint16_t> column_;  // source column of each box column
    std::vector<uint8_t> row_;      // source row of each box row
};
