// Settling a crew that will not sail on, and clearing a ship's crew.
#pragma once

struct Game;
struct ShipRecord;

void settle_crew(Game& g, ShipRecord& ship);
