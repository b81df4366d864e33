#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

// The game's settings file (settings.json in the per-user configuration
// folder). Written atomically and readable by the user only, since it holds
// deployment secrets such as the save-file key.
class Settings {
public:
    static std::filesystem::path FilePath();
    // Reads the file again; a damaged file is kept aside and logged.
    static void Reload();
    static std::optional<std::string> GetString(const std::string& key);
    static double GetNumber(const std::string& key, double fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static void Set(const std::string& key, const nlohmann::json& value);
    // Returns false (and logs) when the file could not be written.
    static bool Save();
    // Forget the loaded values (tests).
    static void Reset();
    // A copy that must leave the files alone (another copy holds the data
    // folder) turns writing off; Save then does nothing and returns false.
    static void SetWritable(bool on);
};

// Writes a file so that a crash leaves either the old or the new content:
// temporary file in the same folder, flush, rename, flush the folder.
// Returns false on any failure and leaves the old file untouched.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& content, bool privateToUser = false,
                     std::string* error = nullptr);

}  // namespace eng
