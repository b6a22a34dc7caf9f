/*
 * Walks coded text bytes and measures them or draws them as glyphs. The public functions turn a
 * number into bytes with text_bytes, or take a string directly, then build a Pen for one of four
 * drawers and hand both to walk. walk moves the pen over glyphs, spaces and '/' breaks, and passes
 * '*' codes to escape, which may insert further texts by calling walk again. Insertions share the
 * same Pen, so position, colours, line start and limits carry over into the text around them.
 */
#include "ui/text.h"

#include <algorithm>

#include "game.h"
#include "ui/context.h"
#include "ui/planar.h"
#include "ui/text_tables.h"

namespace {

// Measure writes nothing and stops at the first '/'. Page writes to the planes, while Plain and
// Linear write to a flat picture: Plain copies cells unchanged, Linear recolours them.
enum class Drawer { Measure, Page, Plain, Linear };

// Bytes of inserted texts one call walks at most. The nesting limit bounds
// only the depth: a text inserting a text several times, each inserting
// again, multiplies the work at every level. The game's own texts insert a
// few dozen bytes; a whole screen of characters is under 2,000.
constexpr uint32_t INSERTED_BYTES_LIMIT = 4096;

// The state of one measuring or drawing call, shared by the texts it inserts.
struct Pen {
    Game& g;
    Drawer drawer;
    const uint8_t* font;  // 51 glyph records
    // Kept in 32 bits, so a text running off the bottom goes past 64000 and fails the bounds tests
    // instead of wrapping round to the top row.
    uint32_t pos = 0;
    // Where the current line began; '/' moves this down one line and returns the pen to it.
    uint32_t line_start = 0;
    uint16_t colours = 0;
    uint8_t* target = nullptr;  // linear pictures
    size_t target_size = 0;
    uint16_t page_base = 0;
    int depth = 0;
    // Grows over the whole call and is not reduced when an insertion ends, so it limits the total
    // work rather than the size of one text.
    uint32_t inserted = 0;  // bytes walked inside inserted texts
    bool stopped = false;   // measuring reached a '/', or the insertions ran out
    bool exhausted = false;  // the insertions ran out
};

uint16_t glyph_advance(const uint8_t* record) { return uint16_t(record[0] | record[1] << 8); }

void glyph_to_page(Pen& pen, const uint8_t* pixels) {
    Game& g = pen.g;
    const uint16_t low = uint8_t(pen.colours), high = uint8_t(pen.colours >> 8);
    // Columns q, q + 4 and so on share a plane in every row, because 320 is a multiple of 4. One
    // plane selection therefore serves the whole pass.
    for (int q = 0; q < 4; ++q) {
        select_plane(g, int((pen.pos + q) % 4));
        for (int r = 0; r < GLYPH_ROWS; ++r) {
            for (int c = q; c < GLYPH_COLUMNS; c += 4) {
                const uint32_t at = pen.pos + uint32_t(r) * SCREEN_WIDTH + c;
                const uint8_t v = pixels[r * GLYPH_COLUMNS + c];
                // Values below GLYPH_BODY are skipped, which leaves the background visible around
                // the letter.
                if (at >= SCREEN_PIXELS || v < GLYPH_BODY) continue;
                g.machine.vram_write(uint16_t(pen.page_base + at / 4),
                                     uint8_t(v == GLYPH_BODY ? low : high));
            }
        }
    }
}

void glyph_to_linear(Pen& pen, const uint8_t* pixels) {
    const uint8_t low = uint8_t(pen.colours), high = uint8_t(pen.colours >> 8);
    for (int r = 0; r < GLYPH_ROWS; ++r) {
        for (int c = 0; c < GLYPH_COLUMNS; ++c) {
            const uint32_t at = pen.pos + uint32_t(r) * SCREEN_WIDTH + c;
            if (at >= pen.target_size) continue;
            uint8_t v = pixels[r * GLYPH_COLUMNS + c];
            // Plain skips this block, so its zero pixels are copied too and overwrite what lay
            // beneath.
            if (pen.drawer == Drawer::Linear) {
                if (v == 0) continue;
                if (v == GLYPH_BODY) v = low;
                else if (v == GLYPH_OUTLINE) v = high;
            }
            pen.target[at] = v;
        }
    }
}

void draw_glyph(Pen& pen, uint8_t glyph) {
    const uint8_t* record = pen.font + size_t(glyph) * GLYPH_RECORD_BYTES;
    if (pen.drawer == Drawer::Page) glyph_to_page(pen, record + 2);
    else if (pen.drawer != Drawer::Measure) glyph_to_linear(pen, record + 2);
    // Done for Measure as well, so measuring and drawing in the same font advance by the same
    // amount.
    pen.pos += glyph_advance(record);
}

void walk(Pen& pen, std::span<const uint8_t> s, bool own_line_start);

void insert_text(Pen& pen, uint16_t number) {
    // A number that names no text (*00 among them) inserts nothing, and so
    // leaves the line start where it was.
    const std::span<const uint8_t> text = text_bytes(pen.g, number);
    // The depth limit ends texts that insert themselves, directly or through one another.
    if (text.empty() || pen.depth >= TEXT_NESTING_LIMIT) return;
    ++pen.depth;
    // An inserted numbered text makes its own start the new line start, and this is not undone on
    // return: a later '/' in the outer text also goes back to that column. insert_string leaves
    // the line start alone.
    walk(pen, text, true);
    --pen.depth;
}

void insert_string(Pen& pen, std::span<const uint8_t> s) {
    if (pen.depth >= TEXT_NESTING_LIMIT) return;
    ++pen.depth;
    walk(pen, s, false);
    --pen.depth;
}

// Handles the escape whose code is s[i]; returns false when it ends the text.
bool escape(Pen& pen, std::span<const uint8_t> s, size_t& i) {
    Game& g = pen.g;
    // A '*' as the last byte has no code and ends the text.
    if (i >= s.size()) return false;
    const uint8_t code = s[i++];
    switch (code) {
        case 'A':
        case 'B':
        case 'C':
            // This may step past the end of s; the loop test in walk then stops.
            ++i;  // the byte after the letter belongs to the escape
            return true;
        case 'D': insert_string(pen, current_player_name(g)); return true;
        case 'E': insert_text(pen, current_item(g)); return true;
        case 'F': insert_string(pen, current_ship_name(g)); return true;
        case 'G': insert_text(pen, uint16_t(TEXT_PORT_NAMES + g.state.current_port_index)); return true;
        case 'H': {
            if (i >= s.size()) return false;
            const uint8_t letter = s[i++];
            // The letter is consumed by every drawer so that all of them read on from the same
            // byte, but only Page changes colours.
            if (pen.drawer == Drawer::Page && letter >= 'A' && letter <= 'D')
                pen.colours = g.ui.text_colour_table[letter - 'A'];
            return true;
        }
        case 'I': insert_string(pen, g.ui.text_arg_i); return true;
        case 'J': insert_string(pen, g.ui.text_arg_j); return true;
        case 'L': insert_string(pen, g.ui.text_arg_l); return true;
        case 'M': insert_string(pen, g.ui.text_arg_m); return true;
        case 'P': insert_string(pen, g.ui.text_arg_p); return true;
        case 'K':
        case 'N': {
            uint8_t unit_k = 0, unit_n = 0;
            // When no unit words are found, nothing is inserted and the text goes on.
            if (goods_unit_texts(g, current_item(g), unit_k, unit_n))
                insert_text(pen, uint16_t(TEXT_UNIT_WORDS + (code == 'K' ? unit_k : unit_n)));
            return true;
        }
        case 'Q': insert_string(pen, current_company_name(g)); return true;
        case 'S':
            insert_text(pen, current_player_is_male(g) ? TEXT_ADDRESS_MALE : TEXT_ADDRESS_FEMALE);
            return true;
        case 'Z': insert_string(pen, paying_ship_name(g)); return true;
        default: break;
    }
    // Two digits name a text to insert: "*07" gives 10 * 0 + 7 = 7. A digit without a second one
    // falls through and ends the text.
    if (code >= '0' && code <= '9' && i < s.size() && s[i] >= '0' && s[i] <= '9') {
        const uint16_t number = uint16_t(10 * (code - '0') + (s[i++] - '0'));
        insert_text(pen, number);
        return true;
    }
    return false;
}

void walk(Pen& pen, std::span<const uint8_t> s, bool own_line_start) {
    if (own_line_start) pen.line_start = pen.pos;
    size_t i = 0;
    // stopped is shared through the Pen, so setting it deep inside an insertion ends every level
    // above as well.
    while (i < s.size() && !pen.stopped) {
        // Only bytes inside insertions count; the outermost text is limited by its own length.
        if (pen.depth > 0 && ++pen.inserted > INSERTED_BYTES_LIMIT) {
            pen.stopped = pen.exhausted = true;  // the text ends here
            return;
        }
        const uint8_t b = s[i++];
        if (const uint8_t glyph = glyph_for_byte[b]; glyph != 0) {
            draw_glyph(pen, glyph);
        } else if (b == ' ') {
            pen.pos += SPACE_ADVANCE;
        } else if (b == '/') {
            // Only the first line is measured, so the pen stays at the end of that line.
            if (pen.drawer == Drawer::Measure) {
                pen.stopped = true;
                return;
            }
            pen.line_start += LINE_ADVANCE;
            pen.pos = pen.line_start;
        } else if (b != '*' || !escape(pen, s, i)) {
            // Ends this level only: after an inserted text stops at an unmapped byte, the text
            // around it continues.
            return;
        }
    }
}

Pen make_pen(Game& g, Drawer drawer, uint16_t p, uint16_t colours) {
    const bool own_font = drawer == Drawer::Measure || drawer == Drawer::Linear;
    // font_segment is capped at 2, the last of the three fonts. Page and Plain use font 1 whatever
    // it holds.
    const uint8_t font = own_font ? std::min<uint8_t>(g.ui.font_segment, 2) : 1;
    Pen pen{g, drawer, g.core.fonts[font].data()};
    pen.pos = pen.line_start = p;
    pen.colours = colours;
    if (drawer == Drawer::Page) pen.page_base = draw_page_base(g);
    if (drawer == Drawer::Plain) {
        pen.target = g.core.back_buffer.data();
        pen.target_size = SCREEN_PIXELS;
    } else if (drawer == Drawer::Linear) {
        if (g.ui.text_target_segment == TextTarget::UnpackScratch) {
            pen.target = g.core.unpack_scratch.data();
            // The scratch area may be larger or smaller than a screen, and the smaller size limits
            // the drawing.
            pen.target_size = std::min<size_t>(g.core.unpack_scratch.size(), SCREEN_PIXELS);
        } else {
            pen.target = g.core.back_buffer.data();
            pen.target_size = SCREEN_PIXELS;
        }
    }
    return pen;
}

uint16_t run(Game& g, Drawer drawer, std::span<const uint8_t> s, uint16_t p, uint16_t colours) {
    Pen pen = make_pen(g, drawer, p, colours);
    walk(pen, s, true);
    return uint16_t(pen.pos);
}

uint16_t measure(Game& g, std::span<const uint8_t> s, uint16_t x, uint16_t& line_flag) {
    Pen pen = make_pen(g, Drawer::Measure, x, 0);
    walk(pen, s, true);
    // Running out of insertions also sets stopped, but that is no line break and must not be
    // reported as one.
    if (pen.stopped && !pen.exhausted) line_flag = LINE_BREAK_FLAG;
    return uint16_t(pen.pos);
}

uint16_t read_word(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }

}  // namespace

