// A ship that its yard takes: into the yard's used-ship list, its slot freed.
#pragma once

struct Game;
struct ShipRecord;

void hand_ship_to_yard(Game& g, ShipRecord& ship);
