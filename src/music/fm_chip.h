// The FM chip's registers as the song player drives them.
#pragma once

#include <array>
#include <cstdint>

struct Game;

struct FmOperatorOffsets {
    uint8_t carrier;
    uint8_t modulator;
};

extern const std::array<uint16_t, 5> fm_candidate_ports;  // ends with FFFFh
extern const std::array<FmOperatorOffsets, 9> fm_operator_offsets;
extern const std::array<uint16_t, 96> fm_note_table;  // B0h value << 8 | A0h value, notes 1 to 96

constexpr uint8_t NOTE_RELEASE = 0x7F;

void wait_after_fm_write(Game& g);
void write_fm_register(Game& g, uint8_t reg, uint8_t value);
void silence_fm_chip(Game& g);
// Instrument i of the song in song_area into channel c.
void load_fm_instrument(Game& g, int instrument, int channel);
// Note byte 1 to 96 starts that note, 7Fh releases the channel's note.
void start_fm_note(Game& g, uint8_t note, int channel);
void write_fm_channels(Game& g);
