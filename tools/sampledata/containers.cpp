/*
 * Builds byte images in memory from canvases and byte blocks. The bank and table writers first
 * assemble each entry as a vector of its own, then hand the list to offset_table_file, which puts
 * the offsets in front; the other writers append to a single vector. Words go out through put_u16,
 * so a size, dimension or offset beyond 16 bits throws instead of being cut short.
 */
#include "containers.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace sampledata {

namespace {

constexpr size_t WORD_LIMIT = 0xFFFF;

void check_word(size_t value, const char* what) {
    if (value > WORD_LIMIT) throw std::invalid_argument(std::string(what) + " beyond 65,535");
}

// Files whose head is a table of word offsets to their entries.
Bytes offset_table_file(std::span<const Bytes> entries, const char* what) {
    Bytes out;
    // Offsets count from the start of the file, so the first entry lies right behind the table:
    // entries of 5 and 7 bytes get offsets 4 and 9 in a file of 16 bytes.
    size_t offset = 2 * entries.size();
    for (const Bytes& e : entries) {
        check_word(offset, what);
        put_u16(out, offset);
        offset += e.size();
    }
    // The loop checks only where entries start; this catches a last entry that ends past the
    // limit.
    check_word(offset, what);
    for (const Bytes& e : entries) out.insert(out.end(), e.begin(), e.end());
    return out;
}

void check_planar_width(const Canvas& c) {
    if (c.width() % 4 != 0) throw std::invalid_argument("planar width not a multiple of 4");
}

// Callers check the width first, since the planes would otherwise differ in size: a row of 6
// pixels would give them 2, 2, 1 and 1 bytes.
void append_planes(Bytes& out, const Canvas& c) {
    for (int plane = 0; plane < 4; ++plane)
        for (int y = 0; y < c.height(); ++y)
            for (int x = plane; x < c.width(); x += 4) out.push_back(c.at(x, y));
}

}  // namespace

void put_u16(Bytes& out, size_t value) {
    check_word(value, "word");
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t(value >> 8));
}

Bytes packed_file(std::span<const uint8_t> decoded) {
    Bytes block = pack_block(decoded, Packing::delta);
    // The limit is on the packed size; the decoded data may be longer.
    check_word(block.size(), "packed file");
    return block;
}

Bytes block_table(std::span<const Bytes> blocks) {
    std::vector<Bytes> entries;
    for (const Bytes& b : blocks) {
        Bytes e;
        put_u16(e, b.size());
        e.insert(e.end(), b.begin(), b.end());
        entries.push_back(std::move(e));
    }
    return offset_table_file(entries, "block table");
}

Bytes length_block(std::span<const uint8_t> block) {
    Bytes out;
    // The length leaves out its own two bytes, so the result can reach 65,537 bytes.
    put_u16(out, block.size());
    out.insert(out.end(), block.begin(), block.end());
    return out;
}

Bytes picture_bank(std::span<const BankPicture> pictures) {
    std::vector<Bytes> entries;
    for (const BankPicture& p : pictures) {
        Bytes decoded = p.picture->pixels();
        // Packed together with the pixels, so the first trailing byte is coded as a difference
        // from the last pixel. The stored width and height do not count these bytes.
        decoded.insert(decoded.end(), p.trailing.begin(), p.trailing.end());
        const Bytes block = pack_block(decoded, Packing::delta);
        Bytes e;
        put_u16(e, block.size());
        put_u16(e, size_t(p.picture->width()));
        put_u16(e, size_t(p.picture->height()));
        e.insert(e.end(), block.begin(), block.end());
        entries.push_back(std::move(e));
    }
    return offset_table_file(entries, "picture bank");
}

Bytes picture_bank(std::span<const Canvas> pictures) {
    std::vector<BankPicture> entries;
    for (const Canvas& c : pictures) entries.push_back(BankPicture{&c});
    return picture_bank(std::span<const BankPicture>(entries));
}

Bytes screen_picture(const Canvas& screen) {
    if (screen.width() != 320 || screen.height() != 200)
        throw std::invalid_argument("a screen picture is 320 x 200");
    return screen.pixels();
}

Bytes planar_picture(const Canvas& picture) {
    check_planar_width(picture);
    Bytes out;
    put_u16(out, size_t(picture.width()));
    put_u16(out, size_t(picture.height()));
    append_planes(out, picture);
    return out;
}

Bytes planar_picture_run(std::span<const Canvas> pictures) {
    Bytes out;
    for (const Canvas& c : pictures) {
        // Width 0 passes the multiple-of-4 check in planar_picture, so it has to be refused here.
        if (c.width() == 0) throw std::invalid_argument("a picture of width 0 would end the run");
        const Bytes record = planar_picture(c);
        out.insert(out.end(), record.begin(), record.end());
    }
    // The end record keeps its height word, so an empty run is still 4 bytes long.
    put_u16(out, 0);
    put_u16(out, 0);
    check_word(out.size(), "picture run");
    return out;
}

Bytes animation_bank(std::span<const Canvas> frames) {
    std::vector<Bytes> entries;
    for (const Canvas& c : frames) {
        check_planar_width(c);
        Bytes e;
        // Stored in bytes per plane row, unlike planar_picture: a frame 32 pixels wide stores 8.
        put_u16(e, size_t(c.width() / 4));
        put_u16(e, size_t(c.height()));
        append_planes(e, c);
        entries.push_back(std::move(e));
    }
    return offset_table_file(entries, "animation bank");
}

Bytes marker_bank(std::span<const Canvas> sprites) {
    std::vector<Bytes> entries;
    for (const Canvas& c : sprites) {
        Bytes e;
        put_u16(e, size_t(c.width()));
        put_u16(e, size_t(c.height()));
        e.insert(e.end(), c.pixels().begin(), c.pixels().end());
        entries.push_back(std::move(e));
    }
    return offset_table_file(entries, "marker bank");
}

}  // namespace sampledata
