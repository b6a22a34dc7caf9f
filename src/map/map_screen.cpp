// The world map screen: building the picture of a section, showing it again,
// and the map's buttons and port clicks.
#include <algorithm>

#include "core/files.h"
#include "core/packed.h"
#include "flow/game_flow.h"
#include "flow/records_screens.h"
#include "game.h"
#include "map/map_screens.h"
#include "map/overlays.h"
#include "map/ship_lists.h"
#include "music/music.h"
#include "port/port_screens.h"
#include "ships/ship_screens.h"
#include "sim/turns.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/valuation.h"
#include "ui/format.h"
#include "ui/hotspots.h"
#include "ui/messages.h"
#include "ui/planar.h"
#include "ui/text.h"

namespace {

// Builds the map picture of one section from a packed picture, a sea texture and a frame, keeps a
// copy of it in unpack_scratch, and answers clicks on it. enter_map_screen does the full build;
// redraw_map_screen starts from the kept copy and adds the ship marks and the status line. The
// section number in the image header selects both the picture and the hotspot list, so the two
// stay in step. handle_map_screen animates the overlays on each pass and sends a clicked id either
// to a button's screen or to click_port.
constexpr char MAP_FILE[] = "KONTI.PAC";
constexpr char SEA_FILE[] = "MER.UNP";
constexpr uint16_t TEXT_CASH = 0x195;
constexpr uint16_t TEXT_TOP_LINE = 0x19A;
constexpr uint16_t MAP_MESSAGE_COLOURS = 0x4A2C;
constexpr uint16_t MAP_LABEL_COLOURS = 0x201D;
constexpr uint16_t PORT_HOTSPOT_FIRST = 0x14;

// Sea bands: 10 of 16 rows from row 5, columns 4 to 315.
constexpr unsigned SEA_TOP = 5, SEA_BANDS = 10, SEA_ROWS = 16;
constexpr unsigned SEA_LEFT = 4, SEA_COLUMNS = 312;

// These are the hotspot ids 1 to 10 of the button entries in the map's lists. The section buttons
// run 2, 4, 8, 6, not in number order.
enum : uint16_t {
    BUTTON_BANK = 1, BUTTON_RECORDS, BUTTON_BALANCE, BUTTON_OPTIONS,
    BUTTON_SECTION_2, BUTTON_SECTION_4, BUTTON_SECTION_8, BUTTON_SECTION_6,
    BUTTON_END_TURN, BUTTON_FLEET,
};

bool is_section(uint16_t section) {
    return section == 2 || section == 4 || section == 6 || section == 8;
}

// Section 6 gives index 2. The section must be 2, 4, 6 or 8: 0 would index before the first list.
MapHotspotList& section_list(Game& g, uint16_t section) {
    return g.map.hotspot_lists[section / 2 - 1];
}

// Entry `entry` of the map file, delta-decoded to a whole screen picture.
void decode_map_picture(Game& g, unsigned entry, uint8_t* dest, size_t dest_size) {
    const CoreVars& c = g.core;
    const auto block = block_table_entry(
        {c.map_file_area.data(), std::min<size_t>(c.map_file_length, c.map_file_area.size())}, entry);
    // The code below relies on fail_data_file not returning, since it goes on to use the block.
    if (!block) fail_data_file(g, MAP_FILE, "malformed");
    if (unpack_file_block(g, MAP_FILE, Decoding::delta, block->data(), block->size(), dest,
                          dest_size) != SCREEN_PIXELS)
        fail_data_file(g, MAP_FILE, "holds a picture of the wrong size");
}

// Fills only pixels of colour 0, so whatever the section picture has drawn stays. Even bands take
// texture columns 8 to 319 and odd ones 0 to 311, so the shift never leaves the 320-column row.
// The ten bands cover screen rows 5 to 164.
void lay_sea_texture(Game& g) {
    uint8_t* picture = g.core.back_buffer.data();
    const uint8_t* texture = g.core.sea_texture_area.data();
    for (unsigned band = 0; band < SEA_BANDS; ++band) {
        // Neighbouring bands are shifted 8 columns against each other.
        const unsigned first_column = band % 2 == 0 ? SEA_LEFT + 4 : SEA_LEFT - 4;
        for (unsigned t = 0; t < SEA_ROWS; ++t) {
            uint8_t* row = picture + (SEA_TOP + SEA_ROWS * band + t) * SCREEN_WIDTH + SEA_LEFT;
            const uint8_t* source = texture + t * SCREEN_WIDTH + first_column;
            for (unsigned c = 0; c < SEA_COLUMNS; ++c)
                if (row[c] == 0) row[c] = source[c];
        }
    }
}

// Reads the frame from bank_area, so it must run before anything else is decoded there. Colour 0
// lets the map show through.
void lay_frame(Game& g) {
    const uint8_t* frame = g.core.bank_area.data();
    uint8_t* picture = g.core.back_buffer.data();
    for (uint32_t i = 0; i < SCREEN_PIXELS; ++i)
        if (frame[i] != 0) picture[i] = frame[i];
}

void draw_status_line(Game& g) {
    const TextTarget target = g.ui.text_target_segment;
    g.ui.text_target_segment = TextTarget::BackBuffer;  // never into the kept map picture
    g.ui.font_segment = 2;
    // The amount must be in text_arg_m before the cash text is measured, or the width would belong
    // to an older amount.
    format_money(sum_cash(g), g.ui.text_arg_m);
    uint16_t line_flag = 0;
    const int width = measure_text(g, TEXT_CASH, 0, line_flag);
    // The width, rounded down to even, comes off 103: width 61 starts the text at column 43. From
    // width 104 on the result is negative and column 20 is used instead.
    int x = 103 - 2 * (width / 2);
    if (x < 0) x = 20;
    draw_text(g, TEXT_CASH, uint16_t(176 * SCREEN_WIDTH + x), 0);
    draw_text(g, TEXT_TOP_LINE, centre_text(g, TEXT_TOP_LINE, 163, 3), 0);
    g.ui.font_segment = 1;
    g.ui.text_target_segment = target;
}

// The section is stored in the image header because enter_map_screen reads it from there.
void show_section(Game& g, uint16_t section) {
    g.state.image.header.map_section = section;
    enter_map_screen(g);
}

// The player's office slot in port p, as an image offset, or 0.
uint16_t office_in_port(Game& g, int port) {
    for (OfficeRecord& office : current_player(g).offices)
        if (office.office_port == port) return image_offset_of(g.state.image, &office);
    return 0;
}

// Selects what the click is about: the first ship in port, else the player's office there, else
// nothing but the port information. Either current_ship or selected_office is set and the other is
// 0 by the time the account is selected. The index counts from 0, the port from 1.
void click_port(Game& g, uint16_t index) {
    StateVars& st = g.state;
    const int port = index + 1;
    st.current_port_index = index;
    st.current_office = office_in_port(g, port);
    list_ships_in_port(g);

    if (st.ship_list[0] != 0) {
        st.current_ship = st.ship_list[0];
        st.selected_office = 0;
    } else if (st.current_office != 0) {
        st.selected_office = st.current_office;
        st.current_ship = 0;
    } else {
        // Returns before the account and the yard are touched, as there is neither ship nor office
        // to act for.
        show_port_info_screen(g);
        return;
    }
    select_account_of_holder(g);

    // Bit 7 closes the office business; it says nothing about the yard.
    const uint16_t yard = port_record(st.image, port).port_flags & uint16_t(~PORT_OFFICE_CLOSED);
    // Flags 0x83 leave 3 once bit 7 is masked off, so the port has yard 3. A result of 0 or above
    // SHIPYARD_COUNT means no yard.
    if (yard >= 1 && yard <= SHIPYARD_COUNT) {
        st.current_yard = image_offset_of(st.image, &shipyard_record(st.image, yard));
        st.return_screen = SCREEN_SHIPYARD;
    } else {
        st.current_yard = 0;
        st.return_screen = 0;
    }

    // Button value 1 opens the office and 2 the port menu. With another value no screen opens, but
    // the selection made above stands.
    if (g.ui.pressed_buttons == 1)
        enter_office_screen(g);
    else if (g.ui.pressed_buttons == 2)
        open_port_menu(g);
}

}  // namespace

