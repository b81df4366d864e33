#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Log.h"

namespace eng {

// The game's log of one run in a file: every line, information included.
// Each run starts a new `liuyan.log` in its folder; the runs before it are
// kept as `liuyan.1.log`, `liuyan.2.log`, ... up to `keep` files in all, the
// oldest dropped. A run writes at most `maxBytes` of information lines, then
// notes that and keeps only warnings and errors.
class LogFile {
public:
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // False (with `error`) when the folder or the file cannot be made; the
    // game then goes on without it.
    bool Open(const std::filesystem::path& folder, std::string* error, int keep = 3,
              size_t maxBytes = size_t{256} * 1024);
    void Close();
    bool IsOpen() const { return sink_ != 0; }
    const std::filesystem::path& Path() const { return path_; }

private:
    void Write(LogLevel level, const std::string& text);

    std::ofstream out_;
    std::filesystem::path path_;
    size_t written_ = 0, max_ = 0;
    bool full_ = false;
    int sink_ = 0;
};

}  // namespace eng
