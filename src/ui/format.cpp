/*
 * Writes numbers as grouped decimal text ended by '#'. put_grouped returns the next free position,
 * so that callers can add a sign, decimals and the end mark. Nothing checks the buffer's size; the
 * longest result, -214.748.364,80#, takes 16 bytes.
 */
#include "ui/format.h"

#include <cstddef>

namespace {

// Writes `value` in decimal with a '.' between groups of three digits;
// returns the position after the last digit.
size_t put_grouped(uint32_t value, TextArg& buffer, size_t at) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) {
        buffer[at++] = uint8_t(digits[--count]);
        // For 1234567 six digits remain after the 1, so a '.' follows it.
        if (count % 3 == 0 && count > 0) buffer[at++] = '.';
    }
    return at;
}

}  // namespace

void format_number16(uint16_t value, TextArg& buffer) { format_number32(value, buffer); }

void format_number32(uint32_t value, TextArg& buffer) {
    buffer[put_grouped(value, buffer, 0)] = '#';
}

void format_money(int32_t tenths, TextArg& buffer) {
    size_t at = 0;
    uint32_t magnitude = uint32_t(tenths);
    if (tenths < 0) {
        buffer[at++] = '-';
        // Negated as unsigned, because -2147483648 has no positive int32_t.
        magnitude = 0u - magnitude;
    }
    at = put_grouped(magnitude / 10, buffer, at);
    buffer[at++] = ',';
    buffer[at++] = uint8_t('0' + magnitude % 10);
    buffer[at++] = '0';
    buffer[at] = '#';
}
