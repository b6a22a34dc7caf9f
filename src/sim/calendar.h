// The turn-change screen and its date wheels.
#pragma once

#include <array>
#include <cstdint>

struct Game;
struct GameHeader;

// Screen x + 1 of each date wheel (day tens, day units, month, four year
// digits), then 0.
extern const std::array<uint16_t, 8> wheel_positions;
constexpr uint16_t WHEEL_Y = 12;
constexpr uint16_t DIGIT_WHEEL_STEPS = 20;
constexpr uint16_t MONTH_WHEEL_STEPS = 24;
constexpr uint16_t FIRST_DIGIT_WHEEL_PICTURE = 11;
constexpr uint16_t FIRST_MONTH_WHEEL_PICTURE = 31;

// Days in month (0..11) of year, February by the year itself.
uint16_t month_length(Game& g, uint16_t month, uint16_t year);
// Adds the pending days to the date and sets the wheels' targets.
void advance_calendar_date(Game& g, GameHeader& header);
void handle_calendar_screen(Game& g);
void draw_calendar_wheels(Game& g);
