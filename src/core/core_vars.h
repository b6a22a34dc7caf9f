// Variables of the program core: the data path, the fixed areas, the frame
// and screen protocol, the timer counters and the display state.
#pragma once

#include <array>
#include <cstdint>

#include "platform/machine.h"

// Screen ids.
enum : uint16_t {
    SCREEN_NONE = 0,
    SCREEN_MAP = 1,
    SCREEN_OFFICE = 2,
    SCREEN_SHIPYARD = 3,
    SCREEN_BANK = 4,
    SCREEN_BALANCE_BOOK = 5,
    SCREEN_OPTIONS = 6,
    SCREEN_CALENDAR = 7,
    SCREEN_REPAIR_YARD = 8,
    SCREEN_NEW_BUILD = 9,
    SCREEN_PORT_MENU = 0x0A,
    SCREEN_TAVERN = 0x0B,
    SCREEN_WAREHOUSE = 0x0C,
    SCREEN_SHIP_STATUS = 0x0D,
    SCREEN_RESERVED = 0x0E,
    SCREEN_FLEET_LIST = 0x0F,
    SCREEN_ROUTE_PLANNING = 0x10,
    SCREEN_USED_SHIPS = 0x11,
    SCREEN_CONTRACT = 0x12,
    SCREEN_RECORDS = 0x13,
    SCREEN_AUCTION_RANKING = 0x14,
    SCREEN_START = 0x15,
};

constexpr uint16_t TEXT_INDEX_LIMIT = 1111;
constexpr uint16_t TEXT_BYTES_START = TEXT_INDEX_LIMIT * 2;  // 2,222
constexpr uint16_t HAU_PICTURE_LIMIT = 120;
constexpr uint16_t PAGE0_SEGMENT = 0xA000;
constexpr uint16_t PAGE1_SEGMENT = 0xA400;

// Sizes of the fixed areas. Where the program must hold more than the
// original area (a full-screen intro picture with its palette), the area is
// larger; no routine relies on an area being exactly this size.
constexpr size_t BACK_BUFFER_SIZE = 64000;
constexpr size_t UNPACK_SCRATCH_SIZE = 65536;
constexpr size_t BANK_AREA_SIZE = 65536;
constexpr size_t MAP_FILE_AREA_SIZE = 61808;
constexpr size_t SEA_TEXTURE_AREA_SIZE = 5136;
constexpr size_t OFFICE_FILE_AREA_SIZE = 18176;
constexpr size_t FURNISHING_AREA_SIZE = 65280;
constexpr size_t TEXT_AREA_SIZE = 65536;
constexpr size_t FONT_SIZE = 51 * 74;
constexpr size_t MARKER_AREA_SIZE = 1648;
constexpr size_t HAU_AREA_SIZE = 26112;
constexpr size_t DATA_PATH_SIZE = 260;

// The data directory beside the program; every file name is relative to it.
constexpr char DATA_DIR_NAME[] = "GR_VESK\\";
constexpr size_t DATA_DIR_NAME_LENGTH = 8;

struct CoreVars {
    // Data directory (start-up).
    std::array<char, DATA_PATH_SIZE> data_path{};
    uint16_t data_path_length = 0;
    platform::FarPtr old_timer_vector{};
    platform::FarPtr timer_handler{};  // our handler's address, once registered

    // Fixed areas.
    std::array<uint8_t, BACK_BUFFER_SIZE> back_buffer{};
    std::array<uint8_t, UNPACK_SCRATCH_SIZE> unpack_scratch{};
    std::array<uint8_t, BANK_AREA_SIZE> bank_area{};
    // What bank_area holds: its length in bytes and the file it came from (for
    // error messages). Whoever fills bank_area sets both.
    uint32_t bank_length = 0;
    std::array<char, 64> bank_file{};
    std::array<uint8_t, MAP_FILE_AREA_SIZE> map_file_area{};
    uint16_t map_file_length = 0;
    std::array<uint8_t, SEA_TEXTURE_AREA_SIZE> sea_texture_area{};
    std::array<uint8_t, OFFICE_FILE_AREA_SIZE> office_file_area{};
    uint16_t kon_length = 0;
    std::array<uint8_t, FURNISHING_AREA_SIZE> furnishing_area{};
    uint16_t furnishing_length = 0;
    std::array<uint8_t, TEXT_AREA_SIZE> text_area{};
    uint16_t text_count = 0;  // texts indexed
    std::array<std::array<uint8_t, FONT_SIZE>, 3> fonts{};
    std::array<uint8_t, MARKER_AREA_SIZE> marker_area{};
    uint16_t marker_length = 0;
    std::array<uint8_t, HAU_AREA_SIZE> hau_area{};
    uint16_t hau_length = 0;
    std::array<uint16_t, HAU_PICTURE_LIMIT + 1> hau_picture_offsets{};
    uint16_t hau_picture_count = 0;

    // Screen protocol.
    uint16_t current_screen = SCREEN_NONE;
    uint16_t screen_changed = 0;
    uint16_t full_redraw_frames = 0;
    uint16_t status_rows_refresh = 0;
    uint16_t message_text = 0;
    uint16_t next_message = 0;
    uint16_t message_pos = 0;
    uint16_t clicked_hotspot = 0;

    // Timer-tick counters.
    uint16_t idle_ticks = 0;
    uint16_t lip_sync_ticks = 0;
    uint16_t film_ticks = 0;
    uint16_t decoration_a_ticks = 0;
    uint16_t decoration_b_ticks = 0;
    uint16_t flag_ticks = 0;
    uint16_t colour_cycle_countdown = 0;
    uint16_t calendar_step_ticks = 0;
    uint16_t message_delay_ticks = 0;
    uint16_t message_show_ticks = 0;

    // Display.
    uint16_t draw_page_segment = PAGE1_SEGMENT;
    uint16_t dirty_list_offset = 0;
    std::array<uint8_t, 27> cycling_colours{};
    uint16_t colour_cycling_off = 0;
    uint8_t saved_gc_mode = 0;
};
