#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Per-user folders. XDG on Linux; overridable for tests and the automation
// script so a run never touches the player's real progress.
class DataFolder {
public:
    // Persistent data (saves): $XDG_DATA_HOME/liuyan or ~/.local/share/liuyan.
    static std::filesystem::path Data();
    // Settings: $XDG_CONFIG_HOME/liuyan or ~/.config/liuyan.
    static std::filesystem::path Config();
    static void SetDataOverride(const std::filesystem::path& p);
    static void SetConfigOverride(const std::filesystem::path& p);
    static void ClearOverrides();
    // A new folder of the user's own (0700) in the temporary folder, made
    // under a name nobody could have taken before: never one planted there.
    // Empty when none could be made.
    static std::filesystem::path MakeScratch(const std::string& prefix);
};

}  // namespace eng
