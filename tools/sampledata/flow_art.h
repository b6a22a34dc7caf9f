// The pictures of the game's first minutes: the logo package QLOGO.PAC, the
// intro's picture bank INTRO.PAC and the start menu's background START.PAC.
#pragma once

#include "canvas.h"
#include "data_dir.h"

namespace sampledata {

void write_flow_art(DataDir& dir);
// VST.PAC, VERANI.PAC, VERSI.PAC, OPT.PAC and OPTANI.PAC (flow_art_rooms.cpp).
void write_auction_and_options_art(DataDir& dir);

// The files one by one (flow_art_logo.cpp, flow_art_intro.cpp, flow_art.cpp).
Bytes logo_package();        // decoded, before packing
Bytes intro_picture_bank();  // as the file holds it
Bytes start_menu_picture();  // the 320 x 200 screen picture, before packing

// The start menu's panel: its pages draw their texts inside it (the inner
// frame lies 3 pixels within its edge).
constexpr int PANEL_LEFT = 25, PANEL_TOP = 58, PANEL_WIDTH = 270, PANEL_HEIGHT = 100;

// Text in font 1, every pixel drawn as a scale x scale block, centred on cx.
void big_text(Canvas& c, int cx, int y, std::string_view s, int scale, uint8_t body, uint8_t outline);

}  // namespace sampledata
