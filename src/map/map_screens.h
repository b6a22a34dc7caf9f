// The world map and its overlays: port menu, fleet list, route planning.
#pragma once

#include <cstdint>

struct Game;

// Builds the picture of the current section and shows it (the route-planning
// screen stays current when it is).
void enter_map_screen(Game& g);
// Shows the picture built last again, without rebuilding it.
void redraw_map_screen(Game& g);
void handle_map_screen(Game& g);
void handle_route_planning_screen(Game& g);
void handle_port_menu_screen(Game& g);
void enter_fleet_list_screen(Game& g);
void handle_fleet_list_screen(Game& g);
// The section (2, 4, 6 or 8) whose squares hold port p's (1 to 40); 6 when none does.
uint16_t find_map_view_of_port(Game& g, uint16_t port);

// The port menu and the port information view of the current port.
void open_port_menu(Game& g);
void show_port_info_screen(Game& g);
// The fleet list's ship id (0x11E + i) asks to set sail.
void check_departure(Game& g, uint16_t id);
// Sets the planned ship sail for port p (1 to 40) of its route; its own port
// leaves the planning without sailing.
void start_voyage(Game& g, uint8_t port);
