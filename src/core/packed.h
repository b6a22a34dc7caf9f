// The packed block format of the data files and the containers it comes in.
//
// A PackedBlock is a 15-byte value table followed by a control stream. It is
// decoded plain (the fonts) or delta (everything else: each value is added to
// a running byte, which is the output).
//
// The decoders read their input and write their output strictly forwards, one
// byte at a time. Several screens decode a file in place: it is loaded behind
// the spot it decodes to, in the same buffer, and this only works because the
// output never gets ahead of the input. Keep it so.
//
// Every run is checked against the block's end and the destination's size; a
// run that does not fit makes the block malformed, which is an error of the
// file it came from (see unpack_file_block and fail_data_file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct Game;

constexpr size_t PACKED_TABLE_SIZE = 15;

// Decode the block of `length` bytes (table included) at `block` into `dest`,
// which has room for `dest_size` bytes. Return the number of bytes written, or
// nothing when the block is malformed (shorter than its table, or a run that
// reaches past the block's end or the destination's end).
std::optional<size_t> unpack_pac_block(const uint8_t* block, size_t length, uint8_t* dest,
                                       size_t dest_size);
std::optional<size_t> unpack_pac_delta_block(const uint8_t* block, size_t length, uint8_t* dest,
                                             size_t dest_size);

enum class Decoding { plain, delta };

// The file-level form: decodes a block of `file` and ends the program with a
// message naming the file when the block is malformed.
size_t unpack_file_block(Game& g, const char* file, Decoding decoding, const uint8_t* block,
                         size_t length, uint8_t* dest, size_t dest_size);

// ---- containers -------------------------------------------------------------
// All offsets, lengths, widths and heights are 16-bit little-endian. Each
// accessor checks what it reads against the data it is given and returns
// nothing when the container does not hold it.

// The 16-bit word at `offset`.
std::optional<uint16_t> read_word(std::span<const uint8_t> data, size_t offset);

// BlockTable: entry i's offset at byte 2 i; there a length L and L bytes of block.
std::optional<std::span<const uint8_t>> block_table_entry(std::span<const uint8_t> file,
                                                          unsigned i);
// LengthBlock: a length L at byte 0 and L bytes of block at byte 2.
std::optional<std::span<const uint8_t>> length_block(std::span<const uint8_t> file);

// PictureBank: entry n's offset at byte 2 n; there L, width, height and L
// bytes of block that decodes to width x height bytes, row after row.
struct PictureBankEntry {
    uint16_t width;
    uint16_t height;
    std::span<const uint8_t> block;
};
std::optional<PictureBankEntry> picture_bank_entry(std::span<const uint8_t> bank, unsigned n);

// A planar picture of four plane blocks (block k: columns k, k + 4, ...).
// PlanarPicture records hold the width in pixels, AnimationBank frames the
// bytes per plane row; both are given here as bytes per plane row.
struct PlanarImage {
    uint16_t plane_row_bytes;
    uint16_t rows;
    std::span<const uint8_t> planes;  // 4 x rows x plane_row_bytes
};
// The PlanarPicture record at `offset` (width w, height h, then w x h bytes).
std::optional<PlanarImage> planar_picture(std::span<const uint8_t> data, size_t offset);
// Frame n of an AnimationBank: offset at byte 2 n; there bytes per plane row,
// rows, and the four plane blocks.
std::optional<PlanarImage> animation_bank_frame(std::span<const uint8_t> bank, unsigned n);

// ---- screen pictures ----------------------------------------------------------

// A screen's background into back_buffer and, when a bank file is named, its
// animation bank into bank_area (bank_length and bank_file follow it).
void load_screen_pictures(Game& g, const char* background, const char* bank_file = nullptr);

// Names the file bank_area now holds (for error messages).
void set_bank_file(Game& g, const char* name);

// Decodes entry n of a PictureBank into unpack_scratch and draws it into
// back_buffer at `position` (y x 320 + x), colour 0 transparent, clipped to
// the 320 x 200 picture. Returns the offset in unpack_scratch just after the
// width x height decoded bytes (what the block holds beyond them starts there).
// A malformed entry ends the program naming `file`.
size_t draw_picture_bank_entry(Game& g, const char* file, std::span<const uint8_t> bank,
                               uint16_t n, uint16_t position);
// The same for the PictureBank held in bank_area (bank_length bytes, from bank_file).
size_t draw_picture_bank_entry(Game& g, uint16_t n, uint16_t position);
