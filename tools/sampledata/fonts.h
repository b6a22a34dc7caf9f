// Our three fonts, as ZEICH.PAC holds them: 0 the market panel's, 1 the
// default, 2 the map status line's.
#pragma once

#include <array>

#include "colours.h"
#include "font.h"

namespace sampledata {

const std::array<Font, 3>& game_fonts();
// Font 1, for labels drawn into the pictures.
const Font& default_font();

}  // namespace sampledata
