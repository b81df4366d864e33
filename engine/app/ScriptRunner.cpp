/*
 * Runs automation scripts against the live engine in two phases: Read turns the text into
 * ParsedLine entries and checks them all, then the entries run in order until one fails. Both
 * phases look commands up in one process-wide table, filled from BuiltIns on first use and
 * extended through RegisterCommand. RunText drives the engine's frames itself until the script
 * ends, while Start and Step spread the same lines over a host's own loop. Errors travel as
 * strings, "" meaning good, and Fail gathers them into error_ with source and line number. Pointer
 * state, the rest of the current line and any pending wait live in the runner between commands.
 */
#include "engine/app/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/app/PlayerSettings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"

namespace eng {
namespace {
// Both maps are keyed by name, so registering a hook again under the same name replaces the
// earlier one.
struct Hooks {
    std::map<std::string, ScriptRunner::DumpHook> dump;
    std::map<std::string, ScriptRunner::ObjectDumpHook> object;
};
// A function-local static is built at the first call, so hooks can be registered from another
// unit's static initialisers, whatever order those run in.
Hooks& HookTable() {
    static Hooks h;
    return h;
}

// Carriage returns count as blanks here, which lets scripts with Windows line ends through
// although RunFile reads them in binary mode.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Returns "" or the reason, the same convention as a command's run, so commands can return its
// result directly. A failure to create the folder isn't reported on its own; it shows up when the
// file can't be opened.
std::string WriteText(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so the test below also catches a write that fails late, such as
    // on a full disk.
    out.close();
    if (!out) return "cannot write " + file.string();
    return "";
}

std::string Words(size_t n) { return n == 1 ? "1 word" : std::to_string(n) + " words"; }

// Pairs of numbers from word `from` on.
std::string CheckPoints(const ScriptRunner::Args& a, size_t from) {
    // An odd word at the end would be passed over silently, so callers check the count first:
    // "down" and "move" want exactly 2 words, "drag" an even number.
    for (size_t i = from; i + 1 < a.size(); i += 2) {
        float x, y;
        if (!ScriptRunner::ParseFloat(a[i], x) || !ScriptRunner::ParseFloat(a[i + 1], y) ||
            std::abs(x) > ScriptRunner::kMaxCoordinate || std::abs(y) > ScriptRunner::kMaxCoordinate)
            return "bad coordinates '" + a[i] + " " + a[i + 1] + "'";
    }
    return "";
}

// Meant for words CheckPoints has already accepted, so the parse results are ignored. The caller
// makes sure that word i + 1 exists.
Vec2 Point(const ScriptRunner::Args& a, size_t i) {
    float x = 0, y = 0;
    ScriptRunner::ParseFloat(a[i], x);
    ScriptRunner::ParseFloat(a[i + 1], y);
    return {x, y};
}

// One line of the script, read and checked.
}  // namespace

// `text` is the whole trimmed line, kept for error messages. `args` are its words after the name,
// split at blanks, while `rest` is that same part unsplit, so that paths and values keep their
// inner spaces.
struct ScriptRunner::ParsedLine {
    int number;
    std::string text, name, rest;
    ScriptRunner::Args args;
    ScriptRunner::Run run;
};

// Defined with the dump, which knows the drawing and UI components.
std::string ClickButton(ScriptRunner& runner, const std::string& path);
std::string DragSlider(ScriptRunner& runner, const std::string& path, float value);
std::string ExpectField(const std::string& path, const std::string& field, const std::string& value);

// `builtIn` remembers which names came from BuiltIns, so that UnregisterCommand can refuse to
// remove them.
struct ScriptRunner::Table {
    std::map<std::string, Command> commands;
    std::set<std::string> builtIn;
};

ScriptRunner::Table& ScriptRunner::Commands() {
    static Table table = [] {
        Table t;
        for (auto& c : BuiltIns()) {
            t.builtIn.insert(c.name);
            // The name goes into `builtIn` before this line because the move empties `c`. The map
            // key is still copied from c.name in time, as the move itself happens in the
            // assignment.
            t.commands[c.name] = std::move(c);
        }
        return t;
    }();
    return table;
}

// Each entry is name, usage, check, run. A run may rely on what its check has established, such as
// word counts and parsable numbers, because Read drops any line whose check fails.
std::vector<ScriptRunner::Command> ScriptRunner::BuiltIns() {
    auto path = Count(1, SIZE_MAX);  // the rest of the line, spaces and all
    auto points = [](const Args& a) { return CheckPoints(a, 0); };
    return {
        {"scene", "scene NAME", Count(1),
         [](ScriptRunner& r, const Args& a) -> std::string {
             World::LoadScene(a[0]);
             // Success is judged after one frame, both by the error text and by the active scene's
             // name, so a load that leaves another scene active is reported too.
             r.Frames(1);
             if (!World::LastSceneError().empty()) return "scene " + a[0] + " not loaded: " + World::LastSceneError();
             if (World::ActiveScene()->name() != a[0]) return "scene " + a[0] + " not loaded";
             return "";
         }},
        {"seed", "seed N (a whole number, 0 or more)",
         [](const Args& a) -> std::string {
             long long n;
             // The tests short-circuit: `n` is compared only once ParseInt has set it.
             if (a.size() != 1 || !ParseInt(a[0], n) || n < 0) return "not a whole number, 0 or more";
             return "";
         },
         [](ScriptRunner&, const Args& a) -> std::string {
             long long n = 0;
             ParseInt(a[0], n);
             Random::Seed(static_cast<uint64_t>(n));
             return "";
         }},
        {"data", "data DIR", path,
         [](ScriptRunner& r, const Args&) -> std::string {
             std::filesystem::path dir = r.Rest();
             // The one-copy guard goes with the saves: the new folder's lock
             // first, the old one's only once that is held.
             auto& lock = InstanceLock::Process();
             switch (lock.MoveTo(dir)) {
                 case InstanceLock::Result::Taken:
                     break;
                 // Leaving here, before the overrides below, keeps DataFolder on the old folder
                 // and the settings untouched.
                 case InstanceLock::Result::HeldElsewhere:
                     return "another copy of the game is running on the data folder " + dir.string() +
                            "; still using " + DataFolder::Data().string();
                 case InstanceLock::Result::Failed:
                     // As at the start: played without the guard, and the old folder is left.
                     Log::Warning("no single-copy guard: " + lock.Error());
                     lock.Release();
                     break;
             }
             // Both folder overrides are in place before the settings are reset, and the player's
             // settings are applied last, after that reset.
             DataFolder::SetDataOverride(dir);
             DataFolder::SetConfigOverride(dir / "config");
             Settings::Reset();
             PlayerSettings::ApplyToBackend();
             return "";
         }},
        {"wait", "wait SECONDS (0 to 600)",
         [](const Args& a) -> std::string {
             double s;
             if (a.size() != 1 || !ParseSeconds(a[0], s)) return "not a number of seconds from 0 to 600";
             return "";
         },
         [](ScriptRunner& r, const Args& a) -> std::string {
             double s = 0;
             ParseDouble(a[0], s);
             // A script run step by step waits across its host's frames.
             if (r.stepping_)
                 r.waitUntil_ = Time::time() + s;
             else
                 r.Wait(s);
             return "";
         }},
        {"down", "down X Y",
         [points](const Args& a) -> std::string { return a.size() != 2 ? "takes 2 words" : points(a); },
         [](ScriptRunner& r, const Args& a) -> std::string {
             // The canvas point is remembered because "up" takes no coordinates and releases
             // wherever the last "down" or "move" left the pointer.
             r.pointer_ = WorldToCanvas(Point(a, 0));
             Input::PointerDown(0, r.pointer_);
             r.pointerDown_ = true;
             r.Frames(1);
             return "";
         }},
        {"move", "move X Y",
         [points](const Args& a) -> std::string { return a.size() != 2 ? "takes 2 words" : points(a); },
         [](ScriptRunner& r, const Args& a) -> std::string {
             // Whether the pointer is down depends on the lines run before, which a check of words
             // can't see, so it is tested at run time.
             if (!r.pointerDown_) return "move without down";
             r.pointer_ = WorldToCanvas(Point(a, 0));
             Input::PointerMove(0, r.pointer_);
             r.Frames(1);
             return "";
         }},
        {"up", "up", Count(0),
         [](ScriptRunner& r, const Args&) -> std::string {
             if (!r.pointerDown_) return "up without down";
             Input::PointerUp(0, r.pointer_);
             r.pointerDown_ = false;
             r.Frames(1);
             return "";
         }},
        {"drag", "drag X1 Y1 X2 Y2 ... (two points or more)",
         [points](const Args& a) -> std::string {
             if (a.size() < 4 || a.size() % 2 != 0) return "an even number of words, 4 or more";
             return points(a);
         },
         [](ScriptRunner& r, const Args& a) -> std::string {
             std::vector<Vec2> pts;
             // All points are converted before the press, so a camera that moves during the drag
             // doesn't shift the later ones.
             for (size_t i = 0; i < a.size(); i += 2) pts.push_back(WorldToCanvas(Point(a, i)));
             Input::PointerDown(0, pts[0]);
             // The pointer rests kDragFrames (3) frames on each point, so "drag 0 0 2 0" takes 3 +
             // 3 frames and 1 more after the release, 7 in all.
             r.Frames(kDragFrames);
             for (size_t i = 1; i < pts.size(); ++i) {
                 Input::PointerMove(0, pts[i]);
                 r.Frames(kDragFrames);
             }
             Input::PointerUp(0, pts.back());
             // A drag leaves the same state as a finished "down" and "up": a following "move" or
             // "up" fails until there is a new "down".
             r.pointer_ = pts.back();
             r.pointerDown_ = false;
             r.Frames(1);
             return "";
         }},
        {"click", "click PATH", path, [](ScriptRunner& r, const Args&) { return ClickButton(r, r.Rest()); }},
        // A key press through the input, as the window sends it; "Alt+Return" holds Alt.
        {"key", "key NAME (Escape, AC_BACK, F11, Return, Alt+Return, Left, Right, Up, Down, Tab, Space)",
         [](const Args& a) -> std::string {
             if (a.size() != 1) return "takes 1 word";
             // "Alt+" is 4 characters, so "Alt+Return" is looked up as "Return". The error message
             // still shows the word as written.
             std::string k = a[0].rfind("Alt+", 0) == 0 ? a[0].substr(4) : a[0];
             return Input::KeyFromName(k) ? "" : "no key '" + a[0] + "'";
         },
         [](ScriptRunner& r, const Args& a) -> std::string {
             bool alt = a[0].rfind("Alt+", 0) == 0;
             // The check has already found this key name, so the result is dereferenced without a
             // test.
             Input::KeyPress(*Input::KeyFromName(alt ? a[0].substr(4) : a[0]), alt);
             r.Frames(1);
             return "";
         }},
        // A finger drags the slider's handle to the value.
        {"slider", "slider PATH VALUE",
         [](const Args& a) -> std::string {
             float v;
             if (a.size() < 2) return "takes 2 words or more";
             return ParseFloat(a.back(), v) && std::abs(v) <= kMaxCoordinate ? ""
                                                                             : "'" + a.back() + "' is not a number";
         },
         [](ScriptRunner& r, const Args& a) -> std::string {
             float v = 0;
             ParseFloat(a.back(), v);
             std::string rest = r.Rest();
             // The value is the last word and all before it is the path, which may hold spaces.
             // From "Menu/Music Volume 0.5" the last 3 characters are cut, then the loop drops the
             // blank left at the end, giving "Menu/Music Volume".
             std::string path = rest.substr(0, rest.size() - a.back().size());
             while (!path.empty() && (path.back() == ' ' || path.back() == '\t')) path.pop_back();
             return DragSlider(r, path, v);
         }},
        {"shot", "shot FILE.png", path,
         [](ScriptRunner& r, const Args&) -> std::string {
             Backend* b = Engine::Instance().GetBackend();
             if (!b) return "no backend to render a screenshot";
             std::filesystem::path file = r.Rest();
             std::error_code ec;
             if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
             std::string why;
             if (!b->SaveScreenshot(file, &why)) return "screenshot failed: " + why;
             return "";
         }},
        {"dump", "dump FILE.json", path,
         [](ScriptRunner& r, const Args&) { return WriteText(r.Rest(), Dump().dump(2) + "\n"); }},
        // A check inside the script: the field of the object's dump entry
        // (its own, else its first component's that has it), or of the
        // game's dump section of that name.
        {"expect", "expect PATH FIELD VALUE",
         [](const Args& a) -> std::string { return a.size() < 3 ? "takes 3 words or more" : ""; },
         [](ScriptRunner& r, const Args& a) -> std::string {
             // The value is the rest of the line after the path and the field.
             const std::string& rest = r.Rest();
             // Skips two words to find where the value starts. For "A/B text Hello World", `at`
             // stops at 3 after the path, at 8 after the field, and lands on 9, so the value is
             // "Hello World" with its inner blank. Path and field are single words here, unlike
             // the path of "click".
             size_t at = 0;
             for (int word = 0; word < 2; ++word) {
                 at = rest.find_first_not_of(" \t", at);
                 at = rest.find_first_of(" \t", at);
             }
             at = rest.find_first_not_of(" \t", at);
             return ExpectField(a[0], a[1], rest.substr(at));
         }},
        {"log", "log FILE", path,
         [](ScriptRunner& r, const Args&) {
             std::string text;
             for (auto& l : Log::Lines()) text += l + "\n";
             return WriteText(r.Rest(), text);
         }},
    };
}

// A taken name is refused rather than replaced, so a game can't override a built-in. To change its
// own command, it unregisters the name first.
bool ScriptRunner::RegisterCommand(Command command) {
    auto& t = Commands();
    if (command.name.empty() || !command.run || t.commands.count(command.name)) return false;
    // Copied before the move, which would otherwise leave the key to be read from a command
    // already moved from.
    std::string name = command.name;
    t.commands[name] = std::move(command);
    return true;
}
// Unknown names are ignored, as erasing a missing key does nothing. Scripts already read keep
// their own copy of the run function and aren't affected.
void ScriptRunner::UnregisterCommand(const std::string& name) {
    auto& t = Commands();
    if (!t.builtIn.count(name)) t.commands.erase(name);
}
bool ScriptRunner::HasCommand(const std::string& name) { return Commands().commands.count(name) > 0; }
std::vector<std::string> ScriptRunner::CommandNames() {
    std::vector<std::string> names;
    for (auto& [name, c] : Commands().commands) names.push_back(name);
    return names;
}
ScriptRunner::Check ScriptRunner::Count(size_t n) { return Count(n, n); }
// The bounds are captured by value, so the returned check can outlive this call. Count(1)
// complains with "takes 1 word", Count(1, 3) with "takes 1 to 3 words" and Count(1, SIZE_MAX) with
// "takes 1 word or more".
ScriptRunner::Check ScriptRunner::Count(size_t min, size_t max) {
    return [min, max](const Args& a) -> std::string {
        if (a.size() >= min && a.size() <= max) return "";
        if (min == max) return min == 0 ? "takes no words" : "takes " + Words(min);
        if (max == SIZE_MAX) return "takes " + Words(min) + " or more";
        return "takes " + std::to_string(min) + " to " + Words(max);
    };
}

void ScriptRunner::RegisterDumpHook(const std::string& section, DumpHook hook) {
    HookTable().dump[section] = std::move(hook);
}
void ScriptRunner::UnregisterDumpHook(const std::string& section) { HookTable().dump.erase(section); }
void ScriptRunner::RegisterObjectDumpHook(const std::string& name, ObjectDumpHook hook) {
    HookTable().object[name] = std::move(hook);
}
void ScriptRunner::UnregisterObjectDumpHook(const std::string& name) { HookTable().object.erase(name); }

// Read by the dump.
const std::map<std::string, ScriptRunner::DumpHook>& ScriptDumpHooks() { return HookTable().dump; }
const std::map<std::string, ScriptRunner::ObjectDumpHook>& ScriptObjectDumpHooks() { return HookTable().object; }

ScriptRunner::ScriptRunner() = default;

// The whole word must be a number: "1.5x" fails because strtod stops before the x, "1e999" because
// it overflows and sets errno, "inf" and "nan" because they aren't finite. `out` changes only on
// success.
bool ScriptRunner::ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but doesn't clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Both ends count as valid: 0 and kMaxSeconds (600) pass, -1 and 600.5 don't.
bool ScriptRunner::ParseSeconds(const std::string& s, double& out) {
    double v;
    if (!ParseDouble(s, v) || v < 0 || v > kMaxSeconds) return false;
    out = v;
    return true;
}

bool ScriptRunner::ParseFloat(const std::string& s, float& out) {
    double v;
    if (!ParseDouble(s, v)) return false;
    out = static_cast<float>(v);
    return true;
}

// Base 10 is fixed, so "010" is ten and "0x10" is refused, since parsing stops at the x. Values
// outside the range of long long set errno and are refused too.
bool ScriptRunner::ParseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

// A headless backend sets the step only when its delta is above zero. A windowed backend gets 1/60
// s as well, so the step there doesn't depend on the real frame rate.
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

// With steps of 1/60 s, a wait of 0.04 s runs two full frames and a third of about 0.0067 s. The
// 1e-9 tolerance keeps rounding in the clock from adding one more, nearly empty frame.
void ScriptRunner::Wait(double seconds) {
    double dt = FrameTime();
    double target = Time::time() + seconds;
    // The last frame is shortened so the clock lands on the target.
    while (Time::time() < target - 1e-9) Engine::Instance().Frame(std::min(dt, target - Time::time()));
}

// When both scenes hold the same path, the active scene's object hides the persistent one. Null
// when neither has it.
GameObject* ScriptRunner::FindObject(const std::string& path) {
    if (auto* s = World::ActiveScene())
        if (auto* g = s->Find(path)) return g;
    if (auto* s = World::PersistentScene())
        if (auto* g = s->Find(path)) return g;
    return nullptr;
}

// Serves both phases. Lines over the limit are still counted in bad_, which Read needs for its
// closing summary. A listed error reads like `script:3: why ("the line")`, with the line cut after
// 80 characters.
void ScriptRunner::Fail(int number, const std::string& why, const std::string& line) {
    if (++bad_ > kMaxListedErrors) return;
    if (!error_.empty()) error_ += "\n";
    const std::string shown = line.size() > 80 ? line.substr(0, 80) + "..." : line;
    std::string e = source_ + ":" + std::to_string(number) + ": " + why + " (\"" + shown + "\")";
    Log::Error("script stopped: " + e);
    error_ += e;
}

// Clears the previous script's error and counters, then fills `lines` with the good lines. It goes
// on past bad ones so that one pass reports several, and returns true only if there were none; a
// caller must not run `lines` otherwise.
bool ScriptRunner::Read(const std::string& text, const std::string& source, std::vector<ParsedLine>& lines) {
    error_.clear();
    line_ = 0;
    // A few bad lines are named, the rest only counted: a long script of
    // garbage gives a short message.
    bad_ = 0;
    bool knownListed = false;
    source_ = source;
    // Every line is read and checked before the first one runs. A byte-order
    // mark at the start is the editor's, not the script's.
    std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blanks and comments are skipped, so the numbers match what an editor
        // shows.
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ParsedLine l{number, line, "", "", {}, nullptr};
        std::istringstream words(line);
        words >> l.name;
        for (std::string w; words >> w;) l.args.push_back(w);
        l.rest = Trim(line.substr(l.name.size()));
        auto& table = Commands().commands;
        auto it = table.find(l.name);
        if (it == table.end()) {
            std::string why = "unknown command '" + (l.name.size() > 40 ? l.name.substr(0, 40) + "..." : l.name) + "'";
            // The list of known commands is long, so it is added to one message only, and not to
            // one Fail would leave out.
            if (!knownListed && bad_ < kMaxListedErrors) {
                knownListed = true;
                std::string known;
                for (auto& [name, c] : table) known += (known.empty() ? "" : ", ") + name;
                why += "; known: " + known;
            }
            Fail(number, why, line);
            continue;
        }
        std::string why;
        try {
            // An empty check accepts any words. A check that throws marks its line bad, like one
            // that returns a reason, and the reading goes on.
            if (it->second.check) why = it->second.check(l.args);
        } catch (const std::exception& e) {
            why = std::string("failed: ") + e.what();
        }
        if (!why.empty()) {
            Fail(number, "expected: " + it->second.usage + " (" + why + ")", line);
            continue;
        }
        // A copy: a command may register or unregister others while the script runs.
        l.run = it->second.run;
        lines.push_back(std::move(l));
    }
    // With bad_ at 3 above the limit, the summary says "3 more bad line(s) not listed".
    if (bad_ > kMaxListedErrors) {
        const std::string more = std::to_string(bad_ - kMaxListedErrors) + " more bad line(s) not listed";
        Log::Error("script stopped: " + source + ": " + more);
        error_ += "\n" + source + ": " + more;
    }
    return error_.empty();
}