void enter_map_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_ROUTE_PLANNING) c.current_screen = SCREEN_MAP;
    start_or_fade_music(g, MUSIC_FADE);

    // A saved game may name no section: show section 6, picture and squares alike.
    uint16_t& section = g.state.image.header.map_section;
    // The section is a reference, so the correction is also written into the image header.
    if (!is_section(section)) section = 6;
    // Must precede the redraw at the end, which finds the ships' ports through the current hotspot
    // table.
    set_hotspot_table(g, section_list(g, section));

    c.message_text = 0;
    c.next_message = 0;
    c.clicked_hotspot = 0;
    g.ui.scene.bubble_x = 160;
    g.ui.scene.bubble_y = 80;
    g.ui.text_colour_table[0] = MAP_MESSAGE_COLOURS;
    g.ui.button_label_colours = MAP_LABEL_COLOURS;

    // Entry 0 of the map file is the frame; it waits in bank_area until lay_frame reads it. The
    // sections are entries 1 to 4, so section 6 is entry 3.
    decode_map_picture(g, 0, c.bank_area.data(), c.bank_area.size());
    c.bank_length = SCREEN_PIXELS;
    set_bank_file(g, MAP_FILE);
    decode_map_picture(g, section / 2, c.back_buffer.data(), c.back_buffer.size());
    lay_sea_texture(g);
    lay_frame(g);
    // The copy is taken before ship marks and status line are drawn, so each redraw can begin
    // without the old ones.
    std::copy_n(c.back_buffer.begin(), SCREEN_PIXELS, c.unpack_scratch.begin());
    redraw_map_screen(g);
}

