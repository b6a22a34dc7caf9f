// Variables of the music driver, gathered into struct Game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/machine.h"

// The song layout: nine instruments of 12 bytes, a 51-byte order list, then
// patterns of 64 rows of nine note bytes.
constexpr size_t FM_CHANNELS = 9;
constexpr size_t INSTRUMENT_SIZE = 12;
constexpr size_t ORDER_LIST_OFFSET = 108;
constexpr size_t ORDER_LIST_LENGTH = 51;
constexpr size_t PATTERNS_OFFSET = 159;
constexpr size_t PATTERN_ROWS = 64;
constexpr size_t PATTERN_SIZE = PATTERN_ROWS * FM_CHANNELS;  // 576
constexpr size_t MAX_PATTERNS = 15;
constexpr size_t SONG_SIZE = PATTERNS_OFFSET + MAX_PATTERNS * PATTERN_SIZE;  // 8,799
constexpr uint8_t ORDER_END = 0xFF;
constexpr int16_t SONG_BANK_ENTRIES = 11;

// The song last started: a song file by number or an entry of the song bank.
struct SongId {
    enum Kind : uint8_t { NO_SONG, SONG_FILE, BANK_ENTRY } kind = NO_SONG;
    int16_t number = 0;
    bool operator==(const SongId&) const = default;
};

struct MusicVars {
    uint16_t sound_off = 0;  // 0xFFFF: off

    // Song player.
    std::array<uint8_t, SONG_SIZE> song_area{};
    SongId current_song{};
    uint8_t row_countdown = 0;
    uint8_t ticks_per_row = 2;
    uint8_t order_position = 0;
    uint8_t pattern_row = 0;
    uint8_t music_fading = 0;  // 0xFF while the song fades
    std::optional<platform::FarPtr> old_music_vector;  // empty while the tick is not hooked
    std::optional<platform::FarPtr> music_handler;     // our tick's address, once registered

    // FM chip.
    uint16_t fm_address_port = 0x388;
    uint16_t fm_data_port = 0x389;
    uint8_t probe_status_reset = 0;
    uint8_t probe_status_timer = 0;
    std::array<uint16_t, FM_CHANNELS> channel_frequency{};  // B0h value << 8 | A0h value
    std::array<uint8_t, FM_CHANNELS> carrier_levels{};
    std::array<uint8_t, FM_CHANNELS> modulator_levels{};
};
