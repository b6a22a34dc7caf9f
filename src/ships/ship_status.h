// The ship status screen's drawing steps, shared by its screen and its pages.
#pragma once

#include <cstdint>

struct Game;
struct ShipRecord;

// The ship shown (current_ship).
ShipRecord& status_ship(Game& g);

// The header (pictures, name, place line), then the page status_page names.
void redraw_ship_status(Game& g);
// The pictures of the ship, its name and the line that says where it is.
void draw_ship_status_header(Game& g);
// Each page fills the panel, draws its lines into back_buffer, installs its
// hotspot table and asks for a full redraw.
void draw_ship_status_page_1(Game& g);
void draw_ship_status_page_2(Game& g);
void draw_ship_status_page_3(Game& g);
// Pace, option, wage bill, face and knob of the crew page, from the edited values.
void draw_crew_settings(Game& g);
// The edited wage and pace into the ship shown.
void store_crew_settings(Game& g);
// A bar 5 rows high at `position` (y x 320 + x): red below 10 pixels, amber
// below 25, else green; 0 pixels draw nothing.
void draw_level_bar(Game& g, uint16_t length, uint16_t position);
