#include "engine/platform/Settings.h"

#include <cctype>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
struct SettingsState {
    bool loaded = false;
    bool writable = true;
    std::function<void()> onWriteFailed;
    Settings::FileState file = Settings::FileState::Missing;
    nlohmann::json values = nlohmann::json::object();
};
SettingsState& State() {
    static SettingsState s;
    return s;
}
// Temporaries left by a crash in the settings folder (the settings file's,
// a damaged copy's) are never finished: they go, as the save folder's do.
void RemoveStaleTemporaries(FileSystem& fs) {
    std::vector<std::string> names;
    const auto folder = Settings::FilePath().parent_path();
    if (!fs.List(folder, names).Ok()) return;
    const std::string prefix = Settings::FilePath().filename().string();
    for (auto& n : names)
        if (n.rfind(prefix, 0) == 0 && n.ends_with(".tmp")) fs.Remove(folder / n);
}
// Every "name": "text" pair still whole in a damaged file (the last one of a
// name wins, as in an object), but the save key: the save layer takes that
// back itself, checking its form.
nlohmann::json SalvageTexts(const std::string& text) {
    nlohmann::json out = nlohmann::json::object();
    ForEachStringMember(text, [&](const std::string& name, const std::string& value) {
        if (name != "saveKey") out[name] = value;
    });
    return out;
}

void EnsureLoaded() {
    if (!State().loaded) Settings::Reload();
}
}  // namespace

std::optional<std::string> StringToken(const std::string& text, size_t& i) {
    size_t j = i + 1;
    while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
    if (j >= text.size()) {
        i = text.size();
        return std::nullopt;
    }
    std::string token = text.substr(i, j - i + 1);
    i = j + 1;
    try {
        return nlohmann::json::parse(token).get<std::string>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ForEachStringMember(const std::string& text,
                         const std::function<void(const std::string& name, const std::string& value)>& each,
                         const std::string* only) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        auto name = StringToken(text, i);
        if (!name || (only && *name != *only)) continue;
        size_t k = i;
        while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        if (k >= text.size() || text[k] != ':') continue;
        ++k;
        while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        if (k >= text.size() || text[k] != '"') continue;
        auto value = StringToken(text, k);
        i = k;
        if (value) each(*name, *value);
    }
}

// Follows the folder override on each call, while values already loaded stay as they are. After
// changing the override, call Reset() or Reload() to pick up the other file.
std::filesystem::path Settings::FilePath() { return DataFolder::Config() / "settings.json"; }

void Settings::Reload() {
    auto& s = State();
    s.loaded = true;
    s.values = nlohmann::json::object();
    s.file = FileState::Missing;
    FileSystem& fs = FileSystem::Current();
    // A copy that must leave the files alone leaves the running one's temporaries too.
    if (s.writable) RemoveStaleTemporaries(fs);
    std::string text;
    FsResult r;
    // A read error may pass (a busy disk, too many open files): try again briefly.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        r = fs.Read(FilePath(), text);
        if (r.Ok() || r.Missing()) break;
    }
    if (r.Missing()) return;
    if (!r.Ok()) {
        // Never replaced while it cannot be read: it may hold the only save key.
        s.file = FileState::Unreadable;
        Log::Warning("settings file " + FilePath().string() + " cannot be read (" + r.Message() +
                     "); it is left as it is and not written this run");
        return;
    }
    std::string reason;
    try {
        auto j = nlohmann::json::parse(text);
        if (j.is_object())
            s.values = std::move(j);
        else
            reason = "not a JSON object";
    } catch (const nlohmann::json::parse_error& e) {
        // Never the parser's own text: it quotes the file, which holds secrets.
        reason = "not valid JSON at byte " + std::to_string(e.byte);
    } catch (const nlohmann::json::exception&) {
        // A number too large for a double is refused as out of range, not as
        // a parse error.
        reason = "not valid JSON (a number out of range)";
    }
    if (reason.empty()) {
        s.file = FileState::Read;
        return;
    }
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    auto aside = FilePath();
    aside += ".damaged-" + std::to_string(stamp);
    // A copy, not the file moved: it holds the key, so it is the user's only
    // whatever mode the damaged file had, and it is whole or not there at all.
    auto tmp = aside;
    tmp += ".tmp";
    FsResult moved = WriteFresh(fs, tmp, text, true);
    if (moved.Ok()) moved = fs.Rename(tmp, aside);
    if (moved.Ok()) moved = fs.Remove(FilePath());
    if (!moved.Ok()) {
        fs.Remove(tmp);
        s.file = FileState::Unreadable;
        Log::Warning("settings file " + FilePath().string() + " is " + reason + " and cannot be kept aside (" +
                     moved.Message() + "); it is left as it is and not written this run");
        return;
    }
    fs.SyncFolder(FilePath().parent_path());
    s.file = FileState::Damaged;
    s.values = SalvageTexts(text);
    Log::Warning("settings file " + FilePath().string() + " is " + reason + "; kept aside as " +
                 aside.filename().string());
}

Settings::FileState Settings::File() {
    EnsureLoaded();
    return State().file;
}

bool Settings::Has(const std::string& key) {
    EnsureLoaded();
    return State().values.contains(key);
}

std::optional<std::string> Settings::GetString(const std::string& key) {
    EnsureLoaded();
    auto& v = State().values;
    auto it = v.find(key);
    if (it == v.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
double Settings::GetNumber(const std::string& key, double fallback) {
    EnsureLoaded();
    auto& v = State().values;
    auto it = v.find(key);
    if (it == v.end() || !it->is_number()) return fallback;
    return it->get<double>();
}
bool Settings::GetBool(const std::string& key, bool fallback) {
    EnsureLoaded();
    auto& v = State().values;
    auto it = v.find(key);
    if (it == v.end() || !it->is_boolean()) return fallback;
    return it->get<bool>();
}
void Settings::Set(const std::string& key, const nlohmann::json& value) {
    EnsureLoaded();
    State().values[key] = value;
}
bool Settings::Save() {
    EnsureLoaded();
    if (!State().writable) return false;
    if (State().file == FileState::Unreadable) {
        Log::Error("settings not saved: " + FilePath().string() + " could not be read and is left as it is");
        return false;
    }
    std::string err;
    if (!WriteFileAtomic(FilePath(), State().values.dump(2) + "\n", true, &err)) {
        Log::Error("settings not saved: " + err);
        if (State().onWriteFailed) State().onWriteFailed();
        return false;
    }
    return true;
}
void Settings::SetWritable(bool on) { State().writable = on; }
void Settings::OnWriteFailed(std::function<void()> handler) { State().onWriteFailed = std::move(handler); }
void Settings::Reset() {
    State().loaded = false;
    State().file = FileState::Missing;
    State().values = nlohmann::json::object();
}

}  // namespace eng
