/*
 * Builds songs as raw bytes, puts them in a temporary data directory and runs the machine so that
 * tests can see what the player sends to the chip. A test writes its song or bank before asking
 * the game to play it, runs through ticks, then takes the logged writes. Taking them empties the
 * log, so each batch starts where the last one ended.
 */
#include "music_fixture.h"

#include "game.h"
#include "music/music_vars.h"

SongBuilder::SongBuilder(int patterns) : bytes(PATTERNS_OFFSET + size_t(patterns) * PATTERN_SIZE, 0) {
    for (int c = 0; c < 9; ++c) {
        bytes[c * INSTRUMENT_SIZE + 2] = uint8_t(0x10 + c);
        bytes[c * INSTRUMENT_SIZE + 3] = uint8_t(0x20 + c);
    }
    std::fill(bytes.begin() + ORDER_LIST_OFFSET, bytes.begin() + PATTERNS_OFFSET, ORDER_END);
    for (int p = 0; p < patterns; ++p) bytes[ORDER_LIST_OFFSET + p] = uint8_t(p);
}

// Refilling with ORDER_END first drops the order the constructor made, so a short list still has
// its end.
SongBuilder& SongBuilder::order(std::initializer_list<uint8_t> list) {
    std::fill(bytes.begin() + ORDER_LIST_OFFSET, bytes.begin() + PATTERNS_OFFSET, ORDER_END);
    std::copy(list.begin(), list.end(), bytes.begin() + ORDER_LIST_OFFSET);
    return *this;
}

SongBuilder& SongBuilder::note(int pattern, int row, int channel, uint8_t note_byte) {
    // Nine bytes make a row: row 5, channel 3 is byte 48 of its pattern. Only the whole offset is
    // checked, so channel 9 would land in the next row.
    bytes.at(PATTERNS_OFFSET + pattern * PATTERN_SIZE + row * 9 + channel) = note_byte;
    return *this;
}

SongBuilder& SongBuilder::instrument(int channel, std::initializer_list<uint8_t> twelve) {
    std::copy(twelve.begin(), twelve.end(), bytes.begin() + channel * INSTRUMENT_SIZE);
    return *this;
}

MusicRig::MusicRig() : data_dir(temp.path / "GR_VESK") {
    std::filesystem::create_directories(data_dir / "SND");
    rig.host.set_data_directory(data_dir.string());
    // Comes after the host has been given the directory.
    locate_data_directory(g);
    m.opl().enable_log(true);
}

void MusicRig::write_song(int number, const Bytes& song) const {
    char name[32];
    std::snprintf(name, sizeof name, "GR_VESK/SND/SND%02d.MVQ", number);
    temp.write(name, song);
}

void MusicRig::write_bank(const Bytes& bank) const { temp.write("GR_VESK/SND/SND.MVQ", bank); }

Writes MusicRig::take_writes() {
    Writes w = std::move(m.opl().log());
    // A moved-from vector has no guaranteed contents, hence the explicit clear.
    m.opl().log().clear();
    return w;
}

void MusicRig::run_through_tick(uint64_t n) {
    // A music tick takes a few milliseconds of port waits; ticks are 55 ms apart.
    m.idle_until(platform::tick_due_ns(n) + 20'000'000);
}

int MusicRig::exit_code_of(const std::function<void()>& f, std::string* message) {
    testing::internal::CaptureStderr();
    int code = -1;
    try {
        f();
    } catch (const platform::ProgramExit& e) {
        // Only a program exit is caught; when f returns normally, code keeps its -1.
        code = e.code;
    }
    std::string printed = testing::internal::GetCapturedStderr();
    if (message) *message = printed;
    return code;
}
