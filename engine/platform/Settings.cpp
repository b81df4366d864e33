#include "engine/platform/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {
struct SettingsState {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
};
SettingsState& State() {
    static SettingsState s;
    return s;
}
void EnsureLoaded() {
    if (!State().loaded) Settings::Reload();
}
}  // namespace

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content, bool privateToUser,
                     std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + std::strerror(errno);
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string tmp = path.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, privateToUser ? 0600 : 0644);
    if (fd < 0) return fail("cannot create " + tmp);
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = saved;
            return fail("cannot write " + tmp);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot flush " + tmp);
    }
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot close " + tmp);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot replace " + path.string());
    }
    int dfd = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::filesystem::path Settings::FilePath() { return DataFolder::Config() / "settings.json"; }

void Settings::Reload() {
    auto& s = State();
    s.loaded = true;
    s.values = nlohmann::json::object();
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string reason;
    try {
        auto j = nlohmann::json::parse(ss.str());
        if (j.is_object())
            s.values = std::move(j);
        else
            reason = "not a JSON object";
    } catch (const nlohmann::json::parse_error& e) {
        // Never the parser's own text: it quotes the file, which holds secrets.
        reason = "not valid JSON at byte " + std::to_string(e.byte);
    }
    if (!reason.empty()) {
        auto stamp =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        auto aside = FilePath();
        aside += ".damaged-" + std::to_string(stamp);
        std::error_code ec;
        std::filesystem::rename(FilePath(), aside, ec);
        Log::Warning("settings file " + FilePath().string() + " is " + reason + "; kept aside as " +
                     aside.filename().string());
    }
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
    std::string err;
    if (!WriteFileAtomic(FilePath(), State().values.dump(2) + "\n", true, &err)) {
        Log::Error("settings not saved: " + err);
        return false;
    }
    return true;
}
void Settings::Reset() {
    State().loaded = false;
    State().values = nlohmann::json::object();
}

}  // namespace eng
