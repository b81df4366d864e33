#pragma once
// What the fuzz targets of the game's readers share: the game's components
// registered once, a silent log cleared before each input, and the input
// read as JSON for the readers that take JSON.
#include <cstddef>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/GameRegistration.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEcho(false);
    game::RegisterGame();
    return 0;
}

// The log cleared for a new input.
inline void BeginFuzzInput() { eng::Log::Clear(); }

// A new input as JSON; nothing when it is not JSON.
inline std::optional<nlohmann::json> FuzzJson(const std::uint8_t* data, std::size_t size) {
    BeginFuzzInput();
    auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}
