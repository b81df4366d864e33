#pragma once
// The sound bank: every sound of the game as a resource path and its recipe.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/synth/Synth.h"

namespace audiogen {

// An entry that cannot be rendered; the message names the entry and the field.
class BankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BankEntry {
    std::string path;  // resource path, e.g. "Audio/UI/ButtonClick"
    std::string kind;  // "effect" or "music"
    eng::synth::Recipe recipe;
};

std::vector<BankEntry> ReadBank(const nlohmann::json& bank);
std::vector<BankEntry> ReadBankFile(const std::filesystem::path& file);

}  // namespace audiogen
