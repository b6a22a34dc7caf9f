// Writers of the game's data containers and picture forms. All words are
// 16-bit little-endian; a writer refuses (std::invalid_argument) what its form
// cannot hold, such as more than 65,535 bytes or a width that is no multiple of 4.
#pragma once

#include <cstdint>
#include <span>

#include "canvas.h"
#include "encoder.h"

namespace sampledata {

void put_u16(Bytes& out, size_t value);

// ---- containers of packed blocks ----

// PackedFile: the whole file is one delta block of `decoded`.
Bytes packed_file(std::span<const uint8_t> decoded);
// BlockTable: a word offset per entry, then at each offset a word length and
// the block. The blocks are given packed.
Bytes block_table(std::span<const Bytes> blocks);
// LengthBlock: a word length, then the (packed) block.
Bytes length_block(std::span<const uint8_t> block);

// PictureBank: a word offset per entry; each entry holds the packed length,
// width, height and a delta block of the picture's rows, followed by
// `trailing` bytes (what a caller reads beyond the picture, such as a palette).
struct BankPicture {
    const Canvas* picture;
    Bytes trailing = {};
};
Bytes picture_bank(std::span<const BankPicture> entries);
Bytes picture_bank(std::span<const Canvas> pictures);

// ---- decoded picture forms ----

// ScreenPicture: the 320 x 200 pixels as they stand (64,000 bytes).
Bytes screen_picture(const Canvas& screen);
// PlanarPicture: width, height, then four plane blocks (block k: columns k, k + 4, ...).
Bytes planar_picture(const Canvas& picture);
// PlanarPictureRun: the records back to back, ended by a record of width 0.
Bytes planar_picture_run(std::span<const Canvas> pictures);
// AnimationBank: a word offset per frame; each frame holds its bytes per plane
// row (width / 4), its rows, then the four plane blocks.
Bytes animation_bank(std::span<const Canvas> frames);
// MarkerBank: a word offset per sprite; each sprite holds its width, height
// and rows of pixels.
Bytes marker_bank(std::span<const Canvas> sprites);

}  // namespace sampledata
