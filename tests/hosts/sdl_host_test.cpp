// The SDL host in this process, on SDL's dummy video and audio drivers:
// events in, machine state out.
#include "hosts/sdl_host.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/build_speed.h"

using namespace platform;

namespace {

struct SdlRig {
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<Machine> m;
    SdlRig() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        host = std::make_unique<SdlHost>();
        m = std::make_unique<Machine>(*host);
        m->mouse_reset();
    }
    ~SdlRig() {
        m.reset();
        host.reset();
    }
    void push(SDL_Event e) {
        SDL_PushEvent(&e);
        // The machine takes input as it waits; a key poll is such a wait.
        for (int i = 0; i < 8; ++i) m->bios_key_available();
    }
};

SDL_Event key_event(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    return e;
}

}  // namespace

TEST(SdlHost, KeysBecomeBiosKeyWords) {
    SdlRig r;
    r.push(key_event(SDL_KEYDOWN, SDLK_LSHIFT));
    EXPECT_EQ(r.m->bios_shift_flags(), 0x02);
    r.push(key_event(SDL_KEYDOWN, SDLK_3));
    r.push(key_event(SDL_KEYUP, SDLK_3));
    r.push(key_event(SDL_KEYUP, SDLK_LSHIFT));
    SDL_Event repeat = key_event(SDL_KEYDOWN, SDLK_a);
    r.push(repeat);
    repeat.key.repeat = 1;  // the system's own repeats are left to the machine
    r.push(repeat);
    r.push(key_event(SDL_KEYUP, SDLK_a));
    r.push(key_event(SDL_KEYDOWN, SDLK_F1));
    EXPECT_EQ(r.m->bios_read_key(), 0x0423);
    EXPECT_EQ(r.m->bios_read_key(), 0x1E61);
    EXPECT_EQ(r.m->bios_read_key(), keys::F1);
    EXPECT_FALSE(r.m->bios_key_available());
}

TEST(SdlHost, KeyMapping) {
    EXPECT_EQ(key_for_sdl(SDLK_z), Key::Z);
    EXPECT_EQ(key_for_sdl(SDLK_0), Key::Digit0);
    EXPECT_EQ(key_for_sdl(SDLK_F10), Key::F10);
    EXPECT_EQ(key_for_sdl(SDLK_HASH), Key::Hash);
    EXPECT_EQ(key_for_sdl(SDLK_KP_ENTER), Key::Enter);
    EXPECT_EQ(key_for_sdl(SDLK_PAGEDOWN), Key::PageDown);
    EXPECT_EQ(key_for_sdl(SDLK_F11), Key::None);
}

TEST(SdlHost, MouseIsScaledToTheDriversUnits) {
    SdlRig r;
    // Positions arrive in the window's pixels: the default 960 x 720 window
    // shows the 4:3 picture whole.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 480;
    e.motion.y = 360;
    r.push(e);
    MouseState s = r.m->mouse_read();
    EXPECT_EQ(s.x, 320);
    EXPECT_EQ(s.y, 100);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 1200;  // beyond the picture
    e.button.y = -5;
    r.push(e);
    s = r.m->mouse_read();
    EXPECT_EQ(s.buttons, 2);
    EXPECT_EQ(s.x, 639);
    EXPECT_EQ(s.y, 0);
}

TEST(SdlHost, AQuickClickInOneDrainIsAPressThenARelease) {
    SdlRig r;
    SDL_Event e{};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 240;
    e.button.y = 180;
    e.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    r.push(e);  // both wait for the same drain
    EXPECT_EQ(r.m->mouse_read().buttons, 1);
    EXPECT_EQ(r.m->mouse_read().buttons, 0);
    EXPECT_EQ(r.m->mouse_read().x, 160);
}

TEST(SdlHost, OnlyADriverThatShowsSomethingOrWasAskedForIsUsed) {
    struct Case {
        const char* driver;
        const char* asked;
        bool used;
    };
    for (const Case c : {Case{"x11", nullptr, true}, Case{"wayland", "", true}, Case{"offscreen", nullptr, false},
                         Case{"dummy", "", false}, Case{"offscreen", "x11", false}, Case{"dummy", "dummy", true},
                         Case{"offscreen", "x11,OFFSCREEN", true}, Case{nullptr, nullptr, false}}) {
        SCOPED_TRACE(c.driver ? c.driver : "none");
        EXPECT_EQ(shows_a_window(c.driver, c.asked), c.used);
    }
}

TEST(SdlHost, ClosingTheWindowEndsTheProgram) {
    SdlRig r;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_THROW(
        {
            for (;;) r.m->bios_read_key();
        },
        ProgramExit);
}

TEST(SdlHost, RealClockPacesTheRetrace) {
    SdlRig r;
    auto wait_retrace = [&] {
        while (r.m->in8(PORT_INPUT_STATUS) & 8) {
        }
        while (!(r.m->in8(PORT_INPUT_STATUS) & 8)) {
        }
    };
    wait_retrace();
    uint64_t start = r.m->now_ns();
    clock_t cpu = clock();
    for (int i = 0; i < 35; ++i) wait_retrace();
    uint64_t took = r.m->now_ns() - start;
    EXPECT_GE(took, 34 * NS_PER_SECOND / 71);
    // A frame is missed only when the host itself takes longer than a frame
    // (drawing in a slow build, a busy machine).
    EXPECT_LT(double(took), 50.0 / 70 * NS_PER_SECOND * SLOWDOWN);
    // Half a second of waiting, nearly all of it asleep.
    EXPECT_LT(double(clock() - cpu) / CLOCKS_PER_SEC, 0.1 * SLOWDOWN);
}
