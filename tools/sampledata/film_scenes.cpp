// The film pictures, drawn with their animated parts in the state of one
// frame of the film's bank. A bank frame is the part of its picture that a
// slot shows it on, cut from the picture drawn in that frame's state, so a
// frame always matches what lies around it.
#include <array>
#include <stdexcept>
#include <string>

#include "colours.h"
#include "films.h"
#include "fonts.h"

namespace sampledata {

namespace {

using namespace colour;

constexpr int W = 320, H = 200;

// Bands of colours from top to bottom over rows [top, bottom).
void bands(Canvas& c, int top, int bottom, std::initializer_list<uint8_t> colours) {
    const int n = int(colours.size()), rows = bottom - top;
    int i = 0;
    for (uint8_t colour : colours) {
        const int y0 = top + rows * i / n, y1 = top + rows * (i + 1) / n;
        c.fill(0, y0, W, y1 - y0, colour);
        ++i;
    }
}

// Water in the rotated colours, so that it moves on the screen.
void water(Canvas& c, int x, int y, int w, int h) {
    for (int r = 0; r < h; ++r)
        c.fill(x, y + r, w, 1, uint8_t(WATER + ((y + r) / 3) % WATER_COLOURS));
}

// A ship side on, bow to the right: hull from x to x + w with its deck at y,
// masts of `mast` pixels whose tops lean by `lean`.
void ship(Canvas& c, int x, int y, int w, uint8_t hull, uint8_t sails, int mast, int lean = 0,
          bool furled = false) {
    const int depth = w / 5;
    const Point body[] = {
        {x, y}, {x + w, y - 2}, {x + w - depth, y + depth}, {x + depth / 2, y + depth}};
    c.polygon(body, hull);
    c.line(x, y, x + w, y - 2, HULL_DARK);
    for (int m = 0; m < 2; ++m) {
        const int mx = x + w * (1 + 2 * m) / 4;
        c.line(mx, y, mx + lean, y - mast, TIMBER_DARK);
        if (furled) {
            c.fill(mx + lean / 2 - 6, y - mast * 2 / 3, 12, 2, sails);
            continue;
        }
        const Point sail[] = {{mx + lean / 4 - 10, y - mast / 4},
                              {mx + lean / 4 + 10, y - mast / 4},
                              {mx + lean * 3 / 4 + 8, y - mast + 4},
                              {mx + lean * 3 / 4 - 8, y - mast + 4}};
        c.polygon(sail, sails);
    }
}

// A standing figure: centre x, feet at y. Arm 0 hangs, 1 is raised, 2 points forward.
void person(Canvas& c, int x, int feet, uint8_t coat, uint8_t hair, int arm = 0, int head_dx = 0,
            int stride = 0) {
    c.fill(x - 4, feet - 11, 3, 11 - (stride > 0 ? 1 : 0), TIMBER_DARK);
    c.fill(x + 1, feet - 11, 3, 11 - (stride < 0 ? 1 : 0), TIMBER_DARK);
    if (stride != 0) c.line(x + stride, feet - 11, x + 2 * stride, feet - 1, TIMBER_DARK);
    c.fill(x - 5, feet - 25, 10, 14, coat);
    c.line(x - 5, feet - 24, x - 7, feet - 14, coat);
    if (arm == 0) c.line(x + 5, feet - 24, x + 7, feet - 14, coat);
    if (arm == 1) c.line(x + 5, feet - 24, x + 7, feet - 36, coat);
    if (arm == 2) c.line(x + 5, feet - 23, x + 13, feet - 27, coat);
    if (arm == 1) c.disc(x + 7, feet - 37, 2, SKIN);
    if (arm == 2) c.disc(x + 14, feet - 27, 2, SKIN);
    c.disc(x + head_dx, feet - 30, 4, SKIN);
    c.fill(x + head_dx - 4, feet - 35, 9, 3, hair);
    c.set(x + head_dx + (head_dx >= 0 ? 2 : -2), feet - 31, BLACK);
}

// 01: the bank refuses a loan. The banker carries his stamp from the inkpad
// to the application: frames 0 and 1 on the pad, 3 and 5 on the way, 7 and 8
// over the paper, 9 and 10 with the paper marked; 2, 4 and 6 show no stamp.
void loan_refusal(Canvas& c, int frame) {
    bands(c, 0, 120, {WALL});
    c.fill(0, 120, W, 80, WALL_DARK);
    c.frame(30, 24, 44, 54, BRASS, 3);
    c.fill(33, 27, 38, 48, CLOTH_GREEN);
    c.disc(52, 46, 8, SKIN_SHADE);
    c.disc(150, 52, 11, SKIN);
    c.fill(139, 40, 23, 5, HAIR);
    c.fill(128, 63, 44, 34, COAT);
    c.fill(146, 63, 8, 10, SHIRT);
    c.fill(55, 97, 210, 8, TIMBER);
    c.fill(60, 105, 200, 70, TIMBER_DARK);
    c.fill(105, 95, 14, 2, DARK_BLUE);  // inkpad
    c.fill(160, 104, 18, 3, PAPER);
    if (frame == 9 || frame == 10) c.frame(162, 104, 14, 3, LIGHT_RED);
    static constexpr std::array<Point, 11> STAMP = {{{107, 86},
                                                     {107, 83},
                                                     {-1, 0},
                                                     {126, 83},
                                                     {-1, 0},
                                                     {147, 85},
                                                     {-1, 0},
                                                     {164, 94},
                                                     {164, 96},
                                                     {164, 94},
                                                     {164, 95}}};
    const Point at = STAMP[size_t(frame < 0 ? 0 : frame)];
    if (at.x < 0) return;
    c.fill(at.x, at.y + 6, 10, 3, METAL);
    c.fill(at.x + 3, at.y, 4, 6, WOOD_DARK);
    c.disc(at.x + 5, at.y + 1, 2, SKIN);
}

// 03: a storm. Frame 1 is the lightning, 2 to 4 the ship rocking, 5 to 7 the breakers.
void storm(Canvas& c, int frame) {
    bands(c, 0, 110, {BLACK, DARK_GREY, DARK_BLUE, DARK_GREY});
    for (int i = 0; i < 6; ++i) c.ellipse(30 + 55 * i, 18 + (i % 2) * 10, 34, 10, DARK_GREY);
    water(c, 0, 110, W, 90);
    if (frame == 1) {
        const Point bolt[] = {{64, 22}, {56, 44}, {64, 46}, {50, 78}};
        for (int i = 0; i < 3; ++i) {
            c.line(bolt[i].x, bolt[i].y, bolt[i + 1].x, bolt[i + 1].y, YELLOW);
            c.line(bolt[i].x + 1, bolt[i].y, bolt[i + 1].x + 1, bolt[i + 1].y, WHITE);
        }
    }
    const int lean = frame == 3 ? 0 : frame == 4 ? 5 : -5;
    ship(c, 146, 124, 44, HULL, SAIL, 30, lean);
    const int phase = frame >= 5 && frame <= 7 ? (frame - 5) * 10 : 0;
    for (int x = -30 + phase; x < W; x += 30) c.ellipse(x, 155, 9, 2, WHITE);
}

// 05: the crew on the quay. Frames 0/1 a fist, 2/3 a head shaking, 4/5 an
// arm, 6 to 8 the captain's pipe smoke.
void crew_on_quay(Canvas& c, int frame) {
    bands(c, 0, 92, {PLACE_SKY, LIGHT_CYAN});
    water(c, 0, 92, W, 36);
    ship(c, 4, 108, 110, HULL, SAIL, 70, 0, true);
    c.fill(0, 128, W, 72, STONE);
    c.fill(0, 128, W, 2, PALE_GREY);
    person(c, 185, 140, CLOTH_BLUE, HAIR, frame == 1 ? 1 : 0);
    person(c, 220, 130, CLOTH_GREEN, DARK_GREY, 0, frame == 3 ? 2 : 0);
    person(c, 249, 140, CLOTH_RED, HAIR, frame == 5 ? 1 : 0);
    person(c, 126, 150, COAT_DARK, LIGHT_GREY);
    c.fill(129, 120, 5, 1, WOOD_DARK);  // the captain's pipe
    const int puff = frame >= 6 && frame <= 8 ? frame - 6 : 0;
    for (int i = 0; i <= puff; ++i) c.disc(127 - i, 108 - 4 * i, 2 + (i == puff), PALE_GREY);
}

// 07: a pirate ship comes up; frames 0 to 2 are its flag.
void pirates_ahead(Canvas& c, int frame) {
    bands(c, 0, 100, {PLACE_SKY, LIGHT_CYAN, PALE_GREY});
    water(c, 0, 100, W, 100);
    ship(c, 73, 96, 92, HULL_DARK, DARK_GREY, 52);
    const int wave = frame >= 0 && frame <= 2 ? frame : 0;
    const Point flag[] = {{96, 43}, {106, 43 + wave}, {106, 51 + wave}, {96, 51}};
    c.polygon(flag, BLACK);
    c.disc(101, 47 + wave / 2, 1, WHITE);
    ship(c, 220, 150, 90, HULL, SAIL, 56);
}

// 09: the pirates board. Frames 3 to 5 are our gun, 6 to 11 the boarding and the fight.
void boarding(Canvas& c, int frame) {
    bands(c, 0, 90, {PLACE_SKY, LIGHT_CYAN});
    water(c, 0, 90, W, 40);
    c.fill(150, 70, 170, 60, HULL_DARK);
    c.fill(150, 96, 170, 3, TIMBER_DARK);
    for (int x = 232; x < 312; x += 20) c.fill(x, 106, 8, 6, BLACK);  // gun ports
    c.line(250, 70, 250, 0, TIMBER_DARK);
    c.fill(226, 6, 48, 40, DARK_GREY);
    c.fill(0, 130, W, 10, TIMBER_DARK);
    c.fill(0, 140, W, 60, TIMBER);
    for (int y = 146; y < H; y += 8) c.fill(0, y, W, 1, TIMBER_DARK);
    c.fill(46, 126, 28, 6, METAL);
    c.disc(54, 134, 5, WOOD_DARK);
    if (frame == 4) c.disc(78, 128, 4, YELLOW);
    if (frame == 4 || frame == 5)
        c.ellipse(78, 124, 5 + 3 * (frame - 4), 5 + 3 * (frame - 4), PALE_GREY);
    // Pirates: on their rail, climbing over, then on our deck.
    const int stage = frame >= 6 && frame <= 11 ? frame - 6 : 0;
    if (stage == 1) person(c, 178, 118, DEEP_RED, BLACK, 1);
    if (stage == 2) {
        person(c, 178, 118, DEEP_RED, BLACK, 1);
        person(c, 204, 118, DEEP_RED, BLACK);
    }
    if (stage >= 3) {
        person(c, 180, 126, DEEP_RED, BLACK, stage == 4 ? 1 : 2);
        person(c, 206, 126, DEEP_RED, BLACK, stage == 5 ? 1 : 0);
    }
}

// 10: cargo or cash seized in port (no animation).
void seized(Canvas& c, int) {
    bands(c, 0, 140, {STONE});
    for (int y = 10; y < 140; y += 12)
        for (int x = (y / 12) % 2 * 12; x + 24 <= W; x += 24) c.frame(x, y, 24, 12, PALE_GREY);
    c.fill(160, 60, 150, 40, WALL_LIGHT);  // the notice board the text is read on
    c.frame(160, 60, 150, 40, TIMBER_DARK, 2);
    c.fill(0, 140, W, 60, FLOOR_DARK);
    c.fill(30, 120, 40, 30, WOOD);
    c.frame(30, 120, 40, 30, WOOD_DARK, 2);
    c.disc(50, 135, 5, DARK_RED);
    person(c, 96, 160, CLOTH_BLUE, BLACK, 2);
    person(c, 128, 160, CLOTH_RED, BLACK);
    c.line(136, 160, 140, 118, METAL);  // a musket
}

// 12: the crew goes ashore. Frames 0-2 and 3-5 two sailors walking, 6/7 a gull, 8-10 ripples.
void crew_ashore(Canvas& c, int frame) {
    bands(c, 0, 90, {LIGHT_CYAN, PLACE_SKY});
    c.fill(0, 90, 150, 40, WALL_DARK);
    for (int i = 0; i < 4; ++i) {
        c.fill(8 + 36 * i, 70 - 8 * (i % 2), 30, 60 + 8 * (i % 2), WALL_LIGHT);
        const Point roof[] = {{6 + 36 * i, 70 - 8 * (i % 2)},
                              {23 + 36 * i, 56 - 8 * (i % 2)},
                              {40 + 36 * i, 70 - 8 * (i % 2)}};
        c.polygon(roof, CLOTH_RED);
    }
    water(c, 150, 90, W - 150, 40);
    ship(c, 190, 118, 110, HULL, SAIL, 66, 0, true);
    c.fill(0, 130, W, 25, STONE);
    c.fill(0, 130, W, 1, PALE_GREY);
    water(c, 0, 155, W, 45);
    const int a = frame >= 0 && frame <= 2 ? frame : 0,
              b = frame >= 3 && frame <= 5 ? frame - 3 : 0;
    person(c, 48, 141, CLOTH_BLUE, HAIR, 0, -1, a == 1 ? 2 : a == 2 ? -2 : 0);
    c.disc(44, 114, 4, PAPER_SHADE);
    person(c, 84, 145, CLOTH_GREEN, DARK_GREY, 0, -1, b == 1 ? 2 : b == 2 ? -2 : 0);
    c.disc(80, 118, 4, PAPER_SHADE);
    const bool wings_up = frame != 7;
    c.line(202, 76, 207, wings_up ? 72 : 79, WHITE);
    c.line(207, wings_up ? 72 : 79, 208, 76, WHITE);
    c.line(208, 76, 213, wings_up ? 72 : 79, WHITE);
    const int ripple = frame >= 8 && frame <= 10 ? frame - 8 : 0;
    for (int x = 122 + 5 * ripple; x < 160; x += 15) c.fill(x, 162 + ripple % 2 * 2, 6, 1, WHITE);
}

// 14: a ship goes down in stages (frames 0 to 5), with bubbles (6-8), waves
// (9-11) and the lifeboat (12/13).
void sinking(Canvas& c, int frame) {
    bands(c, 0, 100, {PALE_GREY, LIGHT_GREY, DARK_GREY});
    water(c, 0, 100, W, 100);
    constexpr int WATERLINE = 112;
    const int stage = frame >= 0 && frame <= 5 ? frame : 0;
    if (stage < 5) {
        static constexpr int DROP[] = {0, 4, 10, 16, 24};
        ship(c, 136, 108 + DROP[stage], 48, HULL, SAIL, 26, stage * 3);
        water(c, 128, WATERLINE, 64, 128 - WATERLINE);  // what has gone under is hidden
    } else {
        c.fill(150, 113, 6, 2, WOOD);
        c.fill(166, 115, 4, 1, WOOD);
    }
    const int bubble = frame >= 6 && frame <= 8 ? frame - 6 : 0;
    for (int i = 0; i < 3; ++i)
        c.disc(152 + 7 * i, 140 - 4 * ((i + bubble) % 3), 1 + (i == bubble), WHITE);
    const int wave = frame >= 9 && frame <= 11 ? frame - 9 : 0;
    for (int x = 34 + 4 * wave; x < 78; x += 14) c.fill(x, 134 + wave % 2 * 2, 8, 1, WHITE);
    const int bob = frame == 13 ? 2 : 0;
    c.fill(240, 132 + bob, 24, 5, BROWN);
    c.disc(247, 129 + bob, 2, SKIN);
    c.disc(256, 129 + bob, 2, SKIN);
}

// 16: a player goes bankrupt; frames 0 to 3 are the owner at his desk.
void bankrupt(Canvas& c, int frame) {
    bands(c, 0, 130, {WALL});
    c.fill(0, 130, W, 70, FLOOR);
    c.frame(230, 30, 60, 50, TIMBER_DARK, 3);
    c.fill(233, 33, 54, 44, DARK_BLUE);
    for (int x = 236; x < 286; x += 7) c.line(x, 36, x - 4, 74, LIGHT_GREY);  // rain
    const int pose = frame >= 0 && frame <= 3 ? frame : 0;
    static constexpr int HEAD_Y[] = {92, 96, 94, 100};
    c.fill(144, 100, 32, 20, COAT);
    c.disc(160, HEAD_Y[pose], 8, SKIN);
    c.fill(152, HEAD_Y[pose] - 9, 17, 4, LIGHT_GREY);
    if (pose >= 2) {
        c.disc(150, HEAD_Y[pose] - 4 + 6 * (pose - 2), 3, SKIN);
        c.disc(170, HEAD_Y[pose] - 4 + 6 * (pose - 2), 3, SKIN);
    }
    c.fill(80, 110, 160, 8, TIMBER);
    c.fill(86, 118, 148, 60, TIMBER_DARK);
    c.fill(96, 104, 20, 6, PAPER);
    c.fill(200, 104, 14, 6, BROWN);  // the empty purse
}

// 17: the game is over (no animation).
void game_over(Canvas& c, int) {
    bands(c, 0, 120, {DARK_MAGENTA, DEEP_RED, ORANGE, GOLD});
    c.disc(160, 120, 22, YELLOW);
    water(c, 0, 120, W, 80);
    ship(c, 40, 132, 90, HULL_DARK, HULL_DARK, 50, 0, true);
    c.fill(250, 70, 12, 62, WHITE);
    c.fill(250, 86, 12, 8, FLAG_RED);
    c.fill(248, 64, 16, 6, LAMP);
    c.text_centred(160, 160, "the end", default_font(), WHITE, BLACK);
}

// 18: spoiled goods (no animation).
void spoiled_goods(Canvas& c, int) {
    bands(c, 0, 200, {TIMBER_DARK});
    for (int y = 8; y < 140; y += 16) c.fill(0, y, W, 2, WOOD_DARK);
    c.fill(0, 140, W, 60, FLOOR_DARK);
    for (int i = 0; i < 4; ++i) {
        const int x = 40 + 64 * i;
        c.ellipse(x, 128, 22, 26, WOOD);
        c.fill(x - 22, 112, 45, 3, METAL);
        c.fill(x - 22, 142, 45, 3, METAL);
        c.disc(x - 8 + 5 * (i % 2), 122, 4, INK_GREEN);
        c.disc(x + 9, 134, 3, DARK_GREEN);
    }
    c.fill(250, 150, 50, 34, WOOD_LIGHT);
    c.frame(250, 150, 50, 34, WOOD_DARK, 2);
    c.disc(270, 162, 5, INK_GREEN);
    c.ellipse(206, 182, 8, 4, DARK_GREY);  // a rat
    c.line(198, 183, 190, 186, DARK_GREY);
    for (int i = 0; i < 7; ++i) c.set(30 + 41 * i, 90 + (i * 7) % 14, BLACK);  // flies
}

// 19: an office raided at night. Frames 0 to 2 are the candle, 3 to 5 the curtain.
void raided_office(Canvas& c, int frame) {
    bands(c, 0, 140, {WALL_DARK});
    c.fill(0, 140, W, 60, FLOOR_DARK);
    c.fill(222, 42, 28, 44, DARK_BLUE);
    c.frame(220, 40, 32, 48, TIMBER, 2);
    const Point shard[] = {{236, 42}, {248, 52}, {240, 58}, {230, 46}};
    c.polygon(shard, GLASS_LIGHT);
    const int blow = frame >= 3 && frame <= 5 ? frame - 3 : 0;
    const Point curtain[] = {
        {222, 42}, {230, 42}, {230 + 6 * blow, 64}, {228 + 3 * blow, 86}, {222, 86}};
    c.polygon(curtain, CLOTH_RED);
    c.fill(20, 116, 90, 8, TIMBER);
    c.fill(26, 124, 78, 40, TIMBER_DARK);
    c.fill(64, 108, 4, 8, CANDLE);
    const int flame = frame >= 0 && frame <= 2 ? frame : 0;
    c.ellipse(66 + (flame == 2 ? 1 : 0), 105 - flame, 1 + (flame == 1), 2 + flame, LAMP_GLOW);
    c.fill(140, 110, 50, 60, METAL);  // the open safe
    c.fill(144, 114, 42, 52, BLACK);
    const Point door[] = {{190, 110}, {212, 118}, {212, 178}, {190, 170}};
    c.polygon(door, METAL_LIGHT);
    for (int i = 0; i < 6; ++i) c.fill(40 + 45 * i, 176 + (i * 5) % 14, 14, 6, PAPER);
}

// 21: the shipping agent's office, for deliveries and contract offers.
// Frames 0-2 the clock's pendulum, 3-5 a crate on the crane, 6-8 the agent.
void agent_office(Canvas& c, int frame) {
    bands(c, 0, 110, {WALL_LIGHT});
    c.fill(0, 110, W, 90, FLOOR);
    c.frame(20, 56, 48, 56, TIMBER_DARK, 3);
    c.fill(23, 59, 42, 30, LIGHT_CYAN);
    water(c, 23, 89, 42, 20);
    c.line(30, 62, 62, 62, METAL);
    c.line(30, 62, 30, 100, METAL);
    const int crate = frame >= 3 && frame <= 5 ? frame - 3 : 0;
    c.line(56, 62, 56, 72 + 10 * crate, ROPE);
    c.fill(51, 72 + 10 * crate, 11, 9, WOOD);
    const int agent = frame >= 6 && frame <= 8 ? frame - 6 : 0;
    c.fill(114, 78, 28, 30, COAT);
    c.disc(128, 72, 8, SKIN);
    c.fill(120, 63, 17, 4, HAIR);
    c.fill(125, 76, 6, agent == 0 ? 1 : 2, DARK_RED);
    if (agent == 1) c.disc(140, 80, 3, SKIN);
    if (agent == 2) c.disc(116, 80, 3, SKIN);
    c.fill(70, 100, 140, 10, TIMBER);
    c.fill(74, 110, 132, 60, TIMBER_DARK);
    c.fill(254, 40, 12, 24, WOOD);
    c.disc(260, 46, 5, PAPER);
    c.line(260, 46, 260, 43, BLACK);
    const int swing = frame >= 0 && frame <= 2 ? frame - 1 : -1;
    c.line(260, 52, 260 + 3 * swing, 58, METAL);
    c.disc(260 + 3 * swing, 59, 2, BRASS);
}

using Scene = void (*)(Canvas&, int);

Scene scene_of(int picture) {
    switch (picture) {
        case 1:
            return loan_refusal;
        case 3:
            return storm;
        case 5:
            return crew_on_quay;
        case 7:
            return pirates_ahead;
        case 9:
            return boarding;
        case 10:
            return seized;
        case 12:
            return crew_ashore;
        case 14:
            return sinking;
        case 16:
            return bankrupt;
        case 17:
            return game_over;
        case 18:
            return spoiled_goods;
        case 19:
            return raided_office;
        case 21:
            return agent_office;
        default:
            throw std::invalid_argument("no film picture " + std::to_string(picture));
    }
}

}  // namespace

Canvas film_scene(int picture, int frame) {
    Canvas c(W, H);
    scene_of(picture)(c, frame);
    return c;
}

}  // namespace sampledata
