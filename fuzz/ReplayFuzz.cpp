// The replay reader: a replay file's JSON into a Replay, its hero included.
// Errors come back as text, never as a crash or a number cut down to fit.
#include <cstdint>
#include <string>

#include "fuzz/GameFuzz.h"
#include "game/automation/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = FuzzJson(data, size);
    if (!input) return 0;
    const nlohmann::json& j = *input;
    Replay replay;
    std::string why;
    if (Replay::FromJson(j, replay, why) && !(replay.frameTime >= 0.001 && replay.frameTime <= 0.1)) __builtin_trap();
    return 0;
}
