// Settling a crew that will not sail on, and clearing a ship's crew.
#pragma once

struct Game;
struct ShipRecord;

// Pays off what the ship owes its crew and dismisses it, or keeps the crew
// aboard when the purse falls short and there is cargo. Away from the ship
// status screen it ends with a film and the map; on that screen only the
// kept-crew case shows a film (and enters the screen again).
void settle_crew(Game& g, ShipRecord& ship);
// No crew: wages, fitness, wage level, experience and pace all 0, and so are
// the status screen's edited wage and pace.
void dismiss_crew(Game& g, ShipRecord& ship);
