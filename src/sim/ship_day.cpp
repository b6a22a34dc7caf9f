// One day of a player's ships: timed states, the day at sea, arrivals, crews
// recovering in port, spoiling cargo, age and voyage time.
#include "sim/ship_day.h"

#include <algorithm>
#include <cstring>

#include "game.h"
#include "ships/yard_handover.h"
#include "sim/turns.h"
#include "state/image.h"
#include "ui/context.h"
#include "ui/format.h"

namespace {

constexpr uint16_t WAGES_OWED_LIMIT = 0xFFFF;
constexpr uint8_t ATTACK_HULL_CAP = 93;
constexpr uint8_t ATTACK_RIGGING_CAP = 85;

// Clearing the whole record, as sinking does, also frees the slot, because its name then starts
// with two zeros.
bool slot_in_use(const ShipRecord& ship) { return ship.ship_name[0] != 0 || ship.ship_name[1] != 0; }

// A negative location holds the port a ship is bound for, or the one whose yard it lies in; the
// positive number means it is in port.
uint16_t port_of(const ShipRecord& ship) { return uint16_t(ship.location < 0 ? -ship.location : ship.location); }

void make_current(Game& g, const ShipRecord& ship) {
    g.state.current_ship = image_offset_of(g.state.image, &ship);
}

void show_film(Game& g, uint16_t film) {
    g.sim.calls->play_film_message(g, film);
    g.sim.calls->enter_map_screen(g);
}

// The yard of a port, or nullptr when the port has none.
ShipyardRecord* yard_of_port(Game& g, uint16_t port) {
    if (port < 1 || port > PORT_COUNT) return nullptr;
    const uint16_t yard = port_record(g.state.image, port).port_flags & PORT_YARD_MASK;
    if (yard < 1 || yard > SHIPYARD_COUNT) return nullptr;
    return &shipyard_record(g.state.image, yard);
}

void finish_dock_job(Game& g, uint16_t port) {
    if (ShipyardRecord* yard = yard_of_port(g, port); yard && yard->dock_jobs != 0) --yard->dock_jobs;
}

// The sign must be turned before the event and the yard lookup, which both need the plain port
// number. A ship already in port is left alone, so its yard's job count does not drop.
void leave_yard(Game& g, PlayerRecord& player, ShipRecord& ship) {
    if (ship.location >= 0) return;
    ship.location = int16_t(-ship.location);
    const uint16_t port = uint16_t(ship.location);
    register_player_event(g, DOCK_EVENT_TIME, port, player);
    finish_dock_job(g, port);
}

void clear_holds(ShipRecord& ship) {
    for (int h = 0; h < CARGO_HOLDS; ++h)
        ship.cargo_goods[h] = ship.cargo_prices[h] = ship.cargo_quantities[h] = ship.cargo_perish[h] = 0;
}

bool has_cargo(const ShipRecord& ship) {
    return std::any_of(std::begin(ship.cargo_goods), std::end(ship.cargo_goods), [](uint16_t g) { return g != 0; });
}

// Takes `amount` from the purse; what it cannot pay is owed to the crew.
void charge_purse(ShipRecord& ship, uint32_t amount) {
    // A purse of 300 charged 500 ends at 0 with 200 added to the wages owed. The 64-bit difference
    // keeps large amounts from wrapping.
    const int64_t left = int64_t(ship.purse) - amount;
    if (left >= 0) {
        ship.purse = int32_t(left);
        return;
    }
    ship.purse = 0;
    ship.wages_owed = uint16_t(std::min<int64_t>(int64_t(ship.wages_owed) - left, WAGES_OWED_LIMIT));
}

// Only a cap's room is added; damage already beyond it stays.
uint8_t add_capped(uint8_t value, int add, uint8_t cap) {
    // With a cap of 93, adding 37 to 80 gives 93, while a value of 95 stays 95.
    return std::max<uint8_t>(value, uint8_t(std::min<int>(value + add, cap)));
}

// At status 4 and above one bit decides, so half the draws bring an attack; below that both low
// bits must be set, a quarter of them. Hull damage goes into the wear, since arrive_in_port
// overwrites the ship's own hull value from it, while rigging damage goes straight to the ship.
void run_arrival_risks(Game& g, ShipRecord& ship, VoyageWear& wear, uint16_t port) {
    const uint16_t status = port_record(g.state.image, port).port_status;
    if (status == 1) return;
    const uint16_t r = g.sim.calls->get_clock_random(g);
    const SimCalls& calls = *g.sim.calls;
    if (status >= 4) {
        if (r & 2) return;
        calls.play_film_message(g, ATTACK_FILM);
        calls.play_film_message(g, ATTACK_FIGHT_FILM);
        calls.enter_map_screen(g);
        ship.purse = 0;
        clear_holds(ship);
        wear.hull = add_capped(wear.hull, 37, ATTACK_HULL_CAP);
        ship.rigging_damage = add_capped(ship.rigging_damage, 62, ATTACK_RIGGING_CAP);
        return;
    }
    if ((r & 3) != 3) return;
    make_current(g, ship);
    if (status == 3 && has_cargo(ship)) {
        clear_holds(ship);
        calls.play_film_message(g, CARGO_SEIZED_FILM);
    } else {
        ship.purse = 0;
        calls.play_film_message(g, CASH_SEIZED_FILM);
    }
    calls.enter_map_screen(g);
}

// The ship's timed state; false when the ship is done for the day.
enum class Timed { Sail, InPort, Done };
// Sail hands back the ticks left for sailing, InPort leaves the ship to recover_crew, and Done
// skips everything else that day. A timer of 50 running out leaves the day less 50 ticks.
Timed run_timed_state(Game& g, PlayerRecord& player, ShipRecord& ship, uint16_t& ticks) {
    ticks = TICKS_PER_DAY;
    if (ship.state_timer == 0) return Timed::Sail;
    // Counted unsigned: the longest building times lie above 32,767 ticks.
    if (ship.state_timer > TICKS_PER_DAY) {
        ship.state_timer = uint16_t(ship.state_timer - TICKS_PER_DAY);
        return Timed::InPort;
    }
    ticks = uint16_t(TICKS_PER_DAY - ship.state_timer);
    ship.state_timer = 0;
    const uint8_t state = ship.ship_state;
    ship.ship_state = SHIP_IN_SERVICE;
    if (state == SHIP_IN_REPAIR) {
        leave_yard(g, player, ship);
        return Timed::InPort;
    }
    if (state != SHIP_UNPAID && state != SHIP_BUILDING) return Timed::Sail;
    const uint16_t price = ship_type_record(g.state.image, ship.ship_type).type_price;
    // For these states the ship's value is measured against the type's price: reaching it releases
    // the ship, and otherwise each payment week takes a sixteenth. With a price of 16,000 and a
    // value of 2,500 that nothing raises, two weeks bring it to 500 and the third hands the ship
    // over.
    if (ship.ship_value >= price) {
        leave_yard(g, player, ship);
        return Timed::InPort;
    }
    // The state was already set to in service above, so an unpaid ship has to be put back.
    ship.ship_state = SHIP_UNPAID;
    ship.state_timer = PAYMENT_WEEK_TICKS;
    if (ship.ship_value < price / 16) {
        // The port is read before the handover, so closing the dock job does not depend on what
        // the handover leaves in the record.
        const uint16_t port = port_of(ship);
        ship.ship_value = price;
        hand_ship_to_yard(g, ship);
        finish_dock_job(g, port);
        return Timed::Done;
    }
    ship.ship_value = uint16_t(ship.ship_value - price / 16);
    return Timed::InPort;
}

}  // namespace

