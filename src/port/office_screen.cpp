// The office screen: entry, the clerk and idle remarks, and the dispatch of
// its menus and buttons.
#include <span>

#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "map/map_screens.h"
#include "music/music.h"
#include "port/contracts.h"
#include "port/office.h"
#include "port/port_screens.h"
#include "port/trading.h"
#include "state/accounts.h"
#include "state/image.h"
#include "state/rule_tables.h"
#include "ui/animation.h"
#include "ui/hotspots.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/talking_heads.h"

namespace {

// Builds the office screen and turns clicks on it into actions. Entry resets the shared screen
// state, unpacks the background and, for an open office, draws furnishings and contract markers
// over it before music, heads, greetings, menu and market panel follow; a closed office branches
// off early with its own picture and menu. The handler then takes one click per pass, clears it
// and passes its id to the dispatcher, which hands over to buying, selling, contracts or the map.
// Idle remarks, click handling and the money step are shared with other screens, and the remarks
// depend on an idle clock and a counter that a click resets.
constexpr char OFFICE_FILE[] = "KON.PAC";
constexpr char FURNISHING_FILE[] = "EINRI.PAC";
constexpr char CLOSED_OFFICE_FILE[] = "KONTZ.PAC";
constexpr char OFFICE_BANK_FILE[] = "KOANI.PAC";

constexpr uint16_t OFFICE_LABEL_COLOURS = 0x4A27;
constexpr std::array<uint16_t, 4> OFFICE_TEXT_COLOURS = {0x4A2C, 0x4A7C, 0x4A20, 0x4A62};
constexpr uint16_t GREETING_FIRST = 0xF1, GREETING_SECOND = 0x105;
constexpr uint16_t CLERK_REMARKS = 0xB5;
constexpr uint16_t TEXT_SCENE_LEFT = 0x175, TEXT_SCENE_BOARDED = 0x176;
constexpr uint16_t TEXT_NOTHING_OFFERED = 0x177, TEXT_NO_SHIP_HERE = 0x178;
constexpr uint16_t IDLE_TICKS_FIRST = 256, IDLE_TICKS_STEP = 512;
// A slot that would rest this long is woken by a click on the clerk.
constexpr uint16_t CLERK_WAKE_DELAY = 4;

PortRecord& current_port(Game& g) { return port_record(g.state.image, g.state.current_port_index + 1); }

std::span<const uint8_t> furnishing_bank(Game& g) {
    return {g.core.furnishing_area.data(), g.core.furnishing_length};
}

// The object's picture and where it stands; a number outside the table or a
// picture the bank lacks is a fault of the data.
PictureBankEntry furnishing_picture(Game& g, uint16_t object, uint16_t& position) {
    // Objects count from 1 and the table from 0. The lines below index and dereference without
    // another test, so they rely on fail_data_file not returning.
    if (object < 1 || object > FURNISHING_OBJECT_COUNT) fail_data_file(g, FURNISHING_FILE, "malformed: no such furnishing");
    const FurnishingObject& f = furnishing_objects[object - 1];
    const auto entry = picture_bank_entry(furnishing_bank(g), f.sprite);
    if (!entry) fail_data_file(g, FURNISHING_FILE, "malformed");
    position = f.screen_pos;
    return *entry;
}

void draw_furnishing(Game& g, uint16_t object) {
    uint16_t position = 0;
    // Called for the position and for its checks, which must pass before the table is indexed on
    // the next line; the returned entry is not needed.
    furnishing_picture(g, object, position);
    draw_picture_bank_entry(g, FURNISHING_FILE, furnishing_bank(g), furnishing_objects[object - 1].sprite, position);
}

// The hotspot entry takes the rectangle of the object's picture.
void cover_furnishing(Game& g, HotspotEntry& e, int16_t id, uint16_t object) {
    uint16_t position = 0;
    const PictureBankEntry picture = furnishing_picture(g, object, position);
    e.id = id;
    // Splits the offset y * 320 + x again: 16100 gives x 100 and y 50.
    e.x = position % 320;
    e.y = position / 320;
    e.width = picture.width;
    e.height = picture.height;
}

void load_office_bank(Game& g) {
    auto& scratch = g.core.unpack_scratch;
    const uint16_t length = load_data_file(g, OFFICE_BANK_FILE, scratch.data(), scratch.size());
    // The packed file sits in the scratch area and is unpacked from there into bank_area; the
    // unpacked length is kept beside it.
    g.core.bank_length = uint32_t(unpack_file_block(g, OFFICE_BANK_FILE, Decoding::delta, scratch.data(), length,
                                                    g.core.bank_area.data(), g.core.bank_area.size()));
    auto& name = g.core.bank_file;
    name.fill(0);
    // Copies the name without its terminator; the fill before it supplies the zeros and removes
    // the rest of a longer name.
    std::copy(std::begin(OFFICE_BANK_FILE), std::end(OFFICE_BANK_FILE) - 1, name.begin());
}

void place_contract_markers(Game& g) {
    auto& table = g.port.office_hotspots;
    // Both ids are cleared first because the loop may stop early, and a marker from an earlier
    // visit would otherwise stay in the table.
    table[OFFICE_FIRST_MARKER_ENTRY].id = table[OFFICE_SECOND_MARKER_ENTRY].id = -1;
    for (uint16_t k = 0; k < 2; ++k) {
        const ContractRecord* contract = find_marker_contract(g, k);
        if (contract == nullptr) break;  // a missing first marker leaves no second
        const uint16_t object = contract->kind >= PASSENGER_KIND ? PASSENGER_MARKER_OBJECT : GOODS_MARKER_OBJECT;
        HotspotEntry& e = table[k == 0 ? OFFICE_FIRST_MARKER_ENTRY : OFFICE_SECOND_MARKER_ENTRY];
        cover_furnishing(g, e, int16_t(k == 0 ? HOTSPOT_FIRST_MARKER : HOTSPOT_SECOND_MARKER), object);
        draw_furnishing(g, object);
    }
}

void enter_closed_office(Game& g) {
    load_screen_pictures(g, CLOSED_OFFICE_FILE);
    play_song_file(g, OFFICE_MUSIC_CLOSED);
    auto& table = g.port.office_hotspots;
    // The hotspot table is shared with the open office, so the clerk's rectangle from an earlier
    // visit is reduced to nothing and the markers are taken out.
    table[OFFICE_CLERK_ENTRY].width = table[OFFICE_CLERK_ENTRY].height = 0;
    table[OFFICE_FIRST_MARKER_ENTRY].id = table[OFFICE_SECOND_MARKER_ENTRY].id = -1;
    set_menu(g, g.ui.scene.menu_lists.office_closed_menu);
}

void after_contract_scene(Game& g, uint16_t id) {
    const int16_t result = run_contract_offer(g, id);
    // A negative result means no scene was shown, so the office is still on screen and a message
    // with the main menu is enough. Otherwise the screen is built anew, and the outcome is shown
    // last because entry clears the messages and queues greetings.
    if (result < 0) {
        show_message(g, g.state.ship_list[0] != 0 ? TEXT_NOTHING_OFFERED : TEXT_NO_SHIP_HERE);
        set_menu(g, g.ui.scene.menu_lists.office_main_menu);
        return;
    }
    enter_office_screen(g);
    g.core.message_text = g.core.next_message = 0;  // the greetings give way to the outcome
    show_message(g, result != 0 ? TEXT_SCENE_BOARDED : TEXT_SCENE_LEFT);
}

void click_clerk(Game& g) {
    show_message(g, uint16_t(CLERK_REMARKS + current_port(g).clerk_remark));
    AnimationSlot* slot = g.ui.scene.listed_slots[0];
    // A port without an animation leaves the list empty, so list and slot are tested before the
    // delay is read.
    if (g.ui.animation_list[0] != nullptr && slot != nullptr && slot->words[SLOT_DELAY] >= CLERK_WAKE_DELAY)
        slot->words[SLOT_DELAY] = 0;
}

void switch_account(Game& g) {
    select_next_account(g);
    // The limit depends on the balance of the paying account. Recomputing it also puts the chosen
    // quantity back to the new maximum.
    if (g.state.trade_direction == TRADE_BUYING) compute_buy_limit(g);
    refresh_menu(g, 0);
}

void act_on(Game& g, uint16_t id) {
    // Goods items are the good's own number, so this range is tested before the fixed ids.
    if (id >= 1 && id <= GOODS_COUNT) return handle_good_choice(g, id);
    if ((id >= ITEM_FIRST_SHIP && id <= ITEM_LAST_SHIP) || id == ITEM_OFFICE_STORE) return handle_ship_choice(g, id);
    switch (id) {
        case TEXT_BACK: return return_to_office_menu(g, TEXT_BACK);
        case ITEM_LEAVE:
        case ITEM_CLOSED_LEAVE: return enter_map_screen(g);
        case ITEM_BUY: return start_purchase(g);
        case ITEM_SELL: return start_sale(g);
        case ITEM_STORE_SOURCE: return take_office_as_sale_source(g);
        case ITEM_OTHER_SOURCE_SHIP:
        case ITEM_OTHER_SOURCE_STORE: return ask_sale_source(g);
        case ITEM_BUY_STEP: return step_buy_quantity(g);
        case ITEM_BUY_INTO_SHIP:
        case ITEM_BUY_INTO_STORE: return confirm_purchase(g);
        case ITEM_SELL_STEP: return step_sale_quantity(g);
        case ITEM_SELL_CONFIRM: return confirm_sale(g);
        case TEXT_SHIP_PAYS:
        case TEXT_OFFICE_PAYS: return switch_account(g);
        case uint16_t(MENU_UP_ID): return refresh_menu(g, -1);
        case uint16_t(MENU_DOWN_ID): return refresh_menu(g, 1);
        case HOTSPOT_CLERK: return click_clerk(g);
        case HOTSPOT_FIRST_MARKER:
        case HOTSPOT_SECOND_MARKER: return after_contract_scene(g, id);
        // Id 0 ends here too: a closed office passes it on in a pass without a click.
        default: return;
    }
}

}  // namespace

