// Fixtures of the logo, intro and start-menu tests: a data directory beside
// the program, small pictures in the game's forms, and scripted keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/exit_code.h"
#include "support/rig.h"
#include "support/temp_dir.h"

using Bytes = std::vector<uint8_t>;

constexpr uint16_t LOGO_HALF = 62;  // half height of the fixture's logo parts
constexpr int LOGO_PART_BYTES = 44;   // bytes per plane row of the parts

// A rig whose data directory <temp>/GR_VESK is found by the data path.
struct FlowRig {
    FlowRig();
    TempDir temp;
    Rig rig;
    Game& g = rig.g;
    platform::Machine& m = rig.m;
    HeadlessHost& host = rig.host;

    void write(const std::string& name, const Bytes& bytes) const { temp.write("GR_VESK/" + name, bytes); }
    template <typename F>
    int exit_code_of(F f) {
        return ::exit_code_of(f);
    }
};

// The logo package: the palette gives colour i the value (i mod 64, ...), the
// strip is 80 x 2 bytes per plane of colour 200 + plane; the descending part
// holds value 1 + r in row r of its top half, the rising part 100 + r - 62 in
// row r of its bottom half; every other row is 0.
Bytes fixture_logo_package();
uint8_t fixture_logo_colour(int colour, int component);
// The intro: pictures of one colour each (picture n is colour n + 1), each
// with a palette giving colour i the values (i, 63 - i, n * 10) ...
Bytes fixture_intro_bank(int pictures = 4, bool with_palettes = true);
uint8_t fixture_intro_value(int picture, int colour, int component);

// A song the player accepts (one silent pattern).
Bytes fixture_song();

// The start menu's data: START.PAC and its song, the pictures of the
// auctions and the options screen, the song bank and an empty GAME folder
// in the data directory; the sample data's fonts and texts in their areas.
void install_start_menu_data(FlowRig& r);

// One step of a keyboard script: a key name as the headless scripts know
// it ("enter", "a", "shift+y") or "type:text".
using KeySteps = std::vector<std::string>;
// Schedules the steps `spacing` frames apart from `first_frame` on.
void schedule_keys(HeadlessHost& host, const KeySteps& steps, uint64_t first_frame = 10,
                   uint64_t spacing = 10);

// Pixel (x, y) of display page 0 (at A000h) or 1 (at A400h).
inline uint8_t page_pixel(const platform::Machine& m, int page, int x, int y) {
    return m.plane(x % 4)[size_t(page) * 0x4000 + size_t(y) * 80 + size_t(x / 4)];
}
