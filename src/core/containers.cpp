// Checked access to the containers that hold packed blocks and pictures.
#include "core/packed.h"

std::optional<uint16_t> read_word(std::span<const uint8_t> data, size_t offset) {
    if (offset > data.size() || data.size() - offset < 2) return std::nullopt;
    return uint16_t(data[offset] | (data[offset + 1] << 8));
}

namespace {

// `count` bytes at `offset`, if they lie inside `data`.
std::optional<std::span<const uint8_t>> bytes_at(std::span<const uint8_t> data, size_t offset,
                                                 size_t count) {
    if (offset > data.size() || data.size() - offset < count) return std::nullopt;
    return data.subspan(offset, count);
}

}  // namespace

std::optional<std::span<const uint8_t>> block_table_entry(std::span<const uint8_t> file,
                                                          unsigned i) {
    const auto offset = read_word(file, size_t(i) * 2);
    if (!offset) return std::nullopt;
    const auto length = read_word(file, *offset);
    if (!length) return std::nullopt;
    return bytes_at(file, size_t(*offset) + 2, *length);
}

std::optional<std::span<const uint8_t>> length_block(std::span<const uint8_t> file) {
    const auto length = read_word(file, 0);
    if (!length) return std::nullopt;
    return bytes_at(file, 2, *length);
}

std::optional<PictureBankEntry> picture_bank_entry(std::span<const uint8_t> bank, unsigned n) {
    const auto offset = read_word(bank, size_t(n) * 2);
    if (!offset) return std::nullopt;
    const auto length = read_word(bank, *offset);
    const auto width = read_word(bank, size_t(*offset) + 2);
    const auto height = read_word(bank, size_t(*offset) + 4);
    if (!length || !width || !height) return std::nullopt;
    const auto block = bytes_at(bank, size_t(*offset) + 6, *length);
    if (!block) return std::nullopt;
    return PictureBankEntry{*width, *height, *block};
}

std::optional<PlanarImage> planar_picture(std::span<const uint8_t> data, size_t offset) {
    const auto width = read_word(data, offset);
    const auto height = read_word(data, offset + 2);
    if (!width || !height) return std::nullopt;
    const uint16_t row_bytes = *width / 4;
    const auto planes = bytes_at(data, offset + 4, size_t(row_bytes) * *height * 4);
    // The record takes w x h bytes whatever the width, so it must lie inside too.
    if (!planes || !bytes_at(data, offset + 4, size_t(*width) * *height)) return std::nullopt;
    return PlanarImage{row_bytes, *height, *planes};
}

std::optional<PlanarImage> animation_bank_frame(std::span<const uint8_t> bank, unsigned n) {
    // The offset table ends where the first frame begins: a number past it
    // names a frame the bank lacks, not a word of some frame's pixels.
    const auto first = read_word(bank, 0);
    if (!first || size_t(n) * 2 >= *first) return std::nullopt;
    const auto offset = read_word(bank, size_t(n) * 2);
    if (!offset) return std::nullopt;
    const auto row_bytes = read_word(bank, *offset);
    const auto rows = read_word(bank, size_t(*offset) + 2);
    if (!row_bytes || !rows) return std::nullopt;
    const auto planes = bytes_at(bank, size_t(*offset) + 4, size_t(*row_bytes) * *rows * 4);
    if (!planes) return std::nullopt;
    return PlanarImage{*row_bytes, *rows, *planes};
}
