// Start-up: the data directory, the display, the resident data, the tick, the
// first screen and the palette, then the start menu and the main loop.
#include "core/startup.h"

#include <algorithm>
#include <cstring>

#include "core/display.h"
#include "core/files.h"
#include "core/main_loop.h"
#include "core/packed.h"
#include "core/program.h"
#include "core/timer.h"
#include "flow/start.h"
#include "game.h"
#include "music/music.h"
#include "state/image.h"
#include "ui/pointer.h"

void locate_data_directory(Game& g) {
    const auto& env = g.machine.environment_block();
    size_t i = 0;
    while (i + 1 < env.size() && !(env[i] == 0 && env[i + 1] == 0)) ++i;
    i += 2;
    if (i + 1 >= env.size() || (env[i] | (env[i + 1] << 8)) != 1)
        fail_program(g, "environment block holds no program path");
    i += 2;

    // The prefix ends after the last drive colon or separator; the host's
    // '/' counts as one too.
    auto& path = g.core.data_path;
    size_t copied = 0;
    size_t prefix = 0;
    for (;; ++i, ++copied) {
        if (i >= env.size()) fail_program(g, "environment block holds no program path");
        const char ch = char(env[i]);
        if (ch == 0) break;
        if (copied + 1 >= path.size()) fail_program(g, "program path too long");
        path[copied] = ch;
        if (ch == ':' || ch == '\\' || ch == '/') prefix = copied + 1;
    }
    if (prefix + DATA_DIR_NAME_LENGTH + 1 > path.size()) fail_program(g, "program path too long");
    std::memcpy(path.data() + prefix, DATA_DIR_NAME, DATA_DIR_NAME_LENGTH);
    path[prefix + DATA_DIR_NAME_LENGTH] = 0;
    g.core.data_path_length = uint16_t(prefix + DATA_DIR_NAME_LENGTH);
}

void write_default_state(Game& g) {
    const auto* image = reinterpret_cast<const uint8_t*>(&builtin_game_state());
    if (write_data_file(g, "DEF.PAC", image, SAVE_STATE_SIZE) != SAVE_STATE_SIZE)
        fail_data_file(g, "DEF.PAC", "cannot be written");
}

void build_text_table(Game& g, uint16_t length) {
    auto& area = g.core.text_area;
    length = uint16_t(std::min<size_t>(length, TEXT_AREA_SIZE - TEXT_BYTES_START));
    std::copy_n(g.core.unpack_scratch.begin(), length, area.begin() + TEXT_BYTES_START);
    const size_t end = TEXT_BYTES_START + size_t(length);
    // Each text ends with '#' and one byte after it is skipped; "##" ends the file.
    uint16_t count = 0;
    size_t text = TEXT_BYTES_START;
    while (count < TEXT_INDEX_LIMIT && text < end) {
        area[2 * count] = uint8_t(text);
        area[2 * count + 1] = uint8_t(text >> 8);
        ++count;
        const auto hash = std::find(area.begin() + text, area.begin() + end, '#');
        const size_t after = size_t(hash - area.begin()) + 1;
        if (after >= end || area[after] == '#') break;
        text = after + 1;
    }
    g.core.text_count = count;
}

void index_hau_pictures(Game& g) {
    const std::span<const uint8_t> run(g.core.hau_area.data(), g.core.hau_length);
    auto& offsets = g.core.hau_picture_offsets;
    uint16_t count = 0;
    size_t offset = 0;
    // The last entry is the offset of the end record (or of where the data
    // or the index ran out).
    for (;;) {
        offsets[count] = uint16_t(offset);
        if (count == HAU_PICTURE_LIMIT) break;
        const auto width = read_word(run, offset);
        const auto height = read_word(run, offset + 2);
        if (!width || !height || *width == 0) break;
        const size_t next = offset + size_t(*width) * *height + 4;
        if (next > run.size()) break;
        offset = next;
        ++count;
    }
    g.core.hau_picture_count = count;
}

void load_resident_data(Game& g) {
    CoreVars& c = g.core;
    c.map_file_length = load_data_file(g, "KONTI.PAC", c.map_file_area.data(), c.map_file_area.size());
    // The map lays all 16 rows of 320 of the sea texture.
    if (load_data_file(g, "MER.UNP", c.sea_texture_area.data(), c.sea_texture_area.size()) < 16 * 320)
        fail_data_file(g, "MER.UNP", "too short");
    c.kon_length = load_data_file(g, "KON.PAC", c.office_file_area.data(), c.office_file_area.size());
    c.furnishing_length =
        load_data_file(g, "EINRI.PAC", c.furnishing_area.data(), c.furnishing_area.size());

    // The texts must fit behind the index.
    const uint16_t text_length = load_data_file(g, "VESK.Txt", c.unpack_scratch.data(),
                                                TEXT_AREA_SIZE - TEXT_BYTES_START);
    build_text_table(g, text_length);

    const uint16_t font_length =
        load_data_file(g, "ZEICH.PAC", c.unpack_scratch.data(), c.unpack_scratch.size());
    const std::span<const uint8_t> fonts(c.unpack_scratch.data(), font_length);
    for (unsigned i = 0; i < c.fonts.size(); ++i) {
        const auto block = block_table_entry(fonts, i);
        if (!block) fail_data_file(g, "ZEICH.PAC", "malformed");
        unpack_file_block(g, "ZEICH.PAC", Decoding::plain, block->data(), block->size(),
                          c.fonts[i].data(), c.fonts[i].size());
    }

    c.marker_length = load_data_file(g, "VERSA.PAC", c.marker_area.data(), c.marker_area.size());
    c.hau_length = load_data_file(g, "HAU.PAC", c.hau_area.data(), c.hau_area.size());
    index_hau_pictures(g);
}

void read_best_companies(Game& g) {
    // One byte more than the table, so that a longer file is told from a whole one.
    std::array<uint8_t, HALL_OF_FAME_SIZE + 1> file{};
    if (read_data_file(g, "QTEIL.PAC", file.data(), file.size()) == HALL_OF_FAME_SIZE)
        std::memcpy(g.flow.hall_of_fame.data(), file.data(), HALL_OF_FAME_SIZE);
}

void seed_sea_weather(Game& g) {
    // The masked value is carried on, so every segment gets the same state.
    uint16_t running = get_clock_random(g);
    for (SeaSegment& segment : g.state.sea_segments) {
        running = uint16_t((running + 0x11) & 0x40);
        segment.weather_state = int8_t(running);
    }
}

void run_program(Game& g) {
    locate_data_directory(g);
    if (detect_fm_chip(g) == -1) g.music.sound_off = 0xFFFF;
    set_planar_video_mode(g);
    init_mouse(g);
    play_logo_sequence(g);
    play_intro(g);
    write_default_state(g);
    load_resident_data(g);
    hook_timer_tick(g);
    read_best_companies(g);

    // A black screen before the palette changes.
    g.core.back_buffer.fill(0);
    copy_buffer_to_page(g);
    flip_page(g);
    g.state.image.header.map_section = 4;
    load_base_palette(g);

    run_start_menu(g);
    seed_sea_weather(g);
    main_loop(g);
}
