#include "heads.h"

#include <stdexcept>
#include <vector>

#include "colours.h"
#include "containers.h"

namespace sampledata {

namespace {

using namespace colour;

// Heads with a beard, a moustache, or grey hair.
bool bearded(int head) {
    return head % 3 == 2;
}
bool moustached(int head) {
    return head % 3 == 1 || head == 12;
}
uint8_t hair_colour(int head) {
    return head >= 9 ? LIGHT_GREY : head >= 5 ? DARK_GREY : HAIR;
}

// The mouth's opening: half its width, its rows of dark inside, and whether
// the teeth show; 0 rows is closed lips.
struct Shape {
    int half_width;
    int inside_rows;
    bool teeth;
    int corner_lift;  // a smile lifts the corners
};

// 0 closed, 1-2 open, 3-5 round, 6 smile, 7-9 wide, 10 lip bite, 11 pursed.
constexpr Shape SHAPES[HEAD_FILE_FRAMES] = {
    {3, 0, false, 0}, {3, 1, false, 0}, {3, 3, true, 0},  {2, 2, false, 0},
    {2, 3, false, 0}, {3, 4, false, 0}, {4, 0, false, 1}, {4, 1, true, 0},
    {4, 2, true, 0},  {4, 3, true, 0},  {3, 1, true, 0},  {1, 1, false, 0},
};

constexpr int MOUTH_X = 8, MOUTH_Y = 5;

void draw_mouth(Canvas& c, const Shape& s, int frame) {
    const int x0 = MOUTH_X - s.half_width, w = 2 * s.half_width;
    if (s.inside_rows == 0) {
        c.fill(x0, MOUTH_Y, w, 1, DARK_RED);
        c.set(x0 - 1, MOUTH_Y - s.corner_lift, DARK_RED);
        c.set(x0 + w, MOUTH_Y - s.corner_lift, DARK_RED);
        return;
    }
    c.fill(x0, MOUTH_Y - 1, w, 1, LIGHT_RED);         // upper lip
    c.fill(x0, MOUTH_Y, w, s.inside_rows, DARK_RED);  // inside
    if (s.teeth) c.fill(x0 + 1, MOUTH_Y, w - 2, 1, WHITE);
    c.fill(x0, MOUTH_Y + s.inside_rows, w, 1, LIGHT_RED);               // lower lip
    if (frame == 10) c.fill(x0, MOUTH_Y + s.inside_rows, w, 1, WHITE);  // teeth on the lip
}

}  // namespace

Bytes head_frame_bank(std::span<const Canvas> frames) {
    std::vector<Bytes> entries;
    for (const Canvas& f : frames) {
        if (f.width() != MOUTH_WIDTH) throw std::invalid_argument("a head frame is 16 pixels wide");
        Bytes e;
        put_u16(e, size_t(f.width()));
        put_u16(e, size_t(f.height()));
        e.insert(e.end(), f.pixels().begin(), f.pixels().end());
        entries.push_back(std::move(e));
    }
    Bytes out;
    size_t offset = 2 * entries.size();
    for (const Bytes& e : entries) {
        put_u16(out, offset);
        offset += e.size();
    }
    for (const Bytes& e : entries) out.insert(out.end(), e.begin(), e.end());
    return out;
}

Canvas mouth_picture(int head, int frame) {
    Canvas c(MOUTH_WIDTH, MOUTH_ROWS);
    // The lower face: full width at the top, rounding off to the chin.
    c.ellipse(8, 2, 8, 9, SKIN_SHADE);
    c.ellipse(8, 2, 7, 8, SKIN);
    c.fill(0, 0, MOUTH_WIDTH, 2, SKIN);
    if (bearded(head)) {
        c.ellipse(8, 4, 8, 7, hair_colour(head));
        c.ellipse(8, 3, 6, 4, SKIN);
        c.fill(0, 0, MOUTH_WIDTH, 2, SKIN);
    }
    draw_mouth(c, SHAPES[frame], frame);
    if (moustached(head)) c.fill(MOUTH_X - 4, MOUTH_Y - 3, 8, 2, hair_colour(head));
    return c;
}

void write_head_files(DataDir& dir) {
    std::vector<Canvas> frames;
    for (int h = 0; h < HEAD_FILE_HEADS; ++h)
        for (int f = 0; f < HEAD_FILE_FRAMES; ++f) frames.push_back(mouth_picture(h, f));
    dir.add("KO_KOPF.PAC", head_frame_bank(frames));
}

}  // namespace sampledata
