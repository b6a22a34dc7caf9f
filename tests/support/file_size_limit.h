// While it lives, no file of this process grows past `bytes`: writes end
// short, as on a full disk.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <stdexcept>

struct FileSizeLimit {
    explicit FileSizeLimit(uint64_t bytes) {
        // Past the limit a write fails with EFBIG instead of killing the process.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        old_soft_ = limit.rlim_cur;
        limit.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit file size");
    }
    ~FileSizeLimit() {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = old_soft_;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    uint64_t old_soft_;
    void (*old_handler_)(int);
};
