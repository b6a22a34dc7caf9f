// Saved games and their name list. A save writes the whole image through a
// temporary file, so a save that fails leaves the old one as it was; names
// read from the list are checked before they become file names.
#include "flow/saved_games.h"

#include <algorithm>
#include <cstring>

#include "core/files.h"
#include "flow/game_flow.h"
#include "sim/calendar.h"
#include "sim/turns.h"
#include "sim/world_updates.h"
#include "state/image.h"
#include "state/rule_tables.h"
#include "ui/messages.h"
#include "ui/text.h"

namespace {

// The box just holds ten rows: they start at 49, 59 and so on to 139, and the last one, 9 high,
// ends at 147 like the box.
constexpr uint16_t LIST_X = 125, LIST_Y = 49, LIST_WIDTH = 63, LIST_HEIGHT = 99;
constexpr uint16_t NAME_X = 126, ROW_SPACING = 10;
constexpr uint16_t LIST_COLOURS = 0x001E;
constexpr uint16_t FIELD_X = 117, FIELD_Y = 168, FIELD_WIDTH = 84, FIELD_HEIGHT = 10;
constexpr uint16_t FIELD_CENTRE_X = 158, FIELD_COLOURS = 0x4743;
constexpr uint8_t BOX_COLOUR = 0x47;
constexpr uint16_t TEXT_NAME_FIELD = 0x19D;
constexpr uint16_t LAST_DAY_TICKS = 65335;
constexpr char SAVE_DIRECTORY[] = "GAME";

// n counts from 0 here, while the hotspot ids count from 1. The view writes through to
// save_name_list; the last slot is bytes 90 to 99.
std::span<uint8_t> slot_bytes(Game& g, int n) {
    return std::span<uint8_t>(g.flow.save_name_list).subspan(size_t(n) * SAVE_SLOT_BYTES, SAVE_SLOT_BYTES);
}

// The name goes into the path unchecked, so it has to come from save_name_of, which lets no
// backslash or dot through.
std::string save_file_of(const std::string& name) {
    return std::string(SAVE_DIRECTORY) + "\\" + name + ".pac";
}

void fill_box(Game& g, uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint8_t colour) {
    for (uint16_t r = 0; r < h; ++r)
        std::fill_n(g.core.back_buffer.begin() + (y + r) * 320 + x, w, colour);
}

// The image into its file, creating GAME when it is missing.
bool write_save_file(Game& g, const std::string& file) {
    const auto* image = reinterpret_cast<const uint8_t*>(&g.state.image);
    const char* problem = nullptr;
    if (write_data_file_atomic(g, file.c_str(), image, SAVE_STATE_SIZE, &problem) == SAVE_STATE_SIZE)
        return true;
    // The second try is for a file that does not exist yet, where the directory may be missing
    // too. If the file is there, so is the directory, and the failure has another cause.
    if (!data_file_exists(g, file.c_str()) && make_data_directory(g, SAVE_DIRECTORY) &&
        write_data_file_atomic(g, file.c_str(), image, SAVE_STATE_SIZE, &problem) == SAVE_STATE_SIZE)
        return true;
    report_data_file(file.c_str(), problem ? problem : "cannot be written");
    return false;
}

}  // namespace

// A failure is reported but not returned, so callers carry on as if the list had been written.
void write_save_name_list(Game& g) {
    const char* problem = nullptr;
    if (write_data_file_atomic(g, SAVE_NAME_LIST_FILE, g.flow.save_name_list.data(),
                               SAVE_NAME_LIST_SIZE, &problem) != SAVE_NAME_LIST_SIZE)
        report_data_file(SAVE_NAME_LIST_FILE, problem ? problem : "cannot be written");
}

