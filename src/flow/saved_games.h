// Saved games "GAME\<name>.pac" and their name list "GAM.PAC", and the
// options screen that loads, saves and deletes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game.h"

constexpr const char* SAVE_NAME_LIST_FILE = "GAM.PAC";
constexpr size_t SAVE_NAME_LIMIT = 8;
constexpr uint16_t SAVE_NAME_TEXT_BASE = 0x334;  // + n: the name of slot n (1 to 10)

extern const std::array<HotspotEntry, OPTIONS_HOTSPOTS> OPTIONS_HOTSPOT_TABLE;
extern const std::array<AnimationSlot, OPTIONS_SLOT_COUNT> OPTIONS_SLOTS;
constexpr size_t FIRST_SAVE_HOTSPOT = 8;  // after the eight buttons

// The name a save slot or the name field holds: its bytes up to the first
// zero, 1 to 8 of them, lower-case letters, digits and spaces, not starting
// with a space. Nothing for anything else, so no name can reach outside GAME.
std::optional<std::string> save_name_of(std::span<const uint8_t> bytes);

// The file of the name in text_arg_j, "GAME\<name>.pac", registered in
// save_name_list (the slot of that name, else the first free one); nothing
// when the name is refused or all ten slots hold other names.
std::optional<std::string> make_save_path(Game& g);
// Reads "GAM.PAC", drops the names whose file does not open (and those that
// are no names), and draws the list with its hotspots.
void list_saved_games(Game& g);
void draw_save_name_field(Game& g);
// save_name_list into "GAM.PAC", whole or not at all.
void write_save_name_list(Game& g);

// Whether the running game may be saved: one was set up or loaded in this
// run, it has a player left and its last day has not come.
bool game_can_be_saved(Game& g);
// The save button: the image, then the list. False when nothing was written.
bool save_game(Game& g);
// The load button: true when the image of the named file is now the game's.
bool load_game(Game& g);
// A game from its image, loaded or new: the rule tables as built in, and what
// the image does not hold (the canal, the season, February, the demand shocks'
// turn) worked out from its date.
void settle_game_from_image(Game& g);
