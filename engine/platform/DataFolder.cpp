/*
 * Chooses the per-user folders for data and settings and makes scratch folders. An override, kept
 * in a function-local static, wins while it is not empty; otherwise the environment is read anew
 * on each call. Data and Config only compute a path and create nothing.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <string>

namespace eng {
namespace {
std::filesystem::path& DataOverride() {
    static std::filesystem::path p;
    return p;
}
std::filesystem::path& ConfigOverride() {
    static std::filesystem::path p;
    return p;
}
std::filesystem::path Xdg(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    // An empty variable counts as unset. With it unset and HOME=/home/u, the data folder is
    // /home/u/.local/share/liuyan; without HOME the temporary folder is the base.
    if (v && *v) return std::filesystem::path(v) / "liuyan";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = (home && *home) ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / fallback / "liuyan";
}
}  // namespace

std::filesystem::path DataFolder::Data() {
    if (!DataOverride().empty()) return DataOverride();
    return Xdg("XDG_DATA_HOME", ".local/share");
}
std::filesystem::path DataFolder::Config() {
    if (!ConfigOverride().empty()) return ConfigOverride();
    return Xdg("XDG_CONFIG_HOME", ".config");
}
void DataFolder::SetDataOverride(const std::filesystem::path& p) { DataOverride() = p; }
void DataFolder::SetConfigOverride(const std::filesystem::path& p) { ConfigOverride() = p; }
std::filesystem::path DataFolder::MakeScratch(const std::string& prefix) {
    std::error_code ec;
    std::string name = (std::filesystem::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
    // mkdtemp replaces the six X in place, so name then holds the real path.
    if (ec || !::mkdtemp(name.data())) return {};
    return name;
}
void DataFolder::ClearOverrides() {
    DataOverride().clear();
    ConfigOverride().clear();
}

}  // namespace eng
