// The shipyard's two catalogues: one ship a page, as a book. The new-build
// catalogue names a ship for the lobby's order; the used-ship catalogue
// sells the ship shown, with a free overhaul.
#include "ships/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/display.h"
#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "music/music.h"
#include "ships/ship_screens.h"
#include "ships/ships_common.h"
#include "ships/ships_tables.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/wear_rules.h"
#include "ui/animation.h"
#include "ui/command_keys.h"
#include "ui/context.h"
#include "ui/format.h"
#include "ui/menu.h"
#include "ui/planar.h"
#include "ui/text.h"

namespace {

// Shows the shipyard's ships as pages of a book. The book and the page being composed live in the
// unpack scratch, where the ship's picture and data sheet are drawn before the page goes to the
// back buffer. Both catalogues share catalogue_index and the drawing code, and current_screen
// decides which figures the sheet shows. Naming a new ship or buying a used one leaves its result
// in lobby_message and the money fields and returns to the lobby.
constexpr char KAT_FILE[] = "KAT.PAC";
constexpr uint16_t PAGE_AREA_X = 39, PAGE_AREA_Y = 12;
constexpr uint16_t PAGE_AREA_WIDTH = 252, PAGE_AREA_HEIGHT = 128;
constexpr uint8_t PAGE_AREA_COLOUR = 0x60;
constexpr uint16_t SHEET_COLOURS = 0x6009;
// Packed pictures are loaded into the upper half of the bank area and unpacked into the lower
// half.
constexpr size_t PICTURE_LOAD_OFFSET = BANK_AREA_SIZE / 2;
constexpr uint16_t BUILD_TICKS_BASE = 10740;
constexpr uint16_t DAYS_PER_YEAR = 364;

enum : uint16_t {
    ITEM_USED_NEXT = 0x200,
    ITEM_BUY = 0x201,
    ITEM_NEW_NEXT = 0x24F,
    ITEM_PREVIOUS = 0x250,
    ITEM_NAME_SHIP = 0x251,
};

enum : uint16_t {
    TEXT_ORDER_QUESTION = 0x211,
    TEXT_BOUGHT = 0x225,
    TEXT_CATALOGUE_SEEN = 0x227,
    TEXT_CLASS = 0x186,
    TEXT_CREW = 0x18D,
    TEXT_NAME_FIELD = 0x19D,
    TEXT_CAPACITY = 0x1A2,
    TEXT_DAYS = 0x1A3,
    TEXT_PRICE = 0x1A4,
    TEXT_DEPOSIT = 0x1A5,
    TEXT_BERTHS = 0x1A7,
    TEXT_AGE_YEARS = 0x1AC,
    TEXT_AGE_UNDER_A_YEAR = 0x1AD,
    TEXT_CLASS_NAMES = 0x245,
    TEXT_HULL = 0x252,
    TEXT_HULL_STURDY = 0x253,
    TEXT_HULL_PLAIN = 0x254,
};

// The naming field: where it stands and how much it takes.
constexpr uint16_t NAME_FIELD_X = 125, NAME_FIELD_Y = 74;
constexpr uint16_t NAME_FIELD_WIDTH = 120, NAME_FIELD_HEIGHT = 9;
constexpr uint16_t NAME_FIELD_COLOURS = 0x1C15;
constexpr uint16_t NAME_LIMIT = 16;

uint8_t* scratch(Game& g) { return g.core.unpack_scratch.data(); }

// Copies the page rows alone; the scratch below them holds the kept page corner and is not for
// display.
void copy_page_to_back_buffer(Game& g) {
    std::memcpy(g.core.back_buffer.data(), scratch(g), CATALOGUE_PAGE_ROWS * CATALOGUE_WIDTH);
}

// The index is held to the last slot, so a stale one cannot read past the yard's list. The result
// is a reference into the yard's record, which buy_used_ship relies on to empty the slot.
ShipTemplate& used_ship_shown(Game& g) {
    return yard_here(g).used_ships[std::min<uint16_t>(g.ships.catalogue_index, USED_SHIP_SLOTS - 1)];
}

// Type 0 stands for "no ship" and also answers an index past the ten entries, so callers can treat
// both as the end of the catalogue.
uint8_t buildable_type(Game& g, uint16_t index) {
    return index < 10 ? yard_here(g).buildable_types[index] : 0;
}

bool is_type(unsigned type) { return type >= 1 && type <= SHIP_TYPE_COUNT; }

void load_catalogue_book(Game& g) {
    CoreVars& c = g.core;
    // The back buffer serves as a loading place for the packed file, so its former contents are
    // lost.
    const uint16_t length = load_data_file(g, KAT_FILE, c.back_buffer.data(), c.back_buffer.size());
    const size_t decoded = unpack_file_block(g, KAT_FILE, Decoding::delta, c.back_buffer.data(), length,
                                             scratch(g), SCREEN_PIXELS);
    // The book must fill the whole screen exactly; a shorter result would leave old scratch data
    // in the page.
    if (decoded != SCREEN_PIXELS) fail_data_file(g, KAT_FILE, "malformed");
    // The page corner, kept in rows of 44 bytes where nothing shows it.
    for (uint16_t r = 0; r < PAGE_EDGE_HEIGHT; ++r)
        std::memmove(scratch(g) + PAGE_EDGE_OFFSET + r * PAGE_EDGE_WIDTH,
                     scratch(g) + (PAGE_EDGE_Y + r) * CATALOGUE_WIDTH + PAGE_EDGE_X, PAGE_EDGE_WIDTH);
}

// Each ship type has its own line positions, so the text can keep clear of its picture.
void draw_sheet_line(Game& g, const ShipTypeRecord& t, int line, uint16_t text) {
    draw_text(g, text, t.sheet_line_pos[line], SHEET_COLOURS);
}

}  // namespace