// line_ and rest_ are set before the run because commands read them through Line() and Rest(). An
// exception derived from std::exception becomes an ordinary failure, so it stops the script with
// its line named.
bool ScriptRunner::RunLine(const ParsedLine& l) {
    line_ = l.number;
    rest_ = l.rest;
    std::string why;
    try {
        why = l.run(*this, l.args);
    } catch (const std::exception& e) {
        why = std::string("failed: ") + e.what();
    }
    if (!why.empty()) {
        Fail(l.number, why, l.text);
        return false;
    }
    return true;
}

// Blocks until the script is done: each command plays its own frames before the next line starts.
// The first failing line ends the run, and what earlier lines did stays done.
bool ScriptRunner::RunText(const std::string& text, const std::string& source) {
    std::vector<ParsedLine> lines;
    if (!Read(text, source, lines)) return false;
    if (checkOnly_) return true;
    for (auto& l : lines)
        if (!RunLine(l)) return false;
    return true;
}

// Reads and checks the script but runs none of it; Step does that. After a bad script steps_ is
// empty again, so a Step called anyway just returns false.
bool ScriptRunner::Start(const std::string& text, const std::string& source) {
    steps_ = std::make_shared<std::vector<ParsedLine>>();
    next_ = 0;
    // -1 means that no wait is pending. Real targets are 0 or more, which is what Step tests for.
    waitUntil_ = -1;
    stepping_ = true;
    if (!Read(text, source, *steps_)) {
        steps_.reset();
        stepping_ = false;
        return false;
    }
    return true;
}

