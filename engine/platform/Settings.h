#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/FileSystem.h"

namespace eng {

// The game's settings file (settings.json in the per-user configuration
// folder). Written atomically and readable by the user only, since it holds
// deployment secrets such as the save-file key.
class Settings {
public:
    static std::filesystem::path FilePath();
    // Missing: no file (a fresh start). Read: read and parsed. Damaged: it did
    // not parse and was kept aside as settings.json.damaged-<time>; the texts
    // still readable in it (all but the save key, which the save layer looks
    // for itself) are kept.
    // Unreadable: it could not be read (or a damaged one not moved): it is
    // left alone and Save() refuses to write over it this run.
    enum class FileState { Missing, Read, Damaged, Unreadable };
    // Reads the file again; a damaged file is kept aside and logged.
    static void Reload();
    static FileState File();
    // Whether the member exists, whatever its type.
    static bool Has(const std::string& key);
    static std::optional<std::string> GetString(const std::string& key);
    static double GetNumber(const std::string& key, double fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static void Set(const std::string& key, const nlohmann::json& value);
    // Returns false (and logs) when the file could not be written or may not
    // be (it exists but could not be read).
    static bool Save();
    // Forget the loaded values (tests).
    static void Reset();
    // A copy that must leave the files alone (another copy holds the data
    // folder) turns writing off; Save then does nothing and returns false.
    static void SetWritable(bool on);
    // Called when writing the file failed (a full disk, a denied write), so
    // the player can be told; the values stay in memory for the next save.
    static void OnWriteFailed(std::function<void()> handler);
};

// The JSON string that starts at text[i] (a quote), unescaped; i moves past
// it. Nothing when it is cut off or badly escaped. For reading what is left of
// a damaged file token by token.
std::optional<std::string> StringToken(const std::string& text, size_t& i);

// Each "name": "text" pair still whole in a damaged text, in order. With
// `only`, a pair of another name is given up once its name is read.
void ForEachStringMember(const std::string& text,
                         const std::function<void(const std::string& name, const std::string& value)>& each,
                         const std::string* only = nullptr);

}  // namespace eng