void compose_catalogue_page(Game& g, uint16_t picture) {
    CoreVars& c = g.core;
    char name[] = "SHP\\SHIP_00.PAC";
    // The remainder keeps the number to two digits, which is what the name buffer has room for:
    // picture 7 gives SHIP_07.
    std::snprintf(name, sizeof name, "SHP\\SHIP_%02u.PAC", unsigned(picture % 100));
    const uint16_t length = load_data_file(g, name, c.bank_area.data() + PICTURE_LOAD_OFFSET,
                                           BANK_AREA_SIZE - PICTURE_LOAD_OFFSET);
    // Decoded in place: the output must stay below the packed data it reads.
    const size_t decoded = unpack_file_block(g, name, Decoding::delta, c.bank_area.data() + PICTURE_LOAD_OFFSET,
                                             length, c.bank_area.data(), PICTURE_LOAD_OFFSET);
    // The picture has overwritten the bank area, so the recorded length and file name must change
    // with it.
    c.bank_length = uint32_t(decoded);
    std::snprintf(c.bank_file.data(), c.bank_file.size(), "%s", name);
    // The picture starts with two words, width and height; its pixels follow from byte 4.
    const auto width = read_word(std::span(c.bank_area.data(), decoded), 0);
    const auto height = read_word(std::span(c.bank_area.data(), decoded), 2);
    // Rejects a missing or zero size and a picture shorter than its own size claims: 200 by 100
    // needs 20004 bytes.
    if (!width || !height || 4u + size_t(*width) * *height > decoded) fail_data_file(g, name, "malformed");

    // Wipes the last ship's picture and sheet from the page before the new ones are drawn.
    for (uint16_t r = 0; r < PAGE_AREA_HEIGHT; ++r)
        std::memset(scratch(g) + (PAGE_AREA_Y + r) * CATALOGUE_WIDTH + PAGE_AREA_X, PAGE_AREA_COLOUR,
                    PAGE_AREA_WIDTH);

    // Clipped to the page's rows and columns: a picture too large for its
    // place never reaches the strips or the corner kept below the page.
    const uint16_t at = ship_type_record(g.state.image, std::clamp<int>(picture, 1, SHIP_TYPE_RECORDS)).picture_pos;
    // The position is a single offset into the page: the remainder is the column, the quotient the
    // row.
    const unsigned x = at % CATALOGUE_WIDTH, y = at / CATALOGUE_WIDTH;
    // Tested first because the subtraction is unsigned and would wrap to a huge count for a row
    // below the page.
    const unsigned rows = y < CATALOGUE_PAGE_ROWS ? std::min<unsigned>(*height, CATALOGUE_PAGE_ROWS - y) : 0;
    const unsigned columns = std::min<unsigned>(*width, CATALOGUE_WIDTH - x);
    // The source advances by the full picture width even when columns are cut off, otherwise the
    // rows would slant.
    for (unsigned r = 0; r < rows; ++r)
        std::memcpy(scratch(g) + (y + r) * CATALOGUE_WIDTH + x, c.bank_area.data() + 4 + r * *width, columns);

    // The naming page has no data sheet. For a ship the text goes into the scratch, so that it
    // belongs to the page and turns with it; the target is the back buffer again afterwards.
    if (picture != NAMING_PICTURE && is_type(picture)) {
        g.ui.text_target_segment = TextTarget::UnpackScratch;
        draw_ship_type_sheet(g, picture);
        g.ui.text_target_segment = TextTarget::BackBuffer;
    }
}

