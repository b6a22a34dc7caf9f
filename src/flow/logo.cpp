// The logo: two halves of a picture slide towards each other and bounce,
// a strip comes up at the bottom, colour 254 glows and dims, then colours
// 0 to 63 fade out. It draws straight into the planar pages.
#include <algorithm>
#include <array>
#include <cstdio>

#include "core/display.h"
#include "core/files.h"
#include "core/packed.h"
#include "flow/shows.h"
#include "flow/start.h"
#include "game.h"
#include "music/music.h"
#include "ui/planar.h"

using namespace platform;

namespace {

const char LOGO_FILE[] = "QLOGO.PAC";
constexpr int16_t LOGO_SONG = 9;

constexpr uint16_t PARTS_X = 72;
constexpr uint16_t RISING_Y = 136;
constexpr uint16_t STRIP_ROW = 172;
constexpr uint16_t BAND_FIRST_ROW = 85;
constexpr uint16_t BAND_ROWS = 25;  // rows 85 to 109
constexpr uint8_t GLOW_COLOUR = 254;
constexpr size_t PALETTE_BYTES = 768;

// Where the package's four parts begin: offset words 0 to 6.
enum LogoPart : unsigned { PALETTE = 0, STRIP = 1, RISING = 2, DESCENDING = 3 };

struct LogoPicture {
    uint16_t plane_row_bytes;
    uint16_t rows;
    const uint8_t* planes;  // four blocks of plane_row_bytes x rows, plane 0 first
    const uint8_t* plane(int p) const { return planes + size_t(p) * plane_row_bytes * rows; }
};

std::span<const uint8_t> package(const Game& g) {
    return {g.core.bank_area.data(), std::min<size_t>(g.core.bank_length, g.core.bank_area.size())};
}

// The offset of a part, checked to leave `need` bytes behind it.
size_t part_offset(Game& g, LogoPart part, size_t need) {
    const auto data = package(g);
    const auto offset = read_word(data, 2 * part);
    if (!offset || *offset + need > data.size()) fail_data_file(g, LOGO_FILE, "malformed");
    return *offset;
}

LogoPicture logo_picture(Game& g, LogoPart part) {
    const size_t at = part_offset(g, part, 4);
    const auto data = package(g);
    const uint16_t w = *read_word(data, at), h = *read_word(data, at + 2);
    if (at + 4 + 4 * size_t(w) * h > data.size()) fail_data_file(g, LOGO_FILE, "malformed");
    return {w, h, data.data() + at + 4};
}

// `rows` picture rows from `first_row` on, each plane's bytes from plane
// offset 80 y + 18 on; what would leave the screen is left out.
void draw_window(Game& g, const LogoPicture& pic, unsigned first_row, unsigned rows, int y) {
    const uint16_t base = draw_page_base(g);
    const unsigned column = PARTS_X / 4;
    const unsigned width = std::min<unsigned>(pic.plane_row_bytes, PAGE_PLANE_ROW_BYTES - column);
    rows = std::min<unsigned>(rows, pic.rows > first_row ? pic.rows - first_row : 0);
    for (int p = 0; p < 4; ++p) {
        select_plane(g, p);
        for (unsigned r = 0; r < rows; ++r) {
            const int row = y + int(r);
            if (row < 0 || row >= SCREEN_HEIGHT) continue;
            const uint8_t* source = pic.plane(p) + size_t(first_row + r) * pic.plane_row_bytes;
            const uint16_t target = uint16_t(base + row * PAGE_PLANE_ROW_BYTES + column);
            g.machine.vram_write_run(target, source, width);
        }
    }
}

// The strip's plane blocks as one run each from row 172 on, kept to the page.
void draw_strip(Game& g) {
    const LogoPicture pic = logo_picture(g, STRIP);
    const uint16_t base = draw_page_base(g);
    const size_t start = size_t(STRIP_ROW) * PAGE_PLANE_ROW_BYTES;
    const size_t count = std::min<size_t>(size_t(pic.plane_row_bytes) * pic.rows, PAGE_PLANE_BYTES - start);
    for (int p = 0; p < 4; ++p) {
        select_plane(g, p);
        g.machine.vram_write_run(uint16_t(base + start), pic.plane(p), uint32_t(count));
    }
}

void set_glow(Game& g, uint8_t level) {
    g.machine.out8(PORT_DAC_WRITE_INDEX, GLOW_COLOUR);
    for (int i = 0; i < 3; ++i) g.machine.out8(PORT_DAC_DATA, level);
}

// One frame of the bounce: the counters move together, B two above A.
void bounce_frame(Game& g, int step, bool moving_apart) {
    FlowVars& f = g.flow;
    flip_page_plain(g);
    f.logo_descending_step = uint16_t(f.logo_descending_step + step);
    f.logo_rising_step = uint16_t(f.logo_rising_step + step);
    if (moving_apart) clear_logo_band(g);
    draw_logo_descending_part(g, f.logo_descending_step);
    draw_logo_rising_part(g, f.logo_rising_step);
}

struct BounceStage {
    int step;
    uint16_t turning_point;  // A at the stage's last frame
};
// A's turning points 100, 92, 100, 96, 98: 50 + 4 + 4 + 2 + 1 frames.
constexpr std::array<BounceStage, 5> BOUNCE = {{{2, 100}, {-2, 92}, {2, 100}, {-2, 96}, {2, 98}}};

}  // namespace

