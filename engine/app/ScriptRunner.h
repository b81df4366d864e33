#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// The automation script: one command a line, run against the live engine.
//   scene NAME | seed N | data DIR | wait SECONDS
//   down X Y | move X Y | up | drag X1 Y1 X2 Y2 ...   (first touch, world units)
//   click PATH | key NAME | slider PATH VALUE | shot FILE.png | dump FILE.json | log FILE
// Blank lines and lines starting with # are skipped. The whole script is read
// first: every line's command and words are checked before the first line
// runs, so a typo on line 40 is found before anything happened. A line that
// fails while running stops the script too. Error() names the line.
//
// Every command, built in or added by the game, is one entry of one table.
// Adding one (the game does this once at start):
//
//   ScriptRunner::RegisterCommand({"until-step", "until-step NAME SECONDS",
//       [](const ScriptRunner::Args& a) -> std::string {      // words only; runs before the script
//           if (a.size() != 2) return "two words";
//           return "";                                        // "" means good
//       },
//       [](ScriptRunner& runner, const ScriptRunner::Args& a) -> std::string {
//           ...                                               // the live engine; "" means it worked
//       }});
//
// The check sees the words alone (counts, numbers, names); what depends on
// the running game (a button that exists, a stage that loads) is the run's
// to report. ScriptRunner::Count(n) / Count(min, max) make the usual checks.
class ScriptRunner {
public:
    using Args = std::vector<std::string>;
    // A line's words before the script runs: "" when they are good, else why not.
    using Check = std::function<std::string(const Args& args)>;
    // A checked line against the live engine: "" when it worked, else what went wrong.
    using Run = std::function<std::string(ScriptRunner& runner, const Args& args)>;
    struct Command {
        std::string name;
        std::string usage;  // the form shown when the words are wrong: "wait SECONDS (0 or more)"
        Check check;        // empty: any words
        Run run;
    };
    // A top-level section added to every dump.
    using DumpHook = std::function<nlohmann::json()>;
    // Adds members to one object's entry in the dump.
    using ObjectDumpHook = std::function<void(const GameObject& obj, nlohmann::json& entry)>;

    // False when the name is empty or taken (the built-in commands included),
    // or the command has nothing to run.
    static bool RegisterCommand(Command command);
    // Built-in commands stay.
    static void UnregisterCommand(const std::string& name);
    static bool HasCommand(const std::string& name);
    // Every command's name, sorted.
    static std::vector<std::string> CommandNames();
    // Checks for exactly `n` words, or `min` to `max` words.
    static Check Count(size_t n);
    static Check Count(size_t min, size_t max);
    static void RegisterDumpHook(const std::string& section, DumpHook hook);
    static void UnregisterDumpHook(const std::string& section);
    static void RegisterObjectDumpHook(const std::string& name, ObjectDumpHook hook);
    static void UnregisterObjectDumpHook(const std::string& name);

    ScriptRunner();
    bool RunFile(const std::filesystem::path& file);
    // `source` names the script in messages.
    bool RunText(const std::string& text, const std::string& source = "script");
    // Reads and checks every line as RunText does first, and runs nothing.
    bool CheckText(const std::string& text, const std::string& source = "script");
    const std::string& Error() const { return error_; }

    // ---- For commands ----
    // Runs `n` frames of the frame time.
    void Frames(int n);
    // Runs frames until exactly `seconds` more have passed on the clock.
    void Wait(double seconds);
    // The headless backend's frame time, or 1/60 s without a backend.
    double FrameTime() const;
    // World point to the reference canvas (1080 x 1920) through the main camera.
    static Vec2 WorldToCanvas(Vec2 world);
    // Centre of a UI element (or a world object) on the reference canvas.
    static Vec2 ScreenCentre(const GameObject& g);
    // The object at "a/b/c" in the active scene, else in the persistent one.
    static GameObject* FindObject(const std::string& path);
    // The scene tree and every dump hook's section.
    static nlohmann::json Dump();
    static bool ParseFloat(const std::string& s, float& out);
    static bool ParseDouble(const std::string& s, double& out);
    static bool ParseInt(const std::string& s, long long& out);
    // Number of the line being run (1-based).
    int Line() const { return line_; }
    // Text after the command name, trimmed (paths may hold spaces).
    const std::string& Rest() const { return rest_; }

    // Frames the pointer rests on each point of a drag.
    static constexpr int kDragFrames = 3;
    // The longest a line may wait, in seconds of game time, and the farthest
    // a point may lie from the origin: a script always comes to an end.
    static constexpr double kMaxSeconds = 600;
    static constexpr double kMaxCoordinate = 100000;
    // Seconds of a wait as a script gives them: a number from 0 to kMaxSeconds.
    static bool ParseSeconds(const std::string& s, double& out);

private:
    struct Table;
    static Table& Commands();
    static std::vector<Command> BuiltIns();
    std::string error_;
    bool checkOnly_ = false;
    int line_ = 0;
    std::string rest_;
    Vec2 pointer_;
    bool pointerDown_ = false;
};

}  // namespace eng