void say_idle_remarks(Game& g) {
    const uint16_t ticks = g.core.idle_ticks;
    uint16_t& said = g.port.idle_remarks_said;
    if (ticks < IDLE_TICKS_FIRST || said > IDLE_REMARK_LAST_INDEX) return;
    // Remark n, counted from 0, is due at (n + 1) * 512 ticks: the first at 512, the second at
    // 1024, the ninth and last at 4608.
    if (ticks < uint32_t(said + 1) * IDLE_TICKS_STEP) return;
    queue_message(g, uint16_t(IDLE_REMARK_FIRST + said));
    ++said;
}

void note_click(Game& g) {
    g.core.idle_ticks = 0;
    if (g.port.idle_remarks_said != 0) {
        queue_message(g, TEXT_AFTER_REMARKS);
        // The count returns to 0, so the series starts again with its first remark once the clock
        // has run long enough.
        g.port.idle_remarks_said = 0;
    }
}

void begin_speaker_screen(Game& g, std::span<HotspotEntry> table, uint16_t screen) {
    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    set_hotspot_table(g, table);
    c.current_screen = screen;
    c.full_redraw_frames = 2;
    c.screen_changed = 1;
    c.message_text = c.next_message = c.clicked_hotspot = c.idle_ticks = 0;
    g.port.idle_remarks_said = 0;
    ui.button_label_colours = OFFICE_LABEL_COLOURS;
    ui.hotspot_origin_x = ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;
}