void draw_ship_type_sheet(Game& g, uint16_t type) {
    StateVars& st = g.state;
    ShipsVars& s = g.ships;
    UiVars& ui = g.ui;
    const ShipTypeRecord& t = ship_type_record(st.image, type);
    const ShipTemplate& tmpl = t.ship_template;
    // One sheet serves both catalogues: used ships show overhaul time, own value and age, new ones
    // show building time, type price and deposit.
    const bool used = g.core.current_screen == SCREEN_USED_SHIPS;

    // Set before the class line is drawn, as the class name goes to the text through the current
    // item.
    current_item(g) = uint16_t(TEXT_CLASS_NAMES + tmpl.ship_class);
    draw_sheet_line(g, t, 0, TEXT_CLASS);
    format_number16(t.crew_size, ui.text_arg_j);
    draw_sheet_line(g, t, 1, TEXT_CREW);
    // Scales by about 2.83 in whole numbers, widened to 32 bits because the product outgrows 16: a
    // capacity of 100 gives 72500 / 256, shown as 283.
    format_number16(uint16_t(uint32_t(tmpl.capacity) * 725 / 256), ui.text_arg_j);
    draw_sheet_line(g, t, 2, TEXT_CAPACITY);
    // Time is kept in ticks for both kinds: a new ship with capacity 100 takes 3200 + 10740 =
    // 13940. The sheet shows whole days, rounded down.
    if (used)
        s.build_ticks = uint16_t(estimate_overhaul(g, used_ship_shown(g)) * TICKS_PER_DAY);
    else
        s.build_ticks = uint16_t(tmpl.capacity * 32 + BUILD_TICKS_BASE);
    format_number16(uint16_t(s.build_ticks / TICKS_PER_DAY), ui.text_arg_i);
    draw_sheet_line(g, t, 3, TEXT_DAYS);

    // Prices are stored in tenths of the amount shown, hence the factor of 10 here and wherever
    // money is taken.
    const int32_t price = used ? used_ship_shown(g).ship_value : t.type_price;
    format_money(price * 10, ui.text_arg_j);
    // A quarter of the price: a stored 1250 shows as 12500 and gives 3125. New ships show it as
    // the deposit.
    st.money_amount = price * 10 / 4;
    draw_sheet_line(g, t, 4, TEXT_PRICE);
    // The position returned by the first text places the second 5 pixels behind it.
    const uint16_t after = draw_text(g, TEXT_HULL, t.sheet_line_pos[7], SHEET_COLOURS);
    draw_text(g, type_sturdy_hull(t) ? TEXT_HULL_STURDY : TEXT_HULL_PLAIN, uint16_t(after + 5), SHEET_COLOURS);

    if (!used) {
        format_money(st.money_amount, ui.text_arg_j);
        draw_sheet_line(g, t, 5, TEXT_DEPOSIT);
    } else {
        // Whole years, rounded down: 800 days are 2. Below 364 days the result is 0, and the line
        // then shows 1 with the text for under a year.
        const uint16_t years = used_ship_shown(g).age_days / DAYS_PER_YEAR;
        format_number16(years == 0 ? 1 : years, ui.text_arg_j);
        draw_sheet_line(g, t, 5, years == 0 ? TEXT_AGE_UNDER_A_YEAR : TEXT_AGE_YEARS);
    }
    // A ship without berths leaves this line blank.
    if (tmpl.passenger_berths != 0) {
        format_number16(tmpl.passenger_berths, ui.text_arg_j);
        draw_sheet_line(g, t, 6, TEXT_BERTHS);
    }
}

