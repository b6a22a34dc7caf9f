/*
 * Reads wording sources, checks texts, joins them into the game's '#'-ended table and finds the
 * offsets in such a table. Wording passes through parse_text_source first, which yields texts of
 * single-byte characters by number. Once these are gathered in a list, text_problems scans each
 * with scan_text and follows the insertions between them, and text_table joins them. text_offsets
 * reads the joined form by the same rule of '#' plus one byte. The functions share no state, but
 * text_table checks nothing itself, so text_problems has to run before it.
 */
#include "text_table.h"

#include <cstdio>
#include <functional>
#include <stdexcept>

#include "font.h"

namespace sampledata {

namespace {

// Puts 0x in front. The buffer holds that prefix, the 16 digits of a 64-bit size and the closing
// zero.
std::string hex(size_t number) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%zx", number);
    return buf;
}

// A plain range test, which unlike std::isdigit is defined for negative char values; umlaut bytes
// are negative where char is signed.
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The result -1 marks a character that is no digit and ends the number in parse_text_source. For
// 'd' the result is 100 - 97 + 10 = 13.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Escape codes followed by nothing more.
constexpr std::string_view kPlainEscapes = "DEFGIJKLMNPQSZ";

// The outcome for one text. An empty `problem` means it is well formed; otherwise `inserted` holds
// only the insertions met before the scan stopped.
struct Scan {
    std::vector<size_t> inserted;  // text numbers inserted by *dd
    std::string problem;
};

// Walks the text once from left to right and stops at the first problem. `i` moves past an escape
// only after that escape has been checked in full, so the reported position is that of its '*':
// "ab*X" gives "unknown escape *X at byte 2".
Scan scan_text(const std::string& t) {
    Scan scan;
    size_t i = 0;
    // Captures by reference, so it sees `i` as it is at the moment of the call. It returns a copy
    // of the scan, which lets the checks leave with `return fail(...)`.
    auto fail = [&](const std::string& what) {
        scan.problem = what + " at byte " + std::to_string(i);
        return scan;
    };
    // The visible part.
    while (i < t.size()) {
        // Goes through uint8_t because char may be signed: the umlaut byte E4h would otherwise be
        // -28 instead of 228.
        const auto c = uint8_t(t[i]);
        // Space and '/' are named here because they count as visible whatever glyph_record gives
        // for them.
        if (c == ' ' || c == '/' || glyph_record(c) != 0) {
            ++i;
            continue;
        }
        // Not a problem yet, since the speech codes may begin here. If they do not, the test at
        // the end reports this byte.
        if (c != '*') break;
        if (i + 1 >= t.size()) return fail("'*' at the end");
        const char code = t[i + 1];
        // These three take one following byte of any value. It is skipped unread, so it needs no
        // glyph.
        if (code == 'A' || code == 'B' || code == 'C') {
            if (i + 2 >= t.size()) return fail("*" + std::string(1, code) + " without its byte");
            i += 3;
        } else if (code == 'H') {
            if (i + 2 >= t.size() || t[i + 2] < 'A' || t[i + 2] > 'D')
                return fail("*H without a colour letter A to D");
            i += 3;
        } else if (is_digit(code)) {
            if (i + 2 >= t.size() || !is_digit(t[i + 2]))
                return fail("*" + std::string(1, code) + " without a second digit");
            // Two decimal digits name the text to insert, so only texts 1 to 99 can be reached.
            // "*12" gives 1 * 10 + 2 = 12, which is text 0xc in the hexadecimal numbering of the
            // sources.
            const size_t n = size_t(code - '0') * 10 + size_t(t[i + 2] - '0');
            // "*00" passes but names no text. A recorded 0 would send the loop search in
            // text_problems to the element before scans[0].
            if (n != 0) scan.inserted.push_back(n);
            i += 3;
        } else if (kPlainEscapes.find(code) != std::string_view::npos) {
            // No operand follows, so only the '*' and its letter are passed. The next byte is
            // ordinary text again, like the '%' in "*J%".
            i += 2;
        } else {
            return fail("unknown escape *" + std::string(1, code));
        }
    }
    // Speech codes: follow-ups, then one set of lip-sync letters.
    while (i < t.size() && t[i] == '>') ++i;
    // One '<' at most, with any number of letters after it, even none. A text ending in ">><AB" is
    // accepted; a '>' or a second '<' after the letters is left over and reported below.
    if (i < t.size() && t[i] == '<') {
        ++i;
        while (i < t.size() && t[i] >= 'A' && t[i] <= 'O') ++i;
    }
    // Bytes are left over here when the visible part broke off at something that is no speech
    // code, or when more text follows the speech codes.
    if (i < t.size()) return fail("byte " + hex(uint8_t(t[i])) + " outside the visible part");
    return scan;
}

}  // namespace