// Negative fitness is a countdown in days: -3 reaches 0 on the third day and becomes 100 at once.
// Positive fitness gains 10 a day, as in 85, 95, 100. At exactly 0 or 100 nothing happens, so the
// event is raised once, on the day the crew is ready.
void recover_crew(Game& g, PlayerRecord& player, ShipRecord& ship) {
    const int fitness = ship.crew_fitness;
    if (fitness < 0) {
        ship.crew_fitness = int8_t(fitness + 1);
        if (ship.crew_fitness == 0) {
            ship.crew_fitness = 100;
            // A crew gathered in a yard is reported at the yard's port.
            register_player_event(g, DOCK_EVENT_TIME, port_of(ship), player);
        }
    } else if (fitness > 0 && fitness < 100) {
        if (fitness + 10 < 100) {
            ship.crew_fitness = int8_t(fitness + 10);
        } else {
            ship.crew_fitness = 100;
            if (ship.location >= 0) register_player_event(g, DOCK_EVENT_TIME, uint16_t(ship.location), player);
        }
    }
}

// The order matters. Risks come first, so a stolen purse turns the wages into debt. The part of
// the day spent at sea is then added, because wages, board and the record check all use the full
// voyage time, which is cleared only after them.
void arrive_in_port(Game& g, PlayerRecord& player, ShipRecord& ship, const VoyageWear& arrived_wear,
                    uint16_t ticks_left) {
    VoyageWear wear = arrived_wear;
    ship.location = int16_t(-ship.location);
    const uint16_t port = uint16_t(ship.location);
    run_arrival_risks(g, ship, wear, port);

    const uint16_t time_of_day = uint16_t(TICKS_PER_DAY - ticks_left);
    ship.voyage_ticks = uint16_t(std::min<uint32_t>(uint32_t(ship.voyage_ticks) + time_of_day, 0xFFFF));
    register_player_event(g, time_of_day, port, player);

    // Wide quotient: the largest crews on long voyages pass 16 bits.
    ship.wages_owed = 0;
    const uint16_t crew_size = ship_type_record(g.state.image, ship.ship_type).crew_size;
    // A crew of 40 at wage level 100 costs 4,000 for a voyage of one MONTH_TICKS.
    const uint32_t wages = uint32_t(uint64_t(crew_size) * ship.wage_level * ship.voyage_ticks / MONTH_TICKS);
    player.wages_paid = int32_t(uint32_t(player.wages_paid) + wages);
    charge_purse(ship, wages);

    if (ship.passenger_contract != 0) {
        const ContractRecord* contract = find_contract_record(g.state.image, ship.passenger_contract);
        if (contract && contract->kind >= PASSENGER_KIND) {
            // The number aboard is kept before it is cleared, so board is also charged at the
            // destination. At any other port the passengers stay aboard. Twelve of them over 3,222
            // ticks cost 10 * 24 = 240.
            const uint32_t aboard = ship.passengers_aboard;
            if (port == contract->destination) {
                ship.passenger_contract = 0;
                ship.passengers_aboard = 0;
            }
            charge_purse(ship, 10 * (aboard * ship.voyage_ticks / BOARD_TICKS));
        }
    }

    if (g.sim.calls->check_voyage_record(g, ship, player) != 0) g.sim.calls->enter_map_screen(g);
    ship.voyage_ticks = 0;
    ship.fouling = std::min<uint8_t>(wear.fouling, 100);
    ship.hull_damage = std::min<uint8_t>(wear.hull, 100);
    ship.crew_fitness = int8_t(wear.fitness);
}

