// Pieces of interface art shared by the map frame, the interface pictures
// and the marker sprites: raised and sunken panels, small ships, flags and
// the icons of the map's buttons.
#pragma once

#include "canvas.h"

namespace sampledata {

// A panel with a light top-left edge and a dark bottom-right edge (raised),
// or the other way round (sunken).
void raised_panel(Canvas& c, int x, int y, int w, int h, uint8_t face);
void sunken_panel(Canvas& c, int x, int y, int w, int h, uint8_t face);
// A two-pixel brass frame around a rectangle (drawn inside it).
void brass_frame(Canvas& c, int x, int y, int w, int h);

// A small sailing ship, about 20 x 16 with its hull's bottom at y + 15.
void draw_sailing_ship(Canvas& c, int x, int y);
// A steamer of the same size.
void draw_steamer(Canvas& c, int x, int y);

// The map's four buttons: bank, best voyages, balance book, options.
enum class MapButton { bank, records, balance, options };
constexpr int MAP_BUTTON_W = 22, MAP_BUTTON_H = 23;
// The button as the frame shows it (22 x 23, its drop shadow included).
Canvas map_button(MapButton which);
// Its pressed look: 20 x 23 (the button's width rounded down to a multiple
// of 4, so that the game's repair of the button covers it).
Canvas map_button_pressed(MapButton which);

// An office flag waving, frame 0-3, 16 x 11 with 0 around it.
Canvas office_flag(int frame);

}  // namespace sampledata
