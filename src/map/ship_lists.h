// Lists of the current player's ships, published as texts 0x11E + i so that
// menus can offer them (item 0x11E + i is entry i of ship_list).
#pragma once

struct Game;

void list_ships_in_port(Game& g);
void list_ships_building_here(Game& g);
void publish_ship_names(Game& g);
