// The ship screens: shipyard, repair yard, catalogues and ship status.
#pragma once

#include <cstdint>

struct Game;

void enter_ship_status_screen(Game& g);
void handle_ship_status_screen(Game& g);

// The shipyard lobby of current_yard (or the sub-screen return_screen names).
void enter_shipyard_screen(Game& g);
void handle_shipyard_screen(Game& g);

void enter_repair_yard_screen(Game& g);
void handle_repair_yard_screen(Game& g);
// Lists the ships lying in the port as choice_menu; returns how many there
// are (the offset of the last one in `last`, 0 when there is none).
uint16_t build_ships_in_port_menu(Game& g, uint16_t& last);

// The new-build (9) or the used-ship catalogue (0x11).
void enter_catalogue_screen(Game& g, uint16_t screen);
void handle_new_build_screen(Game& g);
void handle_used_ships_screen(Game& g);
// Composes page `picture` (1 to 16 a ship type, 17 the naming page) in unpack_scratch.
void compose_catalogue_page(Game& g, uint16_t picture);
// The data sheet of `type` into the page (text_target_segment set by the caller).
void draw_ship_type_sheet(Game& g, uint16_t type);

// The page turns: compose the page, then uncover it forwards or backwards.
void turn_catalogue_page(Game& g, uint16_t picture);
void turn_catalogue_page_back(Game& g, uint16_t picture);
