// The options screen: a modal screen with its own frame loop from which
// games are loaded, saved and deleted, the news films switched, a new game
// started and the program left.
#include <algorithm>

#include "core/display.h"
#include "core/files.h"
#include "core/packed.h"
#include "flow/game_flow.h"
#include "flow/saved_games.h"
#include "flow/start.h"
#include "music/music.h"
#include "ui/animation.h"
#include "ui/command_keys.h"
#include "ui/context.h"
#include "ui/hotspots.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

// The buttons' ids lie far above 1 to 10, the ids list_saved_games gives to the save names, so
// act_on_click can tell the two apart. OPTIONS_HOTSPOT_TABLE writes the same values as plain
// numbers, so a change here needs the same change there.
enum : uint16_t {
    ID_DELETE = 0x20FF,
    ID_LOAD = 0x2001,
    ID_NAME_FIELD = 0x2002,
    ID_SAVE = 0x2003,
    ID_NEW_GAME = 0x2004,
    ID_QUIT = 0x2005,
    ID_NEWS_FILMS = 0x2006,
    ID_RETURN = 0x2007,
};
// An index into the hotspot table, not an id: it must follow the news films row if the rows of
// OPTIONS_HOTSPOT_TABLE are moved.
constexpr size_t NEWS_FILMS_BUTTON = 6;
constexpr uint16_t TEXT_NEWS_FILMS_ON = 0x343, TEXT_NEWS_FILMS_OFF = 0x347;
constexpr uint16_t LABEL_COLOURS = 0x4745, BUTTON_COLOURS = 0x4743;
constexpr uint8_t BOX_COLOUR = 0x47;
constexpr int16_t OPTIONS_SONG = 10;
constexpr uint16_t NAME_FIELD_LIMIT = 8;
// save_name_of refuses this character, so a name that still holds the mark yields no file name.
constexpr uint8_t CURSOR = '-';

enum class Outcome { stay, leave };

void draw_label(Game& g, const HotspotEntry& e) {
    draw_text(g, e.label_text, uint16_t(e.y * 320 + e.x), LABEL_COLOURS);
}

// The setting lives in the game image, so it is saved with a game. The box is filled before the
// text is drawn, because the two labels share the same place in back_buffer.
void draw_news_films_label(Game& g) {
    HotspotEntry& button = g.flow.options_hotspots[NEWS_FILMS_BUTTON];
    button.label_text = g.state.image.header.news_films_off == 0 ? TEXT_NEWS_FILMS_ON : TEXT_NEWS_FILMS_OFF;
    for (uint16_t r = 0; r < button.height; ++r)
        std::fill_n(g.core.back_buffer.begin() + (button.y + r) * 320 + button.x, button.width, BOX_COLOUR);
    draw_label(g, button);
}

// The list, the labels, an empty name and the song: what the screen shows
// when it opens, and again after a delete.
void show_options_page(Game& g) {
    list_saved_games(g);
    for (size_t i = 0; i < FIRST_SAVE_HOTSPOT; ++i) {
        const HotspotEntry& e = g.flow.options_hotspots[i];
        if (e.id == ID_NAME_FIELD) continue;
        if (e.id == ID_NEWS_FILMS) draw_news_films_label(g);
        else draw_label(g, e);
    }
    std::fill_n(g.ui.text_arg_j.begin(), 16, uint8_t(0));
    play_song_bank_entry(g, OPTIONS_SONG);
    // Keys and clicks from before the page opened are dropped, so that they cannot act on it.
    flush_keyboard(g);
    g.core.clicked_hotspot = 0;
    g.ui.previous_pointer_buttons = g.ui.pointer_buttons = 0;
    g.ui.pending_pointer_key = 0;
    g.core.full_redraw_frames = 2;
}

void enter_options_screen(Game& g) {
    CoreVars& c = g.core;
    UiVars& ui = g.ui;
    // A working copy, since list_saved_games rewrites ids, labels and rows in it and
    // draw_news_films_label swaps a label. It must be in place before show_options_page runs.
    g.flow.options_hotspots = OPTIONS_HOTSPOT_TABLE;
    set_hotspot_table(g, g.flow.options_hotspots);
    c.current_screen = SCREEN_OPTIONS;
    c.full_redraw_frames = 2;
    c.screen_changed = 1;
    c.message_text = c.next_message = c.clicked_hotspot = 0;
    ui.button_label_colours = BUTTON_COLOURS;
    ui.hotspot_origin_x = ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;
    load_screen_pictures(g, "OPT.PAC", "OPTANI.PAC");
    g.flow.options_slots = OPTIONS_SLOTS;
    std::array<AnimationSlot*, OPTIONS_SLOT_COUNT> listed{};
    for (size_t i = 0; i < listed.size(); ++i) listed[i] = &g.flow.options_slots[i];
    set_animation_list(g, listed);
    show_options_page(g);
}

// Zeroes the two bytes after position p of the name buffer.
void clear_after(TextArg& buffer, size_t p) {
    for (size_t i = p + 1; i <= p + 2 && i < buffer.size(); ++i) buffer[i] = 0;
}

// Returns the index of the cursor mark or, without one, the end of the name: 3 for "abc" and 2 for
// "ab-". It stops at SAVE_NAME_LIMIT at the latest.
size_t cursor_position(const TextArg& buffer) {
    size_t p = 0;
    while (p < SAVE_NAME_LIMIT && buffer[p] != CURSOR && buffer[p] != 0) ++p;
    return p;
}

