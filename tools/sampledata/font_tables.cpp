// Our glyph shapes, 5 pixels wide at most and 8 rows high: rows 0-1 hold the
// ascenders, rows 2-6 the small letters, row 7 the descenders (letters with
// descenders sit one row higher). '#' is ink.
#include <stdexcept>
#include <string_view>

#include "fonts.h"

namespace sampledata {

namespace {

struct Shape {
    uint8_t ch;
    std::string_view rows[8];
};

// clang-format off
constexpr Shape kShapes[] = {
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####", "....."}},
    {'b', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####.", "....."}},
    {'c', {".....", ".....", ".###.", "#....", "#....", "#....", ".###.", "....."}},
    {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####", "....."}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", "....."}},
    {'f', {"..##", ".#..", "###.", ".#..", ".#..", ".#..", ".#..", "...."}},
    {'g', {".....", ".....", ".####", "#...#", "#...#", ".####", "....#", ".###."}},
    {'h', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#", "....."}},
    {'i', {"#", ".", "#", "#", "#", "#", "#", "."}},
    {'j', {"..#", "...", "..#", "..#", "..#", "..#", "..#", "##."}},
    {'k', {"#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#", "...."}},
    {'l', {"#.", "#.", "#.", "#.", "#.", "#.", ".#", ".."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "....."}},
    {'n', {".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#", "....."}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", "....."}},
    {'p', {".....", ".....", "####.", "#...#", "#...#", "####.", "#....", "#...."}},
    {'q', {".....", ".....", ".####", "#...#", "#...#", ".####", "....#", "....#"}},
    {'r', {"....", "....", "#.##", "##..", "#...", "#...", "#...", "...."}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####.", "....."}},
    {'t', {".#..", ".#..", "###.", ".#..", ".#..", ".#..", "..##", "...."}},
    {'u', {".....", ".....", "#...#", "#...#", "#...#", "#...#", ".####", "....."}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#..", "....."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#.", "....."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
    {'y', {".....", ".....", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####", "....."}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###.", "....."}},
    {'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###", "..."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####", "....."}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###.", "....."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "....."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###.", "....."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###.", "....."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#...", "....."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###.", "....."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##..", "....."}},
    {'!', {"#", "#", "#", "#", "#", ".", "#", "."}},
    {'"', {"#.#", "#.#", "...", "...", "...", "...", "...", "..."}},
    {'$', {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#..", "....."}},
    {',', {"..", "..", "..", "..", "..", ".#", ".#", "#."}},
    {'.', {".", ".", ".", ".", ".", ".", "#", "."}},
    {'-', {"...", "...", "...", "...", "###", "...", "...", "..."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#..", "....."}},
    {':', {".", ".", ".", "#", ".", ".", "#", "."}},
    {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#", "....."}},
    {0xE4, {".#.#.", ".....", ".###.", "....#", ".####", "#...#", ".####", "....."}},
    {0xF6, {".#.#.", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", "....."}},
    {0xFC, {".#.#.", ".....", "#...#", "#...#", "#...#", "#...#", ".####", "....."}},
    {'%', {"##..#", "##.#.", "...#.", "..#..", ".#...", ".#.##", "#..##", "....."}},
    {'`', {"#.", ".#", "..", "..", "..", "..", "..", ".."}},
};
// clang-format on

// The ink of one shape at its place in the 8 x 9 cell: columns from `left`,
// rows from `top`.
using Ink = std::array<bool, GLYPH_WIDTH * GLYPH_HEIGHT>;

Ink place_shape(const Shape& s, int left, int top) {
    Ink ink{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < int(s.rows[y].size()); ++x)
            if (s.rows[y][size_t(x)] == '#') {
                const int cx = left + x, cy = top + y;
                if (cx >= GLYPH_WIDTH || cy >= GLYPH_HEIGHT)
                    throw std::logic_error("glyph too big");
                ink[size_t(cy * GLYPH_WIDTH + cx)] = true;
            }
    return ink;
}

Glyph make_glyph(const Shape& s, bool outlined, uint8_t body) {
    Glyph g;
    const int left = outlined ? 1 : 0;
    const Ink ink = place_shape(s, left, 1);
    int right = -1;  // rightmost column with a pixel
    for (int y = 0; y < GLYPH_HEIGHT; ++y)
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            const size_t at = size_t(y * GLYPH_WIDTH + x);
            if (ink[at]) {
                g.pixels[at] = body;
            } else if (outlined) {
                // The outline: every free pixel next to ink, diagonals included.
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < GLYPH_WIDTH && ny < GLYPH_HEIGHT &&
                            ink[size_t(ny * GLYPH_WIDTH + nx)])
                            near = true;
                    }
                if (near) g.pixels[at] = FONT_OUTLINE;
            }
            if (g.pixels[at] != 0 && x > right) right = x;
        }
    // Unoutlined glyphs keep one free column as the gap to the next.
    g.advance = uint16_t(outlined ? right + 1 : right + 2);
    return g;
}

Font make_font(bool outlined, uint8_t body) {
    Font f;
    for (const Shape& s : kShapes)
        f.glyphs[size_t(glyph_record(s.ch))] = make_glyph(s, outlined, body);
    return f;
}

}  // namespace

const std::array<Font, 3>& game_fonts() {
    static const std::array<Font, 3> fonts = {
        // Font 0, the market panel: drawn with colour pair 0, so the body is
        // plain ink on the panel and there is no outline.
        make_font(false, FONT_BODY),
        // Font 1, the default: body and outline in the colours of the pair.
        make_font(true, FONT_BODY),
        // Font 2, the map's status line: drawn with colour pair 0 too, so the
        // body has a fixed colour and the outline turns black.
        make_font(true, colour::STATUS_FONT_BODY),
    };
    return fonts;
}

const Font& default_font() {
    return game_fonts()[1];
}

}  // namespace sampledata
