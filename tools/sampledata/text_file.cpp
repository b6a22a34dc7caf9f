// VESK.Txt, from the wording sources.
#include <stdexcept>

#include "generator.h"
#include "text_sources.h"
#include "text_table.h"

namespace sampledata {

// Nothing is added to `dir` unless the whole set passes: game_texts throws on a bad or doubled
// source entry, and any finding of text_problems stops the run here. Only the first finding goes
// into the message, so several broken texts surface one run at a time.
void write_text_file(DataDir& dir) {
    const std::vector<std::string> texts = game_texts();
    // This has to come before text_table, which copies the bytes as they stand and would write a
    // malformed text without complaint.
    const std::vector<std::string> problems = text_problems(texts);
    if (!problems.empty()) throw std::runtime_error("VESK.Txt: " + problems.front());
    dir.add("VESK.Txt", text_table(texts), TEXT_FILE_LIMIT);
}

}  // namespace sampledata
