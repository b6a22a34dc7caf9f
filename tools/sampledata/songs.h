// Our own songs in the game's song format: nine instruments, an order list
// and patterns of 64 rows of nine note bytes; the song bank holds eleven more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

// The song numbers the game asks for as files of their own.
extern const std::vector<int> SONG_FILE_NUMBERS;  // 0-7, 9, 11, 16
constexpr int SONG_BANK_SIZE = 11;

// Song file `number` (one of SONG_FILE_NUMBERS), the whole content of SNDnn.MVQ.
std::vector<uint8_t> make_song(int number);
// Entry 0 to 10 of the song bank.
std::vector<uint8_t> make_bank_song(int entry);
// A song bank file of these entries: a table of word offsets, at each a word
// length and the entry's bytes.
std::vector<uint8_t> pack_song_bank(const std::vector<std::vector<uint8_t>>& entries);
// Our song bank: eleven entries.
std::vector<uint8_t> make_song_bank();

// Writes SND/SNDnn.MVQ for every song number and SND/SND.MVQ into the data
// directory (the GR_VESK directory itself); false when a file cannot be written.
bool write_song_files(const std::string& data_dir);

}  // namespace sampledata
