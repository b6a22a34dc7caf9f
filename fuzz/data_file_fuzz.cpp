// A required data file of any kind and content into an area of any size:
// a pipe, device or directory ends the program at once (never waits), a
// file larger than its area is refused, anything else is read whole.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "core/files.h"
#include "fuzz_rig.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{data, size};
    const uint8_t kind = in.byte() % 5;
    const size_t area = size_t(in.word()) + 1 + (in.byte() & 1) * 65536u;
    const fs::path file = fuzz_data_dir() / "FUZZ.DAT";
    const fs::path target = fuzz_data_dir() / "TARGET.DAT";
    std::error_code ec;
    fs::remove_all(file, ec);
    switch (kind) {
        case 0: write_data_file_bytes("FUZZ.DAT", in.data, in.size); break;
        case 1: mkfifo(file.c_str(), 0644); break;
        case 2: fs::create_symlink("/dev/zero", file, ec); break;
        case 3: fs::create_directory(file, ec); break;
        default:
            write_data_file_bytes("TARGET.DAT", in.data, in.size);
            fs::create_symlink(target, file, ec);
    }
    const bool regular = kind == 0 || kind == 4;

    FuzzRig rig;
    std::vector<uint8_t> dest(area + 16, 0xA5);
    int code = -1;
    uint16_t read = 0;
    try {
        read = load_data_file(rig.g(), "FUZZ.DAT", dest.data(), area);
    } catch (const platform::ProgramExit& e) {
        code = e.code;
    }
    for (size_t i = area; i < dest.size(); ++i)
        if (dest[i] != 0xA5) __builtin_trap();  // written past the area
    const bool fits = regular && in.size > 0 && in.size <= area;
    if (fits != (code == -1)) __builtin_trap();  // refused what fits, or took what does not
    if (fits && (read != std::min<size_t>(in.size, 65535) || std::memcmp(dest.data(), in.data, read) != 0))
        __builtin_trap();
    if (!regular && write_data_file(rig.g(), "FUZZ.DAT", in.data, uint16_t(std::min<size_t>(in.size, 65535))) != 0)
        __builtin_trap();  // written to what is no file
    return 0;
}
