// The headless host's outputs: the shown picture as a PNG, audio as a WAV.
#include <png.h>

#include <cstdio>
#include <memory>

#include "hosts/headless_host.h"

namespace {

// Two writers that each create or overwrite a whole file and return false when it cannot be
// opened. The picture is unpacked into RGB rows and handed to libpng; the sound is a hand-written
// little-endian header followed by the samples. File closes the stream on every return path but
// drops the result of fclose, so both writers flush first and report that result.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

bool write_png(const std::string& path, const platform::Machine& machine) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Rows are made before libpng may jump out, so no object needs unwinding.
    static thread_local png_byte rows[200][320 * 3];
    const uint32_t* px = machine.shown_picture();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            uint32_t p = px[y * 320 + x];
            // Red sits in the top byte and the lowest byte is dropped: 0x11223344 gives 0x11,
            // 0x22, 0x33.
            rows[y][3 * x] = png_byte(p >> 24);
            rows[y][3 * x + 1] = png_byte(p >> 16);
            rows[y][3 * x + 2] = png_byte(p >> 8);
        }
    }
    png_bytep row_pointers[200];
    for (int y = 0; y < 200; ++y) row_pointers[y] = rows[y];
    // libpng reports an error by jumping back here with a nonzero value, so this must stand before
    // the first call that writes.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, 320, 200, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, row_pointers);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(f.get()) == 0;
}

bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    auto u32 = [&](uint32_t v) {
        uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, f.get());
    };
    auto u16 = [&](uint16_t v) {
        uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, f.get());
    };
    uint32_t data_bytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f.get());
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // header. 100 samples give 236.
    u32(36 + data_bytes);
    std::fwrite("WAVEfmt ", 1, 8, f.get());
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f.get());
    u32(data_bytes);
    // In blocks: a long capture is millions of samples.
    uint8_t block[8192];
    size_t used = 0;
    for (int16_t s : samples) {
        block[used++] = uint8_t(uint16_t(s));
        block[used++] = uint8_t(uint16_t(s) >> 8);
        // Two bytes go in per sample and the block size is even, so used meets it exactly and
        // never passes it.
        if (used == sizeof block) {
            std::fwrite(block, 1, used, f.get());
            used = 0;
        }
    }
    std::fwrite(block, 1, used, f.get());
    // The fwrite results go unchecked above; the stream's error flag keeps any earlier failure.
    return std::fflush(f.get()) == 0 && !std::ferror(f.get());
}
