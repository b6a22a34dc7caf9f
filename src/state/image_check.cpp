// The soundness check of a game-state image from a file: the rules index
// tables and follow stored offsets with these values, so a value out of its
// range would read or write outside the image or a table.
#include <algorithm>
#include <cstring>

#include "state/image.h"
#include "sim/history.h"
#include "port/office.h"
#include "state/rule_tables.h"
#include "ui/talking_heads.h"

namespace {

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool port_number(int v) { return in_range(v, 1, PORT_COUNT); }
bool optional_port(int v) { return in_range(v, 0, PORT_COUNT); }
bool optional_goods(int v) { return in_range(v, 0, GOODS_COUNT); }
bool graph_node(int v) { return port_number(v) || in_range(v, FIRST_WAYPOINT, LAST_WAYPOINT); }
bool percent(int v) { return in_range(v, 0, 100); }

// The wear and crew fields index the wage tables.
bool template_sound(const ShipTemplate& t) {
    return in_range(t.ship_type, 1, SHIP_TYPE_COUNT) && in_range(t.builder_yard, 0, SHIPYARD_COUNT - 1) &&
           percent(t.hull_damage) && percent(t.fouling) && percent(t.rigging_damage) && percent(t.crew_experience);
}

bool ship_sound(const GameState& s, const ShipRecord& ship) {
    if (!template_sound(ship) || !port_number(ship.location < 0 ? -ship.location : ship.location)) return false;
    if (ship.last_node != 0 && !graph_node(ship.last_node)) return false;
    for (int h = 0; h < CARGO_HOLDS; ++h)
        if (!optional_goods(ship.cargo_goods[h])) return false;
    for (uint8_t leg : ship.route) {
        if (leg == ROUTE_END) break;
        if (leg >= SEA_SEGMENT_COUNT) return false;
    }
    return ship.passenger_contract == 0 || find_contract_record(s, ship.passenger_contract) != nullptr;
}

bool office_sound(const OfficeRecord& o) {
    if (!optional_port(o.office_port)) return false;
    // A free slot holds nothing: goods spoiling there would name port 0.
    if (o.office_port == 0)
        for (int i = 0; i < STORE_SLOTS; ++i)
            if (o.store_goods[i] != 0) return false;
    for (int i = 0; i < STORE_SLOTS; ++i)
        if (!optional_goods(o.store_goods[i])) return false;
    return true;
}

bool header_sound(const GameHeader& h) {
    if (std::memcmp(h.state_signature, "GAME", 4) != 0) return false;
    if (h.current_player_index >= PLAYER_COUNT || h.turn_position / 2 >= PLAYER_COUNT) return false;
    if (h.current_player_record != player_record_offset(0) &&
        h.current_player_record != player_record_offset(1) && h.current_player_record != player_record_offset(2) &&
        h.current_player_record != player_record_offset(3))
        return false;
    for (int i = 0; i < 4; ++i)
        if (h.turn_order[i] >= PLAYER_COUNT) return false;
    // worth_history is indexed by the year of the game.
    return h.date_month <= 11 && in_range(h.date_year, START_YEAR, START_YEAR + WORTH_HISTORY_YEARS - 1);
}

bool players_sound(const GameState& s) {
    for (const PlayerRecord& p : s.player_table) {
        for (const ShipRecord& ship : p.ships)
            if (ship_in_use(ship) && !ship_sound(s, ship)) return false;
        for (const OfficeRecord& o : p.offices)
            if (!office_sound(o)) return false;
    }
    return true;
}

bool shipyards_sound(const GameState& s) {
    for (const ShipyardRecord& y : s.shipyard_table) {
        if (y.repair_price_factor == 0) return false;  // it divides every repair price
        for (uint8_t t : y.buildable_types) {
            if (t == 0) break;
            if (t > SHIP_TYPE_COUNT) return false;
        }
        for (const ShipTemplate& u : y.used_ships)
            if (used_ship_offered(u) && !template_sound(u)) return false;
    }
    for (int t = 0; t < SHIP_TYPE_COUNT; ++t)
        if (s.ship_type_table[t].ship_template.ship_type != t + 1) return false;
    return true;
}

bool contracts_sound(const GameState& s) {
    for (const ContractRecord& c : s.contract_table) {
        if (!optional_port(c.offer_port) || !port_number(c.offer_ports[0]) || !port_number(c.offer_ports[1]) ||
            !in_range(c.kind, 1, PASSENGER_KIND) || !port_number(c.destination))
            return false;
    }
    return true;
}

bool ports_sound(const GameState& s) {
    for (const PortRecord& p : s.port_table) {
        if ((p.port_flags & PORT_YARD_MASK) > SHIPYARD_COUNT) return false;
        if (p.tavern_tip > 0 && (p.tavern_tip >> 8 >= PORT_COUNT || !in_range(p.tavern_tip & 0xFF, 1, GOODS_COUNT)))
            return false;
        for (int i = 0; i < 2; ++i)
            if (p.offers[i] != 0 && find_offer_entry(s, p.offers[i]) == nullptr) return false;
        for (int i = 0; i < 8 && p.demands[i] != 0; ++i)
            if (find_demand_entry(s, p.demands[i]) == nullptr) return false;
    }
    for (const MarketEntry& e : s.offer_entries)
        if (!in_range(e.goods, 1, GOODS_COUNT)) return false;
    for (const MarketEntry& e : s.demand_entries)
        if (!in_range(e.goods, 1, GOODS_COUNT)) return false;
    return true;
}

// The office draws furnishing objects, a speaker's head and an animation slot
// by these numbers.
bool furnishing_object(int v) { return in_range(v, 1, FURNISHING_OBJECT_COUNT); }

bool office_values_sound(const GameState& s) {
    for (const PortRecord& p : s.port_table) {
        bool ended = false;
        for (uint8_t object : p.furnishings) {
            if (object == 0) {
                ended = true;
                break;
            }
            if (!furnishing_object(object)) return false;
        }
        if (!ended || !furnishing_object(p.clerk_object) || p.clerk_speaker > SPEAKER_ROWS) return false;
        const bool animation_known =
            std::find(OFFICE_ANIMATION_SLOTS.begin(), OFFICE_ANIMATION_SLOTS.end(), p.office_animation) !=
            OFFICE_ANIMATION_SLOTS.end();
        if (p.office_animation != 0 && !animation_known) return false;
    }
    return true;
}

bool voyages_sound(const GameState& s) {
    for (const VoyageRecord& v : s.voyage_records)
        if (!port_number(v.origin) || !port_number(v.destination)) return false;
    return true;
}

// The calendar and the turn: the date wheels index their pictures, the
// sections choose a map picture, the players count the turn order.
bool map_section_sound(uint16_t section) { return section == 2 || section == 4 || section == 6 || section == 8; }

bool turn_and_calendar_sound(const GameState& s) {
    const GameHeader& h = s.header;
    static constexpr uint8_t month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (h.date_month > 11) return false;
    const int days = month_days[h.date_month] + (h.date_month == 1 && h.date_year % 4 == 0 ? 1 : 0);
    if (!in_range(h.date_day, 1, days)) return false;
    for (int i = 0; i < 7; ++i)
        if (h.date_wheels[i] >= (i == 2 ? 24 : 20)) return false;
    if (h.players_in_game > PLAYER_COUNT || !map_section_sound(h.map_section)) return false;
    for (const PlayerRecord& p : s.player_table)
        if (player_in_game(p) && !map_section_sound(p.event_map_section)) return false;
    return true;
}

// The timeline resumes at the stored offset: it must be where an entry or
// the table's end word begins.
bool timeline_sound(const GameHeader& h) { return is_historic_event_offset(h.next_event_offset); }

// The bank works at the head office's port, and the bank and the warehouse
// name their pictures by the wealth class.
constexpr uint16_t HIGHEST_WEALTH_CLASS = 4;

bool bank_values_sound(const GameState& s) {
    for (const PlayerRecord& p : s.player_table)
        if (player_in_game(p) && (!port_number(p.offices[0].office_port) || p.wealth_class > HIGHEST_WEALTH_CLASS))
            return false;
    return true;
}

}  // namespace

bool is_game_state_sound(const GameState& s) {
    return header_sound(s.header) && timeline_sound(s.header) && players_sound(s) && shipyards_sound(s) &&
           contracts_sound(s) && ports_sound(s) && office_values_sound(s) && voyages_sound(s) &&
           turn_and_calendar_sound(s) && bank_values_sound(s);
}
