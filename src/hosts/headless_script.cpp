// Reading the headless runner's script.
#include "hosts/headless_script.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <sstream>

using platform::Key;

namespace {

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
        args >> name >> extra;
        if (name.empty() || !extra.empty() || !key_by_name(name, &key, &shift)) {
            *why = "unknown key \"" + rest + "\"";
            return false;
        }
        host.key_at(f, key, shift);
    } else if (action == "type") {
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
        host.at_frame(f, [rest, shots_ok](platform::Machine& m) {
            if (!write_png(rest, m)) {
                std::fprintf(stderr, "sealanes-headless: cannot write %s\n", rest.c_str());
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

bool load_script(std::istream& in, HeadlessHost& host, bool* shots_ok, std::string* error) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string why;
        if (!parse_line(line.substr(first), host, shots_ok, &why)) {
            *error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}

bool check_data_directory(const std::string& dir, std::string* error) {
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *error = "no data directory " + dir;
        return false;
    }
    std::string name = dir;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    name = name.substr(name.rfind('/') + 1);  // npos + 1 == 0
    if (strcasecmp(name.c_str(), "GR_VESK") != 0) {
        *error = "the data directory must be named GR_VESK: " + dir;
        return false;
    }
    return true;
}
