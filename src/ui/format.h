// Numbers and money as decimal text into the text argument buffers.
#pragma once

#include <cstdint>

#include "ui/ui_vars.h"

// 1.234.567# : a '.' between groups of three digits, '#' at the end.
void format_number16(uint16_t value, TextArg& buffer);
void format_number32(uint32_t value, TextArg& buffer);
// Tenths of the currency unit as whole units grouped like a number, ',', the
// tenths digit and a fixed 0: 70,000 tenths give 7.000,00#. A negative sum
// shows '-' before its magnitude.
void format_money(int32_t tenths, TextArg& buffer);
