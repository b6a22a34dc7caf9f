/*
 * Builds the packed and raw data files the core tests load, and sets up the rig that reads them.
 * pack_delta reduces a picture to byte differences and hands them to pack_plain; block_table puts
 * packed blocks behind a list of offsets; write_resident_files combines these and saves the
 * results through write_file. The DataRig constructor creates the directory and names it to the
 * host before it calls locate_data_directory, and tests add their files afterwards.
 */
#include "core/fixture.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

#include "core/startup.h"
#include "state/image.h"

namespace fs = std::filesystem;

// After the 15 table bytes, {5, 0, 0, 0} becomes 00 05 FD: a literal of one byte, then a fill of
// three zeros.
Bytes pack_plain(const Bytes& values) {
    Bytes out(15, 0);
    size_t i = 0;
    while (i < values.size()) {
        size_t zeros = 0;
        while (i + zeros < values.size() && values[i + zeros] == 0 && zeros < 64) ++zeros;
        // A lone zero with a byte after it goes into a literal run. That next byte is then not
        // zero, so the run below takes at least one byte and the outer loop advances.
        if (zeros >= 2 || (zeros == 1 && i + 1 == values.size())) {
            out.push_back(uint8_t(0x100 - zeros));
            i += zeros;
            continue;
        }
        size_t n = 0;
        while (i + n < values.size() && n < 64 &&
               !(values[i + n] == 0 && i + n + 1 < values.size() && values[i + n + 1] == 0))
            ++n;
        out.push_back(uint8_t(n - 1));
        out.insert(out.end(), values.begin() + long(i), values.begin() + long(i + n));
        i += n;
    }
    return out;
}

// Differences wrap modulo 256: F0h then 10h is stored as F0h, 20h. Equal neighbours become zeros,
// which pack_plain folds into fills.
Bytes pack_delta(const Bytes& picture) {
    Bytes differences(picture.size());
    uint8_t running = 0;
    for (size_t i = 0; i < picture.size(); ++i) {
        differences[i] = uint8_t(picture[i] - running);
        running = picture[i];
    }
    return pack_plain(differences);
}

Bytes builtin_image_bytes() {
    const auto* image = reinterpret_cast<const uint8_t*>(&builtin_game_state());
    return Bytes(image, image + SAVE_STATE_SIZE);
}

void put_word(Bytes& out, uint16_t word) {
    out.push_back(uint8_t(word));
    out.push_back(uint8_t(word >> 8));
}

void write_file(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

// A file that cannot be opened gives an empty result, not an exception.
Bytes read_file(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

Bytes fixture_palette() {
    Bytes p(768);
    for (int i = 0; i < 256; ++i) {
        p[3 * i] = uint8_t(i % 64);
        p[3 * i + 1] = uint8_t((i / 4) % 64);
        p[3 * i + 2] = uint8_t((i * 3) % 64);
    }
    return p;
}

namespace {

// A table of packed blocks: offsets first, then each block behind its length.
Bytes block_table(const std::vector<Bytes>& blocks) {
    Bytes file;
    size_t offset = blocks.size() * 2;
    for (const Bytes& b : blocks) {
        put_word(file, uint16_t(offset));
        // The extra two bytes are the length word in front of each block, which the offset points
        // at; with three blocks the first offset is 6.
        offset += 2 + b.size();
    }
    for (const Bytes& b : blocks) {
        put_word(file, uint16_t(b.size()));
        file.insert(file.end(), b.begin(), b.end());
    }
    return file;
}

Bytes pattern(size_t n, int seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i * 7 + size_t(seed));
    return b;
}

}  // namespace

void write_resident_files(const fs::path& dir) {
    // The frame and the four sections, each a whole screen of one colour.
    std::vector<Bytes> map_pictures;
    // Each picture packs to 1,017 bytes: the table, a two-byte literal and 1,000 fills. The
    // table's 16-bit offsets have ample room for that.
    for (uint8_t k = 1; k <= 5; ++k) map_pictures.push_back(pack_delta(Bytes(64000, k)));
    write_file(dir / "KONTI.PAC", block_table(map_pictures));
    write_file(dir / "MER.UNP", pattern(5120, 9));
    write_file(dir / "KON.PAC", pack_delta(Bytes(64000, 0)));
    Bytes einri;
    put_word(einri, 2);
    const Bytes furnishing = pack_delta({1, 2, 3, 4, 5, 6, 7, 8});
    put_word(einri, uint16_t(furnishing.size()));
    put_word(einri, 4);
    put_word(einri, 2);
    einri.insert(einri.end(), furnishing.begin(), furnishing.end());
    write_file(dir / "EINRI.PAC", einri);
    const std::string texts = "first#\nsecond##";
    write_file(dir / "VESK.Txt", Bytes(texts.begin(), texts.end()));
    write_file(dir / "ZEICH.PAC", block_table({pack_plain(pattern(300, 1)), pack_plain(pattern(400, 2)),
                                              pack_plain(pattern(500, 3))}));
    Bytes versa;
    const Bytes markers = pack_delta(pattern(40, 4));
    put_word(versa, uint16_t(markers.size()));
    versa.insert(versa.end(), markers.begin(), markers.end());
    write_file(dir / "VERSA.PAC", versa);
    Bytes hau;
    put_word(hau, 4);
    put_word(hau, 2);
    const Bytes pic1 = pattern(8, 5);
    hau.insert(hau.end(), pic1.begin(), pic1.end());
    put_word(hau, 8);
    put_word(hau, 1);
    const Bytes pic2 = pattern(8, 6);
    hau.insert(hau.end(), pic2.begin(), pic2.end());
    // A zero width and height end the records. Both pictures hold eight pixels, so with their two
    // size words they start at 0 and 12 and this record at 24.
    put_word(hau, 0);
    put_word(hau, 0);
    write_file(dir / "HAU.PAC", hau);
    write_file(dir / "COL.TAB", fixture_palette());
}

DataRig::DataRig() : data_dir(temp.path / "GR_VESK") {
    fs::create_directories(data_dir);
    rig.host.set_data_directory(data_dir.string());
    locate_data_directory(g);
}

