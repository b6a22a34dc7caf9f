/*
 * Turns numbers and money amounts into text and compares the whole result, the closing '#'
 * included. Each helper hands a zeroed buffer to a formatter and reads it back through text_of, so
 * a lost end mark fails the comparison too.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/format.h"

namespace {

// Stops at the first '#' and keeps it; a buffer without one yields all its bytes plus "<no end>",
// which matches no expected text.
std::string text_of(const TextArg& buffer) {
    std::string s;
    for (uint8_t b : buffer) {
        s += char(b);
        if (b == '#') return s;
    }
    return s + "<no end>";
}

std::string number(uint32_t v) {
    TextArg b{};
    format_number32(v, b);
    return text_of(b);
}

std::string money(int32_t v) {
    TextArg b{};
    format_money(v, b);
    return text_of(b);
}

TEST(Format, NumbersInRange) {
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "0#"},          {7, "7#"},           {999, "999#"},
        {1000, "1.000#"},   {100000, "100.000#"}, {999999, "999.999#"},
        {1000000, "1.000.000#"}, {1234567, "1.234.567#"}, {9999999, "9.999.999#"},
        {1000001, "1.000.001#"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(number(v), text) << v;
}

TEST(Format, Number16IsNumber32) {
    TextArg b{};
    format_number16(65535, b);
    EXPECT_EQ(text_of(b), "65.535#");
    format_number16(0, b);
    EXPECT_EQ(text_of(b), "0#");
}

TEST(Format, NumbersBeyondSevenDigitsKeepEveryDigit) {
    EXPECT_EQ(number(10000000), "10.000.000#");
    EXPECT_EQ(number(4294967295u), "4.294.967.295#");
}

// Values count tenths: 1234567 splits into 123456 and 7, shown as "123.456,70".
TEST(Format, MoneyInRange) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0,00#"},           {5, "0,50#"},
        {10, "1,00#"},          {100, "10,00#"},
        {70000, "7.000,00#"},   {1234567, "123.456,70#"},
        {9999999, "999.999,90#"}, {10000000, "1.000.000,00#"},
        {999999999, "99.999.999,90#"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(money(v), text) << v;
}

TEST(Format, MoneyBeyondRangeAndNegative) {
    EXPECT_EQ(money(1000000000), "100.000.000,00#");
    EXPECT_EQ(money(2147483647), "214.748.364,70#");
    EXPECT_EQ(money(-5), "-0,50#");
    EXPECT_EQ(money(-70000), "-7.000,00#");
    // INT32_MIN has no positive int32_t counterpart, so its digits cannot come from a plain
    // negation in that type.
    EXPECT_EQ(money(INT32_MIN), "-214.748.364,80#");
}

TEST(Format, WritesNothingBehindTheEnd) {
    TextArg b;
    b.fill('x');
    format_money(70000, b);
    EXPECT_EQ(text_of(b), "7.000,00#");
    // The text fills bytes 0 to 8, '#' included, so byte 9 must keep its fill.
    EXPECT_EQ(b[9], 'x');
}

}  // namespace