std::span<const uint8_t> text_bytes(const Game& g, uint16_t number) {
    // Number 0 has to be refused before the lookups: it marks free override slots and would make
    // number - 1 negative.
    if (number == 0 || (number & 0x8000) != 0) return {};
    if (g.ui.text_segment == TextSegment::News) {
        const auto& area = g.core.unpack_scratch;
        // The area begins with a table of word offsets counted from text 1, so text 3 has its
        // offset in bytes 4 and 5.
        if (number > std::min(g.ui.news_text_count, NEWS_INDEX_LIMIT)) return {};
        const uint16_t offset = read_word(area.data() + 2 * (number - 1));
        if (offset >= area.size()) return {};
        return std::span<const uint8_t>(area).subspan(offset);
    }
    // Reached only for the game's own table, so overrides never replace news texts. The loop
    // variable must be a reference: the returned span points into the slot itself and shows later
    // changes to it.
    for (const TextOverride& o : g.ui.text_overrides) {
        if (o.text == number) return o.bytes;
    }
    const auto& area = g.core.text_area;
    if (number > std::min(g.core.text_count, TEXT_INDEX_LIMIT)) return {};
    const uint16_t offset = read_word(area.data() + 2 * (number - 1));
    if (offset >= area.size()) return {};
    return std::span<const uint8_t>(area).subspan(offset);
}

