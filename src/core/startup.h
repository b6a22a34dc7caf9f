// The steps of start-up, one by one (run_program runs them in order).
#pragma once

#include <cstdint>

struct Game;

// The program's directory from the environment block, then "GR_VESK\"; sets
// data_path and data_path_length. A block without the program path, or a path
// too long for data_path, ends the program.
void locate_data_directory(Game& g);
// Writes the built-in game-state image to "DEF.PAC"; anything short of the
// whole image ends the program.
void write_default_state(Game& g);
// The resident files into their fixed areas, with the text index, the fonts
// and the HAU picture index.
void load_resident_data(Game& g);
// The loaded text file (`length` bytes in unpack_scratch) into text_area
// behind the index, and the index of its texts.
void build_text_table(Game& g, uint16_t length);
// The offsets of the HAU.PAC pictures in the HAU area (hau_length bytes).
void index_hau_pictures(Game& g);
// "QTEIL.PAC" over the built-in best-companies table, when it is whole.
void read_best_companies(Game& g);
// One clock value sets the weather of every sea segment.
void seed_sea_weather(Game& g);
