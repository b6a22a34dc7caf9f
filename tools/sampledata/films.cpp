/*
 * Turns the built-in film descriptors into the picture and bank files under FLM. A descriptor
 * names slots, a slot holds sequences, and a sequence gives a screen position and a list of frame
 * numbers; the layout gathers these into one rectangle per frame. Each bank frame is then cut from
 * a scene drawn for that frame number. Tables that contradict each other or leave a gap raise
 * std::runtime_error.
 */
#include "films.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "containers.h"
#include "ui/ui2_vars.h"

namespace sampledata {

namespace {

// The size of each film slot's frames (the game's tables give their places).
struct FrameSize {
    uint16_t slot;
    int width, height;
};
constexpr FrameSize FRAME_SIZES[] = {
    {0x5D6, 12, 16}, {0x5F2, 32, 48},  {0x9C0, 16, 32}, {0x9DE, 16, 16}, {0x9F6, 16, 32},
    {0xA0E, 12, 16}, {0xAE4, 16, 32},  {0xAFC, 16, 32}, {0xB1E, 16, 12}, {0xB42, 48, 8},
    {0xB5E, 64, 48}, {0xB78, 24, 16},  {0xB94, 48, 12}, {0xBAA, 32, 16}, {0x70C, 40, 60},
    {0x72A, 56, 56}, {0x742, 320, 16}, {0xD52, 48, 40}, {0xA3E, 24, 16}, {0xA60, 48, 32},
    {0xAAE, 64, 48}, {0x1F8, 20, 16},  {0x2A3, 16, 24}, {0x2CD, 40, 48}, {0x303, 32, 24},
};

// The low byte holds the tens and the high byte the ones, both as ASCII: 0x3231 gives 1 * 10 + 2 =
// 12.
int digits_number(uint16_t digits) {
    return ((digits & 0xFF) - '0') * 10 + ((digits >> 8) - '0');
}

const AnimationSlot& slot_of(uint16_t id) {
    for (const NamedAnimationSlot& s : BUILTIN_ANIMATION_SLOTS)
        if (s.id == id) return s.slot;
    throw std::runtime_error("film slot " + std::to_string(id) + " is not built in");
}

FrameSize size_of(uint16_t slot) {
    for (const FrameSize& f : FRAME_SIZES)
        if (f.slot == slot) return f;
    throw std::runtime_error("film slot " + std::to_string(slot) + " has no frame size");
}

std::string film_path(int number) {
    char name[24];
    std::snprintf(name, sizeof name, "FLM/FILM_%02d.PAC", number);
    return name;
}

}  // namespace

std::vector<FilmFrame> film_bank_layout(int bank) {
    // Keyed by frame number, so the final loop meets the frames in ascending order, whatever order
    // the slots play them in.
    std::map<int, FilmFrame> frames;
    for (const FilmDescriptor& film : BUILTIN_FILMS) {
        if (film.animation_digits == 0 || digits_number(film.animation_digits) != bank) continue;
        const int picture = digits_number(film.picture_digits);
        for (uint16_t id : film.slots) {
            if (id == 0) break;
            const AnimationSlot& slot = slot_of(id);
            const FrameSize size = size_of(id);
            for (uint16_t k = 0; k < slot.words[SLOT_SEQUENCE_COUNT]; ++k) {
                const AnimationSequence& s = slot.sequences[k];
                // The position is a pixel offset on a 320-wide screen: 3250 gives x = 50, y = 10.
                const FilmFrame at{picture, s.screen_pos % 320, s.screen_pos / 320, size.width,
                                   size.height};
                for (uint8_t f : s.frame_list) {
                    // A byte with the high bit set ends the list, so frame numbers stay within 0
                    // to 127.
                    if (f & 0x80) break;
                    const auto [it, added] = frames.emplace(f, at);
                    const FilmFrame& had = it->second;
                    // emplace keeps the first entry for a number; a repeat must agree with it,
                    // since a frame is cut from one place only.
                    if (!added && (had.picture != at.picture || had.x != at.x || had.y != at.y ||
                                   had.width != at.width || had.height != at.height))
                        throw std::runtime_error(film_path(bank) + ": frame " + std::to_string(f) +
                                                 " is shown in two places");
                }
            }
        }
    }
    std::vector<FilmFrame> out;
    for (const auto& [number, frame] : frames) {
        // The index in the result serves as the frame number, so no number may be missing: with 0,
        // 1 and 3, the third pass finds 3 where 2 is due and throws.
        if (number != int(out.size()))
            throw std::runtime_error(film_path(bank) + ": no slot shows frame " +
                                     std::to_string(out.size()));
        out.push_back(frame);
    }
    return out;
}

std::vector<int> film_picture_numbers() {
    std::set<int> numbers;
    for (const FilmDescriptor& film : BUILTIN_FILMS)
        numbers.insert(digits_number(film.picture_digits));
    return {numbers.begin(), numbers.end()};
}

std::vector<int> film_bank_numbers() {
    std::set<int> numbers;
    for (const FilmDescriptor& film : BUILTIN_FILMS)
        if (film.animation_digits != 0) numbers.insert(digits_number(film.animation_digits));
    return {numbers.begin(), numbers.end()};
}

void write_film_files(DataDir& dir) {
    for (int picture : film_picture_numbers())
        dir.add(film_path(picture), packed_file(screen_picture(film_scene(picture))));
    for (int bank : film_bank_numbers()) {
        std::vector<Canvas> frames;
        int f = 0;
        // The layout has no gaps, so f equals the frame number being drawn.
        for (const FilmFrame& at : film_bank_layout(bank))
            frames.push_back(film_scene(at.picture, f++).crop(at.x, at.y, at.width, at.height));
        dir.add(film_path(bank), packed_file(animation_bank(frames)));
    }
}

}  // namespace sampledata