// Accepts small letters, digits and, after the first character, spaces. The bytes must hold a
// terminating zero: "abc" and a zero give "abc", while an empty name, a capital or more than
// SAVE_NAME_LIMIT characters give none. Both the typed name and the slots of the list pass through
// here.
std::optional<std::string> save_name_of(std::span<const uint8_t> bytes) {
    std::string name;
    for (uint8_t b : bytes) {
        if (b == 0) break;
        const bool allowed = (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || (b == ' ' && !name.empty());
        if (!allowed || name.size() == SAVE_NAME_LIMIT) return std::nullopt;
        name.push_back(char(b));
    }
    // Unterminated within the bytes given: no name either.
    if (name.empty() || name.size() == bytes.size()) return std::nullopt;
    return name;
}

// Besides building the path, this enters the name into the list in memory, for a load or delete as
// well as a save. Nothing reaches the disk until write_save_name_list. There is no path when the
// name is invalid, or when it is new and no slot is free.
std::optional<std::string> make_save_path(Game& g) {
    const std::optional<std::string> name = save_name_of(g.ui.text_arg_j);
    if (!name) return std::nullopt;
    int found = -1, free_slot = -1;
    for (int n = 0; n < SAVE_SLOTS; ++n) {
        const std::optional<std::string> listed = save_name_of(slot_bytes(g, n));
        if (!listed) {
            // The first free slot is just remembered, because the name may still follow: with
            // "aa", a free slot and "bb", the name "bb" takes the third slot and not the second. A
            // slot with an invalid name counts as free.
            if (free_slot < 0) free_slot = n;
        } else if (*listed == *name) {
            found = n;
            break;
        }
    }
    const int slot = found >= 0 ? found : free_slot;
    if (slot < 0) return std::nullopt;
    const std::span<uint8_t> bytes = slot_bytes(g, slot);
    // The whole slot is zeroed first, so that a shorter name keeps no tail of the old one and ends
    // in the zero save_name_of asks for.
    std::fill(bytes.begin(), bytes.end(), uint8_t(0));
    std::copy(name->begin(), name->end(), bytes.begin());
    return save_file_of(*name);
}

// Hides all the name hotspots, reads the list from disk and then packs the names upwards without
// gaps. With just slots 1 and 4 in use, their names stand in rows 49 and 59 and use the first two
// name hotspots, with ids 1 and 4.
void list_saved_games(Game& g) {
    FlowVars& f = g.flow;
    fill_box(g, LIST_X, LIST_Y, LIST_WIDTH, LIST_HEIGHT, 0);
    for (int n = 0; n < SAVE_SLOTS; ++n) {
        HotspotEntry& entry = f.options_hotspots[FIRST_SAVE_HOTSPOT + n];
        entry.id = -1;
        clear_text_override(g, uint16_t(SAVE_NAME_TEXT_BASE + 1 + n));
    }
    // This replaces the list in memory, so a name entered by make_save_path is lost unless the
    // list was written before.
    read_data_file(g, SAVE_NAME_LIST_FILE, f.save_name_list.data(), f.save_name_list.size());

    uint16_t row = LIST_Y;
    size_t entry = FIRST_SAVE_HOTSPOT;
    for (int n = 0; n < SAVE_SLOTS; ++n) {
        const std::span<uint8_t> bytes = slot_bytes(g, n);
        if (bytes[0] == 0 && bytes[1] == 0) continue;
        const std::optional<std::string> name = save_name_of(bytes);
        // A slot that names no file of ours counts as free.
        if (!name || !data_file_exists(g, save_file_of(*name).c_str())) {
            // Cleared in memory; the file keeps the stale name until the list is next written.
            std::fill(bytes.begin(), bytes.end(), uint8_t(0));
            continue;
        }
        const uint16_t text = uint16_t(SAVE_NAME_TEXT_BASE + 1 + n);
        std::string label = *name + "#";
        set_text_override(g, text, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(label.data()), label.size()));
        HotspotEntry& e = f.options_hotspots[entry];
        e.id = int16_t(n + 1);
        e.label_text = text;
        e.y = row;
        draw_text(g, text, uint16_t(row * 320 + NAME_X), LIST_COLOURS);
        row = uint16_t(row + ROW_SPACING);
        ++entry;
        f.options_hotspots[entry].id = 0;  // the hotspots end after the last name
    }
    g.core.full_redraw_frames = 2;
}

// Filling the box first removes the old text, so a shorter name leaves nothing behind. Callers
// change text_arg_j first and then call this.
void draw_save_name_field(Game& g) {
    g.core.full_redraw_frames = 2;
    fill_box(g, FIELD_X, FIELD_Y, FIELD_WIDTH, FIELD_HEIGHT, BOX_COLOUR);
    draw_text(g, TEXT_NAME_FIELD, centre_text(g, TEXT_NAME_FIELD, FIELD_CENTRE_X, FIELD_Y), FIELD_COLOURS);
}

// Needs a game set up or loaded in this run, a date before the end and at least one player still
// in the game. With an end_year of 1930 the last day falls in date_year 1929.
bool game_can_be_saved(Game& g) {
    const GameState& image = g.state.image;
    const GameHeader& h = image.header;
    if (!g.flow.game_in_progress) return false;
    // After the last day the image would play on past the game's end.
    if (h.year_ticks == LAST_DAY_TICKS && h.date_year == h.end_year - 1) return false;
    return std::any_of(std::begin(image.player_table), std::end(image.player_table), player_in_game);
}

bool save_game(Game& g) {
    if (!game_can_be_saved(g)) return false;
    const std::optional<std::string> file = make_save_path(g);
    if (!file || !write_save_file(g, *file)) return false;
    // The list names the save only once the save is whole.
    write_save_name_list(g);
    // Reads the list back from disk, so it has to follow the write above.
    list_saved_games(g);
    return true;
}

bool load_game(Game& g) {
    const std::optional<std::string> file = make_save_path(g);
    if (!file) return false;
    uint8_t* scratch = g.core.unpack_scratch.data();
    // The file goes into unpack_scratch first, so a short or foreign file is turned down before
    // the running game's image is touched. The count is 16 bits wide, so SAVE_STATE_SIZE must fit
    // in that.
    const uint16_t read = read_data_file(g, file->c_str(), scratch, SAVE_STATE_SIZE);
    const char* problem = nullptr;
    if (read < SAVE_STATE_SIZE) {
        // A name without a file fails quietly; an empty file that does exist is reported as too
        // short.
        if (read == 0 && !data_file_exists(g, file->c_str())) return false;
        problem = "too short for a saved game";
    } else if (std::memcmp(scratch, "GAME", 4) != 0) {
        problem = "not a saved game";
    } else if (!read_game_state(g.state.image, std::span<const uint8_t>(scratch, SAVE_STATE_SIZE))) {
        problem = "unsound saved game";
    }
    if (problem) {
        report_data_file(file->c_str(), problem);
        return false;
    }
    settle_game_from_image(g);
    return true;
}

// Has to run after the image is filled, since the canal, the season and the month length are
// worked out from it. It also sets the flag that game_can_be_saved asks for.
void settle_game_from_image(Game& g) {
    g.flow.game_in_progress = true;
    reset_rule_tables(g);
    // What the image does not hold follows from its date, so a game plays the
    // same whatever this run played before it.
    const GameHeader& h = g.state.image.header;
    update_canal_link(g);
    g.sim.season_bit = season_bit_of(h.year_ticks);
    month_length(g, 1, h.date_year);
    // Without these resets a demand shock from a game played earlier in this run would carry on in
    // the loaded one.
    g.sim.demand_shock_countdown = 0;
    g.sim.demand_shock_index = 0;
}
