// The SDL host: a window, keyboard, mouse and sound.
#include "hosts/sdl_host.h"

#include <strings.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "platform/opl_chip.h"

using platform::Key;
using platform::Machine;

namespace {

// The picture is 320 x 200 shown at 4:3, as a monitor showed it: the renderer
// works in 320 x 240 logical units and letterboxes the window around them.
constexpr int LOGICAL_W = 320, LOGICAL_H = 240;
constexpr int DEFAULT_W = 960, DEFAULT_H = 720;

// Audio queued beyond this is dropped, so that sound never lags far behind.
constexpr uint32_t MAX_QUEUED_BYTES = SdlHost::AUDIO_RATE / 4 * 2;

std::atomic<bool> quit_signalled{false};

uint64_t steady_ns() {
    return uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

// Whether the renderer draws through OpenGL done on the processor (no
// graphics card, a virtual display): drawing into the window costs far less.
bool on_software_gl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const auto* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER_NAME)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (std::strstr(name, soft)) return true;
    return false;
}

// The palette latched with the shown picture, as pixels of `format`.
void shown_palette(const Machine& machine, const SDL_PixelFormat* format, uint32_t palette[256]) {
    const uint8_t* dac = machine.shown_dac();
    for (int c = 0; c < 256; ++c)
        palette[c] = SDL_MapRGB(format, platform::dac_level_8bit(dac[3 * c]),
                                platform::dac_level_8bit(dac[3 * c + 1]),
                                platform::dac_level_8bit(dac[3 * c + 2]));
}

}  // namespace

bool shows_a_window(const char* driver, const char* asked) {
    if (!driver) return false;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return true;
    // Without a display SDL falls back to a driver that draws nowhere; that
    // is only wanted when asked for by name (tests, CI).
    std::string list = asked ? asked : "";
    size_t pos = 0;
    while (pos <= list.size()) {
        size_t end = std::min(list.find(',', pos), list.size());
        if (strcasecmp(list.substr(pos, end - pos).c_str(), driver) == 0) return true;
        pos = end + 1;
    }
    return false;
}

void SdlHost::request_quit_from_signal() {
    quit_signalled.store(true);
}

SdlHost::SdlHost() {
    // Signals are the program's own business (main ends the game on them).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    if (!shows_a_window(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
        SDL_Quit();
        throw std::runtime_error("no display");
    }
    window_ = SDL_CreateWindow("sealanes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               DEFAULT_W, DEFAULT_H, SDL_WINDOW_RESIZABLE);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, LOGICAL_W, LOGICAL_H);
    // No vsync: the machine paces frames by its own 70 Hz retrace.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ && on_software_gl(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (renderer_) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        SDL_RenderSetLogicalSize(renderer_, LOGICAL_W, LOGICAL_H);
        // 0x00RRGGBB: the renderers' own format, so that no copy converts or blends it.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     320, 200);
        texture_format_ = SDL_AllocFormat(SDL_PIXELFORMAT_RGB888);
        if (!texture_ || !texture_format_)
            throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    } else {
        // No graphics card: the picture is scaled straight into the window's
        // own pixels, not through a texture of OpenGL done on the processor.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(window_))
            throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = AUDIO_RATE;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 2048;  // 46 ms: the music needs no quicker answer, and the device thread wakes less
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (audio_) SDL_PauseAudioDevice(audio_, 0);
    }
    if (!audio_) {
        SDL_Log("no sound: %s", SDL_GetError());
        // Nothing to play on: no driver thread watching for devices either.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SdlHost::~SdlHost() {
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (staging_) SDL_FreeSurface(staging_);
    if (texture_format_) SDL_FreeFormat(texture_format_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// ---- clock ---------------------------------------------------------------------

uint64_t SdlHost::now_ns() {
    uint64_t now = steady_ns();
    if (!clock_started_) {
        clock_started_ = true;
        clock_origin_ = now;
    }
    return now - clock_origin_;
}

void SdlHost::wait_until(uint64_t t_ns) {
    for (;;) {
        if (quit_signalled.load()) return;
        uint64_t now = now_ns();
        if (now >= t_ns) return;
        uint64_t left = t_ns - now;
        // Shorter than the system's sleeps: the machine takes the rest as done.
        if (left <= platform::SHORT_WAIT_NS) return;
        // A plain sleep: SDL's own event wait polls every millisecond on some
        // drivers. Input is taken at the next retrace, at most a frame later.
        const uint64_t sleep = left - platform::SHORT_WAIT_NS / 2;
        timespec ts{time_t(sleep / 1'000'000'000), long(sleep % 1'000'000'000)};
        nanosleep(&ts, nullptr);
    }
}

// ---- input ---------------------------------------------------------------------

void SdlHost::pump_input(Machine& machine) {
    if (quit_signalled.load()) machine.request_quit();
    // Once a frame: the machine asks far more often.
    if (!retrace_since_pump_) return;
    retrace_since_pump_ = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e, machine);
}

void SdlHost::handle_event(const SDL_Event& e, Machine& machine) {
    switch (e.type) {
        case SDL_QUIT:
            machine.request_quit();
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;  // the machine repeats held keys itself
            if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                (e.key.keysym.mod & KMOD_ALT)) {
                toggle_fullscreen();
                break;
            }
            machine.press_key(key_for_sdl(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            machine.release_key(key_for_sdl(e.key.keysym.sym));
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
            int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
            // The renderer hands over the picture's units, letterbox taken off;
            // drawn in the window's pixels, the host takes it off itself.
            if (!renderer_) window_to_picture_units(window_box(), x, y, x, y);
            // Picture units to the driver's 640 x 200.
            mouse_x_ = std::clamp(x * 640 / LOGICAL_W, 0, 639);
            mouse_y_ = std::clamp(y * 200 / LOGICAL_H, 0, 199);
            if (e.type != SDL_MOUSEMOTION) {
                uint16_t bit = e.button.button == SDL_BUTTON_LEFT    ? 1
                               : e.button.button == SDL_BUTTON_RIGHT ? 2
                                                                     : 0;
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    mouse_buttons_ |= bit;
                else
                    mouse_buttons_ &= uint16_t(~bit);
            }
            machine.set_mouse(mouse_x_, mouse_y_, mouse_buttons_);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                redraw_ = clear_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys let go while another window had the keyboard stay held no more.
                for (int k = int(Key::A); k <= int(Key::Alt); ++k) machine.release_key(Key(k));
                mouse_buttons_ = 0;
                machine.set_mouse(mouse_x_, mouse_y_, 0);
            }
            break;
        default:
            break;
    }
}

Letterbox SdlHost::window_box() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return letterbox_for(w, h);
}

