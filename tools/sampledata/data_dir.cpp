/*
 * Collects finished files in a map and their directories in a set, then writes them out in one
 * pass. Size and duplicate names are checked on adding, before save touches the disk.
 */
#include "data_dir.h"

#include <fstream>
#include <stdexcept>

namespace sampledata {

void DataDir::add(const std::string& path, Bytes contents, size_t limit) {
    if (contents.size() > limit)
        throw std::runtime_error(path + ": " + std::to_string(contents.size()) +
                                 " bytes, more than its " + std::to_string(limit));
    // On a duplicate path emplace keeps the first contents.
    if (!files_.emplace(path, std::move(contents)).second)
        throw std::runtime_error(path + " written twice");
    const size_t slash = path.rfind('/');
    // Only the direct parent is recorded, "A/B" for "A/B/x"; create_directories makes "A" on the
    // way.
    if (slash != std::string::npos) add_directory(path.substr(0, slash));
}

void DataDir::add_directory(const std::string& path) {
    directories_.insert(path);
}

const Bytes& DataDir::file(const std::string& path) const {
    const auto it = files_.find(path);
    if (it == files_.end()) throw std::out_of_range("no file " + path);
    return it->second;
}

void DataDir::save(const std::filesystem::path& root) const {
    const std::filesystem::path base = root / "GR_VESK";
    std::filesystem::create_directories(base);
    // Directories come first because opening an ofstream does not create missing parents.
    for (const std::string& d : directories_) std::filesystem::create_directories(base / d);
    for (const auto& [path, contents] : files_) {
        const std::filesystem::path target = base / path;
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(contents.data()), std::streamsize(contents.size()));
        // A failed open shows up here too; files written earlier stay on disk.
        if (!out) throw std::runtime_error("cannot write " + target.string());
    }
}

}  // namespace sampledata