// "ab" and "c" become "ab#\nc##". An empty text in the middle is written as '#' and a line feed,
// which keeps the numbers of the texts after it in place.
Bytes text_table(std::span<const std::string> texts) {
    Bytes out;
    for (size_t k = 0; k < texts.size(); ++k) {
        out.insert(out.end(), texts[k].begin(), texts[k].end());
        out.push_back('#');
        out.push_back(k + 1 < texts.size() ? '\n' : '#');
    }
    // A list without texts still needs the end mark. The result equals that of a single empty
    // text, so text_offsets finds one offset in it, not none.
    if (texts.empty()) out = {'#', '#'};
    return out;
}

// In "ab#\nc##" the first '#' is at 2, so the next text starts at 2 + 2 = 4. The '#' at 5 is
// followed by another at 6, which ends the search with offsets 0 and 4. An empty file gives no
// offsets.
std::vector<size_t> text_offsets(std::span<const uint8_t> file) {
    std::vector<size_t> offsets;
    size_t p = 0;
    while (p < file.size()) {
        // Recorded before the '#' is looked for, so a last text that is cut off without one is
        // still listed.
        offsets.push_back(p);
        while (p < file.size() && file[p] != '#') ++p;
        // The bounds test comes first because a file may end within a text or right after its '#'.
        // The separator is only compared with '#', so a byte other than a line feed separates
        // texts as well.
        if (p + 1 >= file.size() || file[p + 1] == '#') break;
        p += 2;
    }
    return offsets;
}

// Works in two stages: each text is scanned by itself, then the insertions are followed from text
// to text. Findings are collected rather than thrown, in number order within each stage.
std::vector<std::string> text_problems(std::span<const std::string> texts) {
    std::vector<std::string> problems;
    std::vector<Scan> scans;
    for (size_t k = 0; k < texts.size(); ++k) {
        // The scan is kept even for a malformed text, so that scans[n - 1] belongs to text n
        // throughout the second stage.
        scans.push_back(scan_text(texts[k]));
        if (!scans.back().problem.empty())
            problems.push_back("text " + hex(k + 1) + ": " + scans.back().problem);
        for (size_t n : scans.back().inserted)
            if (n > texts.size())
                problems.push_back("text " + hex(k + 1) + ": inserts missing text " + hex(n));
    }
    // Insertion must not come back to a text being drawn.
    std::vector<int> state(texts.size() + 1, 0);  // 0 new, 1 on the path, 2 done
    // A depth-first search that returns true when text n leads back to a text still on the path.
    // If 5 inserts 7 and 7 inserts 5, loops(5) marks 5, then 7, and meets 5 again in state 1. It
    // is a std::function because a lambda held in an auto variable cannot call itself by name.
    std::function<bool(size_t)> loops = [&](size_t n) {
        if (state[n] == 1) return true;
        // Two texts may insert the same third one without forming a loop. State 2 lets that pass
        // and spares walking it again.
        if (state[n] == 2) return false;
        state[n] = 1;
        // A missing text was reported in the first stage and has neither a scan nor a state to
        // look at.
        for (size_t m : scans[n - 1].inserted)
            if (m <= texts.size() && loops(m)) return true;
        // Not reached once a loop is found, so the texts on that path keep state 1 and are not
        // taken as starting points below. In the example with 5 and 7, text 7 therefore gets no
        // entry of its own.
        state[n] = 2;
        return false;
    };
    // The number in the message is the one the search began from, which may be a text that merely
    // leads into the loop.
    for (size_t n = 1; n <= texts.size(); ++n)
        if (state[n] == 0 && loops(n)) problems.push_back("text " + hex(n) + ": inserts itself");
    return problems;
}

