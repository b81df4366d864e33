// The replay reader: a replay file's JSON into a Replay, its hero included.
// Errors come back as text, never as a crash or a number cut down to fit.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/GameRegistration.h"
#include "game/automation/Replay.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEcho(false);
    game::RegisterGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::Clear();
    auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    Replay replay;
    std::string why;
    if (Replay::FromJson(j, replay, why) && !(replay.frameTime >= 0.001 && replay.frameTime <= 0.1)) __builtin_trap();
    return 0;
}
