// A data directory being written: its files by path (relative to GR_VESK/,
// '/' between directories) and the directories that must exist even when
// empty. Kept in memory so that tests can look at it without a disk.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "encoder.h"

namespace sampledata {

class DataDir {
  public:
    // Adds a file; refuses a second file of the same name and, when `limit`
    // is given, a file larger than the area the game loads it into.
    void add(const std::string& path, Bytes contents, size_t limit = 65535);
    void add_directory(const std::string& path);

    const std::map<std::string, Bytes>& files() const { return files_; }
    const std::set<std::string>& directories() const { return directories_; }
    // The file of that path; throws std::out_of_range when there is none.
    const Bytes& file(const std::string& path) const;

    // Writes everything under root/GR_VESK/, replacing files of the same name.
    void save(const std::filesystem::path& root) const;

  private:
    std::map<std::string, Bytes> files_;
    std::set<std::string> directories_;
};

}  // namespace sampledata
