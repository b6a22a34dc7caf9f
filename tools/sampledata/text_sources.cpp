/*
 * Gathers the wording of the listed sources into one list without gaps, where text n sits at
 * element n - 1. game_texts walks the sources, has each one parsed by parse_text_source and places
 * its entries by number, while a parallel table of flags catches a number used by two sources.
 * Numbers nobody gave are then filled with placeholders, and only after that come the checks on
 * texts the game writes over, so placeholders are held to the same lengths. Escapes inside the
 * texts are not looked at here; text_problems does that.
 */
#include "text_sources.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "text_table.h"

namespace sampledata {

namespace {

// Texts the game overwrites in place at run time, and the room each needs.
struct Room {
    // Both ends belong to the range.
    uint16_t first, last;
    // The least size in bytes, not an exact one: a longer text passes. An escape counts as the
    // bytes it is written with, so "*J" counts as two.
    size_t length;
    const char* what;
};
// A placeholder such as "text 11e" has 8 bytes, fewer than the smallest length here (10). Each
// number in these ranges must therefore be worded by a source; leaving one out makes game_texts
// throw.
constexpr Room kRewritten[] = {
    {0x11E, 0x127, 16, "listed ship names"},
    {0x335, 0x33E, 10, "save names"},
    {0x399, 0x39C, 22, "bidder labels"},
};

// Gives lower-case digits without a prefix, so 0x19D becomes "19d". The buffer has room for the
// eight digits of a 32-bit number and the closing zero.
std::string hex(unsigned number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", number);
    return buf;
}

// What a text no source words says: its own number.
std::string placeholder(uint16_t number) {
    // Placeholders go through text_problems like worded texts, so the letters and digits used here
    // need glyphs too.
    return "text " + hex(number);
}

}  // namespace

std::span<const TextSource> text_sources() {
    // Static, so that the returned span still has an array to point at after the call. The
    // elements hold only views; the wording stays in string literals that live as long as the
    // program. The count in the type must grow with the list, since a fifteenth name in an array
    // of 14 does not compile. The order matters only for errors: of two clashing sources, the
    // later one is named.
    static const std::array<TextSource, 14> sources = {toolkit_texts, flow_texts, map_texts, port_texts, world_texts, office_texts, auction_options_texts, ships_texts, records_texts, balance_texts, bank_texts, tavern_texts, status_texts, warehouse_texts};
    return sources;
}

// An entry with a number but no words counts as given: it stays an empty text and gets no
// placeholder.
std::vector<std::string> game_texts() {
    std::vector<std::string> texts(HIGHEST_TEXT);
    // Indexed by the text number itself, hence the extra element; element 0 stays unused. `texts`
    // is indexed by number - 1 instead.
    std::vector<bool> given(HIGHEST_TEXT + 1, false);
    for (const TextSource& source : text_sources()) {
        for (auto& [number, text] : parse_text_source(source.wording, source.name)) {
            const std::string where = std::string(source.name) + ": text " + hex(number);
            // Must come before the lookup below: `given` ends at HIGHEST_TEXT, while the parser
            // lets numbers up to 0xFFFF through.
            if (number > HIGHEST_TEXT) throw std::runtime_error(where + " beyond the last");
            // The parser has already refused doubles within one source, so this catches clashes
            // between sources. It has refused number 0 as well, which keeps number - 1 from
            // wrapping below.
            if (given[number]) throw std::runtime_error(where + " given elsewhere too");
            given[number] = true;
            texts[number - 1] = text;
        }
    }
    for (uint16_t n = 1; n <= HIGHEST_TEXT; ++n)
        if (!given[n]) texts[n - 1] = placeholder(n);

    for (const Room& room : kRewritten)
        for (uint16_t n = room.first; n <= room.last; ++n)
            if (texts[n - 1].size() < room.length)
                throw std::runtime_error("text " + hex(n) + " is too short for the " + room.what);
    // The entry fields show their buffer and nothing else.
    if (texts[0x19D - 1] != "*J") throw std::runtime_error("text 19d must be *J");
    return texts;
}

}  // namespace sampledata