// Splits the source into lines and throws at the first one it cannot read, so the caller gets
// either the complete list or nothing.
TextList parse_text_source(std::string_view source, std::string_view source_name) {
    TextList texts;
    size_t line_number = 0;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        // The last line may lack its line feed. `start` then becomes size + 1, which ends the
        // loop.
        if (end == std::string_view::npos) end = source.size();
        std::string_view line = source.substr(start, end - start);
        start = end + 1;
        ++line_number;
        // Done before the test for an empty line, so that blank lines ending in CR LF count as
        // blank. Left in place, the CR would become the last byte of the text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A '#' marks a remark only in the first column. A line of nothing but spaces is not blank
        // and fails with "no text number".
        if (line.empty() || line[0] == '#') continue;
        // It throws and so does not return, which lets the code after each check rely on the
        // condition just tested.
        auto fail = [&](const std::string& what) {
            throw std::runtime_error(std::string(source_name) + " line " +
                                     std::to_string(line_number) + ": " + what);
        };
        // The length is tested first so that the characters read here exist. Only a lower-case x
        // is accepted.
        if (line.size() < 3 || line[0] != '0' || line[1] != 'x') fail("no text number");
        size_t k = 2;
        unsigned long number = 0;
        while (k < line.size() && hex_digit(line[k]) >= 0) {
            // For 0x12d the number grows from 1 to 1 * 16 + 2 = 18 and then to 18 * 16 + 13 = 301.
            number = number * 16 + unsigned(hex_digit(line[k]));
            // Tested after each digit, so the number cannot overflow however many digits follow,
            // and the cast to uint16_t at the end loses nothing. The largest number accepted is
            // 0xFFFF.
            if (number > 0xFFFF) fail("text number too large");
            ++k;
        }
        // `k` is still 2 when no digit followed the 0x. An entry may end right after its number,
        // which gives an empty text.
        if (k == 2 || (k < line.size() && line[k] != ' ')) fail("bad text number");
        // Texts count from 1, and game_texts stores each at number - 1.
        if (number == 0) fail("text number 0");
        std::string text;
        // `k` stands on the separating space. Starting one further on drops just that space and
        // keeps more spaces after it as part of the text.
        for (size_t i = k + 1; i < line.size(); ++i) {
            const auto c = uint8_t(line[i]);
            if (c < 0x80) {
                text.push_back(char(c));
                continue;
            }
            // The three umlauts of the fonts, written in UTF-8.
            const auto next = i + 1 < line.size() ? uint8_t(line[i + 1]) : 0;
            // In UTF-8 these letters are C3h followed by A4h, B6h or BCh, and adding 40h to the
            // second byte gives the file's byte: A4h + 40h = E4h. Other characters beyond ASCII,
            // capital umlauts included, are refused.
            if (c == 0xC3 && (next == 0xA4 || next == 0xB6 || next == 0xBC)) {
                text.push_back(char(next + 0x40));
                // Steps over the second byte of the pair; the loop's own step covers the first.
                ++i;
                continue;
            }
            fail("a character the fonts do not have");
        }
        // emplace leaves an existing entry alone and reports false, so a doubled number is caught
        // instead of one text silently replacing the other.
        if (!texts.emplace(uint16_t(number), std::move(text)).second)
            fail("text " + hex(number) + " given twice");
    }
    return texts;
}

}  // namespace sampledata