// Call repeatedly until it returns false, which means either the end or a failed line; Error() is
// empty only in the first case. A script whose last line plays a frame returns true for it and
// false on the next call.
bool ScriptRunner::Step() {
    if (!steps_) return false;
    // Lines run until one has run a frame of the game; a wait started runs its first frame here.
    long long frame = Time::frameCount();
    // Commands that play no frame, such as "seed", run on within the same call. "click" or "drag"
    // may play several frames before the loop sees the count change.
    while (Time::frameCount() == frame) {
        if (waitUntil_ >= 0) {
            if (Time::time() < waitUntil_ - 1e-9) {
                // The last frame is shortened so the clock lands on the target, as in Wait.
                Engine::Instance().Frame(std::min(FrameTime(), waitUntil_ - Time::time()));
                return true;
            }
            // The wait is over, or was 0 seconds long, so the next line runs in this same call
            // without costing a frame.
            waitUntil_ = -1;
        }
        // next_ moves on before the line runs. The end and a failure both drop the steps and leave
        // stepping mode, so a later RunText waits in the blocking way again.
        if (next_ >= steps_->size() || !RunLine((*steps_)[next_++])) {
            steps_.reset();
            stepping_ = false;
            return false;
        }
    }
    return true;
}

// Goes through RunText with checkOnly_ set, so a check and a real run can't disagree on what a
// good script is. The flag is cleared afterwards, leaving the runner ready for a real run.
bool ScriptRunner::CheckText(const std::string& text, const std::string& source) {
    checkOnly_ = true;
    bool ok = RunText(text, source);
    checkOnly_ = false;
    return ok;
}

bool ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // There is no line to name yet, so the error is set directly instead of through Fail, and
        // replaces that of any earlier script.
        error_ = file.string() + ": cannot read the script";
        Log::Error("script stopped: " + error_);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return RunText(ss.str(), file.string());
}

}  // namespace eng
