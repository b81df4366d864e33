/*
 * Copies the log into a file for each run, by registering a sink with Log. Open shifts the older
 * files back, starts a new one and registers last, so lines logged before that are not in the
 * file. Write enforces the size limit, and Close unregisters before it closes the stream.
 */
#include "engine/platform/LogFile.h"

#include <algorithm>
#include <ctime>
#include <system_error>

namespace eng {

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::filesystem::path& folder, std::string* error, int keep, size_t maxBytes) {
    Close();
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    auto nth = [&](int i) {
        return folder / (i == 0 ? std::string("liuyan.log") : "liuyan." + std::to_string(i) + ".log");
    };
    // The oldest goes; each older run moves one place back.
    fs::remove(nth(std::max(keep - 1, 0)), ec);
    // Highest number first, so no file is overwritten before it has moved. With keep 3,
    // liuyan.2.log is already gone, .1 becomes .2, and liuyan.log becomes .1.
    for (int i = keep - 2; i >= 0; --i)
        if (fs::exists(nth(i), ec)) fs::rename(nth(i), nth(i + 1), ec);
    path_ = nth(0);
    out_.open(path_, std::ios::out | std::ios::trunc);
    if (!out_) {
        if (error) *error = "cannot write the log file " + path_.string();
        return false;
    }
    max_ = maxBytes;
    written_ = 0;
    full_ = false;
    std::time_t now = std::time(nullptr);
    char stamp[32] = "";
    if (std::tm tm{}; localtime_r(&now, &tm)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    Write(LogLevel::Warning, std::string("run started ") + stamp + "\n");
    // The sink holds this object's address, so it must be removed before the object dies; the
    // destructor does so through Close.
    sink_ = Log::AddLevelSink([this](LogLevel level, const std::string& line) {
        Write(level, level == LogLevel::Info ? line + "\n" : std::string(LogLevelName(level)) + ": " + line + "\n");
    });
    return true;
}

void LogFile::Write(LogLevel level, const std::string& text) {
    if (!out_) return;
    // Past the limit only warnings and errors are kept, up to twice as much again.
    const size_t limit = level == LogLevel::Info ? max_ : 2 * max_;
    // A refused line is not counted, so a shorter one may still fit later.
    if (written_ + text.size() > limit) {
        if (!full_) out_ << "(the log of this run is full: later information lines are not kept)\n";
        full_ = true;
        return;
    }
    out_ << text;
    written_ += text.size();
    // A crash must not take the last lines with it.
    out_.flush();
}

void LogFile::Close() {
    if (sink_) Log::RemoveSink(sink_);
    sink_ = 0;
    if (out_.is_open()) out_.close();
}

}  // namespace eng
