// The ship status screen's header and its three pages, drawn over the
// picture bank STA.PAC that bank_area holds.
#include <algorithm>
#include <cstdlib>

#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "port/trade_rooms.h"
#include "ships/ship_status.h"
#include "ships/ships_common.h"
#include "ships/ships_tables.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "ui/context.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/messages.h"
#include "ui/text.h"

namespace {

// The knob and the mood base share number 7, which is no clash: at least 1 is added for a face, so
// the first one is 8. Satisfaction has to stay under 120, because 120 / 20 would reach SETTING_ON.
enum Picture : uint16_t {
    BACKGROUND = 0,
    SAIL_SHIP = 1,
    STEAM_SHIP = 2,
    SAIL_FOULING = 3,
    STEAM_FOULING = 4,
    HULL_DAMAGE = 5,
    CREW_PANEL = 6,
    WAGE_KNOB = 7,
    FIRST_MOOD_FACE = 7,  // + satisfaction / 20, at least 1
    SETTING_ON = 13,
    SETTING_OFF = 14,
    NO_CREW_FACE = 15,
    GATHERING_FACE = 16,
    FULL_PURSE = 17,
    EMPTY_PURSE = 18,
};

enum : uint16_t {
    TEXT_SHIP_NAME = 0x129,
    TEXT_CARGO_LINE = 0x17D,
    TEXT_AT_SEA = 0x17E,
    TEXT_IN_PORT = 0x17F,
    TEXT_FREE_ROOM = 0x180,
    TEXT_CARGO = 0x182,
    TEXT_NO_CARGO = 0x183,
    TEXT_CAPACITY = 0x184,
    TEXT_CREW_SIZE = 0x185,
    TEXT_CLASS = 0x186,
    TEXT_BUILDER = 0x187,
    TEXT_OPTION_ON = 0x188,
    TEXT_PACE_1 = 0x189,  // to 0x18B for pace 3
    TEXT_PACE = 0x18C,
    TEXT_CREW = 0x18D,
    TEXT_WAGE_BILL = 0x18E,
    TEXT_RIGGING = 0x190,
    TEXT_HULL = 0x191,
    TEXT_FOULING = 0x192,
    TEXT_PURSE = 0x195,
    TEXT_IN_DOCK = 0x197,
    TEXT_BUILDING = 0x198,
    TEXT_ENGINE = 0x19B,
    TEXT_LEAVING = 0x19C,
    TEXT_BUILD_OWED = 0x19E,
    TEXT_PAID = 0x19F,
    TEXT_FINISHED_UNPAID = 0x1A0,
    TEXT_FINISHED_OWED = 0x1A1,
    TEXT_PASSENGERS = 0x1A8,
    TEXT_BUILDER_BERTHS = 0x1AA,
    TEXT_FREE_BERTHS = 0x1AB,
    TEXT_PORT_NAME_BASE = 0x50,  // + port number
    TEXT_SHIP_CLASS_BASE = 0x245,
};

constexpr uint16_t NAME_COLOURS = 0x0A4A;
constexpr uint16_t PAGE_COLOURS = 0x6009;
constexpr uint16_t CREW_COLOURS = 0x0A08;
constexpr uint8_t PANEL_COLOUR = 0x60;
constexpr uint8_t WAGE_BILL_COLOUR = 0x0A;
constexpr uint16_t ROOM_GOODS = 2;  // free room is told in units of this good
constexpr uint8_t WEAR_SHOWN = 50;  // fouling and hull damage from this on show
constexpr uint8_t OPTION_BIT = 0x80;

// Row-major offset into a 320 pixel wide screen: at(61, 138) is 44221. The last pixel, at(319,
// 199), is 63999 and still fits 16 bits.
constexpr uint16_t at(int x, int y) { return uint16_t(y * 320 + x); }

// Does no clipping, so the caller keeps the rectangle inside the 320 x 200 screen; draw_level_bar
// trims its bar for this reason. A width or height of 0 draws nothing.
void fill_rect(Game& g, int x, int y, int w, int h, uint8_t colour) {
    for (int r = y; r < y + h; ++r) std::fill_n(g.core.back_buffer.begin() + at(x, r), w, colour);
}

void text_at(Game& g, uint16_t text, int x, int y, uint16_t colours) { draw_text(g, text, at(x, y), colours); }

void text_centred(Game& g, uint16_t text, int centre_x, int y, uint16_t colours) {
    draw_text(g, text, centre_text(g, text, uint16_t(centre_x), uint16_t(y)), colours);
}

bool steams(const ShipRecord& ship) { return ship.propulsion != 0; }

const ShipTypeRecord& type_of(Game& g, const ShipRecord& ship) { return ship_type_record(g.state.image, ship.ship_type); }

// Entry 0 is the whole screen: decoded straight into back_buffer, so it must
// be 320 x 200 and fill it.
void draw_background(Game& g) {
    CoreVars& c = g.core;
    const char* file = c.bank_file.data();
    const auto entry = picture_bank_entry({c.bank_area.data(), c.bank_length}, BACKGROUND);
    // entry is read further down without another test, so this relies on fail_data_file not
    // returning.
    if (!entry || entry->width != 320 || entry->height != 200) fail_data_file(g, file, "malformed");
    const size_t decoded = unpack_file_block(g, file, Decoding::delta, entry->block.data(), entry->block.size(),
                                             c.back_buffer.data(), c.back_buffer.size());
    if (decoded < BACK_BUFFER_SIZE) fail_data_file(g, file, "malformed");
}

// A location above 0 means in port whatever the state; otherwise the state tells why the ship is
// away. In service, voyage_ticks of 0 reads as leaving, any other count as at sea.
uint16_t place_text(const ShipRecord& ship) {
    if (ship.location > 0) return TEXT_IN_PORT;
    switch (ship.ship_state) {
        case SHIP_IN_SERVICE: return ship.voyage_ticks == 0 ? TEXT_LEAVING : TEXT_AT_SEA;
        case SHIP_BUILDING: return TEXT_BUILDING;
        case SHIP_UNPAID: return TEXT_FINISHED_UNPAID;
        case SHIP_IN_REPAIR: return TEXT_IN_DOCK;
        default: return 0;
    }
}

// Every page starts on a clean panel and with its own buttons.
void begin_page(Game& g, const StatusHotspots& table) {
    // Covers x 6 to 311 and y 110 to 163 and leaves the header alone, so turning a page needs no
    // new header.
    fill_rect(g, 6, 110, 306, 54, PANEL_COLOUR);
    g.ships.status_hotspots = table;
    set_hotspot_table(g, g.ships.status_hotspots);
}

void draw_holds(Game& g, const ShipRecord& ship) {
    text_at(g, TEXT_CARGO, 85, 124, PAGE_COLOURS);
    int shown = 0;
    for (int h = 0; h < CARGO_HOLDS; ++h) {
        if (ship.cargo_goods[h] == 0) continue;
        current_item(g) = ship.cargo_goods[h];
        format_number16(ship.cargo_quantities[h], g.ui.text_arg_j);
        format_money(ship.cargo_prices[h], g.ui.text_arg_i);
        // The row follows the lines shown, not the hold: with holds 0 and 2 filled the lines stand
        // at y 124 and 134, without a gap.
        text_at(g, TEXT_CARGO_LINE, 128, 124 + 10 * shown++, PAGE_COLOURS);
    }
    if (shown == 0) text_at(g, TEXT_NO_CARGO, 128, 124, PAGE_COLOURS);
}

// The sign of crew_fitness picks the case: negative a crew still gathering, 0 none, positive a
// mood. A wage or satisfaction of 0 keeps the no-crew face. Satisfaction 65 gives 7 + 3 = 10, and
// 15 gives 8, as its quotient 0 is raised to 1.
void draw_face(Game& g, const ShipRecord& ship) {
    uint16_t face = NO_CREW_FACE;
    if (ship.crew_fitness < 0) {
        face = GATHERING_FACE;
    } else if (ship.crew_fitness > 0 && g.ships.edited_wage != 0) {
        const uint8_t satisfaction = compute_crew_pay_satisfaction(g, ship, g.ships.edited_wage);
        if (satisfaction != 0) face = uint16_t(FIRST_MOOD_FACE + std::max(1, satisfaction / 20));
    }
    draw_picture_bank_entry(g, face, at(143, 118));
}

// Puts the saved track back before drawing, which wipes the knob's former place; keep_knob_track
// must have run first. The knob moves a pixel for every 3 of wage, so a wage of 90 sets it 30
// pixels along.
void draw_knob(Game& g) {
    auto& b = g.core.back_buffer;
    const auto& track = g.ships.knob_track;
    for (int r = 0; r < KNOB_TRACK_H; ++r)
        std::copy_n(track.begin() + r * KNOB_TRACK_W, KNOB_TRACK_W, b.begin() + at(KNOB_TRACK_X, KNOB_TRACK_Y + r));
    draw_picture_bank_entry(g, WAGE_KNOB, at(KNOB_TRACK_X + g.ships.edited_wage / 3, KNOB_TRACK_Y));
}

// Has to run after CREW_PANEL is drawn and before the knob, or the saved strip would hold a stale
// picture or the knob itself.
void keep_knob_track(Game& g) {
    const auto& b = g.core.back_buffer;
    auto& track = g.ships.knob_track;
    for (int r = 0; r < KNOB_TRACK_H; ++r)
        std::copy_n(b.begin() + at(KNOB_TRACK_X, KNOB_TRACK_Y + r), KNOB_TRACK_W, track.begin() + r * KNOB_TRACK_W);
}

}  // namespace