void enter_catalogue_screen(Game& g, uint16_t screen) {
    ShipsVars& s = g.ships;
    s.catalogue_hotspots = SHIPS_MENU_HOTSPOTS;
    begin_ships_screen(g, s.catalogue_hotspots, screen);
    g.state.return_screen = screen;
    set_animation_list(g, std::span<AnimationSlot* const>{});
    stop_music(g);

    // Comes before the first page is composed, since the ship is drawn onto the unpacked book.
    load_catalogue_book(g);
    const bool used = screen == SCREEN_USED_SHIPS;
    // The new-build catalogue opens at its first page; the used-ship one opens at the index it
    // finds.
    if (!used) s.catalogue_index = 0;
    const uint16_t first = used ? used_ship_shown(g).ship_type : buildable_type(g, 0);
    compose_catalogue_page(g, first);
    copy_page_to_back_buffer(g);
    // The rows below the page may still hold bytes of the packed book, which was loaded into this
    // buffer.
    std::memset(g.core.back_buffer.data() + CATALOGUE_PAGE_ROWS * CATALOGUE_WIDTH, 0, 16 * CATALOGUE_WIDTH);

    MenuLists& menus = g.ui.scene.menu_lists;
    set_menu(g, used ? menus.used_ships_menu : menus.new_build_menu);
    // What the lobby says after mere looking; an order or a purchase replaces it.
    s.lobby_message = TEXT_CATALOGUE_SEEN;
}

namespace {

void back_to_lobby(Game& g) {
    g.state.return_screen = SCREEN_SHIPYARD;
    enter_shipyard_screen(g);
}

// The name field in the back buffer over the composed page, shown whole.
void show_name_field(Game& g) {
    CoreVars& c = g.core;
    // The clean strip is fetched from the composed page each time, so a shortened name leaves no
    // old letters behind.
    for (uint16_t r = 0; r < NAME_FIELD_HEIGHT; ++r) {
        const size_t at = (NAME_FIELD_Y + r) * CATALOGUE_WIDTH + NAME_FIELD_X;
        std::memcpy(c.back_buffer.data() + at, scratch(g) + at, NAME_FIELD_WIDTH);
    }
    draw_text(g, TEXT_NAME_FIELD, screen_pos(NAME_FIELD_X, NAME_FIELD_Y), NAME_FIELD_COLOURS);
    copy_buffer_to_page(g);
    flip_page(g);
}

// The name is typed with nothing else running: only the field reads keys.
void name_new_ship(Game& g) {
    turn_catalogue_page(g, NAMING_PICTURE);
    // Keys and pointer input left from before must not end up in the name.
    flush_keyboard(g);
    g.ui.pending_pointer_key = 0;
    TextArg& field = g.ui.text_arg_j;
    // All of it: no stale byte may follow the name into the ship's record.
    field.fill(0);
    uint16_t cursor = 0;
    int16_t key = TEXT_ENTRY_NONE;
    do {
        // The dash marks the cursor, and the 0 behind it ends the text for drawing; both are
        // renewed after each key.
        field[cursor] = '-';
        field[cursor + 1] = 0;
        show_name_field(g);
        // While no key is waiting, the loop rests until the next retrace.
        while ((key = read_text_entry_key(g, field, cursor, NAME_LIMIT)) == TEXT_ENTRY_NONE)
            if (!g.machine.bios_key_available()) wait_vertical_retrace(g);
    } while (key != TEXT_ENTRY_DONE && key != TEXT_ENTRY_EMPTY);

    const uint8_t type = buildable_type(g, g.ships.catalogue_index);
    // An empty name cancels the order: the book turns back to the ship and the lobby message is
    // not changed.
    if (key == TEXT_ENTRY_EMPTY) {
        copy_buffer_to_page(g);
        flip_page(g);
        return turn_catalogue_page_back(g, type);
    }
    StateVars& st = g.state;
    // Price and deposit are worked out from the type again, as the sheet does, because the naming
    // page draws no sheet.
    st.money_limit = int32_t(ship_type_record(st.image, type).type_price) * 10;
    st.money_amount = st.money_limit / 4;
    // Goes into the other text field, since text_arg_j holds the typed name.
    format_money(st.money_amount, g.ui.text_arg_i);
    g.ships.lobby_message = TEXT_ORDER_QUESTION;
    back_to_lobby(g);
}

// A used ship bought: the yard overhauls it before handing it over.
void buy_used_ship(Game& g) {
    StateVars& st = g.state;
    ShipTemplate& offered = used_ship_shown(g);
    ShipRecord* ship = ship_at(g, g.ships.free_fleet_slot);
    // The fleet slot must exist and be free, or the purchase would overwrite a ship.
    if (ship == nullptr || ship_in_use(*ship)) return;
    // Payment comes before any change, so a refused debit leaves both yard and fleet as they were.
    if (!debit_account(g, int32_t(offered.ship_value) * 10)) return;
    st.current_ship = g.ships.free_fleet_slot;
    *ship = ShipRecord{};
    // Fills just the template part; the rest of the record stays zero from the line above.
    static_cast<ShipTemplate&>(*ship) = offered;
    // Empties the yard's slot through the reference, and so has to follow the copy. Without a name
    // the slot is skipped when paging.
    offered = ShipTemplate{};
    // Estimated from the condition the ship was sold in, so this must stay before the damage
    // fields are set to their overhauled values.
    const uint16_t days = estimate_overhaul(g, *ship);
    format_number16(days, g.ui.text_arg_j);
    ship->state_timer = uint16_t(days * TICKS_PER_DAY);
    ship->location = location_in_yard_here(g);
    ship->ship_state = SHIP_IN_REPAIR;
    ship->fouling = 0;
    ship->hull_damage = 8;
    ship->rigging_damage = 0;
    g.ships.lobby_message = TEXT_BOUGHT;
    back_to_lobby(g);
}

// The named used-ship entries after (step 1) or before (step -1) the one shown.
int next_used_entry(Game& g, int step) {
    ShipyardRecord& yard = yard_here(g);
    // Unnamed slots are skipped and the search does not wrap: from 1, with slot 2 empty and 3
    // named, a forward step gives 3. At either end the answer is -1.
    for (int i = int(g.ships.catalogue_index) + step; i >= 0 && i < USED_SHIP_SLOTS; i += step)
        if (yard.used_ships[i].ship_name[0] != 0) return i;
    return -1;
}

}  // namespace