void redraw_map_screen(Game& g) {
    CoreVars& c = g.core;
    c.full_redraw_frames = 2;
    c.screen_changed = 1;
    // Overwrites everything laid over the map, such as the fleet list or the port information. A
    // screen that swapped the hotspot table must put the map's back before calling this.
    std::copy_n(c.unpack_scratch.begin(), SCREEN_PIXELS, c.back_buffer.begin());
    draw_fleet_marks(g);
    if (c.current_screen == SCREEN_ROUTE_PLANNING) draw_sea_marks(g);
    draw_status_line(g);
}

// Some ports lie in two sections, and the search order decides: port 34 is in 6 and 8 and yields
// 8, port 11 is in 4 and 8 and yields 4.
uint16_t find_map_view_of_port(Game& g, uint16_t port) {
    const int16_t id = int16_t(port + NODE_HOTSPOT_BASE);
    for (const uint16_t section : {2, 4, 8, 6}) {
        for (const HotspotEntry& e : section_list(g, section)) {
            if (e.id == 0) break;
            if (e.id == id) return section;
        }
    }
    return 6;
}

void handle_map_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_MAP) return;
    animate_map_decoration_a(g);
    animate_map_decoration_b(g);
    draw_office_flags(g);

    const uint16_t id = c.clicked_hotspot;
    if (id == 0) return;
    // Cleared before the action runs, so that one click acts only once.
    c.clicked_hotspot = 0;
    switch (id) {
        case BUTTON_BANK: enter_bank_screen(g); return;
        case BUTTON_RECORDS: enter_records_screen(g); return;
        case BUTTON_BALANCE: enter_balance_book_screen(g); return;
        case BUTTON_OPTIONS:
            run_options_screen(g);
            enter_map_screen(g);
            return;
        case BUTTON_SECTION_2: show_section(g, 2); return;
        case BUTTON_SECTION_4: show_section(g, 4); return;
        case BUTTON_SECTION_8: show_section(g, 8); return;
        case BUTTON_SECTION_6: show_section(g, 6); return;
        case BUTTON_END_TURN: end_turn(g); return;
        case BUTTON_FLEET:
            // Button value 1 opens the fleet list, any other the ship status screen.
            if (g.ui.pressed_buttons == 1)
                enter_fleet_list_screen(g);
            else
                enter_ship_status_screen(g);
            return;
        default: break;
    }
    // Squares of ports 1 to 40 only; the waypoints do nothing here.
    if (id >= PORT_HOTSPOT_FIRST && id < PORT_HOTSPOT_FIRST + PORT_NODE_LAST)
        click_port(g, uint16_t(id - PORT_HOTSPOT_FIRST));
}
