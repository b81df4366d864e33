#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// The engine log. Lines are kept so tests and the automation script can read
// what the game reported; sinks receive each line as it is written.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    static void Info(const std::string& line);
    static const std::vector<std::string>& Lines();
    static bool Contains(const std::string& fragment);
    static void Clear();
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Echo to stderr (on for the game, off in tests).
    static void SetEcho(bool echo);
};

}  // namespace eng
