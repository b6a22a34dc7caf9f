// The music driver: chip detection and the song player.
#pragma once

#include <cstdint>

struct Game;

constexpr uint8_t MUSIC_START = 0x00;
constexpr uint8_t MUSIC_FADE = 0xFF;

// Finds the FM chip by its timer; 0 when one answered, -1 (FFFFh) when none did.
int16_t detect_fm_chip(Game& g);

// Plays song file "SND\SNDnn.MVQ" (a negative number: no song).
void play_song_file(Game& g, int16_t number);
// Plays entry 0 to 10 of the song bank "SND\SND.MVQ"; loads the bank into unpack_scratch.
void play_song_bank_entry(Game& g, int16_t entry);
// MUSIC_START plays the song in song_area; MUSIC_FADE lets the playing song die away.
void start_or_fade_music(Game& g, uint8_t request);
// Unhooks the music tick, silences the chip and forgets the current song.
void stop_music(Game& g);
// The music tick on the user timer interrupt (1Ch).
void handle_music_interrupt(Game& g);
