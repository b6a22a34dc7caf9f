/*
 * Plays short frame sequences on the draw page, one step per slot and pass. set_animation_list
 * fills two parallel lists, the slots and their word arrays, and run_ambient_animations walks both
 * by the same index. For each slot play_slot picks a sequence if none is running, draws the
 * current frame and moves on once the delay word is 0. The delay is set here but counted down by
 * the timer tick, so without the tick a slot stays on its frame.
 */
#include "ui/animation.h"

#include <algorithm>

#include "core/files.h"
#include "core/packed.h"
#include "game.h"
#include "ui/page_draw.h"

namespace {

// Tested as a bit, so frame numbers after the first must stay below 80h.
constexpr uint8_t FRAME_LIST_END = 0x80;
constexpr uint16_t PAUSE_UNIT_TICKS = 16;

// A frame list read past its end reads as its end mark with no pause.
uint8_t frame_list_byte(std::span<const uint8_t> list, size_t at) {
    if (at < list.size()) return list[at];
    return at == list.size() ? FRAME_LIST_END : 0;
}

// A slot with no sequence plays its first one: the random pick halves until
// it finds a sequence, which a count of 0 would never let it do.
uint16_t sequence_count(const AnimationSlot& slot) {
    return std::clamp<uint16_t>(slot.words[SLOT_SEQUENCE_COUNT], 1, SLOT_SEQUENCE_LIMIT);
}

// Modes 0 and 1 pick at random. From 2 up the mode word is itself the counter: with three
// sequences, modes 2, 3 and 4 play the first, second and third, and at 5 the third repeats.
void choose_sequence(Game& g, AnimationSlot& slot) {
    auto& w = slot.words;
    const uint16_t count = sequence_count(slot);
    uint16_t sequence;
    if (w[SLOT_MODE] < 2) {
        // The halving makes the odds uneven: with two sequences only a 0 gives the first, and 1 to
        // 7 all end at the second.
        sequence = get_clock_random(g) & 7;
        while (sequence >= count) sequence /= 2;
    } else if (uint16_t(w[SLOT_MODE] - 2) < count) {
        sequence = uint16_t(w[SLOT_MODE] - 2);
        ++w[SLOT_MODE];
    } else {
        sequence = uint16_t(count - 1);  // the last one repeats
    }
    // Stored from 1, because 0 means that no sequence is running.
    w[SLOT_CURRENT_SEQUENCE] = uint16_t(sequence + 1);
    w[SLOT_FRAME_POS] = 0;
}

void draw_animation_frame(Game& g, uint8_t frame, uint16_t position) {
    const CoreVars& c = g.core;
    const auto image = animation_bank_frame({c.bank_area.data(), c.bank_length}, frame);
    if (!image) {
        const char* file = c.bank_file[0] != 0 ? c.bank_file.data() : "animation bank";
        fail_data_file(g, file, "malformed: an animation frame is missing");
    }
    const unsigned b = image->plane_row_bytes, rows = image->rows;
    const uint8_t* planes = image->planes.data();
    // The planes lie one after another and hold every fourth pixel: with b = 2 and 3 rows, row 1,
    // column 5 is byte 1 * 6 + 2 + 1 = 9.
    draw_pixels_to_page(
        g, position % 320u, position / 320u, 4 * b, rows, false,
        [&](unsigned r, unsigned col) { return planes[(col % 4) * rows * b + r * b + col / 4]; });
}

// The frame is read before the step, so a list's last frame is still drawn. During the pause after
// it, the next call already shows the first frame of the newly chosen sequence.
void play_slot(Game& g, AnimationSlot& slot) {
    auto& w = slot.words;
    if (w[SLOT_CURRENT_SEQUENCE] == 0 || w[SLOT_CURRENT_SEQUENCE] > sequence_count(slot))
        choose_sequence(g, slot);
    const AnimationSequence& s = slot.sequences[w[SLOT_CURRENT_SEQUENCE] - 1];
    const uint8_t frame = frame_list_byte(s.frame_list, w[SLOT_FRAME_POS]);
    // A slot of mode 1 stands still while the speaker talks.
    const bool held = w[SLOT_MODE] == 1 && g.core.message_text != 0;
    if (w[SLOT_DELAY] == 0 && !held) {
        const uint16_t next = ++w[SLOT_FRAME_POS];
        if (frame_list_byte(s.frame_list, next) & FRAME_LIST_END) {
            w[SLOT_CURRENT_SEQUENCE] = 0;
            // A frame delay of 3 and a pause byte of 5 give 3 + 16 * 5 = 83 ticks.
            w[SLOT_DELAY] = uint16_t(s.frame_delay +
                                     PAUSE_UNIT_TICKS * frame_list_byte(s.frame_list, next + 1u));
        } else {
            w[SLOT_DELAY] = s.frame_delay;
        }
    }
    draw_animation_frame(g, frame, s.screen_pos);
}

}  // namespace

AnimationSlot* find_animation_slot(Game& g, uint16_t id) {
    for (NamedAnimationSlot& named : g.ui.scene.animation_slots)
        if (named.id == id) return &named.slot;
    return nullptr;
}

void set_animation_list(Game& g, std::span<AnimationSlot* const> slots) {
    UiVars& ui = g.ui;
    // Both lists are emptied first, so a shorter new list ends at a null entry.
    ui.animation_list.fill(nullptr);
    ui.scene.listed_slots.fill(nullptr);
    size_t n = 0;
    for (AnimationSlot* slot : slots) {
        if (slot == nullptr || n == ANIMATION_LIST_ENTRIES) continue;
        ui.scene.listed_slots[n] = slot;
        ui.animation_list[n++] = slot->words.data();
    }
    ui.animation_cursor = 0;
}

void set_animation_list(Game& g, std::initializer_list<uint16_t> slot_ids) {
    std::array<AnimationSlot*, ANIMATION_LIST_ENTRIES> slots{};
    size_t n = 0;
    // An unknown id still takes one of the places here; its null is skipped by the other overload.
    for (uint16_t id : slot_ids)
        if (n < slots.size()) slots[n++] = find_animation_slot(g, id);
    set_animation_list(g, std::span<AnimationSlot* const>(slots.data(), n));
}

void run_ambient_animations(Game& g) {
    UiVars& ui = g.ui;
    for (size_t i = 0; i < ANIMATION_LIST_ENTRIES && ui.animation_list[i] != nullptr; ++i) {
        ui.animation_cursor = uint16_t(i);
        AnimationSlot* slot = ui.scene.listed_slots[i];
        // Only entries set through set_animation_list have a record to play.
        if (slot == nullptr || slot->words.data() != ui.animation_list[i]) continue;
        play_slot(g, *slot);
    }
}
