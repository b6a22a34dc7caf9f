// Decoding of packed blocks, plain and delta.
#include "core/packed.h"

#include "core/files.h"

namespace {

// One decoder for both ways; the plain form writes the values, the delta form
// the running byte. Input and output move strictly forwards, one byte at a
// time (callers decode in place), and every run is checked before it is
// produced so that nothing is read or written outside the two areas.
template <bool Delta>
std::optional<size_t> unpack(const uint8_t* block, size_t length, uint8_t* dest,
                             size_t dest_size) {
    if (length < PACKED_TABLE_SIZE) return std::nullopt;
    const uint8_t* table = block;
    size_t p = PACKED_TABLE_SIZE;
    size_t out = 0;
    uint8_t running = 0;

    while (p < length) {
        const uint8_t c = block[p++];
        if (c < 0x40) {  // literal run
            const size_t n = size_t(c) + 1;
            if (n > length - p || n > dest_size - out) return std::nullopt;
            for (size_t i = 0; i < n; ++i) {
                const uint8_t v = block[p++];
                if constexpr (Delta) {
                    running = uint8_t(running + v);
                    dest[out++] = running;
                } else {
                    dest[out++] = v;
                }
            }
        } else if (c < 0x80) {  // nibble run: codes first, then the extra stream
            const size_t n = size_t(c & 0x3F) + 1;
            const size_t code_bytes = (n + 1) / 2;
            if (code_bytes > length - p || n > dest_size - out) return std::nullopt;
            size_t code_pos = p;
            size_t extra = p + code_bytes;
            for (size_t i = 0; i < n; ++i) {
                const uint8_t code_byte = block[code_pos];
                const unsigned k = (i % 2 == 0) ? (code_byte >> 4) : (code_byte & 0x0F);
                if (i % 2 == 1) ++code_pos;
                uint8_t v;
                if (k == 0) {
                    if (extra >= length) return std::nullopt;
                    v = block[extra++];
                } else {
                    v = table[k - 1];
                }
                if constexpr (Delta) {
                    running = uint8_t(running + v);
                    dest[out++] = running;
                } else {
                    dest[out++] = v;
                }
            }
            p = extra;
        } else {  // fills
            const bool ones = c < 0xC0;
            const size_t n = ones ? size_t(0xC0 - c) : size_t(0x100 - c);
            if (n > dest_size - out) return std::nullopt;
            uint8_t v;
            if constexpr (Delta) {
                if (ones) running = uint8_t(running + 0xFF);
                v = running;
            } else {
                v = ones ? 0xFF : 0x00;
            }
            for (size_t i = 0; i < n; ++i) dest[out++] = v;
        }
    }
    return out;
}

}  // namespace

std::optional<size_t> unpack_pac_block(const uint8_t* block, size_t length, uint8_t* dest,
                                       size_t dest_size) {
    return unpack<false>(block, length, dest, dest_size);
}

std::optional<size_t> unpack_pac_delta_block(const uint8_t* block, size_t length, uint8_t* dest,
                                             size_t dest_size) {
    return unpack<true>(block, length, dest, dest_size);
}

size_t unpack_file_block(Game& g, const char* file, Decoding decoding, const uint8_t* block,
                         size_t length, uint8_t* dest, size_t dest_size) {
    const auto written = decoding == Decoding::plain
                             ? unpack_pac_block(block, length, dest, dest_size)
                             : unpack_pac_delta_block(block, length, dest, dest_size);
    if (!written) fail_data_file(g, file, "malformed");
    return *written;
}