// The background overwrites the whole buffer, so the page in the panel is lost and has to be drawn
// again afterwards, as redraw_ship_status does.
void draw_ship_status_header(Game& g) {
    ShipRecord& ship = status_ship(g);
    draw_background(g);
    const bool steam = steams(ship);
    draw_picture_bank_entry(g, steam ? STEAM_SHIP : SAIL_SHIP, at(40, 53));
    if (ship.fouling >= WEAR_SHOWN)
        draw_picture_bank_entry(g, steam ? STEAM_FOULING : SAIL_FOULING, steam ? at(51, 88) : at(52, 84));
    if (ship.hull_damage >= WEAR_SHOWN) draw_picture_bank_entry(g, HULL_DAMAGE, steam ? at(109, 98) : at(113, 98));
    text_centred(g, TEXT_SHIP_NAME, 155, 9, NAME_COLOURS);

    const uint16_t ticks = ship.ship_state == SHIP_IN_SERVICE ? ship.voyage_ticks : ship.state_timer;
    format_number16(uint16_t(ticks / TICKS_PER_DAY), g.ui.text_arg_j);
    // The port the line names stays the current port after the screen.
    g.state.current_port_index = uint16_t(std::abs(int(ship.location)) - 1);
    // By now the day count and port index are set: locations 3 and -3 both give index 2.
    text_centred(g, place_text(ship), 160, 39, PAGE_COLOURS);
}

