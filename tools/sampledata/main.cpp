// sealanes-sampledata DIR: writes a complete data directory DIR/GR_VESK/.
#include <cstdio>
#include <exception>

#include "generator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR (writes DIR/GR_VESK/)\n", argv[0]);
        return 2;
    }
    try {
        // Building the data and saving it share one try block, so a failure in either prints a
        // single line and exits with 1, apart from 2 for wrong usage.
        sampledata::generate_data_dir().save(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sealanes-sampledata: %s\n", e.what());
        return 1;
    }
    return 0;
}
