#include "engine/platform/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
struct LogState {
    std::vector<std::string> lines;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = false;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Info(const std::string& line) {
    auto& s = State();
    // Bounded so a long session cannot grow without limit.
    if (s.lines.size() >= 20000) s.lines.erase(s.lines.begin(), s.lines.begin() + 10000);
    s.lines.push_back(line);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    for (auto& [id, sink] : s.sinks) sink(line);
}
const std::vector<std::string>& Log::Lines() { return State().lines; }
bool Log::Contains(const std::string& fragment) {
    for (auto& l : State().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
void Log::Clear() { State().lines.clear(); }
int Log::AddSink(Sink sink) {
    auto& s = State();
    s.sinks[s.nextId] = std::move(sink);
    return s.nextId++;
}
void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace eng
