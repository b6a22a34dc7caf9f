// The text table built from any text file, then every text measured and
// drawn by all four drawers with their escapes and insertions; the same
// bytes once more as a news file.
#include <algorithm>

#include "core/startup.h"
#include "fuzz_rig.h"
#include "ui/text.h"
#include "ui/text_tables.h"

namespace {

// Fonts of a few widths, with body and outline pixels, so that drawing moves.
void install_fonts(Game& g) {
    for (auto& font : g.core.fonts) {
        for (size_t glyph = 0; glyph * GLYPH_RECORD_BYTES + GLYPH_RECORD_BYTES <= font.size(); ++glyph) {
            uint8_t* record = font.data() + glyph * GLYPH_RECORD_BYTES;
            record[0] = uint8_t(3 + glyph % 6);
            record[1] = 0;
            for (int i = 2; i < GLYPH_RECORD_BYTES; ++i) record[i] = uint8_t((i + glyph) % 3);
        }
    }
}

void draw_all(Game& g, uint16_t count, uint16_t position) {
    for (uint16_t text = 0; text <= count; ++text) {
        uint16_t flag = 0;
        measure_text(g, text, uint16_t(position % 320), flag);
        draw_text(g, text, position, 0x2233);
        draw_text_plain(g, text, position);
        draw_text_to_page(g, text, position, 0x4455);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{data, size};
    const uint16_t position = in.word();
    const uint8_t font = in.byte();
    FuzzRig rig;
    Game& g = rig.g();
    install_fonts(g);
    g.ui.font_segment = uint8_t(font % 3);
    const size_t length = std::min<size_t>({in.size, g.core.unpack_scratch.size(), 65535});
    std::copy_n(in.data, length, g.core.unpack_scratch.begin());
    run_to_end([&] {
        build_text_table(g, uint16_t(length));
        draw_all(g, std::min<uint16_t>(g.core.text_count, 64), position);
    });
    // News: the index of word offsets at the file's start.
    g.ui.text_segment = TextSegment::News;
    g.ui.news_text_count = uint16_t(font);
    run_to_end([&] { draw_all(g, std::min<uint16_t>(font, 64), position); });
    return 0;
}