void handle_new_build_screen(Game& g) {
    if (g.core.current_screen != SCREEN_NEW_BUILD) return;
    const uint16_t id = g.core.clicked_hotspot;
    if (id == 0) return;
    // Cleared before acting, so one click turns one page.
    g.core.clicked_hotspot = 0;
    ShipsVars& s = g.ships;
    switch (id) {
        case ITEM_BACK: return back_to_lobby(g);
        case ITEM_NEW_NEXT:
            // The catalogue ends at the tenth entry or at the first type 0, whichever comes first.
            if (s.catalogue_index + 1 < 10 && buildable_type(g, s.catalogue_index + 1) != 0) {
                ++s.catalogue_index;
                turn_catalogue_page(g, buildable_type(g, s.catalogue_index));
            }
            return;
        case ITEM_PREVIOUS:
            if (s.catalogue_index > 0) {
                --s.catalogue_index;
                turn_catalogue_page_back(g, buildable_type(g, s.catalogue_index));
            }
            return;
        case ITEM_NAME_SHIP: return name_new_ship(g);
        case ITEM_SCROLL_UP:
        case ITEM_SCROLL_DOWN: take_common_menu_item(g, id); return;
        default: return;
    }
}

void handle_used_ships_screen(Game& g) {
    if (g.core.current_screen != SCREEN_USED_SHIPS) return;
    const uint16_t id = g.core.clicked_hotspot;
    if (id == 0) return;
    g.core.clicked_hotspot = 0;
    switch (id) {
        case ITEM_BACK: return back_to_lobby(g);
        case ITEM_USED_NEXT:
        case ITEM_PREVIOUS: {
            const int entry = next_used_entry(g, id == ITEM_USED_NEXT ? 1 : -1);
            // No further ship that way: the page stays as it is.
            if (entry < 0) return;
            // Set before the type is read and the page turned, because the ship and its sheet are
            // looked up through this index.
            g.ships.catalogue_index = uint16_t(entry);
            const uint16_t type = used_ship_shown(g).ship_type;
            return id == ITEM_USED_NEXT ? turn_catalogue_page(g, type) : turn_catalogue_page_back(g, type);
        }
        case ITEM_BUY: return buy_used_ship(g);
        default: take_common_menu_item(g, id); return;
    }
}
