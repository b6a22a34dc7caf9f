// FM chip access: every port access is followed by a pause taken from the
// display's blanking signal, as the chip needs time between accesses.
#include "music/fm_chip.h"

#include "game.h"

namespace {

constexpr uint8_t STATUS_BLANKING = 0x01;  // input status 1: display not enabled
constexpr uint8_t STATUS_RETRACE = 0x08;   // input status 1: vertical retrace

void wait_while_status(Game& g, uint8_t bit, bool set) {
    while (((g.machine.in8(platform::PORT_INPUT_STATUS) & bit) != 0) == set) {}
}

// The start of the next retrace, then its end.
void wait_one_frame(Game& g) {
    wait_while_status(g, STATUS_RETRACE, false);
    wait_while_status(g, STATUS_RETRACE, true);
}

}  // namespace

void wait_after_fm_write(Game& g) {
    wait_while_status(g, STATUS_BLANKING, true);
    wait_while_status(g, STATUS_BLANKING, false);
}

void write_fm_register(Game& g, uint8_t reg, uint8_t value) {
    g.machine.out8(g.music.fm_address_port, reg);
    wait_after_fm_write(g);
    g.machine.out8(g.music.fm_data_port, value);
    wait_after_fm_write(g);
}

int16_t detect_fm_chip(Game& g) {
    auto& m = g.music;
    for (uint16_t port : fm_candidate_ports) {
        if (port == 0xFFFF) break;
        m.fm_address_port = port;
        m.fm_data_port = uint16_t(port + 1);

        wait_while_status(g, STATUS_RETRACE, true);
        wait_one_frame(g);

        write_fm_register(g, 0x04, 0x60);  // both timers masked
        write_fm_register(g, 0x04, 0x80);  // status flags reset
        m.probe_status_reset = g.machine.in8(port) & 0xE0;
        write_fm_register(g, 0x02, 0xFF);  // timer 1: one step to overflow
        write_fm_register(g, 0x04, 0x21);  // timer 1 started, timer 2 masked
        wait_one_frame(g);
        m.probe_status_timer = g.machine.in8(port) & 0xE0;
        write_fm_register(g, 0x04, 0x60);
        write_fm_register(g, 0x04, 0x80);

        if (m.probe_status_reset == 0 && m.probe_status_timer == 0xC0) return 0;
    }
    return -1;
}

void silence_fm_chip(Game& g) {
    write_fm_register(g, 0x01, 0x00);
    for (uint8_t c = 0; c < FM_CHANNELS; ++c) write_fm_register(g, uint8_t(0xB0 + c), 0x00);
    for (uint8_t group = 0; group < 3; ++group)
        for (uint8_t op = 0; op < 6; ++op) write_fm_register(g, uint8_t(0x80 + group * 8 + op), 0xFF);
    g.music.channel_frequency.fill(0);
}

void load_fm_instrument(Game& g, int instrument, int channel) {
    const uint8_t* in = g.music.song_area.data() + instrument * INSTRUMENT_SIZE;
    const uint8_t car = fm_operator_offsets[channel].carrier;
    const uint8_t mod = fm_operator_offsets[channel].modulator;
    write_fm_register(g, uint8_t(0xB0 + channel), 0x00);
    write_fm_register(g, uint8_t(0xC0 + channel), in[8]);
    write_fm_register(g, uint8_t(0x20 + car), in[0]);
    write_fm_register(g, uint8_t(0x20 + mod), in[1]);
    write_fm_register(g, uint8_t(0x60 + car), in[4]);
    write_fm_register(g, uint8_t(0x60 + mod), in[5]);
    write_fm_register(g, uint8_t(0x80 + car), in[6]);
    write_fm_register(g, uint8_t(0x80 + mod), in[7]);
    write_fm_register(g, uint8_t(0xE0 + car), in[9]);
    write_fm_register(g, uint8_t(0xE0 + mod), in[10]);
    write_fm_register(g, uint8_t(0x40 + car), in[2]);
    write_fm_register(g, uint8_t(0x40 + mod), in[3]);
    g.music.carrier_levels[channel] = in[2];
    g.music.modulator_levels[channel] = in[3];
}

void start_fm_note(Game& g, uint8_t note, int channel) {
    uint16_t& freq = g.music.channel_frequency[channel];
    if (note == NOTE_RELEASE) {
        freq = uint16_t(freq & ~0x2000);  // key-on bit; the channel write sends it
        return;
    }
    if (note < 1 || note > 96) return;  // no note of the table: nothing to start
    // Key off first, so that the key-on of this tick starts the envelope anew.
    write_fm_register(g, uint8_t(0xB0 + channel), 0x00);
    freq = fm_note_table[note - 1];
}

void write_fm_channels(Game& g) {
    const auto& m = g.music;
    for (int c = FM_CHANNELS - 1; c >= 0; --c) {
        write_fm_register(g, uint8_t(0xA0 + c), uint8_t(m.channel_frequency[c] & 0xFF));
        write_fm_register(g, uint8_t(0xB0 + c), uint8_t(m.channel_frequency[c] >> 8));
        write_fm_register(g, uint8_t(0x40 + fm_operator_offsets[c].carrier), m.carrier_levels[c]);
        write_fm_register(g, uint8_t(0x40 + fm_operator_offsets[c].modulator), m.modulator_levels[c]);
    }
}
