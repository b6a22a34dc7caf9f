// A small decoder of the packed block format, independent of the encoder, to
// check what the encoder writes. It refuses any run that reaches past the
// block or the destination, and reads and writes strictly forwards one byte
// at a time, so that a block can be decoded in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace reference {

inline std::optional<size_t> unpack(const uint8_t* block, size_t length, uint8_t* dest,
                                    size_t dest_size, bool delta) {
    if (length < 15) return std::nullopt;
    const uint8_t* table = block;
    size_t p = 15;
    size_t out = 0;
    uint8_t running = 0;
    auto put = [&](uint8_t v) {
        if (out >= dest_size) return false;
        if (delta) {
            running = uint8_t(running + v);
            v = running;
        }
        dest[out++] = v;
        return true;
    };
    auto repeat = [&](uint8_t v, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            if (out >= dest_size) return false;
            dest[out++] = v;
        }
        return true;
    };
    while (p < length) {
        const uint8_t c = block[p++];
        if (c < 0x40) {
            const size_t n = size_t(c) + 1;
            if (length - p < n) return std::nullopt;
            for (size_t k = 0; k < n; ++k)
                if (!put(block[p++])) return std::nullopt;
        } else if (c < 0x80) {
            const size_t n = size_t(c & 0x3F) + 1;
            const size_t code_bytes = (n + 1) / 2;
            if (length - p < code_bytes) return std::nullopt;
            size_t extra = p + code_bytes;
            for (size_t k = 0; k < n; ++k) {
                const uint8_t byte = block[p + k / 2];
                const uint8_t code = k % 2 == 0 ? byte >> 4 : byte & 0x0F;
                uint8_t v;
                if (code != 0) {
                    v = table[code - 1];
                } else {
                    if (extra >= length) return std::nullopt;
                    v = block[extra++];
                }
                if (!put(v)) return std::nullopt;
            }
            p = extra;
        } else if (c < 0xC0) {
            const size_t n = 0xC0 - size_t(c);
            if (delta) {
                running = uint8_t(running - 1);
                if (!repeat(running, n)) return std::nullopt;
            } else if (!repeat(0xFF, n)) {
                return std::nullopt;
            }
        } else {
            const size_t n = 0x100 - size_t(c);
            if (!repeat(delta ? running : 0x00, n)) return std::nullopt;
        }
    }
    return out;
}

}  // namespace reference
