// Variables of the interface toolkit, gathered into struct Game.
#pragma once

#include <array>
#include <cstdint>

#include "ui/ui2_vars.h"

// A text argument buffer: a '#'-terminated string that a text escape inserts.
using TextArg = std::array<uint8_t, 20>;

// One clickable rectangle of a screen's table; a table ends with id 0.
struct HotspotEntry {
    int16_t id;           // 0 ends the table, negative = disabled
    uint16_t x, y;        // top-left corner in pixels
    uint16_t width, height;
    uint16_t label_text;  // text number of the label, 0 none
    uint16_t look;        // pressed look: 0 none; HAU picture number when there is no label
};
static_assert(sizeof(HotspotEntry) == 14);

// A rectangle of the draw page to copy back from back_buffer; width 0 ends a list.
struct DirtyRect {
    uint16_t offset;  // y * 320 + x of the top-left pixel
    uint16_t width;
    uint16_t height;  // rows, low 8 bits used
};

constexpr int DIRTY_LIST_ENTRIES = 32;
using DirtyList = std::array<DirtyRect, DIRTY_LIST_ENTRIES>;

// Which text table the text routines read.
enum class TextSegment : uint8_t { Texts, News };
// Which linear 320-wide picture draw_text writes into.
enum class TextTarget : uint8_t { BackBuffer, UnpackScratch };

// A text rewritten at run time (ship names, save names, bidders), kept apart
// from the text file so that a rewrite can never spill into the next text.
constexpr int TEXT_OVERRIDE_SLOTS = 24;
constexpr int TEXT_OVERRIDE_BYTES = 31;  // plus one terminating zero
struct TextOverride {
    uint16_t text = 0;  // 0 = free slot
    std::array<uint8_t, TEXT_OVERRIDE_BYTES + 1> bytes{};
};

struct UiVars {
    TextArg text_arg_i{}, text_arg_j{}, text_arg_l{}, text_arg_p{}, text_arg_m{};

    // Animation slots in play: each points at a slot record's first word
    // (its delay is the second word); a null entry ends the list.
    std::array<uint16_t*, 9> animation_list{};
    uint16_t animation_cursor = 0;

    // Hotspots and click tracking.
    HotspotEntry* hotspot_table = nullptr;  // none before the first screen entry
    uint16_t hotspot_table_size = 0;        // entries available, the id-0 end included
    uint16_t keyboard_hotspot = 0;          // index into hotspot_table
    int16_t hotspot_origin_x = 0, hotspot_origin_y = 0;
    uint16_t pointer_buttons = 0, previous_pointer_buttons = 0;
    uint16_t pressed_buttons = 0;
    uint16_t pressed_hotspot = 0;
    uint16_t button_label_colours = 0;

    // Pointer and cursor.
    uint16_t pointer_x = 0, pointer_y = 0;
    uint16_t cursor_offset = 0, cursor_height = 24;
    uint16_t cursor_picture = 0;
    uint16_t mouse_present = 0;
    // Set when something ended on a held button: buttons read as up until released.
    bool buttons_held_over = false;

    // Keyboard pointer.
    uint16_t pending_pointer_key = 0;
    uint16_t pointer_key_moves = 0;
    int16_t pointer_key_hold = 0;

    // One repair list per display page; core's dirty_list_offset (0 or 192) picks the draw page's.
    std::array<DirtyList, 2> dirty_rect_lists{};

    // Text engine.
    std::array<uint16_t, 4> text_colour_table{};  // pairs for *HA to *HD
    uint8_t font_segment = 1;                      // font of measure_text and draw_text
    TextTarget text_target_segment = TextTarget::BackBuffer;
    TextSegment text_segment = TextSegment::Texts;
    uint16_t news_text_count = 0;  // texts indexed in the news table
    std::array<TextOverride, TEXT_OVERRIDE_SLOTS> text_overrides{};

    // Messages, talking heads, the bottom menu, animation slots and films.
    UiSceneVars scene;
};