bool set_text_override(Game& g, uint16_t number, std::span<const uint8_t> bytes) {
    TextOverride* slot = nullptr;
    for (TextOverride& o : g.ui.text_overrides) {
        if (o.text == number) {
            slot = &o;
            break;
        }
        // Remembers the first free slot but keeps searching, since the number may already have a
        // slot further on; taking the free one at once could store it twice.
        if (o.text == 0 && slot == nullptr) slot = &o;
    }
    // Number 0 would match a free slot in the loop above, so it is refused here.
    if (slot == nullptr || number == 0) return false;
    slot->text = number;
    // Wipes what a longer earlier text left behind the new bytes.
    slot->bytes.fill(0);
    std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), TEXT_OVERRIDE_BYTES),
                slot->bytes.begin());
    return true;
}

void clear_text_override(Game& g, uint16_t number) {
    for (TextOverride& o : g.ui.text_overrides) {
        // An empty slot has text 0, which makes it free for set_text_override again.
        if (o.text == number) o = {};
    }
}

uint16_t measure_text(Game& g, uint16_t text, uint16_t x, uint16_t& line_flag) {
    return measure(g, text_bytes(g, text), x, line_flag);
}
uint16_t draw_text_to_page(Game& g, uint16_t text, uint16_t p, uint16_t colours) {
    return run(g, Drawer::Page, text_bytes(g, text), p, colours);
}
uint16_t draw_text_plain(Game& g, uint16_t text, uint16_t p) {
    // The colours are 0 because Plain copies pixel values without looking at the pair.
    return run(g, Drawer::Plain, text_bytes(g, text), p, 0);
}
uint16_t draw_text(Game& g, uint16_t text, uint16_t p, uint16_t colours) {
    return run(g, Drawer::Linear, text_bytes(g, text), p, colours);
}

uint16_t measure_text_string(Game& g, std::span<const uint8_t> s, uint16_t x,
                             uint16_t& line_flag) {
    return measure(g, s, x, line_flag);
}
uint16_t draw_text_string_to_page(Game& g, std::span<const uint8_t> s, uint16_t p,
                                  uint16_t colours) {
    return run(g, Drawer::Page, s, p, colours);
}
uint16_t draw_text_plain_string(Game& g, std::span<const uint8_t> s, uint16_t p) {
    return run(g, Drawer::Plain, s, p, 0);
}
uint16_t draw_text_string(Game& g, std::span<const uint8_t> s, uint16_t p, uint16_t colours) {
    // The string is walked at depth 0, so its own bytes do not count against the insertion limit,
    // and p becomes its line start.
    return run(g, Drawer::Linear, s, p, colours);
}
