/*
 * Copies names into text arguments, a port's by looking up its text first; the loop stops one byte
 * short so that the closing '#' fits.
 */
#include "flow/text_args.h"

#include "ui/text.h"

namespace {
constexpr uint16_t TEXT_PORT_NAME_BASE = 0x50;  // + port number
}

void copy_name_arg(TextArg& arg, std::span<const uint8_t> field) {
    size_t n = 0;
    while (n < field.size() && n + 1 < arg.size() && field[n] != 0 && field[n] != '#') {
        arg[n] = field[n];
        ++n;
    }
    arg[n] = '#';
}

void copy_port_name_arg(Game& g, TextArg& arg, uint16_t port) {
    copy_name_arg(arg, text_bytes(g, uint16_t(TEXT_PORT_NAME_BASE + port)));
}
