// Screen pictures and picture-bank entries drawn into back_buffer.
#include <algorithm>
#include <cstring>

#include "core/files.h"
#include "core/packed.h"
#include "game.h"

// Fills back_buffer with a decoded background and lays picture-bank entries over it, treating
// pixel value 0 as transparent. load_screen_pictures sets bank_area, bank_length and the bank's
// name together, and the short draw overload reads them back, so a bank must be loaded before it
// is used. Loading and drawing both go through unpack_scratch and overwrite what was there.
void set_bank_file(Game& g, const char* name) {
    auto& f = g.core.bank_file;
    const size_t n = std::min(std::strlen(name), f.size() - 1);
    std::memcpy(f.data(), name, n);
    f[n] = 0;
}

void load_screen_pictures(Game& g, const char* background, const char* bank_file) {
    auto& scratch = g.core.unpack_scratch;
    uint16_t length = load_data_file(g, background, scratch.data(), scratch.size());
    unpack_file_block(g, background, Decoding::delta, scratch.data(), length,
                      g.core.back_buffer.data(), g.core.back_buffer.size());
    // Without a bank file the previous bank stays in force, with its data, length and name.
    if (bank_file == nullptr) return;
    length = load_data_file(g, bank_file, scratch.data(), scratch.size());
    g.core.bank_length = uint32_t(unpack_file_block(g, bank_file, Decoding::delta, scratch.data(),
                                                    length, g.core.bank_area.data(),
                                                    g.core.bank_area.size()));
    set_bank_file(g, bank_file);
}

size_t draw_picture_bank_entry(Game& g, const char* file, std::span<const uint8_t> bank,
                               uint16_t n, uint16_t position) {
    const auto entry = picture_bank_entry(bank, n);
    if (!entry) fail_data_file(g, file, "malformed");
    auto& scratch = g.core.unpack_scratch;
    const size_t pixels = size_t(entry->width) * entry->height;
    const size_t decoded = unpack_file_block(g, file, Decoding::delta, entry->block.data(),
                                             entry->block.size(), scratch.data(), scratch.size());
    // A short block would leave old scratch bytes to be drawn as pixels.
    if (decoded < pixels) fail_data_file(g, file, "malformed");

    // Clipped to the picture: columns past 319 do not wrap into the next row.
    const unsigned x = position % 320, y = position / 320;
    // A position can lie below the screen: 65535 gives y = 204 and x = 255, so no row is drawn.
    const unsigned rows = std::min<unsigned>(entry->height, y < 200 ? 200 - y : 0);
    const unsigned columns = std::min<unsigned>(entry->width, 320 - x);
    for (unsigned r = 0; r < rows; ++r) {
        const uint8_t* source = scratch.data() + size_t(r) * entry->width;
        uint8_t* target = g.core.back_buffer.data() + (y + r) * 320 + x;
        for (unsigned c = 0; c < columns; ++c)
            if (source[c] != 0) target[c] = source[c];
    }
    // This is the full picture size, even when clipping drew less.
    return pixels;
}

size_t draw_picture_bank_entry(Game& g, uint16_t n, uint16_t position) {
    const char* file = g.core.bank_file[0] != 0 ? g.core.bank_file.data() : "picture bank";
    return draw_picture_bank_entry(g, file, {g.core.bank_area.data(), g.core.bank_length}, n,
                                   position);
}
