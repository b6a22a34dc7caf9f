// The small pictures the map screens lay over the map: office flags, fleet
// marks, sea waypoint marks, route markers and the two decorations. The
// animated ones go straight onto the draw page with a repair rectangle each;
// everything is clipped to the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/ui_vars.h"

struct Game;

void draw_office_flags(Game& g);
void draw_office_flags_static(Game& g);
void draw_fleet_marks(Game& g);
void draw_sea_marks(Game& g);
void draw_sea_mark(Game& g, const HotspotEntry& square);
void draw_route_markers(Game& g);
void draw_route_marker(Game& g, const HotspotEntry& square);
void animate_map_decoration_a(Game& g);
void animate_map_decoration_b(Game& g);

// The marker sprites, decoded from the resident packed file into bank_area.
// A bank that lacks one of the sprites the game draws ends the program.
void decode_marker_bank(Game& g);
struct MarkerSprite {
    uint16_t width = 0, height = 0;
    std::span<const uint8_t> pixels;  // row by row
};
// Sprite n of the bank in bank_area, when it lies within the bank.
std::optional<MarkerSprite> marker_sprite(const Game& g, uint16_t n);
// Sprite n into back_buffer at (x, y), colour 0 transparent, clipped.
void draw_marker_sprite(Game& g, uint16_t n, int x, int y);

// The square with this id in the current hotspot table, or nullptr.
const HotspotEntry* find_current_square(const Game& g, uint16_t id);
