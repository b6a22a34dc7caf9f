// Containers of packed blocks, screen pictures and picture-bank entries.
#include <gtest/gtest.h>

#include "core/fixture.h"
#include "core/packed.h"

namespace {

std::span<const uint8_t> span_of(const Bytes& b) { return {b.data(), b.size()}; }

TEST(Containers, BlockTableEntriesAreCheckedAgainstTheFile) {
    Bytes file;
    put_word(file, 4);  // entry 0
    put_word(file, 9);  // entry 1
    put_word(file, 3);  // entry 0: length 3
    file.insert(file.end(), {0xA1, 0xA2, 0xA3});
    put_word(file, 5);  // entry 1: length 5, but only 2 bytes follow
    file.insert(file.end(), {0xB1, 0xB2});

    const auto e0 = block_table_entry(span_of(file), 0);
    ASSERT_TRUE(e0);
    EXPECT_EQ(Bytes(e0->begin(), e0->end()), (Bytes{0xA1, 0xA2, 0xA3}));
    EXPECT_FALSE(block_table_entry(span_of(file), 1));   // block runs past the file
    EXPECT_FALSE(block_table_entry(span_of(file), 20));  // offset word past the file
    Bytes bad_offset;
    put_word(bad_offset, 0xFFFF);
    EXPECT_FALSE(block_table_entry(span_of(bad_offset), 0));
}

TEST(Containers, LengthBlockAndPictureBank) {
    Bytes lb;
    put_word(lb, 2);
    lb.insert(lb.end(), {7, 8, 9});
    const auto block = length_block(span_of(lb));
    ASSERT_TRUE(block);
    EXPECT_EQ(Bytes(block->begin(), block->end()), (Bytes{7, 8}));
    lb[0] = 4;
    EXPECT_FALSE(length_block(span_of(lb)));
    EXPECT_FALSE(length_block(span_of(Bytes{1})));

    Bytes bank;
    put_word(bank, 2);
    put_word(bank, 3);  // L
    put_word(bank, 5);  // width
    put_word(bank, 6);  // height
    bank.insert(bank.end(), {1, 2, 3});
    const auto entry = picture_bank_entry(span_of(bank), 0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->width, 5);
    EXPECT_EQ(entry->height, 6);
    EXPECT_EQ(entry->block.size(), 3u);
    EXPECT_FALSE(picture_bank_entry(span_of(bank), 1));  // its offset word is the entry's own L
    bank.pop_back();
    EXPECT_FALSE(picture_bank_entry(span_of(bank), 0));
}

TEST(Containers, PlanarPicturesAndAnimationFrames) {
    Bytes run;
    put_word(run, 8);
    put_word(run, 2);
    run.resize(run.size() + 16, 0x33);
    const auto pic = planar_picture(span_of(run), 0);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->plane_row_bytes, 2);
    EXPECT_EQ(pic->rows, 2);
    EXPECT_EQ(pic->planes.size(), 16u);
    run.pop_back();
    EXPECT_FALSE(planar_picture(span_of(run), 0));
    EXPECT_FALSE(planar_picture(span_of(run), run.size() - 2));

    Bytes bank;
    put_word(bank, 2);
    put_word(bank, 3);  // bytes per plane row
    put_word(bank, 2);  // rows
    bank.resize(bank.size() + 24, 0x44);
    const auto frame = animation_bank_frame(span_of(bank), 0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->plane_row_bytes, 3);
    EXPECT_EQ(frame->planes.size(), 24u);
    bank.pop_back();
    EXPECT_FALSE(animation_bank_frame(span_of(bank), 0));
}

// A PictureBank of one entry of the given size and pixels.
Bytes one_entry_bank(uint16_t w, uint16_t h, const Bytes& pixels) {
    Bytes bank;
    const Bytes block = pack_delta(pixels);
    put_word(bank, 2);
    put_word(bank, uint16_t(block.size()));
    put_word(bank, w);
    put_word(bank, h);
    bank.insert(bank.end(), block.begin(), block.end());
    return bank;
}

