// The SDL host: a window showing the 320 x 200 picture at 4:3, the keyboard
// and mouse, an audio device, and the real clock.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/window_picture.h"
#include "platform/host.h"
#include "platform/machine.h"

class SdlHost : public platform::Host {
  public:
    // Opens the window (throws std::runtime_error "no display" when there is none);
    // a missing audio device only leaves the game silent.
    SdlHost();
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Safe to call from a signal handler: the program ends at its next machine call.
    static void request_quit_from_signal();

    // platform::Host (waits sleep; input is taken once a frame)
    uint64_t now_ns() override;
    void wait_until(uint64_t t_ns) override;
    void pump_input(platform::Machine& machine) override;
    void on_retrace(platform::Machine& machine, uint64_t frame) override;
    std::string program_path() override;
    uint32_t start_time_of_day() override;
    uint32_t clock_seed() override;
    void warp_mouse(int x640, int y200) override;
    uint64_t wait_lead_ns() override { return WAIT_LEAD_NS; }

    // Whether an audio device is open: without one nobody hears the synthesiser.
    bool plays_sound() const { return audio_ != 0; }

    static constexpr int AUDIO_RATE = 44100;
    // Half a frame: the music tick's chip writes, a few milliseconds of
    // short waits, run in one go; sound and pictures are never that late.
    static constexpr uint64_t WAIT_LEAD_NS = 7'000'000;

  private:
    void handle_event(const SDL_Event& e, platform::Machine& machine);
    void toggle_fullscreen();
    void feed_audio(platform::Machine& machine);
    void draw_with_renderer(platform::Machine& machine);
    void draw_in_window(platform::Machine& machine);
    // Where the picture lies in the window, in the window's units.
    Letterbox window_box() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // a graphics card's; without one, the window's pixels
    SDL_Texture* texture_ = nullptr;
    SDL_PixelFormat* texture_format_ = nullptr;
    SDL_Surface* staging_ = nullptr;        // for windows of other than 4 bytes a pixel
    SDL_Surface* drawn_surface_ = nullptr;  // the window surface last cleared
    PictureScaler scaler_;
    SDL_AudioDeviceID audio_ = 0;
    bool clock_started_ = false;
    uint64_t clock_origin_ = 0;
    int mouse_x_ = 320, mouse_y_ = 100;
    uint16_t mouse_buttons_ = 0;
    std::vector<int16_t> samples_;
    bool audio_primed_ = false;
    uint64_t shown_serial_ = 0;  // the machine's picture in the window
    bool redraw_ = true;
    bool clear_ = true;  // the borders too
    bool retrace_since_pump_ = true;
};

// Whether SDL's video driver shows a window: not the offscreen or dummy
// driver SDL falls back to without a display, unless SDL_VIDEODRIVER (asked)
// names it.
bool shows_a_window(const char* driver, const char* asked);
// The host key for an SDL key (Key::None when the game has no use for it).
platform::Key key_for_sdl(SDL_Keycode sym);