uint16_t take_speaker_click(Game& g) {
    CoreVars& c = g.core;
    run_ambient_animations(g);
    animate_talking_head(g);
    if (c.clicked_hotspot == 0) {
        say_idle_remarks(g);
        return 0;
    }
    const uint16_t id = c.clicked_hotspot;
    // Cleared before the id is returned, so that the next pass does not act on the same click
    // again.
    c.clicked_hotspot = 0;
    note_click(g);
    return id;
}

int32_t money_step(Game& g) {
    // The cast keeps the low 16 bits: a limit of 1600 gives 100, while 1048576 gives 65536, which
    // becomes 0 and is raised to 1 so that a click still changes the amount.
    int32_t step = uint16_t(g.state.money_limit / 16);
    if (step == 0) step = 1;
    return g.ui.pressed_buttons == RIGHT_BUTTON ? -step : step;
}

void enter_office_screen(Game& g) {
    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    // Stands before the branch for closed offices, so goods are delivered there as well.
    deliver_contract_cargo(g);

    set_hotspot_table(g, g.port.office_hotspots);
    c.current_screen = SCREEN_OFFICE;
    c.full_redraw_frames = 2;
    c.screen_changed = 1;
    c.message_text = c.next_message = c.idle_ticks = c.clicked_hotspot = 0;
    g.port.idle_remarks_said = 0;
    // Drops the slots of the screen before. A closed office, or a port without an animation, keeps
    // the list empty.
    set_animation_list(g, std::span<AnimationSlot* const>{});
    ui.button_label_colours = OFFICE_LABEL_COLOURS;
    ui.hotspot_origin_x = ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;

    // The background fills the buffer from data already in memory. It has to come before
    // furnishings, markers and panel, which are drawn on top of it.
    unpack_file_block(g, OFFICE_FILE, Decoding::delta, c.office_file_area.data(), c.kon_length,
                      c.back_buffer.data(), c.back_buffer.size());
    const PortRecord& port = current_port(g);
    if (port.port_flags & PORT_OFFICE_CLOSED) return enter_closed_office(g);

    if (port.office_animation != 0) set_animation_list(g, {port.office_animation});
    ui.scene.current_speaker = port.clerk_speaker;
    // The list of furnishings ends at its first 0.
    for (uint8_t object : port.furnishings) {
        if (object == 0) break;
        draw_furnishing(g, object);
    }
    place_contract_markers(g);

    const int8_t song = port_music[g.state.current_port_index];
    // A negative entry starts no song, and what is playing is left alone.
    if (song >= 0) play_song_bank_entry(g, song);
    load_office_bank(g);
    load_speaker_heads(g, ui.scene.current_speaker);
    ui.text_colour_table = OFFICE_TEXT_COLOURS;

    // The masks pick one of 16 texts, 0xF1 to 0x100, and then one of 8, 0x105 to 0x10C.
    queue_message(g, uint16_t(GREETING_FIRST + (get_clock_random(g) & 15)));
    queue_message(g, uint16_t(GREETING_SECOND + (get_clock_random(g) & 7)));
    // The first MENU_LINES entries of the table are the menu lines; they are disabled and blanked
    // before set_menu puts the main menu up.
    for (size_t i = 0; i < MENU_LINES; ++i) {
        g.port.office_hotspots[i].id = MENU_DISABLED_ID;
        g.port.office_hotspots[i].label_text = 0;
    }
    cover_furnishing(g, g.port.office_hotspots[OFFICE_CLERK_ENTRY], int16_t(HOTSPOT_CLERK), port.clerk_object);

    format_account_balance(g);
    set_menu(g, ui.scene.menu_lists.office_main_menu);
    draw_market_panel(g);
}

void handle_office_screen(Game& g) {
    CoreVars& c = g.core;
    if (c.current_screen != SCREEN_OFFICE) return;
    const bool open = !(current_port(g).port_flags & PORT_OFFICE_CLOSED);
    if (open) {
        animate_talking_head(g);
        run_ambient_animations(g);
        // Returning here keeps note_click for real clicks; otherwise the idle clock would go back
        // to 0 in each pass and no remark would come due.
        if (c.clicked_hotspot == 0) return say_idle_remarks(g);
    }
    const uint16_t id = c.clicked_hotspot;
    c.clicked_hotspot = 0;
    note_click(g);
    act_on(g, id);
}

void return_to_office_menu(Game& g, uint16_t text) {
    // TEXT_BACK is the label of the menu item, so the reply spoken for it is a text of its own.
    show_message(g, text == TEXT_BACK ? uint16_t(TEXT_BACK_SAID) : text);
    set_menu(g, g.ui.scene.menu_lists.office_main_menu);
    // A purchase has changed the stock by now, so an offer that was bought out loses its row.
    draw_market_panel(g);
}
