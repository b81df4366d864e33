// The hero file reader (--hero): its JSON into the hero's records. What it
// accepts is always a hero a battle can live with.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/GameRegistration.h"
#include "game/automation/Replay.h"
#include "game/progress/PlayerBasicModel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::SetEcho(false);
    game::RegisterGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::Clear();
    auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    HeroRecord hero;
    std::string why;
    if (!HeroRecord::FromJson(j, hero, why)) return 0;
    if (hero.HPMax < 1 || hero.HPMax > PlayerBasicModel::kMaxHitPoints || hero.HP < 1 || hero.HP > hero.HPMax ||
        hero.Attack < 0 || hero.Attack > PlayerBasicModel::kMaxAttack)
        __builtin_trap();
    return 0;
}