void draw_logo_rising_part(Game& g, uint16_t b) {
    const LogoPicture pic = logo_picture(g, RISING);
    const uint16_t half = pic.rows / 2;
    if (b <= half) draw_window(g, pic, b, half, RISING_Y);
    else draw_window(g, pic, half, half, RISING_Y - (b - half));
}

void draw_logo_descending_part(Game& g, uint16_t a) {
    const LogoPicture pic = logo_picture(g, DESCENDING);
    const uint16_t half = pic.rows / 2;
    if (a <= half) draw_window(g, pic, half - a, half, 0);
    else draw_window(g, pic, 0, half, a - half);
}

void clear_logo_band(Game& g) {
    const uint16_t base = draw_page_base(g);
    g.machine.out8(PORT_SEQ_INDEX, 2);
    g.machine.out8(PORT_SEQ_DATA, 0x0F);
    const uint16_t first = uint16_t(base + BAND_FIRST_ROW * PAGE_PLANE_ROW_BYTES);
    const uint8_t zero = 0;
    g.machine.vram_write_run(first, &zero, BAND_ROWS * PAGE_PLANE_ROW_BYTES, 0);
}

void play_logo_sequence(Game& g) {
    CoreVars& c = g.core;
    const uint16_t length = load_data_file(g, LOGO_FILE, c.unpack_scratch.data(), c.unpack_scratch.size());
    c.bank_length = uint32_t(unpack_file_block(g, LOGO_FILE, Decoding::delta, c.unpack_scratch.data(),
                                               length, c.bank_area.data(), c.bank_area.size()));
    std::snprintf(c.bank_file.data(), c.bank_file.size(), "%s", LOGO_FILE);
    // Checked before the show starts, so that a bad file ends the program at once.
    for (LogoPart part : {STRIP, RISING, DESCENDING}) logo_picture(g, part);
    std::array<uint8_t, PALETTE_BYTES> palette;
    const size_t palette_at = part_offset(g, PALETTE, PALETTE_BYTES);
    std::copy_n(c.bank_area.begin() + long(palette_at), PALETTE_BYTES, palette.begin());

    flip_page_plain(g);
    g.machine.bios_set_dac_block(0, 256, palette.data());
    play_song_file(g, LOGO_SONG);

    FlowVars& f = g.flow;
    flip_page_plain(g);
    f.logo_rising_step = 2;
    draw_logo_rising_part(g, f.logo_rising_step);
    for (const BounceStage& stage : BOUNCE) {
        do {
            bounce_frame(g, stage.step, stage.step < 0);
        } while (f.logo_descending_step != stage.turning_point);
    }

    // The final picture on both pages.
    for (int page = 0; page < 2; ++page) {
        draw_logo_descending_part(g, f.logo_descending_step);
        draw_logo_rising_part(g, f.logo_rising_step);
        flip_page_plain(g);
    }
    for (int page = 0; page < 2; ++page) {
        draw_strip(g);
        flip_page_plain(g);
    }

    for (uint8_t level = 0; level <= 60; level += 2) {
        flip_page_plain(g);
        set_glow(g, level);
    }
    for (uint8_t level = 62; level >= 1; --level) {
        flip_page_plain(g);
        set_glow(g, level);
        flip_page_plain(g);
        flip_page_plain(g);
    }

    // Colours 64 to 255 keep their values (254 stays at 1, 1, 1).
    fade_palette_out(g, palette.data(), 0);
}
