// Where the wording of VESK.Txt comes from: one source per part of the game,
// each a plain list of "0xNNN text" lines (see parse_text_source). To add
// wording, write a texts_<part>.cpp like texts_toolkit.cpp and list it in
// text_sources.cpp. A text number may appear in one source only; every number
// no source gives gets a placeholder "text nnn".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sampledata {

constexpr uint16_t HIGHEST_TEXT = 0x44D;
constexpr size_t TEXT_FILE_LIMIT = 63314;  // what the text area holds after its index

struct TextSource {
    std::string_view name;
    std::string_view wording;
};

std::span<const TextSource> text_sources();

// Texts 1 to HIGHEST_TEXT (element 0 is text 1), checked: throws
// std::runtime_error when a source is malformed, two give the same number,
// or a text that the game rewrites at run time is too short.
std::vector<std::string> game_texts();

// The sources.
extern const TextSource toolkit_texts;
extern const TextSource flow_texts;
extern const TextSource map_texts;
extern const TextSource port_texts;
extern const TextSource world_texts;
extern const TextSource office_texts;
extern const TextSource auction_options_texts;
extern const TextSource ships_texts;
extern const TextSource records_texts;
extern const TextSource balance_texts;
extern const TextSource bank_texts;
extern const TextSource tavern_texts;
extern const TextSource status_texts;
extern const TextSource warehouse_texts;

}  // namespace sampledata