bool perish_cargo(Game& g, ShipRecord& ship) {
    for (int h = 0; h < CARGO_HOLDS; ++h) {
        const uint16_t left = ship.cargo_perish[h];
        // A counter of 0 or one with the top bit set does not run, so those goods keep. A counter
        // of 1 spoils today.
        if (left == 0 || left > 0x7FFF) continue;
        ship.cargo_perish[h] = uint16_t(left - 1);
        if (ship.cargo_perish[h] != 0) continue;
        // The message's item and quantity are filled in before the hold is emptied, as both are
        // read from it.
        current_item(g) = ship.cargo_goods[h];
        format_number16(ship.cargo_quantities[h], g.ui.text_arg_j);
        ship.cargo_goods[h] = ship.cargo_prices[h] = ship.cargo_quantities[h] = 0;
        make_current(g, ship);
        show_film(g, CARGO_SPOILED_FILM);
    }
    ++ship.age_days;
    // The time also runs on for ships in port, and it stays at 0xFFFF instead of wrapping to a
    // short voyage.
    const uint32_t ticks = uint32_t(ship.voyage_ticks) + TICKS_PER_DAY;
    if (ticks <= 0xFFFF) {
        ship.voyage_ticks = uint16_t(ticks);
        return true;
    }
    ship.voyage_ticks = 0xFFFF;
    // Only a ship under way is lost; one building or in the dock waits on.
    if (ship.location >= 0 || ship.ship_state != SHIP_IN_SERVICE) return true;
    make_current(g, ship);
    show_film(g, SHIP_LOST_FILM);
    ship = ShipRecord{};
    return false;
}

// The event time is reset once for all the player's ships, so that their events of this day
// compete with each other and not with yesterday's. Ships that sank or went back to a yard skip
// the cargo and age step.
void simulate_ships_day(Game& g, PlayerRecord& player) {
    player.event_time = NO_EVENT_TIME;
    for (ShipRecord& ship : player.ships) {
        if (!slot_in_use(ship)) continue;
        uint16_t ticks = 0;
        const Timed timed = run_timed_state(g, player, ship, ticks);
        if (timed == Timed::Done) continue;
        if (timed == Timed::Sail && ship.location < 0) {
            VoyageWear wear;
            const SailResult sailed = sail_ship(g, player, ship, ticks, wear);
            if (sailed.outcome == SeaDay::Sank) continue;
            if (sailed.outcome == SeaDay::Arrived) arrive_in_port(g, player, ship, wear, sailed.ticks_left);
        } else {
            // This also takes ships in port without a running timer, which run_timed_state reports
            // as Sail.
            recover_crew(g, player, ship);
        }
        perish_cargo(g, ship);
    }
}
