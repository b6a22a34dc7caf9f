// DOS: the environment block, whole files by handle on the host's file
// system (DOS names found without regard to case), the clock and terminate.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/machine_impl.h"

namespace platform {

namespace {

enum : int {
    DOS_FILE_NOT_FOUND = 2,
    DOS_PATH_NOT_FOUND = 3,
    DOS_TOO_MANY_FILES = 4,
    DOS_ACCESS_DENIED = 5,
    DOS_INVALID_HANDLE = 6,
};

constexpr int FIRST_HANDLE = 5;  // 0-4 are the standard devices
constexpr int LAST_HANDLE = 19;  // the usual 20 handles of a process

constexpr uint32_t CS_PER_DAY = 24u * 60 * 60 * 100;

int dos_error(int err) {
    switch (err) {
        case ENOENT:
            return -DOS_FILE_NOT_FOUND;
        case ENOTDIR:
            return -DOS_PATH_NOT_FOUND;
        case EMFILE:
        case ENFILE:
            return -DOS_TOO_MANY_FILES;
        default:
            return -DOS_ACCESS_DENIED;
    }
}

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir == "/" ? "/" + name : dir + "/" + name;
}

// The entry of directory dir whose name equals name but for case, or name.
std::string find_without_case(const std::string& dir, const std::string& name) {
    struct stat st;
    if (lstat(join(dir, name).c_str(), &st) == 0) return name;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::string found = name;
    while (dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

}  // namespace

void dos_close_fd(int fd) {
    ::close(fd);
}

// ---- environment -------------------------------------------------------------------

const std::vector<uint8_t>& Machine::environment_block() const {
    // Built again only when the host's path changed, so that what a caller
    // holds of an earlier answer stays good.
    std::string path = host_.program_path();
    if (!env_block_set_ && (env_block_.empty() || path != impl_->env_path)) {
        static const char STRINGS[] = "PATH=C:\\\0COMSPEC=C:\\COMMAND.COM\0";
        env_block_.assign(STRINGS, STRINGS + sizeof STRINGS);  // ends in the double zero
        env_block_.push_back(1);
        env_block_.push_back(0);
        env_block_.insert(env_block_.end(), path.begin(), path.end());
        env_block_.push_back(0);
        impl_->env_path = path;
    }
    return env_block_;
}

void Machine::set_environment_block(std::vector<uint8_t> block) {
    env_block_ = std::move(block);
    env_block_set_ = true;
}

// ---- files ---------------------------------------------------------------------------

std::string Machine::host_path(const char* dos_path) const {
    std::string p = dos_path;
    for (char& c : p) {
        if (c == '\\') c = '/';
    }
    // A drive names no place on the host: its paths are the host's own.
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0])))
        p.erase(0, 2);
    std::string path = p.starts_with('/') ? "/" : "";
    bool exists = true;  // once a component is missing, the rest keep their spelling
    size_t pos = 0;
    while (pos < p.size()) {
        size_t end = std::min(p.find('/', pos), p.size());
        std::string part = p.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty()) continue;
        if (exists && part != "." && part != "..") part = find_without_case(path, part);
        path = join(path, part);
        struct stat st;
        exists = exists && stat(path.c_str(), &st) == 0;
    }
    return path;
}

static int add_file(std::map<int, int>& files, int fd) {
    for (int h = FIRST_HANDLE; h <= LAST_HANDLE; ++h) {
        if (!files.count(h)) {
            files[h] = fd;
            return h;
        }
    }
    ::close(fd);
    return -DOS_TOO_MANY_FILES;
}

int Machine::dos_open(const char* path) {
    service();
    note_activity();
    int fd = ::open(host_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return dos_error(errno);
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -DOS_ACCESS_DENIED;
    }
    return add_file(impl_->files, fd);
}

int Machine::dos_create(const char* path) {
    service();
    note_activity();
    int fd = ::open(host_path(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return dos_error(errno);
    return add_file(impl_->files, fd);
}

int Machine::dos_read(int handle, uint8_t* buffer, uint16_t count) {
    service();
    note_activity();
    auto it = impl_->files.find(handle);
    if (it == impl_->files.end()) return -DOS_INVALID_HANDLE;
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(it->second, buffer + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -DOS_ACCESS_DENIED;
        if (n == 0) break;
        done += size_t(n);
    }
    return int(done);
}

int Machine::dos_write(int handle, const uint8_t* buffer, uint16_t count) {
    service();
    note_activity();
    auto it = impl_->files.find(handle);
    if (it == impl_->files.end()) return -DOS_INVALID_HANDLE;
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(it->second, buffer + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A full disk ends a write short, as DOS reports it: the count written.
            if (done > 0) break;
            return -DOS_ACCESS_DENIED;
        }
        done += size_t(n);
    }
    return int(done);
}

void Machine::dos_close(int handle) {
    service();
    note_activity();
    auto it = impl_->files.find(handle);
    if (it == impl_->files.end()) return;
    ::close(it->second);
    impl_->files.erase(it);
}

bool Machine::dos_delete(const char* path) {
    service();
    note_activity();
    std::string p = host_path(path);
    struct stat st;
    if (stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ::unlink(p.c_str()) == 0;
}

bool Machine::dos_commit(int handle) {
    service();
    note_activity();
    auto it = impl_->files.find(handle);
    if (it == impl_->files.end()) return false;
    return ::fsync(it->second) == 0;
}

bool Machine::dos_make_directory(const char* path) {
    service();
    note_activity();
    return ::mkdir(host_path(path).c_str(), 0755) == 0;
}

bool Machine::dos_rename(const char* old_path, const char* new_path) {
    service();
    note_activity();
    const std::string from = host_path(old_path);
    struct stat st;
    if (lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const std::string to = host_path(new_path);
    if (lstat(to.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// ---- clock and exit ----------------------------------------------------------------------

DosTime Machine::dos_get_time() {
    service();
    Impl& m = *impl_;
    uint32_t start = start_tod_set_ ? start_tod_cs_ : host_.start_time_of_day();
    uint32_t seed = jitter_set_ ? jitter_ : host_.clock_seed();
    uint32_t cs = uint32_t((start + m.t / 10'000'000) % CS_PER_DAY);
    uint8_t seconds = uint8_t(cs / 100 % 60);
    uint8_t hundredths = uint8_t(cs % 100);
    if (seed != 0) {
        // The game takes all its chance from this clock and may ask twice in
        // one hundredth; jitter the hundredths so that (hundredths + seconds)
        // never repeats from one call to the next.
        if (seed != m.rng_seed) m.rng = m.rng_seed = seed;
        m.rng = m.rng * 1664525u + 1013904223u;
        hundredths = uint8_t((hundredths + (m.rng >> 16) % 100) % 100);
        if (((hundredths + seconds) & 0xFF) == m.last_clock_low)
            hundredths = uint8_t((hundredths + 1) % 100);
        m.last_clock_low = (hundredths + seconds) & 0xFF;
    }
    return DosTime{uint8_t(cs / 360000), uint8_t(cs / 6000 % 60), seconds, hundredths};
}

void Machine::dos_terminate(uint8_t code) {
    for (auto& [handle, fd] : impl_->files) ::close(fd);
    impl_->files.clear();
    throw ProgramExit{code};
}

}  // namespace platform
