#include "sim/crew.h"

#include "game.h"
#include "map/map_screens.h"
#include "ships/ship_screens.h"
#include "ui/films.h"

namespace {

constexpr uint16_t CREW_GONE_FILM = 0xA4;
constexpr uint16_t CREW_PAID_OFF_FILM = 0x86;
constexpr uint16_t CREW_STAYS_FILM = 0xC2;

bool carries_cargo(const ShipRecord& ship) {
    for (uint16_t goods : ship.cargo_goods)
        if (goods != 0) return true;
    return false;
}

// The crew has left: silent on the status screen, a film and the map elsewhere.
void crew_left(Game& g, uint16_t film) {
    if (g.core.current_screen == SCREEN_SHIP_STATUS) return;
    play_film_message(g, film);
    enter_map_screen(g);
}

}  // namespace

void dismiss_crew(Game& g, ShipRecord& ship) {
    ship.wages_owed = 0;
    ship.crew_fitness = 0;
    ship.wage_level = 0;
    ship.crew_experience = 0;
    ship.pace_setting = 0;
    g.ships.edited_wage = 0;
    g.ships.edited_pace = 0;
}

void settle_crew(Game& g, ShipRecord& ship) {
    const int32_t owed = ship.wages_owed;
    if (owed == 0) {
        dismiss_crew(g, ship);
        crew_left(g, CREW_GONE_FILM);
    } else if (ship.purse - owed >= 0) {
        ship.purse -= owed;
        dismiss_crew(g, ship);
        crew_left(g, CREW_PAID_OFF_FILM);
    } else if (carries_cargo(ship)) {
        // The crew keeps the ship and its claim until the cargo is sold.
        play_film_message(g, CREW_STAYS_FILM);
        if (g.core.current_screen == SCREEN_SHIP_STATUS)
            enter_ship_status_screen(g);
        else
            enter_map_screen(g);
    } else {
        dismiss_crew(g, ship);
        ship.purse = 0;  // the crew takes what there is
        crew_left(g, CREW_GONE_FILM);
    }
}
