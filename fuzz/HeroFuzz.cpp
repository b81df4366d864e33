// The hero file reader (--hero): its JSON into the hero's records. What it
// accepts is always a hero a battle can live with.
#include <cstdint>
#include <string>

#include "fuzz/GameFuzz.h"
#include "game/automation/Replay.h"
#include "game/progress/PlayerBasicModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = FuzzJson(data, size);
    if (!input) return 0;
    const nlohmann::json& j = *input;
    HeroRecord hero;
    std::string why;
    if (!HeroRecord::FromJson(j, hero, why)) return 0;
    if (hero.HPMax < 1 || hero.HPMax > PlayerBasicModel::kMaxHitPoints || hero.HP < 1 || hero.HP > hero.HPMax ||
        hero.Attack < 0 || hero.Attack > PlayerBasicModel::kMaxAttack)
        __builtin_trap();
    return 0;
}
