// The furnishing pictures; where they stand is the game's table. The room (office_art.cpp):
// wall to row 99, counter 112-207 x 96-139 with the clerk behind it at
// (138, 44), the market board 228-315 x 28-141, floor to row 169; the
// contract markers stand in front at (33, 141) and (103, 141).
#include <stdexcept>

#include "office_art.h"
#include "office_pictures.h"
#include "port/office.h"

namespace sampledata {

namespace {

using K = FurnishingKind;

struct PictureDesign {
    FurnishingKind kind;
    int variant;
};

// clang-format off
constexpr PictureDesign kPictures[FURNISHING_PICTURES] = {
    {K::chair, 0}, {K::clerk, 0},  // 0, 1
    {K::clerk, 1}, {K::chair, 0},  // 2, 3
    {K::cabinet, 0}, {K::desk, 0},  // 4, 5
    {K::desk, 1}, {K::desk, 0},  // 6, 7
    {K::back_shelf, 0}, {K::window, 0},  // 8, 9
    {K::lamp, 0}, {K::crates, 0},  // 10, 11
    {K::standing_clock, 0}, {K::clerk, 2},  // 12, 13
    {K::flag, 0}, {K::rug, 0},  // 14, 15
    {K::safe, 0}, {K::plant, 0},  // 16, 17
    {K::cabinet, 1}, {K::telescope, 0},  // 18, 19
    {K::clerk, 3}, {K::clerk, 4},  // 20, 21
    {K::painting_large, 0}, {K::painting_small, 1},  // 22, 23
    {K::anchor, 0}, {K::ship_model, 0},  // 24, 25
    {K::globe, 0}, {K::passenger_marker, 0},  // 26, 27
    {K::goods_marker, 0}, {K::wall_clock, 0},  // 28, 29
    {K::wall_map, 0}, {K::lamp, 0},  // 30, 31
    {K::barrels, 0}, {K::crates, 0},  // 32, 33
    {K::books, 0}, {K::candle, 0},  // 34, 35
    {K::painting_small, 2}, {K::curtain, 0},  // 36, 37
    {K::flag, 1}, {K::shelf_piece, 0},  // 38, 39
    {K::window, 2}, {K::shelf_piece, 1},  // 40, 41
    {K::painting_large, 3}, {K::shelf_piece, 2},  // 42, 43
    {K::shelf_piece, 3}, {K::shelf_piece, 4},  // 44, 45
    {K::shelf_piece, 5}, {K::clerk, 5},  // 46, 47
    {K::chair, 0}, {K::rug, 1},  // 48, 49
    {K::painting_small, 3}, {K::cabinet, 0},  // 50, 51
    {K::sacks, 0}, {K::barrels, 0},  // 52, 53
    {K::clerk, 6}, {K::plant, 1},  // 54, 55
    {K::wall_map, 0}, {K::globe, 0},  // 56, 57
    {K::desk, 1}, {K::telescope, 0},  // 58, 59
    {K::anchor, 0}, {K::clerk, 7},  // 60, 61
    {K::standing_clock, 0}, {K::ship_model, 0},  // 62, 63
    {K::lamp, 0}, {K::crates, 0},  // 64, 65
    {K::painting_large, 2}, {K::plant, 2},  // 66, 67
    {K::rug, 0}, {K::sacks, 0},  // 68, 69
    {K::window, 1}, {K::curtain, 0},  // 70, 71
    {K::safe, 0}, {K::cabinet, 1},  // 72, 73
    {K::clerk, 8},  // 74
};

// clang-format on

}  // namespace

std::vector<Canvas> furnishing_pictures() {
    std::vector<Canvas> out;
    for (const PictureDesign& d : kPictures) out.push_back(furnishing(d.kind, d.variant));
    return out;
}

const std::array<FurnishingPlace, FURNISHING_OBJECTS>& furnishing_places() {
    // The game's own table says where each object stands, so the pictures
    // are drawn for the places the game puts them.
    static const std::array<FurnishingPlace, FURNISHING_OBJECTS> places = [] {
        std::array<FurnishingPlace, FURNISHING_OBJECTS> p{};
        for (size_t n = 0; n < p.size(); ++n) {
            const FurnishingObject& f = furnishing_objects[n];
            if (f.sprite >= FURNISHING_PICTURES)
                throw std::logic_error("furnishing object shows a missing picture");
            p[n] = {f.sprite, int16_t(f.screen_pos % 320), int16_t(f.screen_pos / 320)};
        }
        return p;
    }();
    return places;
}

}  // namespace sampledata
