// A host with no window: a virtual clock that moves only when the program
// waits, input from a script, and the shown page as a PNG on request.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"

class HeadlessHost : public platform::Host {
public:
    HeadlessHost();

    // Set-up, before the machine runs. Defaults: program path
    // "C:\SEALANES\SEALANES.EXE"-like path beside the data directory given,
    // time of day 12:00:00.00, clock seed 0 (exact hundredths), mouse present.
    void set_program_path(std::string path) { program_path_ = std::move(path); }
    // The program's directory becomes the directory that holds data_dir (".../GR_VESK").
    void set_data_directory(const std::string& data_dir);
    void set_time_of_day(uint32_t hundredths) { time_of_day_ = hundredths; }
    void set_clock_seed(uint32_t seed) { seed_ = seed; }
    void set_mouse(bool present) { mouse_ = present; }

    // Scripted input: the action runs once the virtual clock reaches the start
    // of retrace period `frame` (frames count from 0 at start).
    void at_frame(uint64_t frame, std::function<void(platform::Machine&)> action);
    void key_at(uint64_t frame, platform::Key key, bool shift = false);
    void type_at(uint64_t frame, const std::string& text);
    void click_at(uint64_t frame, int x320, int y, bool right = false);
    void move_at(uint64_t frame, int x320, int y);
    void quit_at(uint64_t frame);

    // Audio: when enabled, the chip's output is rendered at every retrace.
    void capture_audio(bool on, int sample_rate = 44100);
    const std::vector<int16_t>& audio() const { return audio_; }
    int audio_rate() const { return audio_rate_; }

    uint64_t frames_seen() const { return frames_; }

    // platform::Host
    uint64_t now_ns() override { return now_; }
    void wait_until(uint64_t t_ns) override;
    void pump_input(platform::Machine& machine) override;
    void on_retrace(platform::Machine& machine, uint64_t frame) override;
    std::string program_path() override { return program_path_; }
    uint32_t start_time_of_day() override { return time_of_day_; }
    uint32_t clock_seed() override { return seed_; }
    bool has_mouse() override { return mouse_; }

    // Frames a scripted click holds its button down.
    static constexpr uint64_t CLICK_FRAMES = 4;

private:
    void actions_changed();
    void feed_keys(platform::Machine& machine);
    struct TypedKey {
        platform::Key key;
        bool shift;
    };

    uint64_t now_ = 0;
    uint64_t frames_ = 0;
    std::string program_path_;
    uint32_t time_of_day_ = 12u * 360000u;
    uint32_t seed_ = 0;
    bool mouse_ = true;
    std::multimap<uint64_t, std::function<void(platform::Machine&)>> actions_;
    uint64_t next_action_ns_ = UINT64_MAX;
    bool audio_on_ = false;
    int audio_rate_ = 44100;
    std::vector<int16_t> audio_;
    std::deque<TypedKey> typing_;  // keys waiting for room in the BIOS buffer
    int mouse_x_ = 320, mouse_y_ = 100;
    uint16_t mouse_buttons_ = 0;
};

// The key and Shift that type character c on a US layout; false if none does.
bool key_for_char(char c, platform::Key* key, bool* shift);
// A key by its script name ("F1", "tab", "a", "#", "shift+a", ...); false if unknown.
bool key_by_name(const std::string& name, platform::Key* key, bool* shift);

// Writes the machine's shown picture (320 x 200) as a PNG; false on failure.
bool write_png(const std::string& path, const platform::Machine& machine);
// Writes mono 16-bit samples as a WAV file; false on failure.
bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int rate);
