// The container accessors on any bytes, the picture bank drawer that the
// screens use, and the HAU.PAC picture index with its drawer.
#include <algorithm>
#include <span>

#include "core/packed.h"
#include "fuzz_rig.h"
#include "ui/planar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{data, size};
    const unsigned n = in.byte();
    const uint16_t position = in.word();
    const std::span<const uint8_t> file(in.data, in.size);

    volatile size_t sink = 0;
    if (auto e = block_table_entry(file, n)) sink = sink + e->size();
    if (auto e = length_block(file)) sink = sink + e->size();
    if (auto e = picture_bank_entry(file, n)) sink = sink + e->block.size() + e->width;
    if (auto p = planar_picture(file, n)) sink = sink + p->planes.size();
    if (auto f = animation_bank_frame(file, n)) sink = sink + f->planes.size();

    FuzzRig rig;
    Game& g = rig.g();
    run_to_end([&] { draw_picture_bank_entry(g, "FUZZ.PAC", file, uint16_t(n), position); });

    // The same bytes as HAU.PAC: indexed, then every picture drawn.
    const size_t length = std::min<size_t>({file.size(), g.core.hau_area.size(), 65535});
    std::copy_n(file.begin(), length, g.core.hau_area.begin());
    g.core.hau_length = uint16_t(length);
    run_to_end([&] {
        index_hau_pictures(g);
        for (uint16_t k = 0; k < std::min<uint16_t>(g.core.hau_picture_count, 8); ++k)
            draw_hau_picture_to_page(g, k, uint16_t(position % 320), uint16_t(position / 320 % 200));
    });
    return 0;
}
