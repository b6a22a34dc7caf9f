// Numbers and money as decimal text into the text argument buffers.
#pragma once

#include <cstdint>

#include "ui/ui_vars.h"

void format_number16(uint16_t value, TextArg& buffer);
void format_number32(uint32_t value, TextArg& buffer);
void format_money(int32_t tenths, TextArg& buffer);
