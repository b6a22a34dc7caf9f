// The furnishing pictures and where they stand. The room (office_art.cpp):
// wall to row 99, counter 112-207 x 96-139 with the clerk behind it at
// (138, 44), the market board 228-315 x 28-141, floor to row 169; the
// contract markers stand in front at (33, 141) and (103, 141).
#include <stdexcept>

#include "office_art.h"
#include "office_pictures.h"

namespace sampledata {

namespace {

using K = FurnishingKind;

struct PictureDesign {
    FurnishingKind kind;
    int variant;
    int16_t x, y;  // where object n + 1 shows it
};

constexpr int16_t CLERK_X = 138, CLERK_Y = 44;

// clang-format off
constexpr PictureDesign kPictures[FURNISHING_PICTURES] = {
    {K::chair, 0, 84, 116},           {K::clerk, 0, CLERK_X, CLERK_Y},  // 0, 1
    {K::clerk, 1, CLERK_X, CLERK_Y},  {K::chair, 0, 60, 116},           // 2, 3
    {K::cabinet, 0, 112, 58},         {K::desk, 0, 8, 112},             // 4, 5
    {K::desk, 1, 50, 112},            {K::desk, 0, 30, 112},            // 6, 7
    {K::back_shelf, 0, 176, 52},      {K::window, 0, 70, 10},           // 8, 9
    {K::lamp, 0, 124, 34},            {K::crates, 0, 240, 146},         // 10, 11
    {K::standing_clock, 0, 114, 54},  {K::clerk, 2, CLERK_X, CLERK_Y},  // 12, 13
    {K::flag, 0, 206, 60},            {K::rug, 0, 146, 158},            // 14, 15
    {K::safe, 0, 88, 114},            {K::plant, 0, 210, 110},          // 16, 17
    {K::cabinet, 1, 180, 56},         {K::telescope, 0, 8, 118},        // 18, 19
    {K::clerk, 3, CLERK_X, CLERK_Y},  {K::clerk, 4, CLERK_X, CLERK_Y},  // 20, 21
    {K::painting_large, 0, 40, 16},   {K::painting_small, 1, 12, 20},   // 22, 23
    {K::anchor, 0, 92, 70},           {K::ship_model, 0, 118, 80},      // 24, 25
    {K::globe, 0, 96, 112},           {K::passenger_marker, 0, 33, 141},  // 26, 27
    {K::goods_marker, 0, 103, 141},   {K::wall_clock, 0, 150, 18},      // 28, 29
    {K::wall_map, 0, 8, 48},          {K::lamp, 0, 186, 34},            // 30, 31
    {K::barrels, 0, 6, 144},          {K::crates, 0, 76, 146},          // 32, 33
    {K::books, 0, 182, 86},           {K::candle, 0, 128, 84},          // 34, 35
    {K::painting_small, 2, 204, 16},  {K::curtain, 0, 60, 6},           // 36, 37
    {K::flag, 1, 8, 62},              {K::shelf_piece, 0, 8, 50},       // 38, 39
    {K::window, 2, 70, 8},            {K::shelf_piece, 1, 24, 50},      // 40, 41
    {K::painting_large, 3, 120, 10},  {K::shelf_piece, 2, 40, 50},      // 42, 43
    {K::shelf_piece, 3, 56, 50},      {K::shelf_piece, 4, 72, 50},      // 44, 45
    {K::shelf_piece, 5, 88, 50},      {K::clerk, 5, CLERK_X, CLERK_Y},  // 46, 47
    {K::chair, 0, 72, 120},           {K::rug, 1, 20, 160},             // 48, 49
    {K::painting_small, 3, 100, 20},  {K::cabinet, 0, 6, 56},           // 50, 51
    {K::sacks, 0, 290, 150},          {K::barrels, 0, 264, 146},        // 52, 53
    {K::clerk, 6, CLERK_X, CLERK_Y},  {K::plant, 1, 6, 108},            // 54, 55
    {K::wall_map, 0, 56, 18},         {K::globe, 0, 210, 84},           // 56, 57
    {K::desk, 1, 60, 114},            {K::telescope, 0, 146, 144},      // 58, 59
    {K::anchor, 0, 208, 118},         {K::clerk, 7, CLERK_X, CLERK_Y},  // 60, 61
    {K::standing_clock, 0, 100, 96},  {K::ship_model, 0, 176, 80},      // 62, 63
    {K::lamp, 0, 52, 40},             {K::crates, 0, 180, 146},         // 64, 65
    {K::painting_large, 2, 170, 12},  {K::plant, 2, 84, 138},           // 66, 67
    {K::rug, 0, 90, 160},             {K::sacks, 0, 210, 150},          // 68, 69
    {K::window, 1, 20, 10},           {K::curtain, 0, 104, 8},          // 70, 71
    {K::safe, 0, 204, 116},           {K::cabinet, 1, 82, 56},          // 72, 73
    {K::clerk, 8, CLERK_X, CLERK_Y},                                    // 74
};

// Objects 76 to 122: pictures shown once more at other places.
constexpr FurnishingPlace kRepeats[FURNISHING_OBJECTS - FURNISHING_PICTURES] = {
    {37, 60, 6},   {37, 102, 6},  {10, 124, 34}, {10, 190, 34}, {23, 206, 40},  // 76-80
    {11, 262, 146}, {17, 6, 110}, {33, 150, 146}, {29, 206, 60}, {9, 20, 10},   // 81-85
    {3, 38, 120},  {1, CLERK_X, CLERK_Y}, {2, CLERK_X, CLERK_Y}, {55, 212, 110}, {22, 74, 16},  // 86-90
    {50, 24, 24},  {32, 290, 144}, {36, 176, 16}, {12, 100, 98}, {19, 92, 118},  // 91-95
    {66, 40, 16},  {57, 96, 112},  {5, 40, 114},  {30, 60, 50},  {24, 8, 72},    // 96-100
    {64, 100, 36}, {34, 122, 86},  {35, 190, 84}, {14, 8, 60},   {63, 118, 80},  // 101-105
    {15, 150, 160}, {52, 240, 148}, {53, 6, 144}, {69, 76, 150}, {42, 40, 14},   // 106-110
    {56, 80, 14},  {65, 150, 146}, {13, CLERK_X, CLERK_Y}, {70, 84, 10}, {7, 8, 112},  // 111-115
    {26, 210, 84}, {58, 30, 114},  {29, 100, 24}, {0, 40, 118},  {67, 210, 140}, // 116-120
    {11, 6, 146},  {16, 60, 114},                                                // 121-122
};
// clang-format on

}  // namespace

std::vector<Canvas> furnishing_pictures() {
    std::vector<Canvas> out;
    for (const PictureDesign& d : kPictures) out.push_back(furnishing(d.kind, d.variant));
    return out;
}

const std::array<FurnishingPlace, FURNISHING_OBJECTS>& furnishing_places() {
    static const std::array<FurnishingPlace, FURNISHING_OBJECTS> places = [] {
        std::array<FurnishingPlace, FURNISHING_OBJECTS> p{};
        for (int n = 0; n < FURNISHING_PICTURES; ++n)
            p[size_t(n)] = {uint16_t(n), kPictures[n].x, kPictures[n].y};
        for (int n = FURNISHING_PICTURES; n < FURNISHING_OBJECTS; ++n) {
            p[size_t(n)] = kRepeats[n - FURNISHING_PICTURES];
            if (p[size_t(n)].picture >= FURNISHING_PICTURES)
                throw std::logic_error("furnishing object shows a missing picture");
        }
        return p;
    }();
    return places;
}

}  // namespace sampledata
