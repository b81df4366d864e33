#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// The engine log. Lines are kept so tests and the automation script can read
// what the game reported; sinks receive each line as it is written.
// Info is what happened; Warning a fault the program worked around (a damaged
// file kept aside, no sound device); Error a real failure (content that does
// not load, a routine that threw, a file that cannot be written).
class Log {
public:
    using Sink = std::function<void(const std::string&)>;
    using LevelSink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
    static void Write(LogLevel level, const std::string& line);
    // The text of the lines, as written (the level is not part of it).
    static const std::vector<std::string>& Lines();
    static bool Contains(const std::string& fragment);
    // Lines written at `level` since the last Clear.
    static std::vector<std::string> LinesAt(LogLevel level);
    static void Clear();
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static int AddLevelSink(LevelSink sink);
    static void RemoveSink(int id);
    // Echo to stderr (on for the game, off in tests); warnings and errors say so.
    static void SetEcho(bool echo);
    // The lowest level echoed (information by default): once the game keeps
    // its log in a file, stderr carries only warnings and errors.
    static void SetEchoLevel(LogLevel lowest);
};

const char* LogLevelName(LogLevel level);

}  // namespace eng
