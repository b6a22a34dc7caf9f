#include "ship_art.h"

#include <algorithm>

#include "colours.h"
#include "containers.h"
#include "fonts.h"
#include "generator.h"
#include "state/image.h"

namespace sampledata {

using namespace colour;

namespace {

// A face whose mouth the talking heads draw over: the mouth picture's top
// left corner is at (mx, my), the lips 8 right and 5 down from it.
void face(Canvas& c, int mx, int my, uint8_t coat) {
    const int cx = mx + 8, cy = my + 2;
    c.fill(cx - 20, cy + 12, 40, 30, coat);     // shoulders
    c.ellipse(cx, cy - 2, 11, 14, SKIN);
    c.fill(cx - 11, cy - 16, 22, 5, HAIR);
    c.disc(cx - 5, cy - 6, 1, INK);
    c.disc(cx + 5, cy - 6, 1, INK);
    c.fill(cx - 1, cy - 4, 2, 4, SKIN_SHADE);
}

// A ship seen from the side, filling w x h.
void ship(Canvas& c, int x, int y, int w, int h, bool steam, int masts) {
    const int deck = y + h * 2 / 3;
    const Point hull[] = {{x, deck}, {x + w - 1, deck}, {x + w * 7 / 8, y + h - 1}, {x + w / 10, y + h - 1}};
    c.polygon(hull, HULL);
    c.fill(x + w / 10, y + h - 3, w * 7 / 8 - w / 10, 2, HULL_DARK);
    if (steam) {
        const int fx = x + w / 2 - w / 16;
        c.fill(fx, y + h / 4, std::max(4, w / 10), deck - y - h / 4, FLAG_DARK);
        c.fill(fx, y + h / 4, std::max(4, w / 10), 3, FLAG_RED);
        c.disc(fx + w / 20, y + h / 6, std::max(2, h / 14), PALE_GREY);
    }
    for (int m = 0; m < masts; ++m) {
        const int mx = x + w * (m + 1) / (masts + 1);
        c.fill(mx, y + 2, 2, deck - y - 2, TIMBER_DARK);
        const int sail_w = w / (masts + 2);
        c.fill(mx - sail_w / 2, y + 6, sail_w, (deck - y) / 3, SAIL);
        c.fill(mx - sail_w / 2 + 2, y + 8 + (deck - y) / 3, sail_w - 4, (deck - y) / 3, SAIL);
        c.fill(mx, y, 4, 3, FLAG_RED);
    }
}

Canvas wall_room(uint8_t wall, uint8_t floor) {
    Canvas c(320, 200, 0);
    c.fill(0, 0, 320, 110, wall);
    for (int x = 0; x < 320; x += 40) c.fill(x, 0, 2, 110, WALL_DARK);
    c.fill(0, 110, 320, 60, floor);
    for (int y = 116; y < 170; y += 7) c.fill(0, y, 320, 1, FLOOR_DARK);
    return c;
}

// The area a type's picture may take: from its place to the page's edge,
// short of the sheet lines to its right.
struct Room {
    int width, height;
};
Room picture_room(const ShipTypeRecord& t, bool naming) {
    const int at = t.picture_pos, x = at % 320, y = at / 320;
    int right = 290, bottom = 139;
    if (naming) return {150, 60};
    for (uint16_t line : t.sheet_line_pos) {
        if (line == 0) continue;
        const int lx = line % 320, ly = line / 320;
        if (lx > x + 24 && ly + 9 > y) right = std::min(right, lx - 3);
        else if (ly > y + 24 && lx < x + 100) bottom = std::min(bottom, ly - 2);
    }
    return {std::clamp(right - x, 24, 150), std::clamp(bottom - y, 20, 90)};
}

}  // namespace

Canvas lobby_background() {
    Canvas c = wall_room(WALL, FLOOR);
    const Font& font = default_font();
    // The window onto the yard, where the yard hand stands.
    c.fill(46, 20, 64, 104, TIMBER_DARK);
    c.fill(50, 24, 56, 96, GLASS);
    c.fill(50, 80, 56, 40, SEA_STILL);
    ship(c, 56, 56, 44, 26, false, 2);
    // The clerk behind the counter, his mouth under the talking head.
    face(c, 88, 71, COAT);
    c.fill(40, 118, 240, 8, TIMBER_LIGHT);
    c.fill(40, 126, 240, 40, TIMBER);
    for (int x = 50; x < 270; x += 30) c.frame(x, 130, 24, 32, TIMBER_DARK);
    // The ledger and its quill.
    c.fill(190, 56, 48, 36, PAPER);
    for (int y = 61; y < 92; y += 5) c.fill(194, y, 40, 1, PAPER_SHADE);
    // Ship plans on the wall.
    c.fill(140, 16, 110, 50, PAPER);
    ship(c, 150, 22, 90, 38, false, 3);
    c.text_centred(195, 4, "shipyard", font, MESSAGE_TEXT, OUTLINE);
    c.fill(0, 170, 320, 30, 0);
    return c;
}

std::vector<Canvas> lobby_frames() {
    std::vector<Canvas> frames;
    // 0-7: the yard hand on the quay outside the window, 32 x 18: arm up, down, a wave.
    for (int f = 0; f < 8; ++f) {
        Canvas c(32, 18, SEA_STILL);
        c.disc(16, 6, 4, SKIN);
        c.fill(12, 10, 8, 8, CLOTH_BLUE);
        const int lift = f % 4;
        c.fill(20, 10 - lift * 2, 3, 8, SKIN);
        if (f >= 4) c.fill(6, 8 + (f - 4), 6, 3, ROPE);
        if (f == 7) c.fill(9, 2, 4, 4, FLAG_RED);
        frames.push_back(c);
    }
    // 8-12: the quill over the ledger, 16 x 16.
    for (int f = 0; f < 5; ++f) {
        Canvas c(16, 16, PAPER);
        for (int y = 5; y < 16; y += 5) c.fill(0, y, 16, 1, PAPER_SHADE);
        const int tip = 2 + f * 3;
        c.line(tip, 14, tip + 8, 2, INK);
        c.line(tip + 1, 14, tip + 9, 2, WHITE);
        frames.push_back(c);
    }
    return frames;
}

Canvas repair_yard_background() {
    Canvas c(320, 200, 0);
    const Font& font = default_font();
    c.fill(0, 0, 320, 90, CLOTH_BLUE);
    c.fill(0, 90, 320, 30, SEA_STILL);
    c.fill(0, 120, 320, 50, STONE);
    for (int y = 126; y < 170; y += 8) c.fill(0, y, 320, 1, FLOOR_DARK);
    // The ship on the slipway, a crane, the shed.
    c.fill(10, 10, 50, 110, TIMBER_DARK);
    c.fill(14, 14, 42, 106, TIMBER);
    ship(c, 80, 40, 150, 80, false, 3);
    c.fill(250, 20, 6, 100, METAL);
    c.fill(210, 20, 50, 5, METAL);
    // The tar pot over its fire.
    c.fill(214, 130, 16, 10, METAL);
    // The yard master, his mouth under the talking head.
    face(c, 226, 145, COAT_DARK);
    c.text(8, 4, "repair yard", font, MESSAGE_TEXT, OUTLINE);
    c.fill(0, 170, 320, 30, 0);
    return c;
}

std::vector<Canvas> repair_yard_frames() {
    std::vector<Canvas> frames;
    // 0-2: the saw, 24 x 16.
    for (int f = 0; f < 3; ++f) {
        Canvas c(24, 16, STONE);
        c.fill(0, 10, 24, 4, TIMBER);
        c.fill(4 + f * 4, 4, 10, 3, METAL_LIGHT);
        c.fill(14 + f * 4, 2, 3, 6, TIMBER_DARK);
        frames.push_back(c);
    }
    // 3-5: the hammer on the shed's roof, 24 x 20.
    for (int f = 0; f < 3; ++f) {
        Canvas c(24, 20, TIMBER);
        c.disc(8, 6, 4, SKIN);
        c.fill(4, 10, 8, 10, SHIRT);
        c.line(12, 12, 18, 4 + f * 4, TIMBER_DARK);
        c.fill(16, 2 + f * 4, 6, 4, METAL);
        frames.push_back(c);
    }
    // 6-8: the fire under the pot, 4 x 12: narrow, left of the yard master's mouth.
    for (int f = 0; f < 3; ++f) {
        Canvas c(4, 12, STONE);
        c.fill(0, 12 - 6 - f * 2, 4, 6 + f * 2, LAMP);
        c.fill(1, 12 - 4 - f, 2, 4 + f, LAMP_GLOW);
        frames.push_back(c);
    }
    // 9-11: a gull, 24 x 12.
    for (int f = 0; f < 3; ++f) {
        Canvas c(24, 12, CLOTH_BLUE);
        const int wing = f == 1 ? 6 : (f == 0 ? 2 : 9);
        c.line(2, wing, 12, 6, WHITE);
        c.line(12, 6, 22, wing, WHITE);
        frames.push_back(c);
    }
    return frames;
}

Canvas catalogue_book() {
    Canvas c(320, 200, 0);
    c.fill(0, 0, 320, 168, TIMBER_DARK);
    c.fill(24, 6, 272, 150, COAT_DARK);  // the cover
    c.fill(30, 8, 130, 144, PAGE);
    c.fill(160, 8, 130, 144, PAGE);
    c.fill(158, 8, 4, 144, PAPER_SHADE);
    for (int i = 0; i < 3; ++i) c.fill(30 + i * 2, 150 + i, 260 - i * 4, 1, PAPER_SHADE);
    // The page corner at (48, 20): a folded triangle, colour 0 around it.
    c.fill(48, 20, 44, 65, 0);
    for (int r = 0; r < 65; ++r) {
        const int w = std::min(44, 44 * (65 - r) / 65 + 2);
        c.fill(48 + 44 - w, 20 + r, w, 1, PAPER);
        c.set(48 + 44 - w, 20 + r, PAPER_SHADE);
    }
    // The strips of the page turn: a fold of shaded paper, rows 168-185.
    for (int r = 168; r < 186; ++r) {
        c.fill(0, r, 268, 1, (r % 3 == 0) ? PAPER_SHADE : PAGE);
        c.fill(0, r, 4, 1, INK);
        c.fill(264, r, 4, 1, INK);
    }
    c.fill(0, 171, 268, 1, INK);
    c.fill(0, 177, 268, 1, INK);
    c.fill(0, 183, 268, 1, INK);
    return c;
}

Canvas catalogue_picture(int picture) {
    const GameState& state = builtin_game_state();
    const ShipTypeRecord& t = state.ship_type_table[std::clamp(picture, 1, SHIP_TYPE_RECORDS) - 1];
    const bool naming = picture == SHIP_TYPE_RECORDS;
    const Room room = picture_room(t, naming);
    Canvas c(room.width, room.height, PAGE);
    if (naming) {
        const Font& font = default_font();
        c.frame(0, 0, room.width, room.height, TIMBER_DARK, 2);
        c.text_centred(room.width / 2, 8, "name your ship", font, INK, PAGE);
        c.text_centred(room.width / 2, 22, "enter: done", font, INK, PAGE);
        c.fill(17, 37, 124, 13, PAPER);  // the field at (125, 74)
        c.frame(17, 37, 124, 13, INK);
        return c;
    }
    const ShipTemplate& s = t.ship_template;
    const int masts = s.propulsion != 0 ? 1 : std::clamp(1 + s.capacity / 200, 1, 4);
    ship(c, 2, 2, room.width - 4, room.height - 4, s.propulsion != 0, masts);
    return c;
}

Bytes catalogue_picture_bytes(const Canvas& picture) {
    Bytes out;
    put_u16(out, size_t(picture.width()));
    put_u16(out, size_t(picture.height()));
    out.insert(out.end(), picture.pixels().begin(), picture.pixels().end());
    return out;
}

void write_ship_files(DataDir& dir) {
    dir.add("WER.PAC", packed_file(screen_picture(lobby_background())));
    dir.add("WANIM.PAC", packed_file(animation_bank(lobby_frames())));
    dir.add("REP.PAC", packed_file(screen_picture(repair_yard_background())));
    dir.add("REANI.PAC", packed_file(animation_bank(repair_yard_frames())));
    dir.add("KAT.PAC", packed_file(screen_picture(catalogue_book())), 64000);
    for (int n = 1; n <= SHIP_TYPE_RECORDS; ++n) {
        char name[] = "SHP/SHIP_00.PAC";
        name[9] = char('0' + n / 10);
        name[10] = char('0' + n % 10);
        dir.add(name, packed_file(catalogue_picture_bytes(catalogue_picture(n))), SHIP_PICTURE_FILE_LIMIT);
    }
}

}  // namespace sampledata
