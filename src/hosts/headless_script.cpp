// Reading the headless runner's script.
#include "hosts/headless_script.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using platform::Key;

namespace {

// At most 12 digits and no sign, so the value fits a 64-bit long. A number past max is still
// stored in *out, but the result is false.
bool parse_number(const std::string& s, long max, long* out) {
    if (s.empty() || s.size() > 12) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    *out = std::stol(s);
    return *out <= max;
}

// One line; false with the reason in *why.
bool parse_line(const std::string& line, HeadlessHost& host, bool* shots_ok, std::string* why) {
    std::istringstream words(line);
    std::string at, frame_text, action;
    words >> at >> frame_text >> action;
    long frame = 0;
    if (at != "at" || !parse_number(frame_text, 100'000'000, &frame)) {
        *why = "expected \"at FRAME ACTION\"";
        return false;
    }
    // The rest is taken whole, not word by word, so that a text or file name keeps its inner
    // spaces; the trimming also removes the '\r' of a CRLF line.
    std::string rest;
    std::getline(words, rest);
    size_t first = rest.find_first_not_of(" \t");
    rest = first == std::string::npos ? "" : rest.substr(first);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.pop_back();
    std::istringstream args(rest);
    uint64_t f = uint64_t(frame);

    if (action == "key") {
        Key key;
        bool shift;
        std::string name, extra;
        // A second word lands in extra and refuses the line; the space key is therefore written as
        // "space".
        args >> name >> extra;
        if (name.empty() || !extra.empty() || !key_by_name(name, &key, &shift)) {
            *why = "unknown key \"" + rest + "\"";
            return false;
        }
        host.key_at(f, key, shift);
    } else if (action == "type") {
        // Checked in full before scheduling, because type_at silently drops characters it finds no
        // key for.
        for (char c : rest) {
            Key key;
            bool shift;
            if (!key_for_char(c, &key, &shift)) {
                *why = std::string("cannot type '") + c + "'";
                return false;
            }
        }
        host.type_at(f, rest);
    } else if (action == "click" || action == "move") {
        std::string xs, ys, button, extra;
        // Missing words stay empty, which parse_number refuses. "click 10 20 right" passes, "move
        // 10 20 right" does not, and neither does a button called "left".
        args >> xs >> ys >> button >> extra;
        long x, y;
        bool right = button == "right";
        if (!parse_number(xs, 319, &x) || !parse_number(ys, 199, &y) || !extra.empty() ||
            !(button.empty() || (right && action == "click"))) {
            *why = action == "click" ? "expected \"click X Y [right]\" with X 0..319, Y 0..199"
                                     : "expected \"move X Y\" with X 0..319, Y 0..199";
            return false;
        }
        if (action == "click")
            host.click_at(f, int(x), int(y), right);
        else
            host.move_at(f, int(x), int(y));
    } else if (action == "shot") {
        if (rest.empty()) {
            *why = "expected \"shot FILE.png\"";
            return false;
        }
        // The action runs after this line's strings are gone: it holds its own copy of the name,
        // but only a pointer to the flag, which must outlive the run. A failed write clears the
        // flag and the run goes on.
        host.at_frame(f, [rest, shots_ok](platform::Machine& m) {
            if (!write_png(rest, m)) {
                std::fprintf(stderr, "sealanes-headless: cannot write %s\n", printable(rest).c_str());
                *shots_ok = false;
            }
        });
    } else if (action == "quit") {
        if (!rest.empty()) {
            *why = "quit takes nothing";
            return false;
        }
        host.quit_at(f);
    } else {
        *why = "unknown action \"" + action + "\"";
        return false;
    }
    return true;
}

}  // namespace

// One line without its end; false (with *too_long) past MAX_SCRIPT_LINE bytes.
bool read_line(std::istream& in, std::string& line, bool* too_long) {
    line.clear();
    *too_long = false;
    // Taking single bytes from the buffer lets the loop stop at the limit, where std::getline
    // would first store the whole of an endless line.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        const int c = buf->sbumpc();
        // A last line without '\n' still counts; the next call then finds nothing and returns
        // false.
        if (c == std::char_traits<char>::eof()) return !line.empty();
        if (c == '\n') return true;
        // Tested when one more byte arrives, so a line of exactly MAX_SCRIPT_LINE bytes passes.
        if (line.size() == MAX_SCRIPT_LINE) {
            *too_long = true;
            return false;
        }
        line.push_back(char(c));
    }
}

