// Pictures written by the headless runner, read back for the map's runs.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "support/child.h"

const std::string RUNNER = std::string(SEALANES_BUILD_DIR) + "/sealanes-headless";

struct Shot {
    std::vector<uint8_t> rgb;  // 320 x 200 x 3, empty when unreadable
    bool read(const std::filesystem::path& file) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
        image.format = PNG_FORMAT_RGB;
        rgb.resize(PNG_IMAGE_SIZE(image));
        const bool ok = image.width == 320 && image.height == 200 &&
                        png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
        if (!ok) rgb.clear();
        return ok;
    }
    // The colour at (x, y) as 0xRRGGBB.
    uint32_t at(int x, int y) const {
        const size_t i = (size_t(y) * 320 + size_t(x)) * 3;
        return uint32_t(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    }
};

// Whether two shots agree over columns [x0, x1) of rows [y0, y1).
inline bool agree(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int k = 0; k < 3; ++k)
                if (a.rgb[(size_t(y) * 320 + size_t(x)) * 3 + k] != b.rgb[(size_t(y) * 320 + size_t(x)) * 3 + k])
                    return false;
    return true;
}

// A runner script written step by step, each step some frames after the last.
struct RunnerScript {
    std::string text;
    int frame = 1500;
    void at(const std::string& what, int gap = 80) {
        text += "at " + std::to_string(frame) + " " + what + "\n";
        frame += gap;
    }
    // Through the intro and the start menu to the map of a new game for one
    // captain, anna of "tea and co", from port 1; still water for steady shots.
    void start_new_game() {
        for (const char* step : {"key space", "key n", "key n", "key 1", "type anna", "key enter", "key f",
                                 "type tea and co", "key enter", "key 1", "key y", "key a", "key space"})
            at(step);
        at("key #", 40);
    }
};

// Runs `script` with the runner in `dir` and reads back the shots named (the
// files NAME.png there); a failure when the run does not end with 0 or a shot
// cannot be read.
inline testing::AssertionResult run_for_shots(const std::filesystem::path& dir, const std::string& script,
                                              std::initializer_list<const char*> names,
                                              std::map<std::string, Shot>& shots) {
    std::ofstream(dir / "script.txt") << script;
    Child child(RUNNER, {"script.txt"}, {}, dir.string());
    const int status = child.wait(std::chrono::seconds(120));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return testing::AssertionFailure() << "the run failed";
    for (const char* name : names)
        if (!shots[name].read(dir / (std::string(name) + ".png"))) return testing::AssertionFailure() << name;
    return testing::AssertionSuccess();
}
