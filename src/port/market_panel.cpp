// The market board of the office: the port's offers and its demands, each a
// good's name and its price.
#include <algorithm>

#include "game.h"
#include "port/office.h"
#include "state/image.h"
#include "ui/format.h"
#include "ui/text.h"

namespace {

// Paints two boxes straight into the 320-pixel-wide back buffer and writes the port's offers into
// the upper one and its demands into the lower one. Both boxes are filled first, so a repeated
// call replaces the old rows. Entries in stock then go to the row function with the row's offset y
// * 320, and the font is put back to the default at the end.
constexpr uint8_t PANEL_COLOUR = 0x43;
constexpr uint16_t PANEL_LEFT = 235, PANEL_RIGHT = 310;
constexpr uint16_t OFFERS_TOP = 45, OFFERS_BOTTOM = 62;
constexpr uint16_t DEMANDS_TOP = 82, DEMANDS_BOTTOM = 135;
constexpr uint16_t NAME_X = 238;
constexpr uint16_t ROW_STEP = 9;
constexpr uint16_t SHOWN_DEMANDS = 6;
constexpr uint16_t TEXT_ROW_PRICE = 0x199;
constexpr uint8_t PANEL_FONT = 0, DEFAULT_FONT = 1;

void fill_panel(Game& g, uint16_t top, uint16_t bottom) {
    auto& back = g.core.back_buffer;
    for (uint16_t y = top; y <= bottom; ++y)
        std::fill_n(back.begin() + y * 320 + PANEL_LEFT, PANEL_RIGHT - PANEL_LEFT + 1, PANEL_COLOUR);
}

}  // namespace

void draw_market_row(Game& g, const MarketEntry& entry, uint16_t position) {
    // The price goes through J, which the message being said may show too.
    const TextArg kept = g.ui.text_arg_j;
    draw_text(g, entry.goods, uint16_t(position + NAME_X), 0);
    format_money(entry.price, g.ui.text_arg_j);
    uint16_t line_flag = 0;
    const uint16_t width = measure_text(g, TEXT_ROW_PRICE, 0, line_flag);
    // The price ends near the right edge: its width is rounded down to an even number, so one 31
    // wide starts 30 before column 310, at 280.
    draw_text(g, TEXT_ROW_PRICE, uint16_t(position + PANEL_RIGHT - 2 * (width / 2)), 0);
    g.ui.text_arg_j = kept;
}

void draw_market_panel(Game& g) {
    fill_panel(g, OFFERS_TOP, OFFERS_BOTTOM);
    fill_panel(g, DEMANDS_TOP, DEMANDS_BOTTOM);
    g.ui.font_segment = PANEL_FONT;
    GameState& image = g.state.image;
    const PortRecord& port = port_record(image, g.state.current_port_index + 1);

    uint16_t y = OFFERS_TOP;
    for (uint16_t offset : port.offers) {
        const MarketEntry* e = find_offer_entry(image, offset);
        if (e == nullptr || e->quantity <= 0) continue;  // nothing in stock is not for sale
        draw_market_row(g, *e, uint16_t(y * 320));
        // y moves on after a drawn row and not after a skipped entry, so the rows close up from
        // the top without gaps.
        y = uint16_t(y + ROW_STEP);
    }
    y = DEMANDS_TOP;
    for (uint16_t i = 0; i < SHOWN_DEMANDS; ++i) {
        const MarketEntry* e = find_demand_entry(image, port.demands[i]);
        if (e == nullptr || e->quantity <= 0) continue;
        draw_market_row(g, *e, uint16_t(y * 320));
        y = uint16_t(y + ROW_STEP);
    }
    g.ui.font_segment = DEFAULT_FONT;
}
