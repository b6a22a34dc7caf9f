/*
 * Applies a player's losses for one day and decides whether he stays in the game. The day loop
 * calls the three public checks in order for each player still in it: spoiling, raids, then
 * company value and year end. Both ways out, too little worth or too much unpaid tax, go through
 * put_player_out, which also stops the day loop. An office slot whose port is 0 counts as free and
 * is passed over.
 */
#include "sim/daily_checks.h"

#include "core/files.h"
#include "game.h"
#include "map/map_screens.h"
#include "ui/context.h"
#include "ui/films.h"
#include "ui/format.h"

namespace {

constexpr uint16_t GOODS_SPOILED_FILM = 0x32;
constexpr uint16_t OFFICE_RAIDED_FILM = 0;
constexpr uint16_t PLAYER_OUT_FILM = 0x196;
constexpr uint16_t WORTH_TOO_LOW_TEXTS = 0x2C9;
constexpr uint16_t TAXES_UNPAID_TEXTS = 0x2C7;

void empty_store_slot(OfficeRecord& office, int slot) {
    office.store_goods[slot] = 0;
    office.store_quantities[slot] = 0;
    office.store_prices[slot] = 0;
    office.store_perish[slot] = 0;
}

// The player leaves the game; his records stay in the image but are never
// run again, and the day loop stops after this day.
void put_player_out(Game& g, PlayerRecord& player, uint16_t texts) {
    if (FilmDescriptor* film = find_film(g, PLAYER_OUT_FILM)) {
        film->text_1.number = texts;
        film->text_2.number = uint16_t(texts + 1);
    }
    play_film_message(g, PLAYER_OUT_FILM);
    player.player_name[0] = 0;
    player.player_name[1] = 0;
    // Must happen once per player, since run_day ends the game when this count reaches 0.
    g.state.image.header.players_in_game -= 1;
    g.sim.day_loop_stop = 1;
    enter_map_screen(g);
}

uint32_t fleet_capacity(const PlayerRecord& player) {
    uint32_t u = 0;
    for (const ShipRecord& ship : player.ships)
        if (ship.ship_state != SHIP_UNPAID && ship.ship_state != SHIP_BUILDING) u += ship.capacity;
    return u;
}

// Yearly sums, the worth history, the taxes and the fleet tax.
void close_year(Game& g, PlayerRecord& player) {
    const int year = int(g.state.image.header.date_year) - START_YEAR;
    if (year >= 0 && year < WORTH_HISTORY_YEARS) player.worth_history[year] = player.net_worth;
    player.wages_paid = player.repair_costs = player.trade_income = player.trade_expenses = 0;

    OfficeRecord& head = player.offices[0];
    // Only the head office pays. With 20,000 due and 8,000 in cash the shortfall is 12,000, under
    // the limit, so 15,000 is carried over.
    if (head.office_cash >= player.taxes_due) {
        head.office_cash -= player.taxes_due;
        player.taxes_due = 0;
    } else {
        const int32_t shortfall = player.taxes_due - head.office_cash;
        head.office_cash = 0;
        if (shortfall >= TAX_DEBT_LIMIT) {
            put_player_out(g, player, TAXES_UNPAID_TEXTS);
            return;
        }
        player.taxes_due = shortfall + shortfall / 4;
    }
    // Added after settling, so the new fleet tax is not part of the debt tested above.
    player.taxes_due += fleet_tax(fleet_capacity(player));
}

}  // namespace

int32_t fleet_tax(uint32_t u) {
    // Each bracket has a fixed base and charges its rate only on units above its lower bound: 400
    // units give 25000 + 127 * 48 = 31096.
    const auto tax = [u](uint32_t base, uint32_t from, uint32_t rate) { return int32_t(base + rate * (u - from)); };
    if (u < 176) return tax(0, 0, 57);
    if (u < 352) return tax(10000, 176, 85);
    if (u < 705) return tax(25000, 352, 127);
    return tax(70000, 705, 150);
}

void perish_office_goods(Game& g, PlayerRecord& player) {
    for (OfficeRecord& office : player.offices) {
        // A free slot holds no goods (loading checks it); nothing of it can spoil.
        if (office.office_port == 0) continue;
        for (int slot = 0; slot < STORE_SLOTS; ++slot) {
            const uint16_t perish = office.store_perish[slot];
            if (perish == 0 || perish > 0x7FFF) continue;  // 0xFFFF and the like never spoil
            // A counter of 2 drops to 1 today and the goods spoil the next day; the test below
            // uses the value before the drop.
            office.store_perish[slot] = uint16_t(perish - 1);
            if (perish != 1) continue;
            // Item and quantity are copied out first, because emptying the slot wipes them.
            current_item(g) = office.store_goods[slot];
            format_number16(office.store_quantities[slot], g.ui.text_arg_j);
            g.state.current_port_index = uint16_t(office.office_port - 1);
            empty_store_slot(office, slot);
            play_film_message(g, GOODS_SPOILED_FILM);
            enter_map_screen(g);
        }
    }
}

void raid_offices(Game& g, PlayerRecord& player) {
    player.raid_countdown = int16_t(player.raid_countdown - 1);
    if (player.raid_countdown >= 0) return;
    player.raid_countdown = RAID_INTERVAL;
    for (int i = 0; i < OFFICE_SLOTS; ++i) {
        OfficeRecord& office = player.offices[i];
        if (office.office_port == 0) continue;
        g.state.current_port_index = uint16_t(office.office_port - 1);
        const PortRecord& port = port_record(g.state.image, office.office_port);
        // A random number is drawn only for a port of status 3 or more; each office there has one
        // chance in four of a raid.
        if (port.port_status < 3 || (get_clock_random(g) & 3) != 3) continue;
        if (i == 0) {
            // The head office stays, robbed of its cash and its store.
            office.office_cash = 0;
            for (int slot = 0; slot < STORE_SLOTS; ++slot) empty_store_slot(office, slot);
        } else {
            office = OfficeRecord{};
        }
        play_film_message(g, OFFICE_RAIDED_FILM);
        enter_map_screen(g);
    }
}

void check_bankruptcy_and_year_end(Game& g, PlayerRecord& player) {
    if (player.net_worth <= BANKRUPTCY_WORTH) {
        put_player_out(g, player, WORTH_TOO_LOW_TEXTS);
        // Without this return close_year could put the same player out again and lower
        // players_in_game twice.
        return;
    }
    // The test for equality closes the year on a single day, so the daily tick steps must land on
    // exactly this value.
    if (g.state.image.header.year_ticks != YEAR_END_TICKS) return;
    close_year(g, player);
}