void draw_ship_status_page_1(Game& g) {
    begin_page(g, STATUS_PAGE_1_HOTSPOTS);
    ShipRecord& ship = status_ship(g);
    UiVars& ui = g.ui;

    // Multiplied in 32 bits before dividing: 100 becomes 72500 / 256 = 283. In 16 bits anything
    // above 90 would overflow.
    format_number32(uint32_t(compute_ship_room_for_good(g, ROOM_GOODS, ship)) * 725 / 256, ui.text_arg_j);
    if (ship.passenger_berths == 0) {
        text_centred(g, TEXT_FREE_ROOM, 160, 111, PAGE_COLOURS);
    } else {
        text_at(g, TEXT_FREE_ROOM, 20, 111, PAGE_COLOURS);
        uint16_t text = TEXT_FREE_BERTHS;
        if (ship.passengers_aboard != 0) {
            text = TEXT_PASSENGERS;
            format_number16(ship.passengers_aboard, ui.text_arg_j);
            const ContractRecord* contract = find_contract_record(g.state.image, ship.passenger_contract);
            current_item(g) = contract != nullptr ? uint16_t(TEXT_PORT_NAME_BASE + contract->destination) : 0;
        } else {
            format_number16(ship.passenger_berths, ui.text_arg_j);
        }
        text_centred(g, text, 230, 111, PAGE_COLOURS);
    }

    // Unfinished or unpaid ships show the balance instead of holds and purse; a balance of 0 reads
    // as paid.
    if (ship.ship_state == SHIP_BUILDING || ship.ship_state == SHIP_UNPAID) {
        const int32_t rest = rest_owed(g, ship);
        uint16_t text = TEXT_PAID;
        if (rest != 0) {
            format_money(rest * 10, ui.text_arg_j);
            text = ship.ship_state == SHIP_BUILDING ? TEXT_BUILD_OWED : TEXT_FINISHED_OWED;
        }
        text_centred(g, text, 160, 125, PAGE_COLOURS);
    } else {
        draw_holds(g, ship);
        draw_picture_bank_entry(g, ship.purse == 0 ? EMPTY_PURSE : FULL_PURSE, at(30, 120));
        format_money(ship.purse, ui.text_arg_m);
        text_centred(g, TEXT_PURSE, 50, 142, PAGE_COLOURS);
    }
    g.core.full_redraw_frames = 2;
}