// One key of the name being typed.
void type_save_name(Game& g) {
    TextArg& buffer = g.ui.text_arg_j;
    uint16_t& cursor = g.flow.save_name_cursor;
    // The cursor counts from 1 so that 0 can mean that no name is being typed; cursor 4 stands for
    // three characters, with the mark at index 3.
    uint16_t length = uint16_t(cursor - 1);
    const int16_t result = read_text_entry_key(g, buffer, length, NAME_FIELD_LIMIT);
    if (result == TEXT_ENTRY_NONE) return;
    if (result == TEXT_ENTRY_DONE || result == TEXT_ENTRY_EMPTY) {
        // Done: the zero that ended the name; empty: only the cursor mark stays.
        size_t p = 0;
        while (p < buffer.size() && buffer[p] != 0 && buffer[p] != CURSOR) ++p;
        // Clearing starts behind p, so a mark at p survives; save_name_of then finds no valid name
        // in an empty field.
        clear_after(buffer, p);
        cursor = 0;
    } else {
        clear_after(buffer, length);
        cursor = uint16_t(length + 1);
    }
    draw_save_name_field(g);
}

// Typing goes on at the end of the name already in the field: with "abc" the mark goes to index 3,
// bytes 4 to 10 become zero and the cursor is 4.
void start_typing(Game& g) {
    TextArg& buffer = g.ui.text_arg_j;
    flush_keyboard(g);
    const size_t p = cursor_position(buffer);
    buffer[p] = CURSOR;
    for (size_t i = p + 1; i < 11; ++i) buffer[i] = 0;
    g.flow.save_name_cursor = uint16_t(p + 1);
    draw_save_name_field(g);
}

// n is the slot number from 1, not the row on the screen: n = 3 takes bytes 20 to 29 of the list.
// This just fills the name field; loading, saving or deleting takes a further click.
void take_listed_name(Game& g, int n) {
    TextArg& buffer = g.ui.text_arg_j;
    const auto slot = std::span<const uint8_t>(g.flow.save_name_list).subspan(size_t(n - 1) * SAVE_SLOT_BYTES, SAVE_SLOT_BYTES);
    std::fill(buffer.begin(), buffer.end(), uint8_t(0));
    if (const std::optional<std::string> name = save_name_of(slot))
        std::copy(name->begin(), name->end(), buffer.begin());
    draw_save_name_field(g);
}

Outcome act_on_click(Game& g, uint16_t id) {
    uint16_t& flag = g.flow.options_caller_flag;
    switch (id) {
        case ID_RETURN:
            // 0xFFFF is the negative answer to the waiting caller. A successful load leaves the
            // flag alone, which is how the caller tells the two apart.
            if (flag != 0) flag = 0xFFFF;
            return Outcome::leave;
        case ID_NEW_GAME:
            // In a dialogue the caller starts the new game itself, so the start menu is not run a
            // second time inside it.
            if (flag != 0) {
                flag = 0xFFFF;
                return Outcome::leave;
            }
            run_start_menu(g);
            return Outcome::leave;
        case ID_NEWS_FILMS:
            g.state.image.header.news_films_off ^= 1;
            draw_news_films_label(g);
            g.core.full_redraw_frames = 2;
            return Outcome::stay;
        // This case has no return of its own and relies on exit_program not coming back; otherwise
        // control would run on into the save case.
        case ID_QUIT: exit_program(g);
        case ID_SAVE: save_game(g); return Outcome::stay;
        case ID_NAME_FIELD: start_typing(g); return Outcome::stay;
        case ID_LOAD: return load_game(g) ? Outcome::leave : Outcome::stay;
        case ID_DELETE: {
            const std::optional<std::string> file = make_save_path(g);
            if (!file) return Outcome::stay;
            delete_data_file(g, file->c_str());
            g.core.full_redraw_frames = 2;
            // The listing finds the file gone and clears its slot, so it must come after the
            // delete and before the list is written.
            list_saved_games(g);
            write_save_name_list(g);
            show_options_page(g);
            // show_options_page has emptied the name but skips the name field, so the field is
            // redrawn here.
            draw_save_name_field(g);
            return Outcome::stay;
        }
        default:
            if (id >= 1 && id <= SAVE_SLOTS) take_listed_name(g, id);
            return Outcome::stay;
    }
}

// One pass of the frame loop.
Outcome continue_options_screen(Game& g) {
    CoreVars& c = g.core;
    // There are two pages and each pass flips them, so a count of 2 brings back_buffer onto both.
    // Code that changes back_buffer has to set the count again.
    if (c.full_redraw_frames != 0) {
        --c.full_redraw_frames;
        copy_buffer_to_page(g);
    }
    restore_dirty_rects(g);
    run_ambient_animations(g);
    handle_command_keys(g);
    poll_pointer(g);
    track_button_clicks(g);
    draw_pointer_cursor(g);
    flip_page(g);

    if (g.flow.save_name_cursor != 0) {
        type_save_name(g);
        // A click ends the typing: the name ends where the cursor stands.
        if (c.clicked_hotspot != 0 && g.flow.save_name_cursor != 0) {
            // Done before the click is acted on below, so that a click on save while "abc-" is
            // shown finds the name "abc".
            g.ui.text_arg_j[cursor_position(g.ui.text_arg_j)] = 0;
            g.flow.save_name_cursor = 0;
        }
    }
    if (c.clicked_hotspot == 0) return Outcome::stay;
    const uint16_t id = c.clicked_hotspot;
    // Cleared before the action, so that one click acts once.
    c.clicked_hotspot = 0;
    return act_on_click(g, id);
}

}  // namespace

// Returns after the return or new-game button or a load that succeeded; a failed load stays on the
// screen. The caller sets options_caller_flag beforehand.
void run_options_screen(Game& g) {
    enter_options_screen(g);
    while (continue_options_screen(g) == Outcome::stay) {
    }
}