TEST(PictureBankDrawing, DrawsWithColourZeroTransparentAndReturnsTheEndOffset) {
    DataRig r;
    auto& bb = r.g.core.back_buffer;
    bb.fill(0x77);
    // 3 x 2 with a trailing palette-like byte after the pixels.
    const Bytes bank = one_entry_bank(3, 2, {1, 0, 2, 0, 3, 0, 0xAB});
    const size_t end = draw_picture_bank_entry(r.g, "T.PAC", span_of(bank), 0, 10 * 320 + 5);
    EXPECT_EQ(end, 6u);
    EXPECT_EQ(r.g.core.unpack_scratch[end], 0xAB);
    EXPECT_EQ(bb[10 * 320 + 5], 1);
    EXPECT_EQ(bb[10 * 320 + 6], 0x77);
    EXPECT_EQ(bb[10 * 320 + 7], 2);
    EXPECT_EQ(bb[11 * 320 + 5], 0x77);
    EXPECT_EQ(bb[11 * 320 + 6], 3);
    EXPECT_EQ(bb[11 * 320 + 7], 0x77);

    // An entry of nothing but colour 0 leaves the picture as it was.
    auto before = bb;
    draw_picture_bank_entry(r.g, "T.PAC", span_of(one_entry_bank(4, 4, Bytes(16, 0))), 0, 0);
    EXPECT_EQ(bb, before);
}

TEST(PictureBankDrawing, ClipsToThePicture) {
    DataRig r;
    auto& bb = r.g.core.back_buffer;
    bb.fill(0);
    // 4 x 3 of colour 9 at (318, 198): only (318..319, 198..199) are inside.
    draw_picture_bank_entry(r.g, "T.PAC", span_of(one_entry_bank(4, 3, Bytes(12, 9))), 0,
                            198 * 320 + 318);
    size_t drawn = 0;
    for (uint8_t v : bb) drawn += v == 9;
    EXPECT_EQ(drawn, 4u);
    EXPECT_EQ(bb[198 * 320 + 318], 9);
    EXPECT_EQ(bb[199 * 320 + 319], 9);
    EXPECT_EQ(bb[199 * 320 + 0], 0);  // no wrap into the next row
}

TEST(PictureBankDrawing, AMalformedEntryIsAnErrorOfItsFile) {
    DataRig r;
    Bytes bank = one_entry_bank(4, 4, Bytes(16, 5));
    bank[4] = 8;  // width 8: the block decodes to fewer bytes than 8 x 4
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.exit_code_of([&] { draw_picture_bank_entry(r.g, "STA.PAC", span_of(bank), 0, 0); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sealanes: GR_VESK/STA.PAC: malformed\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.exit_code_of([&] { draw_picture_bank_entry(r.g, "STA.PAC", span_of(bank), 3, 0); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sealanes: GR_VESK/STA.PAC: malformed\n");
}

TEST(ScreenPictures, BackgroundAndAnimationBank) {
    DataRig r;
    Bytes picture(64000);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint8_t(i / 320);
    write_file(r.data_dir / "BAN.PAC", pack_delta(picture));
    const Bytes bank = {2, 0, 1, 0, 1, 0, 0x5A, 0x5B, 0x5C, 0x5D};
    write_file(r.data_dir / "BANIM.PAC", pack_delta(bank));
    load_screen_pictures(r.g, "BAN.PAC", "BANIM.PAC");
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), r.g.core.back_buffer.begin()));
    EXPECT_EQ(r.g.core.bank_length, bank.size());
    EXPECT_TRUE(std::equal(bank.begin(), bank.end(), r.g.core.bank_area.begin()));
    EXPECT_STREQ(r.g.core.bank_file.data(), "BANIM.PAC");

    // A bank in bank_area is drawn from it with the file it came from.
    write_file(r.data_dir / "STA.PAC", one_entry_bank(2, 1, {4, 4}));
    const Bytes sta = read_file(r.data_dir / "STA.PAC");
    std::copy(sta.begin(), sta.end(), r.g.core.bank_area.begin());
    r.g.core.bank_length = uint32_t(sta.size());
    EXPECT_EQ(draw_picture_bank_entry(r.g, 0, 0), 2u);
    EXPECT_EQ(r.g.core.back_buffer[1], 4);

    // A background that decodes past back_buffer is malformed.
    write_file(r.data_dir / "BIG.PAC", pack_delta(Bytes(64001, 1)));
    testing::internal::CaptureStderr();
    EXPECT_EQ(r.exit_code_of([&] { load_screen_pictures(r.g, "BIG.PAC"); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sealanes: GR_VESK/BIG.PAC: malformed\n");
}

}  // namespace