void draw_ship_status_page_2(Game& g) {
    begin_page(g, STATUS_PAGE_2_HOTSPOTS);
    ShipRecord& ship = status_ship(g);
    UiVars& ui = g.ui;

    format_number32(uint32_t(ship.capacity) * 725 / 256, ui.text_arg_j);
    text_at(g, TEXT_CAPACITY, 25, 111, PAGE_COLOURS);
    format_number16(type_of(g, ship).crew_size, ui.text_arg_j);
    text_at(g, TEXT_CREW_SIZE, 194, 111, PAGE_COLOURS);
    current_item(g) = uint16_t(YARD_NAME_TEXT_BASE + ship.builder_yard);
    format_number16(ship.passenger_berths, ui.text_arg_j);
    text_at(g, ship.passenger_berths == 0 ? TEXT_BUILDER : TEXT_BUILDER_BERTHS, 25, 122, PAGE_COLOURS);
    // current_item is shared by the builder and the class line, so each sets it just before its
    // text is drawn.
    current_item(g) = uint16_t(TEXT_SHIP_CLASS_BASE + ship.ship_class);
    text_at(g, TEXT_CLASS, 194, 122, PAGE_COLOURS);

    format_number16(ship.hull_damage, ui.text_arg_j);
    text_centred(g, TEXT_HULL, 160, 136, PAGE_COLOURS);
    // The engine figure needs rigging_damage at 100 or less, as the result is unsigned: 30 shows
    // as 70.
    const bool steam = steams(ship);
    // A steamer's engine is told by its condition, the rest of 100.
    format_number16(uint16_t(steam ? 100 - ship.rigging_damage : ship.rigging_damage), ui.text_arg_j);
    text_centred(g, steam ? TEXT_ENGINE : TEXT_RIGGING, 160, 145, PAGE_COLOURS);
    format_number16(ship.fouling, ui.text_arg_j);
    text_centred(g, TEXT_FOULING, 160, 154, PAGE_COLOURS);
    g.core.full_redraw_frames = 2;
}

void draw_ship_status_page_3(Game& g) {
    begin_page(g, STATUS_PAGE_3_HOTSPOTS);
    ShipRecord& ship = status_ship(g);
    ShipsVars& s = g.ships;
    draw_picture_bank_entry(g, CREW_PANEL, at(27, 112));
    keep_knob_track(g);

    // Reloaded from the ship on every drawing, so edits not yet written by store_crew_settings are
    // lost; callers store first.
    s.edited_pace = ship.pace_setting;
    s.edited_wage = ship.wage_level;
    uint16_t& sailors = g.state.available_quantity;
    // Kept in available_quantity, which draw_crew_settings multiplies by the wage. Without a crew
    // it is 0, and so is the bill.
    sailors = ship.crew_fitness != 0 ? type_of(g, ship).crew_size : 0;
    format_number16(sailors, g.ui.text_arg_j);
    text_at(g, TEXT_CREW, 39, 120, CREW_COLOURS);
    text_at(g, TEXT_PACE, 184, 119, CREW_COLOURS);
    if (ship.crew_fitness != 0) {
        // Half a pixel per point, so fitness 80 gives 40 pixels. A gathering crew, whose fitness
        // is negative, gets a fixed 50.
        draw_level_bar(g, ship.crew_fitness < 0 ? 50 : uint16_t(ship.crew_fitness / 2), at(61, 138));
        draw_level_bar(g, uint16_t(ship.crew_experience / 2), at(61, 146));
    }
    draw_crew_settings(g);
}

// Also called alone after a change of pace or option, so it repaints the ground under each text
// and relies on page 3 having set the crew size and saved the knob track.
void draw_crew_settings(Game& g) {
    ShipsVars& s = g.ships;
    ShipRecord& ship = status_ship(g);
    draw_picture_bank_entry(g, SETTING_ON, at(253, 117));
    // 0x82 is pace 2 with the option on, and picks TEXT_PACE_1 + 1. A pace outside 1 to 3 shows no
    // text.
    const uint8_t pace = s.edited_pace & ~OPTION_BIT;
    if (pace >= 1 && pace <= 3) text_at(g, uint16_t(TEXT_PACE_1 + pace - 1), 256, 119, CREW_COLOURS);
    if ((s.edited_pace & OPTION_BIT) != 0) {
        draw_picture_bank_entry(g, SETTING_ON, at(253, 144));
        text_at(g, TEXT_OPTION_ON, 256, 146, CREW_COLOURS);
    } else {
        draw_picture_bank_entry(g, SETTING_OFF, at(253, 144));
    }

    fill_rect(g, 184, 148, 60, 10, WAGE_BILL_COLOUR);
    format_money(int32_t(g.state.available_quantity) * s.edited_wage, g.ui.text_arg_j);
    text_at(g, TEXT_WAGE_BILL, 184, 148, CREW_COLOURS);
    draw_face(g, ship);
    draw_knob(g);
    g.core.full_redraw_frames = 2;
}

void store_crew_settings(Game& g) {
    ShipRecord& ship = status_ship(g);
    ship.wage_level = g.ships.edited_wage;
    ship.pace_setting = g.ships.edited_pace;
}

void draw_level_bar(Game& g, uint16_t length, uint16_t position) {
    if (length == 0) return;
    const uint8_t colour = length < 10 ? 0x20 : length < 25 ? 0x37 : 0x30;
    const int x = position % 320, y = position / 320;
    // Trims the bar at the right and bottom edges, since fill_rect does not and a long bar would
    // run on into the next row.
    fill_rect(g, x, y, std::min<int>(length, 320 - x), std::min(5, 200 - y), colour);
}
