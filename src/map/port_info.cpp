// The port information view: the port's picture in a frame with its name,
// description, main export and political category, over the map, until a
// mouse button is pressed.
#include <cstdio>
#include <iterator>

#include "core/display.h"
#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "map/map_screens.h"
#include "map/overlays.h"
#include "music/music.h"
#include "sim/calendar.h"
#include "state/image.h"
#include "ui/command_keys.h"
#include "ui/context.h"
#include "ui/dirty_rects.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

// Pictures are loaded into the upper half of bank_area and decoded to its start.
constexpr size_t PICTURE_LOAD_OFFSET = 32000;

struct PortPictureLayout {
    uint16_t width, height;
    int x, y;
};
constexpr PortPictureLayout FRAME = {184, 99, 120, 44};
constexpr PortPictureLayout PORT_PICTURE = {108, 75, 26, 24};

constexpr uint16_t INFO_COLOURS = 0x4B39;
constexpr uint16_t TEXT_NAME_LABEL = 0x33, TEXT_DESCRIPTION_LABEL = 0x34;
constexpr uint16_t TEXT_CATEGORY_LABEL = 0x35, TEXT_EXPORT_LABEL = 0x36;
constexpr uint16_t TEXT_PORT_NAMES = 0x50, TEXT_DESCRIPTIONS = 0x82, TEXT_CATEGORIES = 0xE6;
constexpr uint16_t PORT_STATUS_LAST = 5;

uint16_t at(int x, int y) { return uint16_t(y * 320 + x); }

// Loads "HAP\BILD_nn.PAC", decodes it and lays it into back_buffer, colour 0
// transparent.
void draw_port_picture(Game& g, unsigned number, const PortPictureLayout& place) {
    char name[20];
    std::snprintf(name, sizeof name, "HAP\\BILD_%02u.PAC", number % 100);
    uint8_t* bank = g.core.bank_area.data();
    const uint16_t length = load_data_file(g, name, bank + PICTURE_LOAD_OFFSET,
                                           g.core.bank_area.size() - PICTURE_LOAD_OFFSET);
    // Decoding in place: the output must stay behind the packed bytes still to be read.
    const size_t decoded = unpack_file_block(g, name, Decoding::delta, bank + PICTURE_LOAD_OFFSET,
                                             length, bank, PICTURE_LOAD_OFFSET);
    if (decoded != size_t(place.width) * place.height) fail_data_file(g, name, "malformed");

    uint8_t* back = g.core.back_buffer.data();
    for (int row = 0; row < place.height; ++row) {
        const int y = place.y + row;
        if (y < 0 || y >= 200) continue;
        for (int col = 0; col < place.width; ++col) {
            const int x = place.x + col;
            const uint8_t pixel = bank[row * place.width + col];
            if (pixel != 0 && x >= 0 && x < 320) back[y * 320 + x] = pixel;
        }
    }
}

// The good of the larger of the port's two offers; 0 when both are empty.
uint16_t main_export(Game& g, const PortRecord& port) {
    uint16_t best_goods = 0, best_quantity = 0;
    for (size_t i = 0; i < std::size(port.offers); ++i) {
        const MarketEntry* offer = find_offer_entry(g.state.image, port.offers[i]);
        const uint16_t quantity = offer ? uint16_t(offer->quantity) : 0;
        if (quantity > best_quantity) {
            best_quantity = quantity;
            best_goods = offer->goods;
        }
    }
    return best_goods;
}

void draw_info_lines(Game& g, unsigned port_number) {
    const PortRecord& port = port_record(g.state.image, int(port_number));
    auto line = [&](uint16_t label, int y, uint16_t value) {
        const uint16_t end = draw_text(g, label, at(140, y), INFO_COLOURS);
        if (value != 0) draw_text(g, value, end, INFO_COLOURS);
    };
    line(TEXT_NAME_LABEL, 58, uint16_t(TEXT_PORT_NAMES + port_number));
    line(TEXT_DESCRIPTION_LABEL, 73, uint16_t(TEXT_DESCRIPTIONS + port_number));
    line(TEXT_EXPORT_LABEL, 102, main_export(g, port));
    // A status outside the five categories (a damaged save) shows the label alone.
    const uint16_t status = port.port_status;
    line(TEXT_CATEGORY_LABEL, 117,
         status >= 1 && status <= PORT_STATUS_LAST ? uint16_t(TEXT_CATEGORIES + status) : 0);
}

}  // namespace

void show_port_info_screen(Game& g) {
    const unsigned port_number = g.state.current_port_index + 1u;
    stop_music(g);
    draw_office_flags_static(g);
    draw_port_picture(g, 0, FRAME);
    draw_port_picture(g, port_number, PORT_PICTURE);
    draw_info_lines(g, port_number);

    // The command keys stay off while the view is up.
    options_caller_flag(g) = 1;

    UiVars& ui = g.ui;
    clear_dirty_list(g);
    copy_buffer_to_page(g);
    draw_calendar_wheels(g);
    animate_map_decoration_a(g);
    poll_pointer(g);
    draw_pointer_cursor(g);
    handle_command_keys(g);
    flip_page(g);
    copy_buffer_to_page(g);
    flush_keyboard(g);
    g.core.clicked_hotspot = 0;
    ui.previous_pointer_buttons = 0;
    ui.pointer_buttons = 0;
    ui.pending_pointer_key = 0;

    do {
        restore_dirty_rects(g);
        animate_map_decoration_a(g);
        draw_calendar_wheels(g);
        handle_command_keys(g);
        poll_pointer(g);
        draw_pointer_cursor(g);
        flip_page(g);
    } while (ui.pointer_buttons == 0);

    options_caller_flag(g) = 0;
    // The button that closed the view must not go on to click the map.
    ignore_held_buttons(g);
    redraw_map_screen(g);
}
