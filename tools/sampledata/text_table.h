// The game's text file form: the texts from number 1 on, each ended by '#'
// and one separator byte (a line feed); the last one's separator is a second
// '#', which ends the table. A text's visible part holds mapped characters,
// spaces, '/' line breaks and '*' escapes; spoken texts may add '>' (say the
// next text too) and '<' with lip-sync letters A to O before the '#'.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "encoder.h"

namespace sampledata {

// Texts by number, each as the bytes of the file (ISO 8859-1).
using TextList = std::map<uint16_t, std::string>;

// The file of texts 1, 2, ... (texts[0] is text 1).
Bytes text_table(std::span<const std::string> texts);

// The offset of every text in a text file, found the way the game indexes it.
std::vector<size_t> text_offsets(std::span<const uint8_t> file);

// What is wrong with the texts (texts[0] is text 1): unmapped bytes, unknown
// escapes, escapes of missing or self-inserting texts, malformed speech codes.
// Empty when all is well; each line names the text number in hexadecimal.
std::vector<std::string> text_problems(std::span<const std::string> texts);

// Reads a wording source: one text per line, its number in hexadecimal
// ("0x12d"), one space, then the text to the end of the line as it stands
// (trailing spaces count). Blank lines and lines starting with '#' are
// skipped. The UTF-8 umlauts ä ö ü become the file's bytes E4h F6h FCh.
// Throws std::runtime_error naming `source_name` and the line on a fault.
TextList parse_text_source(std::string_view source, std::string_view source_name);

}  // namespace sampledata
