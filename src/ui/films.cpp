/*
 * Plays a film in a loop of its own: play_film_message loads the pictures, lists the animation
 * slots and fills both pages, then repairs, animates, draws the text and flips until the time is
 * up or the player interrupts. film_ticks limits the whole film, while message_delay_ticks times
 * its texts. The loop writes over the words of the film's slots, so list_film_slots before it and
 * restore_film_slots after it belong together.
 */
#include "ui/films.h"

#include <array>

#include "core/display.h"
#include "core/packed.h"
#include "game.h"
#include "music/music.h"
#include "ui/animation.h"
#include "ui/command_keys.h"
#include "ui/dirty_rects.h"
#include "ui/messages.h"
#include "ui/planar.h"
#include "ui/pointer.h"
#include "ui/text.h"

namespace {

constexpr uint16_t FILM_TEXT_TICKS = 64;
constexpr uint16_t FILM_QUIET_TICKS = 100;
constexpr uint16_t FILM_TEXT_ROWS = 10;
constexpr size_t FILM_NAME_DIGITS = 9;  // "FLM\FILM_" comes before the digits

using FilmFileName = std::array<char, 16>;

// `digits` packs two characters, the first in the low byte: 0x3231 gives FLM\FILM_12.PAC.
FilmFileName film_file_name(uint16_t digits) {
    FilmFileName name{"FLM\\FILM_00.PAC"};
    name[FILM_NAME_DIGITS] = char(digits & 0xFF);
    name[FILM_NAME_DIGITS + 1] = char(digits >> 8);
    return name;
}

// The line a film shows and where.
struct FilmLine {
    uint16_t text = 0;
    uint16_t place = 0;
};

// Also sets the colours the loop draws with, so it is called just when a text's turn comes. The
// place is packed as row * 320 + centre x: 51360 means row 160, centre 160.
FilmLine take_film_text(Game& g, const FilmText& t) {
    g.ui.text_colour_table[0] = t.colours;
    return {t.number, centre_text(g, t.number, t.place % 320u, t.place / 320u)};
}

// The film's slots become the animation list; each keeps the words it
// started with, so that every showing starts the same way.
void list_film_slots(Game& g, const FilmDescriptor& film) {
    UiSceneVars& s = g.ui.scene;
    std::array<AnimationSlot*, FILM_SLOT_LIMIT> slots{};
    size_t n = 0;
    for (size_t i = 0; i < FILM_SLOT_LIMIT && film.slots[i] != 0; ++i) {
        AnimationSlot* slot = find_animation_slot(g, film.slots[i]);
        // An unknown slot is skipped without advancing n, so that film_slot_save[i] still belongs
        // to listed slot i when restore_film_slots pairs them.
        if (slot == nullptr) continue;
        auto& w = slot->words;
        s.film_slot_save[n] = {w[SLOT_FRAME_POS], w[SLOT_DELAY], w[SLOT_MODE]};
        // Not among the saved words, as each showing resets it here.
        w[SLOT_CURRENT_SEQUENCE] = 0;
        slots[n++] = slot;
    }
    set_animation_list(g, std::span<AnimationSlot* const>(slots.data(), n));
}

// Relies on listed_slots still being this film's list, so it must run before another animation
// list is set.
void restore_film_slots(Game& g) {
    UiSceneVars& s = g.ui.scene;
    for (size_t i = 0; i < FILM_SLOT_LIMIT && s.listed_slots[i] != nullptr; ++i) {
        auto& w = s.listed_slots[i]->words;
        w[SLOT_FRAME_POS] = s.film_slot_save[i][0];
        w[SLOT_DELAY] = s.film_slot_save[i][1];
        w[SLOT_MODE] = s.film_slot_save[i][2];
    }
}

// A mouse button (which then stays used until it is let go) or a key (read, so
// the next screen does not see it) ends the film.
bool film_interrupted(Game& g) {
    if (read_mouse_buttons(g) != 0) return true;
    if (!g.machine.bios_key_available()) return false;
    g.machine.bios_read_key();
    return true;
}

}  // namespace

FilmDescriptor* find_film(Game& g, uint16_t film) {
    for (FilmDescriptor& f : g.ui.scene.films)
        if (f.id == film) return &f;
    return nullptr;
}

void play_film_message(Game& g, uint16_t id) {
    const FilmDescriptor* found = find_film(g, id);
    // Leaves before anything is touched: with an unknown id the music plays on and waiting keys
    // stay in the buffer.
    if (found == nullptr) return;
    // A copy, so a change to the descriptor during the showing does not reach it.
    const FilmDescriptor film = *found;
    CoreVars& c = g.core;
    UiVars& ui = g.ui;

    stop_music(g);
    flush_keyboard(g);
    c.full_redraw_frames = 2;
    ui.pending_pointer_key = 0;
    // Without this the last screen's message and click would still be set while the film runs.
    c.message_text = c.next_message = c.clicked_hotspot = 0;
    ui.hotspot_origin_x = ui.hotspot_origin_y = 0;
    ui.cursor_picture = 0;

    const FilmFileName picture = film_file_name(film.picture_digits);
    const FilmFileName bank = film_file_name(film.animation_digits);
    load_screen_pictures(g, picture.data(), film.animation_digits != 0 ? bank.data() : nullptr);

    c.film_ticks = film.duration;
    FilmLine line = take_film_text(g, film.text_1);
    // The text timer is the message delay, which the timer tick counts down.
    c.message_delay_ticks = FILM_TEXT_TICKS;
    list_film_slots(g, film);
    if (film.song != 0) play_song_file(g, int16_t(film.song));
    // Both pages need the whole picture once, because the loop repairs only the rectangles drawn
    // over.
    for (int page = 0; page < 2; ++page) {
        copy_buffer_to_page(g);
        flip_page(g);
    }

    bool second_text_taken = false;
    while (c.film_ticks != 0) {
        restore_dirty_rects(g);
        run_ambient_animations(g);
        bool draw = true;
        // The first text stands for 64 ticks and the second for the next 64; after that no line is
        // drawn for the rest of the film. The pass that changes to the second text draws none. The
        // old line leaves each page when that page's own list is repaired.
        if (c.message_delay_ticks == 0) {
            if (!second_text_taken) {
                second_text_taken = true;
                line = take_film_text(g, film.text_2);
                c.message_delay_ticks = FILM_TEXT_TICKS;
                draw = false;
            } else {
                c.message_delay_ticks = FILM_QUIET_TICKS;
                line.text = 0;
            }
        }
        if (draw && line.text != 0) {
            DirtyList& list = draw_page_dirty_list(g);
            list.fill({});
            // The repair clips this width at the right edge, so the strip runs from the start of
            // the line to column 319 and the text's width need not be known.
            add_dirty_rect(list, line.place, SCREEN_WIDTH, FILM_TEXT_ROWS);
            draw_text_to_page(g, line.text, line.place, ui.text_colour_table[0]);
        }
        flip_page(g);
        if (film_interrupted(g)) break;
    }
    restore_film_slots(g);
    // An interrupted film still has ticks left, which are dropped here.
    c.film_ticks = 0;
}
