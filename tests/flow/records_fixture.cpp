/*
 * Brings a FlowRig to the state its tests start from: data files written, fonts unpacked, the text
 * table built, then display, timer tick and mouse set up. A test schedules copies of the shown
 * page by frame number. It can then measure them against a ground picture with drawn_extent.
 */
#include "flow/records_fixture.h"

#include <algorithm>

#include "containers.h"
#include "core/display.h"
#include "core/packed.h"
#include "core/startup.h"
#include "core/timer.h"
#include "fonts.h"
#include "generator.h"
#include "text_sources.h"
#include "text_table.h"
#include "ui/pointer.h"

using namespace sampledata;

RecordsRig::RecordsRig(const Texts& reworded) {
    static const DataDir data = generate_data_dir();
    write("REC.PAC", data.file("REC.PAC"));
    write("HIS.PAC", data.file("HIS.PAC"));
    write("FLM/FILM_11.PAC", packed_file(screen_picture(Canvas(320, 200, NEWS_PAPER))));
    write("SND/SND06.MVQ", fixture_song());
    const Bytes& fonts = data.file("ZEICH.PAC");
    for (unsigned i = 0; i < g.core.fonts.size(); ++i) {
        const auto block = block_table_entry(fonts, i);
        unpack_pac_block(block->data(), block->size(), g.core.fonts[i].data(), g.core.fonts[i].size());
    }
    std::vector<std::string> texts = game_texts();
    // Text numbers count from 1, so number 1 replaces texts[0]; the index is unchecked.
    for (const auto& [number, text] : reworded) texts[number - 1] = text;
    const Bytes file = text_table(texts);
    // build_text_table is handed only a length, so the file must already lie in unpack_scratch.
    std::copy(file.begin(), file.end(), g.core.unpack_scratch.begin());
    build_text_table(g, uint16_t(file.size()));
    set_planar_video_mode(g);
    hook_timer_tick(g);
    init_mouse(g);
}

std::vector<uint8_t> RecordsRig::shown() const {
    return {m.shown_indices(), m.shown_indices() + 64000};
}

void RecordsRig::shoot_at(uint64_t frame) {
    host.at_frame(frame, [this, frame](platform::Machine&) { shots[frame] = shown(); });
}

int line_width(const std::string& text) {
    return text_width(text, default_font());
}

std::pair<int, int> drawn_extent(const std::vector<uint8_t>& pic, const std::vector<uint8_t>& ground, int y) {
    // Without a difference these start values come back, so first > last means nothing drawn.
    int first = 320, last = -1;
    for (int row = y; row < y + 9; ++row)
        for (int x = 0; x < 320; ++x)
            if (pic[size_t(row * 320 + x)] != ground[size_t(row * 320 + x)]) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

uint64_t frames_for_ticks(double ticks) {
    // About 18.2 ticks and 70.086 frames a second, rounded down: 10 ticks give 38 frames.
    return uint64_t(ticks / (1193182.0 / 65536.0) * 70.086);
}
