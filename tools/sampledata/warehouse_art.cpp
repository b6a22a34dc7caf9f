// LAGA0.PAC to LAGA4.PAC, the warehouse behind the office from a bare branch
// store to the grand head office, and LAG_ANI.PAC, the frames of its slots.
#include "warehouse_art.h"

#include <array>
#include <stdexcept>
#include <string>

#include "colours.h"
#include "containers.h"
#include "generator.h"
#include "office_pictures.h"
#include "port/warehouse.h"
#include "ui/talking_heads.h"

namespace sampledata {

using namespace colour;

namespace {

constexpr int LOOKS = 5;
constexpr int LANTERN_FIRST = 52;
constexpr int LANTERN_W = 16, LANTERN_H = 24;

struct Size {
    int width, height;
};
// Each slot's frame size, sequence by sequence (widths are whole plane columns).
constexpr std::array<std::array<Size, 3>, WAREHOUSE_SLOT_COUNT> SLOT_SIZES = {{
    {{{12, 12}, {12, 12}, {16, 8}}},  // A1: the keeper's hands and his foot
    {{{16, 16}}},                     // A2: the candle
    {{{48, 16}, {48, 16}, {48, 16}}}, // A3: the rat
    {{{20, 20}, {20, 20}, {20, 20}}}, // B1: the parrot
    {{{24, 16}}},                     // B2: the hoist's hook
    {{{24, 16}}},                     // B3: a gull past the skylight
    {{{12, 12}}},                     // B4: the stamp
    {{{32, 12}}},                     // C1: the ceiling fan
    {{{24, 24}}},                     // C2: the clock's pendulum
    {{{LANTERN_W, LANTERN_H}}},       // D1, D2, D3
    {{{32, 20}}},
    {{{24, 16}}},
    {{{LANTERN_W, LANTERN_H}}},       // E1, E2
    {{{LANTERN_W, LANTERN_H}}},
}};

struct Place {
    int look = -1;
    int slot = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// Where each frame is shown: the first place a slot of a look plays it.
std::array<Place, WAREHOUSE_FRAMES> frame_places() {
    std::array<Place, WAREHOUSE_FRAMES> places{};
    for (int look = 0; look < LOOKS; ++look)
        for (uint8_t k : warehouse_looks[size_t(look)].slots) {
            if (k == NO_SLOT) continue;
            const AnimationSlot& slot = WAREHOUSE_SLOTS[k];
            for (int s = 0; s < slot.words[SLOT_SEQUENCE_COUNT]; ++s) {
                const AnimationSequence& seq = slot.sequences[size_t(s)];
                const Size size = SLOT_SIZES[k][size_t(s)];
                for (uint8_t f : seq.frame_list) {
                    if (f & 0x80) break;
                    if (f >= WAREHOUSE_FRAMES) throw std::logic_error("warehouse frame beyond the bank");
                    if (places[f].look < 0)
                        places[f] = {look, k, seq.screen_pos % 320, seq.screen_pos / 320, size.width, size.height};
                }
            }
        }
    // Frames no slot plays stand in for their neighbours.
    places[29] = places[30];
    places[39] = places[40] = places[34];
    for (const Place& p : places)
        if (p.look < 0) throw std::logic_error("a warehouse frame has no place");
    return places;
}

// The speaker's mouth picture lies over the keeper's face.
Point keeper_at(int look) {
    const uint16_t pos = speaker_table[warehouse_looks[size_t(look)].speaker].head_pos;
    return {pos % 320 - 10, pos / 320 - 12};
}

void crates(Canvas& c, int x, int y, int n) {
    for (int i = 0; i < n; ++i) {
        const int cx = x + (i % 4) * 22, cy = y - (i / 4) * 18;
        c.fill(cx, cy, 20, 16, WOOD);
        c.frame(cx, cy, 20, 16, WOOD_DARK);
        c.line(cx, cy, cx + 19, cy + 15, WOOD_DARK);
    }
}

void sacks(Canvas& c, int x, int y, int n) {
    for (int i = 0; i < n; ++i) c.ellipse(x + i * 14, y, 7, 6, i % 2 ? PAPER_SHADE : ROPE);
}

void barrels(Canvas& c, int x, int y, int n) {
    for (int i = 0; i < n; ++i) {
        c.fill(x + i * 16, y, 14, 20, TIMBER);
        c.fill(x + i * 16, y + 4, 14, 2, METAL);
        c.fill(x + i * 16, y + 14, 14, 2, METAL);
    }
}

Canvas lantern(int step) {
    Canvas c(LANTERN_W, LANTERN_H, TIMBER_DARK);
    const int swing = (step == 0 ? 0 : step == 1 ? 1 : step == 2 ? 2 : -1);
    c.line(8, 0, 8 + swing, 6, METAL);
    c.fill(4 + swing, 6, 8, 2, BRASS_DARK);
    c.fill(4 + swing, 8, 8, 10, step % 2 ? LAMP_GLOW : LAMP);
    c.frame(4 + swing, 8, 8, 10, BRASS);
    c.fill(4 + swing, 18, 8, 2, BRASS_DARK);
    return c;
}

// The walls, floor and the store's goods every look shares, richer with the look.
void room_shell(Canvas& c, int look) {
    const uint8_t wall = look == 0 ? WALL_DARK : look < 3 ? WALL : WALL_LIGHT;
    c.fill(0, 0, 320, 124, wall);
    for (int y = 6; y < 124; y += 8)
        for (int x = (y / 8 % 2) * 10; x < 320; x += 20) c.fill(x, y, 1, 8, STONE);
    c.fill(0, 0, 320, 5, TIMBER_DARK);
    c.fill(0, 124, 320, 46, look < 2 ? FLOOR_DARK : FLOOR);
    for (int y = 130; y < 170; y += 8) c.fill(0, y, 320, 1, look < 2 ? TIMBER_DARK : FLOOR_DARK);
    crates(c, 8, 106, 4 + look);
    barrels(c, 236, 104, 2 + look / 2);
    sacks(c, 40, 130, 3);
}

void keeper(Canvas& c, int look) {
    const Point at = keeper_at(look);
    c.blit(furnishing(FurnishingKind::clerk, 4 + look), at.x, at.y, true);
}

Canvas room(int look) {
    Canvas c(320, 200, 0);
    room_shell(c, look);
    switch (look) {
        case 0:  // bare: a candle shelf, the keeper on his feet with his ledger
            c.fill(286, 95, 28, 3, WOOD_DARK);
            keeper(c, look);
            c.fill(90, 146, 7, 4, INK);
            c.fill(100, 146, 7, 4, INK);
            break;
        case 1:  // a high desk, the hoist's hook, a skylight and the parrot's perch
            c.fill(270, 0, 32, 16, GLASS);
            c.frame(270, 0, 32, 16, WOOD_DARK);
            c.fill(160, 0, 26, 4, TIMBER);
            keeper(c, look);
            c.fill(100, 116, 72, 34, TIMBER);
            c.fill(96, 113, 80, 4, TIMBER_LIGHT);
            c.fill(198, 110, 2, 40, WOOD_DARK);
            c.fill(190, 110, 18, 2, WOOD_DARK);
            break;
        case 2:  // a fan and a wall clock
            c.fill(134, 0, 4, 4, METAL);
            c.fill(254, 80, 28, 36, WOOD_DARK);
            c.disc(268, 90, 7, PAPER);
            keeper(c, look);
            c.fill(70, 120, 64, 30, WOOD);
            c.fill(66, 117, 72, 4, WOOD_LIGHT);
            break;
        case 3:  // panelled, a company board, keys on the desk, the dog on the floor
            c.fill(158, 66, 160, 18, TIMBER_DARK);
            c.frame(158, 66, 160, 18, BRASS, 2);
            keeper(c, look);
            c.fill(150, 118, 90, 36, TIMBER);
            c.fill(146, 114, 98, 5, TIMBER_LIGHT);
            c.fill(180, 136, 10, 2, BRASS);
            c.blit(lantern(0), 175, 18);
            c.fill(0, 160, 36, 8, CLOTH_RED);  // the dog's rug
            break;
        default:  // the grand hall: a brass plate across the wall, two lanterns
            c.fill(50, 38, 194, 22, BRASS_DARK);
            c.fill(52, 40, 190, 18, TIMBER_DARK);
            c.fill(0, 5, 320, 6, BRASS_DARK);
            keeper(c, look);
            c.fill(76, 116, 76, 36, WOOD_DARK);
            c.fill(72, 112, 84, 5, BRASS);
            c.blit(lantern(0), 295, 15);
            c.blit(lantern(0), 6, 15);
            break;
    }
    c.fill(0, 170, 320, 30, 0);
    return c;
}

// What moves in frame `step` of its slot, drawn over the room's patch.
void draw_moving_part(Canvas& c, int slot, int sequence, int step) {
    switch (slot) {
        case SLOT_A1:
            if (sequence == 0) {  // the ledger's page turns
                c.fill(0, 2, 12, 8, PAPER);
                c.line(6, 2, 6 + (step % 2 ? 4 : -4) * (step > 1 ? 1 : 0), 9, INK);
            } else if (sequence == 1) {  // the hand scratches his chin
                c.disc(5, 9 - step, 3, SKIN);
            } else {  // the foot taps
                c.fill(2, step == 0 ? 4 : 2, 7, 4, INK);
            }
            break;
        case SLOT_A2:
            c.fill(6, 9, 4, 7, CANDLE);
            c.disc(8, 6 - step % 2, 1 + step, step == 1 ? LAMP_GLOW : LAMP);
            break;
        case SLOT_A3: {
            const int x = 4 + step * 36 / 10;
            c.ellipse(x + 4, 11, 4, 3, HAIR);
            c.line(x - 4, 12, x, 12, SKIN_SHADE);
            c.set(x + 8, 10, INK);
            break;
        }
        case SLOT_B1: {
            const int s = step + 34;  // 34 rests, 35 pecks, 36 to 38 flap
            c.fill(9, 2, 2, 18, WOOD_DARK);
            c.ellipse(10, 10, 4, 6, CLOTH_GREEN);
            c.disc(10, s == 35 ? 7 : 3, 3, CLOTH_RED);
            if (s >= 36) {
                const int lift = s - 36;
                c.line(6, 8, 1, 4 + lift * 3, CLOTH_GREEN);
                c.line(14, 8, 19, 4 + lift * 3, CLOTH_GREEN);
            }
            break;
        }
        case SLOT_B2: {
            const int dx = (step - 1) * 3;
            c.line(12, 0, 12 + dx, 10, ROPE);
            c.fill(10 + dx, 10, 4, 3, METAL);
            c.set(13 + dx, 13, METAL);
            break;
        }
        case SLOT_B3: {
            const int x = 3 + step * 4;
            c.line(x, 6, x + 3, 8, INK);
            c.line(x + 3, 8, x + 6, 6, INK);
            break;
        }
        case SLOT_B4: {
            const int y = step == 1 ? 6 : step == 2 ? 3 : 0;
            c.fill(4, y, 4, 4, SKIN);
            c.fill(3, y + 4, 6, 2, INK);
            break;
        }
        case SLOT_C1: {
            c.fill(14, 0, 4, 4, METAL);
            const int off = step * 4;
            c.line(16, 3, 2 + off, 10, WOOD_DARK);
            c.line(16, 3, 29 - off, 10, WOOD_DARK);
            break;
        }
        case SLOT_C2: {
            const int swing[] = {-4, -2, 0, 2, 4};
            c.line(12, 2, 12 + swing[step % 5], 18, BRASS_DARK);
            c.disc(12 + swing[step % 5], 19, 3, BRASS);
            break;
        }
        case SLOT_D2:
            c.ellipse(18, 14, 10, 5, BROWN);
            c.disc(28, 10, 4, BROWN);
            c.line(8, 13, 2, 13 - (step % 4) * 2, BROWN);
            break;
        case SLOT_D3:
            c.line(10, 0, 10 + (step ? 3 : -3), 8, METAL);
            c.fill(8 + (step ? 3 : -3), 8, 5, 4, BRASS);
            break;
        default:
            break;
    }
}

int sequence_of(const Place& p, int frame) {
    const AnimationSlot& slot = WAREHOUSE_SLOTS[size_t(p.slot)];
    for (int s = 0; s < slot.words[SLOT_SEQUENCE_COUNT]; ++s)
        if (slot.sequences[size_t(s)].screen_pos == p.y * 320 + p.x) {
            for (uint8_t f : slot.sequences[size_t(s)].frame_list) {
                if (f & 0x80) break;
                if (f == frame) return s;
            }
        }
    return 0;
}

// A frame's place among the frames of its own sequence, lowest first.
int step_of(const Place& p, int frame, int sequence) {
    int lowest = frame;
    for (uint8_t f : WAREHOUSE_SLOTS[size_t(p.slot)].sequences[size_t(sequence)].frame_list) {
        if (f & 0x80) break;
        lowest = std::min<int>(lowest, f);
    }
    return frame - lowest;
}

}  // namespace

Canvas warehouse_room(int look) {
    return room(look);
}

std::vector<Canvas> warehouse_frames() {
    std::array<Canvas, LOOKS> rooms = {room(0), room(1), room(2), room(3), room(4)};
    std::vector<Canvas> frames;
    const auto places = frame_places();
    for (int f = 0; f < WAREHOUSE_FRAMES; ++f) {
        const Place& p = places[size_t(f)];
        if (f >= LANTERN_FIRST && f < LANTERN_FIRST + 4) {
            frames.push_back(lantern(f - LANTERN_FIRST));
            continue;
        }
        Canvas c = rooms[size_t(p.look)].crop(p.x, p.y, p.width, p.height);
        const int sequence = sequence_of(p, f);
        draw_moving_part(c, p.slot, sequence, std::max(step_of(p, f, sequence), 0));
        frames.push_back(c);
    }
    return frames;
}

void write_warehouse_files(DataDir& dir) {
    for (int look = 0; look < LOOKS; ++look)
        dir.add("LAGA" + std::to_string(look) + ".PAC", packed_file(screen_picture(room(look))));
    dir.add("LAG_ANI.PAC", packed_file(animation_bank(warehouse_frames())));
}

}  // namespace sampledata
