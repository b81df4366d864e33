#pragma once
#include <algorithm>
#include <cstdint>

#include "game/battle/BattleEnums.h"

// The damage on offer (or one member's share of it) and what the player's
// piece does with the member that produced it.
struct BattleActiveResult {
    std::int32_t Damage = 0;
    ::ActiveResult ActionResult = ::ActiveResult::PlayerMove;

    void Append(const BattleActiveResult& other) { Damage += other.Damage; }
    void Remove(const BattleActiveResult& other) { Damage -= other.Damage; }
    void ConsumeDamage(std::int32_t damage) { Damage = std::max(0, Damage - damage); }
    void Clear() { Damage = 0; }
};
