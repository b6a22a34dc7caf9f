// What every fuzz target needs: a fresh machine and game for each input, and
// a data directory of this process for the loaders that read files.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/startup.h"
#include "game.h"
#include "hosts/headless_host.h"
#include "platform/machine.h"

// <temp>/sealanes-fuzz-PID/GR_VESK, made at the first call, removed at exit.
inline const std::filesystem::path& fuzz_data_dir() {
    static const std::filesystem::path dir = [] {
        const auto root = std::filesystem::temp_directory_path() / ("sealanes-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "GR_VESK" / "SND");
        static std::filesystem::path removed_at_exit;
        removed_at_exit = root;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removed_at_exit, ec);
        });
        return root / "GR_VESK";
    }();
    return dir;
}

inline void write_data_file_bytes(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream(fuzz_data_dir() / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

struct FuzzRig {
    HeadlessHost host;
    std::unique_ptr<platform::Machine> machine;
    std::unique_ptr<Game> game;
    FuzzRig() {
        host.set_data_directory(fuzz_data_dir().string());
        machine = std::make_unique<platform::Machine>(host);
        game = std::make_unique<Game>(*machine);
        locate_data_directory(*game);
    }
    Game& g() { return *game; }
};

// Runs game code that may end the program over bad data (its message names the file).
template <class F>
void run_to_end(F f) {
    try {
        f();
    } catch (const platform::ProgramExit&) {
    }
}

// The fuzzed bytes, taken from the front.
struct Bytes {
    const uint8_t* data;
    size_t size;
    uint8_t byte() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    uint16_t word() {
        const uint8_t low = byte();
        return uint16_t(low | byte() << 8);
    }
};
