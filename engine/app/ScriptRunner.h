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
//   click PATH | shot FILE.png | dump FILE.json | log FILE
// Blank lines and lines starting with # are skipped. The first failing line
// stops the script; Error() names its number and text.
class ScriptRunner {
public:
    using Args = std::vector<std::string>;
    // A command returns "" when it worked, otherwise what went wrong.
    using Command = std::function<std::string(ScriptRunner& runner, const Args& args)>;
    // A top-level section added to every dump.
    using DumpHook = std::function<nlohmann::json()>;
    // Adds members to one object's entry in the dump.
    using ObjectDumpHook = std::function<void(const GameObject& obj, nlohmann::json& entry)>;

    // False when the name is taken (the built-in commands included).
    static bool RegisterCommand(const std::string& name, Command command);
    static void UnregisterCommand(const std::string& name);
    static bool HasCommand(const std::string& name);
    static void RegisterDumpHook(const std::string& section, DumpHook hook);
    static void UnregisterDumpHook(const std::string& section);
    static void RegisterObjectDumpHook(const std::string& name, ObjectDumpHook hook);
    static void UnregisterObjectDumpHook(const std::string& name);

    ScriptRunner();
    bool RunFile(const std::filesystem::path& file);
    // `source` names the script in messages.
    bool RunText(const std::string& text, const std::string& source = "script");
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

private:
    std::string RunCommand(const std::string& name, const Args& args);
    std::string error_;
    int line_ = 0;
    std::string rest_;
    Vec2 pointer_;
    bool pointerDown_ = false;
};

}  // namespace eng