// Lines are scheduled as they are read: after an error the host already holds the actions of the
// lines before it.
bool load_script(std::istream& in, HeadlessHost& host, bool* shots_ok, std::string* error, bool* quits) {
    std::string line;
    bool too_long = false;
    if (quits) *quits = false;
    for (int number = 1;; ++number) {
        if (!read_line(in, line, &too_long)) {
            if (!too_long) return true;
            *error = "line " + std::to_string(number) + ": longer than " + std::to_string(MAX_SCRIPT_LINE) + " bytes";
            return false;
        }
        size_t first = line.find_first_not_of(" \t\r");
        // Blank and comment lines are skipped but counted, so that error messages give the line
        // number in the file.
        if (first == std::string::npos || line[first] == '#') continue;
        std::string why;
        if (!parse_line(line.substr(first), host, shots_ok, &why)) {
            *error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        if (quits && line.compare(first, 3, "at ") == 0) {
            std::istringstream words(line.substr(first));
            std::string at, frame, action;
            words >> at >> frame >> action;
            if (action == "quit") *quits = true;
        }
    }
}

bool load_script_file(const std::string& path, HeadlessHost& host, bool* shots_ok, std::string* error) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        *error = "cannot read it";
        return false;
    }
    // A pipe or device could feed lines for ever; a directory has none.
    if (!S_ISREG(st.st_mode)) {
        *error = "not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read it";
        return false;
    }
    bool quits = false;
    if (!load_script(in, host, shots_ok, error, &quits)) return false;
    // Known only after the whole script, since the quit line may stand anywhere: the frame
    // numbers, not the order of lines, decide when actions run.
    if (!quits) {
        *error = "no quit line: the run would never end";
        return false;
    }
    return true;
}

// Escapes byte by byte whatever is neither printable ASCII nor well-formed UTF-8: C3 A9 stays, C3
// 41 becomes "\xC3A". A backslash passes unchanged, so the result is for reading, not for
// converting back.
std::string printable(const std::string& s) {
    std::string out;
    auto hex = [&](unsigned char c) {
        static const char DIGITS[] = "0123456789ABCDEF";
        out += "\\x";
        out += DIGITS[c >> 4];
        out += DIGITS[c & 15];
    };
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) {
            hex(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        // A whole UTF-8 sequence stays as it is: lead byte, then continuations.
        size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        // Stray continuation bytes and the leads C0, C1 and F5 upwards have length 0 and fail
        // here, as does a sequence cut off by the end of s. Past this test s[i + 1] exists for the
        // checks below.
        bool whole = length != 0 && i + length <= s.size();
        for (size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (whole && length == 3) {
            const unsigned char n = static_cast<unsigned char>(s[i + 1]);
            whole = !(c == 0xE0 && n < 0xA0) && !(c == 0xED && n >= 0xA0);  // overlong, surrogates
        }
        // F0 needs a second byte of at least 90, or three bytes would have done; F4 needs one
        // below 90, or the value passes U+10FFFF.
        if (whole && length == 4) {
            const unsigned char n = static_cast<unsigned char>(s[i + 1]);
            whole = !(c == 0xF0 && n < 0x90) && !(c == 0xF4 && n >= 0x90);
        }
        if (!whole) {
            hex(c);
            ++i;
            continue;
        }
        out.append(s, i, length);
        i += length;
    }
    return out;
}

bool check_data_directory(const std::string& dir, std::string* error) {
    // The game's paths separate with '\\': a directory named with one cannot be reached.
    if (dir.find('\\') != std::string::npos) {
        *error = "a path the machine cannot name (it holds '\\'): " + dir;
        return false;
    }
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *error = "no data directory " + dir;
        return false;
    }
    // A trailing slash would leave an empty last part: "x/GR_VESK/" is compared as "GR_VESK". Case
    // does not matter, so "gr_vesk" passes too.
    std::string name = dir;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    name = name.substr(name.rfind('/') + 1);  // npos + 1 == 0
    if (strcasecmp(name.c_str(), "GR_VESK") != 0) {
        *error = "the data directory must be named GR_VESK: " + dir;
        return false;
    }
    return true;
}
