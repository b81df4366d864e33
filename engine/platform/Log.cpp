/*
 * Keeps recent log lines in memory, echoes them to stderr if asked, and hands each one to the
 * registered sinks. Everything goes through Write, which stores first, then echoes, then calls the
 * sinks, so a sink already finds its line in Lines. All of it shares one state, created on first
 * use.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
struct LogState {
    std::vector<std::string> lines;
    std::vector<LogLevel> levels;  // one per line
    std::map<int, Log::LevelSink> sinks;
    int nextId = 1;
    bool echo = false;
    LogLevel echoFrom = LogLevel::Info;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& line) {
    auto& s = State();
    // Bounded so a long session cannot grow without limit.
    if (s.lines.size() >= 20000) {
        // Both vectors drop the same oldest 10000 entries, so index i still means the same line in
        // each. The write that finds 20000 lines leaves 10001.
        s.lines.erase(s.lines.begin(), s.lines.begin() + 10000);
        s.levels.erase(s.levels.begin(), s.levels.begin() + 10000);
    }
    s.lines.push_back(line);
    s.levels.push_back(level);
    // Relies on the enum order Info, Warning, Error.
    if (s.echo && level >= s.echoFrom) {
        if (level == LogLevel::Info)
            std::fprintf(stderr, "%s\n", line.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", LogLevelName(level), line.c_str());
    }
    // A copy: a sink may add or remove sinks.
    auto sinks = s.sinks;
    // Sinks run in the order they were added, as ids rise. One removed during this loop still gets
    // the current line.
    for (auto& [id, sink] : sinks) sink(level, line);
}
void Log::Info(const std::string& line) { Write(LogLevel::Info, line); }
void Log::Warning(const std::string& line) { Write(LogLevel::Warning, line); }
void Log::Error(const std::string& line) { Write(LogLevel::Error, line); }

// This is the live vector: later writes and Clear change what the caller sees.
const std::vector<std::string>& Log::Lines() { return State().lines; }
bool Log::Contains(const std::string& fragment) {
    for (auto& l : State().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
std::vector<std::string> Log::LinesAt(LogLevel level) {
    auto& s = State();
    std::vector<std::string> out;
    for (size_t i = 0; i < s.lines.size(); ++i)
        if (s.levels[i] == level) out.push_back(s.lines[i]);
    return out;
}
// Sinks and echo settings stay as they are.
void Log::Clear() {
    State().lines.clear();
    State().levels.clear();
}
int Log::AddSink(Sink sink) {
    return AddLevelSink([sink = std::move(sink)](LogLevel, const std::string& line) { sink(line); });
}
int Log::AddLevelSink(LevelSink sink) {
    auto& s = State();
    // Ids start at 1 and are not reused, which leaves 0 free to mean no sink, as LogFile uses it.
    s.sinks[s.nextId] = std::move(sink);
    return s.nextId++;
}
void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetEchoLevel(LogLevel lowest) { State().echoFrom = lowest; }

}  // namespace eng
