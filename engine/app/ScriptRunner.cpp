#include "engine/app/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/app/PlayerSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"

namespace eng {
namespace {
struct Registry {
    std::map<std::string, ScriptRunner::Command> commands;
    std::map<std::string, ScriptRunner::DumpHook> dumpHooks;
    std::map<std::string, ScriptRunner::ObjectDumpHook> objectHooks;
};
Registry& Reg() {
    static Registry r;
    return r;
}

const std::vector<std::string>& BuiltIns() {
    static const std::vector<std::string> names = {"scene", "seed",  "data", "wait",   "down", "move", "up",
                                                   "drag",  "click", "key",  "slider", "shot", "dump", "log"};
    return names;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

std::string WriteText(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out) return "cannot write " + file.string();
    return "";
}

std::string Count(const ScriptRunner::Args& a, size_t n, const char* usage) {
    if (a.size() != n) return std::string("expected ") + usage;
    return "";
}
}  // namespace

// Defined with the dump, which knows the drawing and UI components.
std::string ClickButton(ScriptRunner& runner, const std::string& path);
std::string DragSlider(ScriptRunner& runner, const std::string& path, float value);

bool ScriptRunner::RegisterCommand(const std::string& name, Command command) {
    if (name.empty() || std::find(BuiltIns().begin(), BuiltIns().end(), name) != BuiltIns().end()) return false;
    if (Reg().commands.count(name)) return false;
    Reg().commands[name] = std::move(command);
    return true;
}
void ScriptRunner::UnregisterCommand(const std::string& name) { Reg().commands.erase(name); }
bool ScriptRunner::HasCommand(const std::string& name) {
    return Reg().commands.count(name) || std::find(BuiltIns().begin(), BuiltIns().end(), name) != BuiltIns().end();
}
void ScriptRunner::RegisterDumpHook(const std::string& section, DumpHook hook) {
    Reg().dumpHooks[section] = std::move(hook);
}
void ScriptRunner::UnregisterDumpHook(const std::string& section) { Reg().dumpHooks.erase(section); }
void ScriptRunner::RegisterObjectDumpHook(const std::string& name, ObjectDumpHook hook) {
    Reg().objectHooks[name] = std::move(hook);
}
void ScriptRunner::UnregisterObjectDumpHook(const std::string& name) { Reg().objectHooks.erase(name); }

// Read by the dump.
const std::map<std::string, ScriptRunner::DumpHook>& ScriptDumpHooks() { return Reg().dumpHooks; }
const std::map<std::string, ScriptRunner::ObjectDumpHook>& ScriptObjectDumpHooks() { return Reg().objectHooks; }

ScriptRunner::ScriptRunner() = default;

bool ScriptRunner::ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ScriptRunner::ParseFloat(const std::string& s, float& out) {
    double v;
    if (!ParseDouble(s, v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool ScriptRunner::ParseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

double ScriptRunner::FrameTime() const {
    Backend* b = Engine::Instance().GetBackend();
    if (b && b->IsHeadless()) {
        double dt = b->FrameDelta();
        if (dt > 0) return dt;
    }
    return 1.0 / 60.0;
}

void ScriptRunner::Frames(int n) {
    double dt = FrameTime();
    for (int i = 0; i < n; ++i) Engine::Instance().Frame(dt);
}

void ScriptRunner::Wait(double seconds) {
    double dt = FrameTime();
    double target = Time::time() + seconds;
    // The last frame is shortened so the clock lands on the target.
    while (Time::time() < target - 1e-9) Engine::Instance().Frame(std::min(dt, target - Time::time()));
}

GameObject* ScriptRunner::FindObject(const std::string& path) {
    if (auto* s = World::ActiveScene())
        if (auto* g = s->Find(path)) return g;
    if (auto* s = World::PersistentScene())
        if (auto* g = s->Find(path)) return g;
    return nullptr;
}

std::string ScriptRunner::RunCommand(const std::string& name, const Args& a) {
    auto point = [&](size_t i, Vec2& out) -> std::string {
        float x, y;
        if (!ParseFloat(a[i], x) || !ParseFloat(a[i + 1], y)) return "bad coordinates '" + a[i] + " " + a[i + 1] + "'";
        out = {x, y};
        return "";
    };
    if (name == "scene") {
        if (a.size() != 1) return "expected: scene NAME";
        World::LoadScene(a[0]);
        Frames(1);
        if (!World::LastSceneError().empty()) return "scene " + a[0] + " not loaded: " + World::LastSceneError();
        if (World::ActiveScene()->name() != a[0]) return "scene " + a[0] + " not loaded";
        return "";
    }
    if (name == "seed") {
        long long n;
        if (a.size() != 1 || !ParseInt(a[0], n) || n < 0) return "expected: seed N (a whole number, 0 or more)";
        Random::Seed(static_cast<uint64_t>(n));
        return "";
    }
    if (name == "data") {
        if (rest_.empty()) return "expected: data DIR";
        std::filesystem::path dir = rest_;
        DataFolder::SetDataOverride(dir);
        DataFolder::SetConfigOverride(dir / "config");
        Settings::Reset();
        PlayerSettings::ApplyToBackend();
        return "";
    }
    if (name == "wait") {
        double s;
        if (a.size() != 1 || !ParseDouble(a[0], s) || s < 0) return "expected: wait SECONDS (0 or more)";
        Wait(s);
        return "";
    }
    if (name == "down" || name == "move") {
        if (auto e = Count(a, 2, name == "down" ? "down X Y" : "move X Y"); !e.empty()) return e;
        Vec2 p;
        if (auto e = point(0, p); !e.empty()) return e;
        if (name == "move" && !pointerDown_) return "move without down";
        pointer_ = WorldToCanvas(p);
        if (name == "down")
            Input::PointerDown(0, pointer_);
        else
            Input::PointerMove(0, pointer_);
        pointerDown_ = true;
        Frames(1);
        return "";
    }
    if (name == "up") {
        if (!a.empty()) return "expected: up";
        if (!pointerDown_) return "up without down";
        Input::PointerUp(0, pointer_);
        pointerDown_ = false;
        Frames(1);
        return "";
    }
    if (name == "drag") {
        if (a.size() < 4 || a.size() % 2 != 0) return "expected: drag X1 Y1 X2 Y2 ... (two points or more)";
        std::vector<Vec2> pts;
        for (size_t i = 0; i < a.size(); i += 2) {
            Vec2 p;
            if (auto e = point(i, p); !e.empty()) return e;
            pts.push_back(WorldToCanvas(p));
        }
        Input::PointerDown(0, pts[0]);
        Frames(kDragFrames);
        for (size_t i = 1; i < pts.size(); ++i) {
            Input::PointerMove(0, pts[i]);
            Frames(kDragFrames);
        }
        Input::PointerUp(0, pts.back());
        pointer_ = pts.back();
        pointerDown_ = false;
        Frames(1);
        return "";
    }
    if (name == "click") {
        if (rest_.empty()) return "expected: click PATH";
        return ClickButton(*this, rest_);
    }
    if (name == "key") {
        // "Alt+Return" holds Alt with the key.
        std::string k = a.size() == 1 ? a[0] : "";
        bool alt = k.rfind("Alt+", 0) == 0;
        if (alt) k = k.substr(4);
        auto key = Input::KeyFromName(k);
        if (!key)
            return "expected: key NAME (Escape, AC_BACK, F11, Return, Alt+Return, Left, Right, Up, Down, Tab, Space)";
        Input::KeyPress(*key, alt);
        Frames(1);
        return "";
    }
    if (name == "slider") {
        float v;
        if (a.size() < 2 || !ParseFloat(a.back(), v)) return "expected: slider PATH VALUE";
        std::string path = Trim(rest_.substr(0, rest_.size() - a.back().size()));
        return DragSlider(*this, path, v);
    }
    if (name == "shot") {
        if (rest_.empty()) return "expected: shot FILE.png";
        Backend* b = Engine::Instance().GetBackend();
        if (!b) return "no backend to render a screenshot";
        std::filesystem::path file = rest_;
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        std::string why;
        if (!b->SaveScreenshot(file, &why)) return "screenshot failed: " + why;
        return "";
    }
    if (name == "dump") {
        if (rest_.empty()) return "expected: dump FILE.json";
        return WriteText(rest_, Dump().dump(2) + "\n");
    }
    if (name == "log") {
        if (rest_.empty()) return "expected: log FILE";
        std::string text;
        for (auto& l : Log::Lines()) text += l + "\n";
        return WriteText(rest_, text);
    }
    auto it = Reg().commands.find(name);
    if (it == Reg().commands.end()) return "unknown command '" + name + "'";
    // A copy: the command may register or unregister others.
    Command c = it->second;
    return c(*this, a);
}

bool ScriptRunner::RunText(const std::string& text, const std::string& source) {
    error_.clear();
    std::istringstream in(text);
    std::string raw;
    line_ = 0;
    while (std::getline(in, raw)) {
        ++line_;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name;
        words >> name;
        Args args;
        for (std::string w; words >> w;) args.push_back(w);
        rest_ = Trim(line.substr(name.size()));
        std::string why;
        try {
            why = RunCommand(name, args);
        } catch (const std::exception& e) {
            why = std::string("failed: ") + e.what();
        }
        if (!why.empty()) {
            error_ = source + ":" + std::to_string(line_) + ": " + why + " (\"" + line + "\")";
            Log::Info("script stopped: " + error_);
            return false;
        }
    }
    return true;
}

bool ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error_ = file.string() + ": cannot read the script";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return RunText(ss.str(), file.string());
}

}  // namespace eng