void SdlHost::toggle_fullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlHost::warp_mouse(int x640, int y200) {
    int wx = 0, wy = 0;
    const float ux = float(x640) * LOGICAL_W / 640, uy = float(y200) * LOGICAL_H / 200;
    if (renderer_)
        SDL_RenderLogicalToWindow(renderer_, ux + 0.25f, uy + 0.25f, &wx, &wy);
    else
        picture_units_to_window(window_box(), ux, uy, wx, wy);
    if (SDL_GetMouseFocus() == window_) SDL_WarpMouseInWindow(window_, wx, wy);
    mouse_x_ = x640;
    mouse_y_ = y200;
}

// ---- picture and sound ------------------------------------------------------------

void SdlHost::on_retrace(Machine& machine, uint64_t /*frame*/) {
    retrace_since_pump_ = true;
    feed_audio(machine);
    // An unchanged picture need not be drawn again (most frames of a quiet screen).
    if (!redraw_ && machine.picture_serial() == shown_serial_) return;
    redraw_ = false;
    shown_serial_ = machine.picture_serial();
    if (renderer_)
        draw_with_renderer(machine);
    else
        draw_in_window(machine);
}

void SdlHost::draw_with_renderer(Machine& machine) {
    uint32_t palette[256];
    shown_palette(machine, texture_format_, palette);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        scaler_.draw(machine.shown_indices(), palette, static_cast<uint32_t*>(pixels), pitch / 4,
                     Letterbox{0, 0, 320, 200});
        SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect dst{0, 0, LOGICAL_W, LOGICAL_H};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void SdlHost::draw_in_window(Machine& machine) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);  // made again after a resize
    if (!surface) return;
    const Letterbox box = letterbox_for(surface->w, surface->h);
    // Four bytes a pixel, as windows nearly always have; others are drawn
    // in that form first and converted by SDL.
    SDL_Surface* target = surface;
    if (surface->format->BytesPerPixel != 4) {
        if (!staging_ || staging_->w != surface->w || staging_->h != surface->h) {
            SDL_FreeSurface(staging_);
            staging_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888);
            if (!staging_) return;
            clear_ = true;
        }
        target = staging_;
    }
    if (clear_ || surface != drawn_surface_) {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        clear_ = false;
        drawn_surface_ = surface;
    }
    uint32_t palette[256];
    shown_palette(machine, target->format, palette);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    auto* top_left = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                 size_t(box.y) * size_t(target->pitch)) + box.x;
    scaler_.draw(machine.shown_indices(), palette, top_left, target->pitch / 4, box);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (target != surface) SDL_BlitSurface(target, nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window_);
}

void SdlHost::feed_audio(Machine& machine) {
    platform::FmSynth* synth = machine.opl().synth();
    if (!audio_ || !synth) return;  // the device plays silence on its own
    samples_.clear();
    synth->render_until(machine.now_ns(), AUDIO_RATE, samples_);
    if (!audio_primed_) {
        // A little silence ahead keeps the device from running dry between frames.
        std::vector<int16_t> lead(AUDIO_RATE / 20, 0);
        SDL_QueueAudio(audio_, lead.data(), uint32_t(lead.size() * 2));
        audio_primed_ = true;
    }
    if (SDL_GetQueuedAudioSize(audio_) > MAX_QUEUED_BYTES) return;
    SDL_QueueAudio(audio_, samples_.data(), uint32_t(samples_.size() * 2));
}

// ---- what the machine asks of the world ---------------------------------------------

std::string SdlHost::program_path() {
    // The running executable, written as a DOS path ('\'), so that the game
    // finds its data directory beside it.
    std::string path(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    path.resize(n > 0 ? size_t(n) : 0);
    if (path.empty()) path = "sealanes";
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

uint32_t SdlHost::start_time_of_day() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return uint32_t(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100);
}

uint32_t SdlHost::clock_seed() {
    return uint32_t(steady_ns() ^ uint64_t(std::time(nullptr))) | 1;
}

// ---- keys ------------------------------------------------------------------------

Key key_for_sdl(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return Key(int(Key::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return Key(int(Key::Digit0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return Key(int(Key::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_HASH:
            return Key::Hash;
        case SDLK_MINUS:
            return Key::Minus;
        case SDLK_PLUS:
            return Key::Plus;
        case SDLK_COMMA:
            return Key::Comma;
        case SDLK_PERIOD:
            return Key::Period;
        case SDLK_SLASH:
            return Key::Slash;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        default:
            return Key::None;
    }
}
